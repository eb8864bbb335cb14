#pragma once
// Effect 044: a strip of background cells played two frames each, with blue spark bursts thrown in from
// the screen's edges. Segment 0 plays the whole strip with all four bursts; segments 1 to 4 play one part
// of it with its one burst. The bursts keep running after the strip has ended, until their sparks die.
#include <cstdint>
#include <vector>

#include "Graphic/ZelTextuerImage.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"
#include "scene/adv/LayerEffect/ZelSparkEmitter.h"

namespace ZelGame {

class CLayerDrawEffect044 : public ILayerDrawEffect {
 public:
  static constexpr int kSegments = 5;
  static constexpr int kCellsPerPicture = 12;

  struct Burst {
    CSparkEmitter emitter;
    int32_t startFrame = 0;  // updated and drawn once the counter has reached it
  };

  // (segment); a segment outside 0 to 4 has no cells and no bursts.
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  int32_t Counter() const { return counter_; }
  int32_t CellLimit() const { return cellLimit_; }
  int Segment() const { return segment_; }
  const std::vector<Burst>& Bursts() const { return bursts_; }
  // The cell drawn at the counter, -1 for none.
  int CellAt(int32_t counter) const;

 protected:
  // The whole set-up: the segment and the scale the 160 x 120 cells are drawn with.
  int Setup(int32_t segment, float cellScale);

 private:
  ZelSDK::CTextuerImage cells_[2];  // cells 0 to 11, then 12 and up
  std::vector<Burst> bursts_;
  int32_t cellLimit_ = 0;
  int32_t counter_ = 0;
  int32_t segment_ = 0;
  float cellScale_ = 4.01f;
};

}  // namespace ZelGame
