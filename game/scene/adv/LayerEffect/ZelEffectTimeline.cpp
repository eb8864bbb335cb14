/*
 * Wraps driver and D3DX matrix calls so that an effect can give its world transform as one list,
 * and fills the screen through the device.
 */
#include "scene/adv/LayerEffect/ZelEffectTimeline.h"

#include "Graphic/ZelRenderDevice.h"

namespace ZelGame {

void SetDriverWorld(ZelSDK::CRenderDevice& device, std::initializer_list<ZelSDK::Matrix> matrices) {
  const auto& driver = device.GetDriver();
  // An empty list leaves the driver's world matrix unchanged; there is no first matrix to read.
  if (!driver || matrices.size() == 0) return;
  auto m = matrices.begin();
  driver->SetWorldMatrix(0, *m);
  for (++m; m != matrices.end(); ++m) driver->MultiplyWorldMatrix(0, *m);
}

ZelSDK::Matrix EffectRotationX(float angle) {
  ZelSDK::Matrix m;
  plat::D3DXMatrixRotationX(&m, angle);
  return m;
}

ZelSDK::Matrix EffectRotationY(float angle) {
  ZelSDK::Matrix m;
  plat::D3DXMatrixRotationY(&m, angle);
  return m;
}

ZelSDK::Matrix EffectRotationZ(float angle) {
  ZelSDK::Matrix m;
  plat::D3DXMatrixRotationZ(&m, angle);
  return m;
}

ZelSDK::Matrix EffectScaling(float x, float y, float z) {
  ZelSDK::Matrix m;
  plat::D3DXMatrixScaling(&m, x, y, z);
  return m;
}

void FillEffectScreen(ZelSDK::CRenderDevice& device, uint8_t r, uint8_t g, uint8_t b, uint8_t alpha) {
  // Color is filled in the order blue, green, red, alpha, unlike the parameters.
  const ZelSDK::Color c{b, g, r, alpha};
  device.FillRectBounds(0.0f, 0.0f, 640.0f, 480.0f, c, c, c, c);
}

}  // namespace ZelGame
