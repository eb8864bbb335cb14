#pragma once
// Effect 052: up to three sword-flash bursts (CSparkBurst A, B, C). The mode chooses which play and how
// they overlap: 0, 1 and 2 play A, B or C alone for 60 frames; 3 starts them 20 frames apart, 4 five
// frames apart, and both keep drawing the bursts in their last state once they stop. In an edition whose
// 052 takes no argument the effect runs three phases once instead (A with B and C joining at 60 and 120,
// then at 20 and 40, then all three together) and then stands still, drawing nothing.
#include <cstdint>

#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"
#include "scene/adv/LayerEffect/ZelSparkBurst.h"

namespace ZelGame {

class CLayerDrawEffect052 : public ILayerDrawEffect {
 public:
  // When the bursts of a mode play and what follows it.
  struct ModeTable;

  // (mode); a mode outside 0 to 4 leaves the effect doing nothing. Without the mode argument (the edition
  // profile's setting) the values are not read and the phases start.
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
  const ModeTable* table_ = nullptr;
};

}  // namespace ZelGame
