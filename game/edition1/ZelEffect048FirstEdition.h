#pragma once
// The first edition's effect 048: one fixed composition (no modes) of its backdrop, its foreground with an
// additive copy that pulses, a centre piece and two fire sprites, under a warm gradient.
#include <cstdint>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelSpriteFile.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace ZelGame {

class CLayerDrawEffect048Fire : public ILayerDrawEffect {
 public:
  static constexpr int32_t kPulseFrames = 6;  // each way: 51 down to 0, then back up

  // Takes no value.
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  uint8_t Pulse() const { return pulse_.GetValue(); }
  const ZelSDK::CSpriteFile& FirstSprite() const { return first_; }
  const ZelSDK::CSpriteFile& SecondSprite() const { return second_; }

 private:
  ZelSDK::CTextuerImage bg01_, bg02_, parts01_;
  ZelSDK::CSpriteFile first_, second_;  // animations 0 and 1
  ZelSDK::CTweenByte pulse_;
};

}  // namespace ZelGame
