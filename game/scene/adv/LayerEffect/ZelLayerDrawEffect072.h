#pragma once
// Effect 072: a full-screen colour that blinks between two alpha levels, fading from one to the other in
// n frames and back (with n = 0 it alternates every frame).
#include <cstdint>

#include "Auxiliary/ZelTween.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace ZelGame {

class CLayerDrawEffect072 : public ILayerDrawEffect {
 public:
  // (red, green, blue, first alpha percent, second alpha percent, frames); each percentage is cut to a
  // byte before it becomes an alpha.
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  uint8_t Alpha() const { return alpha_.GetValue(); }

 private:
  uint8_t red_ = 0, green_ = 0, blue_ = 0;
  ZelSDK::CTweenByte alpha_;
};

}  // namespace ZelGame
