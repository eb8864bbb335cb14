// The layer's draw kinds: making each one, and the calls that reach a kind through its layer.
#include <cmath>
#include <memory>

#include "scene/adv/ZelLayer.h"
#include "scene/adv/ZelLayerDrawAnimation.h"
#include "scene/adv/ZelLayerDrawBG.h"
#include "scene/adv/ZelLayerDrawBG2.h"
#include "scene/adv/ZelLayerDrawColor.h"
#include "scene/adv/ZelLayerDrawSnapShot.h"
#include "scene/adv/ZelLayerDrawSprite.h"
#include "scene/adv/ZelLayerDrawStand.h"

namespace ZelGame {

// The load runs while Install's arguments are being worked out, so Install gets the finished
// result. On failure the method returns 1 before it touches the offset.
int CLayer::CreateBG(const std::string& path) {
  Reset();
  auto draw = std::make_shared<CLayerDrawBG>();
  if (Install(kLayerBG, draw, draw->LoadPicture(path)) != 0) return 1;
  // The offset's y is the picture's own height: a picture 480 high gets (0, 480). That is why it
  // is set only after a successful load.
  m_param.SetOffset(0.0f, float(draw->GetHeight()));
  return 0;
}

int CLayer::CreateBG2(const std::string& path) {
  Reset();
  auto draw = std::make_shared<CLayerDrawBG2>();
  if (Install(kLayerBG2, draw, draw->LoadPicture(path)) != 0) return 1;
  m_param.SetOffset(0.0f, 0.0f);
  return 0;
}

int CLayer::CreateStand(const std::string& path) {
  Reset();
  auto draw = std::make_shared<CLayerDrawStand>();
  if (Install(kLayerStand, draw, draw->LoadDefinition(path)) != 0) return 1;
  // The definition's offsets lose their fraction towards zero, so 12.7 becomes 12 and -12.7
  // becomes -12.
  m_param.SetOffset(std::trunc(draw->Data().GetOffsetX()), std::trunc(draw->Data().GetOffsetY()));
  return 0;
}

int CLayer::CreateColor(int width, int height, uint8_t red, uint8_t green, uint8_t blue) {
  Reset();
  // A plain colour reads no file, so the load result handed to Install is a fixed 0.
  Install(kLayerColor, std::make_shared<CLayerDrawColor>(width, height, red, green, blue), 0);
  m_param.SetOffset(0.0f, float(height));
  return 0;
}

int CLayer::CreateSnapShot(const std::shared_ptr<ZelSDK::CTextuerTemporary>& texture, bool widenX) {
  Reset();
  auto draw = std::make_shared<CLayerDrawSnapShot>();
  draw->SetPicture(texture, widenX);
  // No offset is set here, unlike for the other picture kinds.
  return Install(kLayerSnapShot, draw, 0);
}

int CLayer::CreateSprite(const std::string& path) {
  Reset();
  auto draw = std::make_shared<CLayerDrawSprite>();
  if (Install(kLayerSprite, draw, draw->LoadSprite(path)) != 0) return 1;
  m_param.SetOffset(0.0f, 0.0f);
  return 0;
}

int CLayer::CreateAnimation(int preset, int mode) {
  Reset();
  auto draw = std::make_shared<CLayerDrawAnimation>();
  // StartPreset gives 1 for a preset or mode outside its ranges, and Install receives that like a
  // failed load.
  return Install(kLayerAnimation, draw, draw->StartPreset(preset, mode));
}

// The draw object as the kind it is said to be (a restored record could pair a kind with another object).
template <typename Kind>
static Kind* As(const std::shared_ptr<CLayerDraw>& draw, int kind, int wanted) {
  // The number is compared first, then the cast checks the object's real type. A mismatch in
  // either, or an empty layer, gives null, so callers must test the result.
  return kind == wanted ? dynamic_cast<Kind*>(draw.get()) : nullptr;
}

int CLayer::SetBGMask(const std::string& path) {
  CLayerDrawBG* bg = As<CLayerDrawBG>(m_draw, m_kind, kLayerBG);
  // The answer 1 covers two cases: the layer shows no background, or the mask did not load.
  return bg ? bg->SetMask(path) : 1;
}

void CLayer::ClearBGMask() {
  // On a layer of another kind this does nothing and reports nothing, and the stand and sprite
  // calls below behave the same way.
  if (auto* k = As<CLayerDrawBG>(m_draw, m_kind, kLayerBG)) k->ClearMask();
}

void CLayer::SetVoice(ZelSDK::CSoundChannelPlayer* player, int channel) {
  if (auto* k = As<CLayerDrawStand>(m_draw, m_kind, kLayerStand)) k->SetVoice(player, channel);
}

void CLayer::SetEyeAnimation(bool on) {
  if (auto* k = As<CLayerDrawStand>(m_draw, m_kind, kLayerStand)) k->SetEyeAnimation(on);
}

void CLayer::StartBlink() {
  if (auto* k = As<CLayerDrawStand>(m_draw, m_kind, kLayerStand)) k->StartBlink();
}

void CLayer::SetSpriteAnimation(int number) {
  if (auto* k = As<CLayerDrawSprite>(m_draw, m_kind, kLayerSprite)) k->SetAnimation(number);
}

}  // namespace ZelGame
