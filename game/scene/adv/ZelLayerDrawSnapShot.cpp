/*
 * Draws a shared render texture as a 640 by 480 picture without a mask, or nothing while there is
 * no texture.
 */
#include "scene/adv/ZelLayerDrawSnapShot.h"

#include "Auxiliary/ZelEdition.h"
#include "Graphic/ZelTextuerTemporary.h"
#include "scene/adv/ZelLayerPictureDraw.h"

namespace ZelGame {

void CLayerDrawSnapShot::SetPicture(const std::shared_ptr<ZelSDK::CTextuerTemporary>& texture, bool widenX) {
  m_picture = texture;
  // Widening needs both the caller's wish and the edition's switch.
  m_widenX = widenX && ZelSDK::Edition().snapShotWidens;
}

bool CLayerDrawSnapShot::Draw(const CEraseTransition& transition, const LayerDrawParam& param,
                              ZelSDK::CRenderDevice& device, int) {
  if (!m_picture || !m_picture->GetTextuerBuffer()) return false;
  const LayerPicture picture{m_picture->GetTextuerBuffer().get(), 640, 480};
  // At scale 1 the widened picture covers 640 * 1.0005 = 640.32 units.
  DrawLayerPicture(device, transition, param, picture, nullptr, m_widenX ? param.scaleX + 0.0005f : param.scaleX);
  return false;
}

}  // namespace ZelGame
