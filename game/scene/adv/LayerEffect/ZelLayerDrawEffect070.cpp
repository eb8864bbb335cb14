/*
 * Update rolls for the flash and stores the result; Draw only reads it, so repeated Draws between
 * two Updates agree.
 */
#include "scene/adv/LayerEffect/ZelLayerDrawEffect070.h"

#include "Auxiliary/ZelRandom.h"
#include "Graphic/ZelRenderDevice.h"

namespace ZelGame {

int CLayerDrawEffect070::Init(const EffectInit& v) {
  // Color takes blue first, so arguments 2, 1 and 0 fill it in reverse.
  colour_ = ZelSDK::Color{uint8_t(v.Int(2)), uint8_t(v.Int(1)), uint8_t(v.Int(0)), uint8_t(v.Int(3))};
  chance_ = v.Int(4);
  flash_ = 0;
  return 0;
}

int CLayerDrawEffect070::Update() {
  flash_ = ZelSDK::RandomOneIn(static_cast<unsigned int>(chance_)) ? 1 : 0;
  return 0;
}

void CLayerDrawEffect070::Draw(ZelSDK::CRenderDevice& device) {
  if (flash_) device.FillRectBounds(0.0f, 0.0f, 640.0f, 480.0f, colour_, colour_, colour_, colour_);
}

}  // namespace ZelGame
