/*
 * Hands the effects' own vertex lists to the driver and supplies the matrix and vector helpers
 * they share.
 */
#include "scene/adv/LayerEffect/ZelEffectPlane.h"

#include <cmath>

#include "Graphic/ZelRenderDevice.h"

namespace ZelGame {

void DrawEffectPrimitives(ZelSDK::CRenderDevice& device, ZelSDK::ITextuerBuffer* texture, const ZelSDK::Matrix& world,
                          const EffectVertex* vertices, int type, int count) {
  const auto& driver = device.GetDriver();
  if (!driver || count <= 0) return;
  driver->SetTexture(0, texture);
  driver->SetVertexFormat(kEffectVertexFormat);
  driver->SetWorldMatrix(0, world);
  // The count is in primitives, not vertices: two triangles read six vertices as a list but four
  // as a strip.
  driver->DrawPrimitiveUP(vertices, type, count, int(sizeof(EffectVertex)));
}

ZelSDK::Matrix EffectTranslation(float x, float y, float z) {
  ZelSDK::Matrix m;
  plat::D3DXMatrixTranslation(&m, x, y, z);
  return m;
}

ZelSDK::Vector3 NormalisedOrZero(const ZelSDK::Vector3& v) {
  const double length = std::sqrt(double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z);
  // Written as a negated test so that a NaN length, which fails every comparison, also gives the
  // zero vector.
  if (!(length >= 1e-6)) return {0.0f, 0.0f, 0.0f};
  return {float(v.x / length), float(v.y / length), float(v.z / length)};
}

}  // namespace ZelGame
