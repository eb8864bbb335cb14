#pragma once
// Effect 070: a random flash. Each frame flashes with a chance of one in `chance` (every frame for 0 and
// 1), filling the screen with the colour.
#include <cstdint>

#include "Graphic/ZelVideoCardDriver.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace ZelGame {

class CLayerDrawEffect070 : public ILayerDrawEffect {
 public:
  // (red, green, blue, alpha, chance)
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  bool Flashes() const { return flash_ != 0; }

 private:
  ZelSDK::Color colour_{};
  int32_t chance_ = 0;
  uint8_t flash_ = 0;
};

}  // namespace ZelGame
