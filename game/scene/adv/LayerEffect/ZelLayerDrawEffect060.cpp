/*
 * Scrolls a fog picture endlessly: Init picks the picture and its alpha, Update steps the loop and
 * Draw places both copies from one scroll value.
 */
#include "scene/adv/LayerEffect/ZelLayerDrawEffect060.h"

#include "Auxiliary/ZelEdition.h"
#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/LayerEffect/ZelEffectPlane.h"

namespace ZelGame {

int CLayerDrawEffect060::Init(const EffectInit& v) {
  // Without the kind argument (the edition profile's setting) every value is the first fog, fully opaque.
  const bool byArgument = ZelSDK::Edition().effect060KindArgument;
  const int32_t kind = byArgument ? v.Int(0) : 0;
  if (kind == 0) fog_.Load("adv\\effect\\060\\kiri001.png");
  if (kind == 1) fog_.Load("adv\\effect\\060\\kiri002.png");
  scroll_.Set(0.0f, -1280.0f, kCycleFrames);
  scroll_.elapsed = kFirstFrame;
  cycles_ = 0;
  alpha_ = byArgument ? uint8_t(v.Int(1)) : uint8_t(255);
  return 0;
}

int CLayerDrawEffect060::Update() {
  StepLoop(scroll_.elapsed, kCycleFrames, cycles_);
  return 0;
}

void CLayerDrawEffect060::Draw(ZelSDK::CRenderDevice& device) {
  const float x = scroll_.GetValue();
  // Each copy is 256 * 5 = 1280 pixels wide, the scroll distance, so the wrap from -1280 to 0
  // shows no jump. At the first frame, 1920, the copies start near -723 and 557.
  for (const float left : {x, x + 1280.0f})
    device.DrawTexture3DScale({left, 240.0f, 0.0f}, fog_, {0, 0, 256, 256}, {5.0f, 1.88f}, {0.0f, 128.0f, 0.0f},
                              alpha_);
}

}  // namespace ZelGame
