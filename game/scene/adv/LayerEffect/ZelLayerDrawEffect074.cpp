/*
 * Layers two pictures at the same place and scale; Init picks the pair, Update steps the counter,
 * and Draw takes the upper picture's alpha from a table indexed by it.
 */
#include "scene/adv/LayerEffect/ZelLayerDrawEffect074.h"

#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/LayerEffect/ZelEffectPlane.h"

namespace ZelGame {

namespace {
// Entries 9 and 0 are both 255, so the peak also lasts two frames across the wrap, like the 0 at
// entries 4 and 5.
constexpr uint8_t kPulse[10] = {255, 191, 127, 63, 0, 0, 63, 127, 191, 255};
}  // namespace

int CLayerDrawEffect074::Init(const EffectInit& v) {
  counter_ = 0;
  const int32_t mode = v.Int(0);
  if (mode == 0) {
    base_.Load("adv\\event\\25\\25_063_86.bmp");
    pulse_.Load("adv\\event\\25\\25_063_85.bmp");
  } else if (mode == 1) {
    base_.Load("adv\\event\\25\\25_063_88.bmp");
    pulse_.Load("adv\\event\\25\\25_063_87.bmp");
  }
  return 0;
}

int CLayerDrawEffect074::Update() {
  StepFrame(counter_);
  return 0;
}

uint8_t CLayerDrawEffect074::PulseAlpha() const { return kPulse[counter_ % 10]; }

void CLayerDrawEffect074::Draw(ZelSDK::CRenderDevice& device) {
  const ZelSDK::Rect src{0, 0, 512, 480};
  device.DrawTexture3DScale({320.0f, 240.0f, 0.0f}, base_, src, {1.375f, 1.1f}, {256.0f, 240.0f, 0.0f}, 255);
  device.DrawTexture3DScale({320.0f, 240.0f, 0.0f}, pulse_, src, {1.375f, 1.1f}, {256.0f, 240.0f, 0.0f},
                            PulseAlpha());
}

}  // namespace ZelGame
