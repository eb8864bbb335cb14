#pragma once
// The drawing plane of the effects: the plane z = 0 under the standard camera of the logical screen, x to
// the right, y upwards, (0, 0) the bottom-left corner and (320, 240) the centre. Effects that build their
// own vertex lists hand them to the driver in vertex format 4 through DrawEffectPrimitives.
#include <cstdint>

#include "Graphic/ZelVideoCardDriver.h"

namespace ZelSDK {
class CRenderDevice;
class ITextuerBuffer;
}  // namespace ZelSDK

namespace ZelGame {

// Position, colour (0xAARRGGBB) and texture coordinates: the driver's vertex format 4, 24 bytes.
struct EffectVertex {
  float x, y, z;
  uint32_t color;
  float u, v;
};
static_assert(sizeof(EffectVertex) == 24, "the 24-byte vertex stride");

enum EffectPrimitive { kEffectTriangleList = 3, kEffectTriangleStrip = 4 };
constexpr int kEffectVertexFormat = 4;

// Sets the texture on stage 0, vertex format 4 and the world matrix on the device's driver, then draws
// `count` primitives of the type. Nothing without a driver.
void DrawEffectPrimitives(ZelSDK::CRenderDevice& device, ZelSDK::ITextuerBuffer* texture, const ZelSDK::Matrix& world,
                          const EffectVertex* vertices, int type, int count);

// The translation matrix.
ZelSDK::Matrix EffectTranslation(float x, float y, float z);

// The vector scaled to length 1; the zero vector when its length is below 1e-6 (no direction to keep).
ZelSDK::Vector3 NormalisedOrZero(const ZelSDK::Vector3& v);

// One frame more on a counter that runs for as long as the effect stands (it stops at the largest value).
inline void StepFrame(int32_t& counter) {
  if (counter < INT32_MAX) ++counter;
}

// One frame of a looping tween: at `frames` it starts again from 0 and the cycle count goes up.
inline void StepLoop(int32_t& elapsed, int32_t frames, int32_t& cycles) {
  if (++elapsed >= frames) {
    elapsed = 0;
    StepFrame(cycles);
  }
}

// White with the alpha, as a vertex colour.
inline uint32_t WhiteWithAlpha(uint8_t alpha) { return uint32_t(alpha) << 24 | 0x00FFFFFFu; }

}  // namespace ZelGame
