/*
 * Loops a picture sequence at a given point: Init loads 00.png to 07.png, Update steps the loop
 * and Draw turns the elapsed frames into a picture index.
 */
#include "scene/adv/LayerEffect/ZelLayerDrawEffect056.h"

#include <cstdio>

#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/LayerEffect/ZelEffectPlane.h"

namespace ZelGame {

int CLayerDrawEffect056::Init(const EffectInit& v) {
  for (int i = 0; i < 8; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "adv\\effect\\056\\%02d.png", i);
    frames_[i].Load(name);
  }
  frame_.Set(0, 8, kLoopFrames);
  cycles_ = 0;
  position_ = {v.Float(0), v.Float(1), v.Float(2)};
  return 0;
}

int CLayerDrawEffect056::Update() {
  StepLoop(frame_.elapsed, kLoopFrames, cycles_);
  return 0;
}

void CLayerDrawEffect056::Draw(ZelSDK::CRenderDevice& device) {
  const int32_t f = frame_.GetValue();
  // Elapsed 0 to 7 gives picture 0 and 56 to 63 picture 7; the tween's end value 8 has no picture.
  if (f < 0 || f > 7) return;
  device.DrawTexture3DTransform({position_.x, position_.y, 0.0f}, frames_[f], {0, 0, 256, 256}, {2.56f, 2.56f}, 0.0f,
                                0.0f, -0.43633232f, {221.0f, 26.0f, 0.0f}, 255);
}

}  // namespace ZelGame
