/*
 * Draws a rectangle of one stored colour in one of two ways, chosen by the transition's type.
 * Without a transition, or during a fade, the device fills it in a single call. For the wipes,
 * Draw sets up the world matrix itself and has the shared strip drawing make the shape. The layer
 * supplies place, scale, rotation and alpha, while red, green and blue come from this object.
 */
#include "scene/adv/ZelLayerDrawColor.h"

#include "Auxiliary/ZelDataFileParser.h"
#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/ZelEraseTransition.h"
#include "scene/adv/ZelLayerPictureDraw.h"

namespace ZelGame {

bool CLayerDrawColor::Draw(const CEraseTransition& transition, const LayerDrawParam& param,
                           ZelSDK::CRenderDevice& device, int) {
  const int type = transition.GetType();
  if (type == CEraseTransition::kNone || type == CEraseTransition::kFade) {
    // The colour's members are given in the order blue, green, red, alpha.
    const ZelSDK::Color c{m_blue, m_green, m_red, uint8_t(FadedAlpha(transition, param))};
    device.FillRect3D(ZelSDK::Vector3{param.x, param.y, 0.0f}, ZelSDK::Vector2{float(m_width), float(m_height)},
                      ZelSDK::Vector2{param.scaleX, param.scaleY}, param.rotateAngle,
                      ZelSDK::Vector3{param.rotateAxisX, param.rotateAxisY, param.rotateAxisZ},
                      ZelSDK::Vector3{param.offsetX, param.offsetY, 0.0f}, c, c, c, c);
    return false;
  }
  // The wipe types are tested as one range, so they must keep consecutive numbers from kWipeRight
  // to kWipeDown. Types outside it draw nothing.
  if (type < CEraseTransition::kWipeRight || type > CEraseTransition::kWipeDown) return false;
  ZelSDK::IVideoCardDriver* d = device.GetDriver().get();
  if (!d) return false;
  // The offset moves the rectangle last here, after the layer's rotation and scale and its position.
  ZelSDK::Matrix m;
  plat::D3DXMatrixTranslation(&m, -param.offsetX - 0.5f, param.offsetY + 0.5f, 0.0f);
  // This call replaces the world matrix and the later ones multiply onto it, so it must come first
  // or the previous drawing's matrix would leak in.
  d->SetWorldMatrix(0, m);
  const plat::D3DXVECTOR3 axis{param.rotateAxisX, param.rotateAxisY, param.rotateAxisZ};
  plat::D3DXMatrixRotationAxis(&m, &axis, param.rotateAngle);
  d->MultiplyWorldMatrix(0, m);
  plat::D3DXMatrixScaling(&m, param.scaleX, param.scaleY, 0.0f);
  d->MultiplyWorldMatrix(0, m);
  plat::D3DXMatrixTranslation(&m, param.x, param.y, 0.0f);
  d->MultiplyWorldMatrix(0, m);
  const LayerPicture rect{nullptr, m_width, m_height};
  // The rectangle has no texture, hence the null picture, and the alpha is the layer's own,
  // without the fade.
  DrawWipeStrip(device, transition, rect, m_red, m_green, m_blue, param.Alpha(), 0.0f, 0.0f);
  return false;
}

int CLayerDrawColor::Load(const ZelSDK::CDataTag& tag, int firstIndex) {
  // The cast keeps only the low eight bits, so a stored 256 would come back as 0.
  m_red = uint8_t(tag.GetNumber(firstIndex, 0));
  m_green = uint8_t(tag.GetNumber(firstIndex + 1, 0));
  m_blue = uint8_t(tag.GetNumber(firstIndex + 2, 0));
  m_width = tag.GetNumber(firstIndex + 3, 0);
  m_height = tag.GetNumber(firstIndex + 4, 0);
  return 0;
}

int CLayerDrawColor::Save(ZelSDK::CDataTag& tag) {
  tag.AddNumber(m_red);
  tag.AddNumber(m_green);
  tag.AddNumber(m_blue);
  tag.AddNumber(m_width);
  tag.AddNumber(m_height);
  return 0;
}

}  // namespace ZelGame
