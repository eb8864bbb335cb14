#pragma once
// Effect 063: film noise. Each frame shows a randomly placed 640x480 window of a 1024x1024 noise picture
// over the whole screen, fading from one alpha to another over n frames and holding the second.
#include <cstdint>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace ZelGame {

class CLayerDrawEffect063 : public ILayerDrawEffect {
 public:
  // (start alpha, end alpha, frames); the alphas are taken as bytes.
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  const ZelSDK::CTweenByte& Fade() const { return fade_; }
  int32_t OffsetX() const { return offsetX_; }
  int32_t OffsetY() const { return offsetY_; }

 private:
  ZelSDK::CTextuerImage noise_;
  int32_t offsetX_ = 0, offsetY_ = 0;
  ZelSDK::CTweenByte fade_;
};

}  // namespace ZelGame
