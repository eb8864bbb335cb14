#pragma once
// Effect 074: an event picture with a second picture over it whose alpha pulses in ten steps.
#include <cstdint>

#include "Graphic/ZelTextuerImage.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace ZelGame {

class CLayerDrawEffect074 : public ILayerDrawEffect {
 public:
  // (mode): 0 and 1 pick the picture pair, other modes load none.
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  // The pulse picture's alpha in the next Draw.
  uint8_t PulseAlpha() const;

 private:
  int32_t counter_ = 0;
  ZelSDK::CTextuerImage base_;
  ZelSDK::CTextuerImage pulse_;
};

}  // namespace ZelGame
