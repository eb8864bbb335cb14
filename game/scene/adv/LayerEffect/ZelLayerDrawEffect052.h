#pragma once
// Effect 052: up to three sword-flash bursts (CSparkBurst A, B, C). The mode chooses which play and how
// they overlap: 0, 1 and 2 play A, B or C alone for 60 frames; 3 starts them 20 frames apart, 4 five
// frames apart, and both keep drawing the bursts in their last state once they stop.
#include <cstdint>

#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"
#include "scene/adv/LayerEffect/ZelSparkBurst.h"

namespace ZelGame {

class CLayerDrawEffect052 : public ILayerDrawEffect {
 public:
  // (mode); a mode outside 0 to 4 leaves the effect doing nothing.
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  int Mode() const { return mode_; }
  int32_t Counter() const { return counter_; }
  const CSparkBurst& Burst(int i) const { return bursts_[i]; }

 private:
  CSparkBurst bursts_[3];
  int32_t counter_ = 0;
  int mode_ = -1;
};

}  // namespace ZelGame
