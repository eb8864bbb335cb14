// A layer's "layer" resume section. Value 0, the layer number, is the scene's; the layer writes and reads
// from value 1 on: its kind, the nine tweens, the rotation axis, offset, blend mode, flags, age and
// afterimage values, and from value 50 on its draw object's own values. The base rotation, the erase
// transition and the afterimages already taken are not kept. The edition chooses floats or integers.
#include <algorithm>
#include <memory>
#include <string>

#include "Auxiliary/ZelDataFileParser.h"
#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelWarningLog.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect.h"
#include "scene/adv/ZelAdvSaveValues.h"
#include "scene/adv/ZelLayer.h"
#include "scene/adv/ZelLayerDrawAnimation.h"
#include "scene/adv/ZelLayerDrawBG.h"
#include "scene/adv/ZelLayerDrawBG2.h"
#include "scene/adv/ZelLayerDrawColor.h"
#include "scene/adv/ZelLayerDrawSprite.h"
#include "scene/adv/ZelLayerDrawStand.h"

namespace ZelGame {
namespace {

constexpr int kMaxEffectReplay = 216000;

// A draw object of the kind as a saved record names it, to load its own values; none for the kinds that
// are not restored (empty, snapshot).
std::shared_ptr<CLayerDraw> MakeSavedKind(int kind) {
  switch (kind) {
    case kLayerBG: return std::make_shared<CLayerDrawBG>();
    case kLayerStand: return std::make_shared<CLayerDrawStand>();
    case kLayerColor: return std::make_shared<CLayerDrawColor>();
    case kLayerEffect: return std::make_shared<CLayerDrawEffect>();
    case kLayerSprite: return std::make_shared<CLayerDrawSprite>();
    case kLayerAnimation: return std::make_shared<CLayerDrawAnimation>();
    case kLayerBG2: return std::make_shared<CLayerDrawBG2>();
    default: return nullptr;
  }
}

}  // namespace

void CLayer::Save(ZelSDK::CDataTag& tag) const {
  // The first edition writes places as integers and scales and rotation as thousandths, and keeps a layer
  // that is being erased as it is (it comes back whole); the second writes floats and such a layer empty.
  const bool integers = ZelSDK::Edition().resumeIntegerValues;
  const bool erasing = !integers && m_transition.GetType() != CEraseTransition::kNone;
  tag.AddNumber(erasing ? kLayerEmpty : m_kind);
  if (integers) {
    AddSaveScaledTween(tag, m_param.x, 1.0f);
    AddSaveScaledTween(tag, m_param.y, 1.0f);
    AddSaveScaledTween(tag, m_param.scaleX, 1000.0f);
    AddSaveScaledTween(tag, m_param.scaleY, 1000.0f);
    for (float axis : {m_param.rotateAxisX, m_param.rotateAxisY, m_param.rotateAxisZ})
      tag.AddNumber(ToScaledInt(axis, 1000.0f));
    AddSaveScaledTween(tag, m_param.rotateAngle, 1000.0f);
  } else {
    for (const ZelSDK::CTweenFloat* t : {&m_param.x, &m_param.y, &m_param.scaleX, &m_param.scaleY})
      AddSaveTween(tag, *t);
    AddSaveFloat(tag, m_param.rotateAxisX);
    AddSaveFloat(tag, m_param.rotateAxisY);
    AddSaveFloat(tag, m_param.rotateAxisZ);
    AddSaveTween(tag, m_param.rotateAngle);
  }
  AddSaveTween(tag, m_param.alpha);
  tag.AddNumber(TruncateToInt(m_param.offsetX));
  tag.AddNumber(TruncateToInt(m_param.offsetY));
  tag.AddNumber(m_param.blendMode);
  tag.AddNumber(m_play ? 1 : 0);
  tag.AddNumber(m_visible ? 1 : 0);
  tag.AddNumber(m_age);
  for (const ZelSDK::CTweenInt* t : {&m_param.red, &m_param.green, &m_param.blue}) AddSaveTween(tag, *t);
  tag.AddNumber(m_afterimageInterval);
  tag.AddNumber(m_afterimageCount);
  tag.AddNumber(m_afterimageCounter);
  if (!erasing && m_kind != kLayerEmpty && m_kind != kLayerSnapShot && m_draw) m_draw->Save(tag);
}

void CLayer::Load(const ZelSDK::CDataTag& tag) {
  const CSaveSectionReader in(tag, "layer");
  Reset();
  m_afterimages.clear();
  const int kind = in.Checked(1, kLayerEmpty, kLayerBG2, kLayerEmpty, "kind");
  int i = 2;
  if (ZelSDK::Edition().resumeIntegerValues) {
    in.ScaledTween(2, m_param.x, 1.0f);
    in.ScaledTween(6, m_param.y, 1.0f);
    in.ScaledTween(10, m_param.scaleX, 0.001f);
    in.ScaledTween(14, m_param.scaleY, 0.001f);
    m_param.rotateAxisX = in.Scaled(18, 0.001f);
    m_param.rotateAxisY = in.Scaled(19, 0.001f);
    m_param.rotateAxisZ = in.Scaled(20, 0.001f);
    in.ScaledTween(21, m_param.rotateAngle, 0.001f);
  } else {
    for (ZelSDK::CTweenFloat* t : {&m_param.x, &m_param.y, &m_param.scaleX, &m_param.scaleY}) {
      in.Tween(i, *t);
      i += 4;
    }
    m_param.rotateAxisX = in.Float(18);
    m_param.rotateAxisY = in.Float(19);
    m_param.rotateAxisZ = in.Float(20);
    in.Tween(21, m_param.rotateAngle);
  }
  in.Tween(25, m_param.alpha);
  m_param.offsetX = float(in.Number(29));
  m_param.offsetY = float(in.Number(30));
  m_param.blendMode = in.Number(31);
  m_play = in.Number(32) == 1 ? 1 : 0;
  m_visible = in.Number(33) == 1 ? 1 : 0;
  m_age = in.Number(34);
  i = 35;
  for (ZelSDK::CTweenInt* t : {&m_param.red, &m_param.green, &m_param.blue}) {
    in.Tween(i, *t);
    i += 4;
  }
  m_afterimageInterval = in.Number(47);
  m_afterimageCount = in.Number(48);
  m_afterimageCounter = in.Number(49);

  std::shared_ptr<CLayerDraw> draw = MakeSavedKind(kind);
  if (!draw) return;  // kinds 0 and 4 come back empty
  // A kind that refuses its own values (logged by it) leaves the layer empty.
  if (draw->Load(tag, kFirstKindValue) != 0) return;
  Attach(kind, std::move(draw));
  if (kind == kLayerEffect) {
    // The effect, rebuilt from its number and arguments, runs the frames it had run, so that it stands
    // where it stood; an hour of frames at most.
    int frames = std::max(0, m_age);
    if (frames > kMaxEffectReplay) {
      in.Reject("age", std::to_string(frames));
      frames = kMaxEffectReplay;
    }
    for (int f = 0; f < frames; ++f) m_draw->Update();
  }
}

}  // namespace ZelGame
