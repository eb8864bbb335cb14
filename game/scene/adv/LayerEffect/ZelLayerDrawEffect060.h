#pragma once
// Effect 060: a band of fog across the middle of the screen, two copies side by side drifting left by
// 1280 pixels every 3400 frames.
#include <cstdint>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace ZelGame {

class CLayerDrawEffect060 : public ILayerDrawEffect {
 public:
  static constexpr int32_t kCycleFrames = 3400;
  static constexpr int32_t kFirstFrame = 1920;

  // (kind, alpha): kind 0 or 1 picks the fog picture, other kinds load none. In an edition without the kind
  // argument the values are not read: the first fog at alpha 255.
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  const ZelSDK::CTweenFloat& Scroll() const { return scroll_; }
  int32_t Cycles() const { return cycles_; }

 private:
  ZelSDK::CTextuerImage fog_;
  ZelSDK::CTweenFloat scroll_;
  int32_t cycles_ = 0;
  uint8_t alpha_ = 0;
};

}  // namespace ZelGame
