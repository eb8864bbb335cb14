/*
 * Draws one picture through the device's scale-and-rotate call instead of the shared layer picture
 * drawing. Draw reads the layer's parameters and the transition's type, and paints only with no
 * transition or a plain fade. Saving keeps the picture's name, and Load reads the file again from
 * it.
 */
#include "scene/adv/ZelLayerDrawBG2.h"

#include "Auxiliary/ZelDataFileParser.h"
#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/ZelEraseTransition.h"
#include "scene/adv/ZelLayerPictureDraw.h"

namespace ZelGame {

int CLayerDrawBG2::LoadPicture(const std::string& path) { return m_picture.Load(path) == 0 ? 0 : 1; }

bool CLayerDrawBG2::Draw(const CEraseTransition& transition, const LayerDrawParam& param,
                         ZelSDK::CRenderDevice& device, int) {
  const int type = transition.GetType();
  // Under a transition of another type the picture is not drawn at all, rather than drawn whole.
  if (!m_picture.IsLoaded() || (type != CEraseTransition::kNone && type != CEraseTransition::kFade)) return false;
  const int a = FadedAlpha(transition, param);
  // The source rectangle covers the whole picture, and the base rotation and colour channels in
  // the parameters are not used.
  device.DrawTextureScaleRotate(ZelSDK::Vector2{param.x, param.y}, m_picture,
                                ZelSDK::Rect{0, 0, m_picture.GetWidth(), m_picture.GetHeight()},
                                ZelSDK::Vector2{param.scaleX, param.scaleY}, param.rotateAngle,
                                ZelSDK::Vector3{param.rotateAxisX, param.rotateAxisY, param.rotateAxisZ},
                                ZelSDK::Vector2{param.offsetX, param.offsetY}, uint8_t(a));
  return false;
}

int CLayerDrawBG2::Load(const ZelSDK::CDataTag& tag, int firstIndex) {
  std::string path;
  tag.GetString(path, firstIndex, "");
  LoadPicture(path);
  return 0;
}

int CLayerDrawBG2::Save(ZelSDK::CDataTag& tag) {
  tag.AddString(m_picture.GetName());
  return 0;
}

}  // namespace ZelGame
