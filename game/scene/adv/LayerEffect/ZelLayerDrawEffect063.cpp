/*
 * Update picks a new noise window and steps the fade; Draw only shows them, so drawing again
 * without an Update repeats the same picture.
 */
#include "scene/adv/LayerEffect/ZelLayerDrawEffect063.h"

#include "Auxiliary/ZelRandom.h"
#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/LayerEffect/ZelEffectPlane.h"

namespace ZelGame {

int CLayerDrawEffect063::Init(const EffectInit& v) {
  noise_.Load("adv\\effect\\063\\Parts01.bmp");
  fade_.Set(uint8_t(v.Int(0)), uint8_t(v.Int(1)), v.Int(2));
  return 0;
}

int CLayerDrawEffect063::Update() {
  // The limits are 1024 - 640 and 1024 - 480, which keeps the window inside the picture.
  offsetX_ = ZelSDK::RandomRange(0, 384);
  offsetY_ = ZelSDK::RandomRange(0, 544);
  StepFrame(fade_.elapsed);
  return 0;
}

void CLayerDrawEffect063::Draw(ZelSDK::CRenderDevice& device) {
  device.DrawTexture3D({0.0f, 480.0f, 0.0f}, noise_, {offsetX_, offsetY_, offsetX_ + 640, offsetY_ + 480},
                       {0.0f, 0.0f, 0.0f}, fade_.GetValue());
}

}  // namespace ZelGame
