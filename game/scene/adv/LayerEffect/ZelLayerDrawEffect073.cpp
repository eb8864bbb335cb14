/*
 * Cycles four pictures by a frame counter that Update steps; PictureIndex turns the counter into a
 * picture without changing state, and Draw shows it.
 */
#include "scene/adv/LayerEffect/ZelLayerDrawEffect073.h"

#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/LayerEffect/ZelEffectPlane.h"

namespace ZelGame {

int CLayerDrawEffect073::Init(const EffectInit& v) {
  counter_ = 0;
  hold_ = v.Int(0);
  const char* const names[4] = {"adv\\event\\06\\06_203_55.bmp", "adv\\event\\06\\06_203_56.bmp",
                                "adv\\event\\06\\06_203_57.bmp", "adv\\event\\06\\06_203_58.bmp"};
  for (int i = 0; i < 4; ++i) pictures_[i].Load(names[i]);
  return 0;
}

int CLayerDrawEffect073::Update() {
  StepFrame(counter_);
  return 0;
}

int CLayerDrawEffect073::PictureIndex() const {
  // Counters 0 to 7 give 0, 0, 1, 1, 2, 2, 3, 3; with a hold of 5, counter 5 still gives 2 and
  // counter 6 onwards gives 3.
  if (hold_ < 0 || hold_ >= counter_) return (counter_ % 8) / 2;
  return 3;
}

void CLayerDrawEffect073::Draw(ZelSDK::CRenderDevice& device) {
  device.DrawTexture3DScale({320.0f, 240.0f, 0.0f}, pictures_[PictureIndex()], {0, 0, 512, 480}, {1.375f, 1.1f},
                            {256.0f, 240.0f, 0.0f}, 255);
}

}  // namespace ZelGame
