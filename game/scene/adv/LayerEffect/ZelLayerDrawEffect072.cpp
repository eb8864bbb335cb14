/*
 * Update runs an alpha tween back and forth by swapping its ends, and Draw fills the screen with
 * the tween's current value.
 */
#include "scene/adv/LayerEffect/ZelLayerDrawEffect072.h"

#include <utility>

#include "Graphic/ZelRenderDevice.h"

namespace ZelGame {

int CLayerDrawEffect072::Init(const EffectInit& v) {
  red_ = uint8_t(v.Int(0));
  green_ = uint8_t(v.Int(1));
  blue_ = uint8_t(v.Int(2));
  // An argument of 50 gives 127, while 300 is first cut to 44 and gives 112.
  alpha_.Set(uint8_t(uint8_t(v.Int(3)) * 255 / 100), uint8_t(uint8_t(v.Int(4)) * 255 / 100), v.Int(5));
  return 0;
}

int CLayerDrawEffect072::Update() {
  if (alpha_.IsRunning()) {
    ++alpha_.elapsed;
  } else {
    std::swap(alpha_.start, alpha_.end);
    alpha_.elapsed = 0;
  }
  return 0;
}

void CLayerDrawEffect072::Draw(ZelSDK::CRenderDevice& device) {
  const ZelSDK::Color c{blue_, green_, red_, alpha_.GetValue()};
  device.FillRectBounds(0.0f, 0.0f, 640.0f, 480.0f, c, c, c, c);
}

}  // namespace ZelGame
