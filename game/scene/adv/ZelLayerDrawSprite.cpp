/*
 * Plays a sprite file and draws its current sprite with the layer's place, scale, rotation and
 * alpha. The transition is ignored, so wipes and fades do not change it.
 */
#include "scene/adv/ZelLayerDrawSprite.h"

#include "Auxiliary/ZelDataFileParser.h"
#include "Auxiliary/ZelEdition.h"

namespace ZelGame {

int CLayerDrawSprite::LoadSprite(const std::string& path) {
  m_sprite.Release();
  // The path is kept even if the load fails, so Save still writes it.
  m_path = path;
  return m_sprite.Load(path) == 0 ? 0 : 1;
}

bool CLayerDrawSprite::Draw(const CEraseTransition&, const LayerDrawParam& param, ZelSDK::CRenderDevice& device,
                            int) {
  if (!m_sprite.IsLoaded()) return false;
  device.DrawSpriteRotateScale(ZelSDK::Vector3{param.x, param.y, 0.0f}, m_sprite.GetSprite(),
                               ZelSDK::Vector2{param.scaleX, param.scaleY}, param.rotateAngle,
                               ZelSDK::Vector3{param.rotateAxisX, param.rotateAxisY, param.rotateAxisZ},
                               param.Alpha());
  return false;
}

int CLayerDrawSprite::Load(const ZelSDK::CDataTag& tag, int firstIndex) {
  std::string path;
  tag.GetString(path, firstIndex, "");
  LoadSprite(path);
  // The animation is chosen after LoadSprite, since it belongs to the newly loaded file. Save
  // writes the number in each edition; only reading it depends on the switch.
  if (ZelSDK::Edition().spriteRestoresAnimation) SetAnimation(tag.GetNumber(firstIndex + 1, 0));
  return 0;
}

int CLayerDrawSprite::Save(ZelSDK::CDataTag& tag) {
  tag.AddString(m_path);
  tag.AddNumber(m_sprite.GetAnimationIndex());
  return 0;
}

}  // namespace ZelGame
