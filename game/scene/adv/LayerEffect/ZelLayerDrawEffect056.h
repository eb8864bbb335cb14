#pragma once
// Effect 056: eight pictures shown in turn, eight frames each, tilted by 25 degrees at a point.
#include <cstdint>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelTextuerImage.h"
#include "Graphic/ZelVideoCardDriver.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace ZelGame {

class CLayerDrawEffect056 : public ILayerDrawEffect {
 public:
  static constexpr int32_t kLoopFrames = 64;

  // (x, y, z) as floats.
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  int32_t Frame() const { return frame_.GetValue(); }
  int32_t Cycles() const { return cycles_; }

 private:
  ZelSDK::CTextuerImage frames_[8];
  ZelSDK::CTweenInt frame_;
  int32_t cycles_ = 0;
  ZelSDK::Vector3 position_{};
};

}  // namespace ZelGame
