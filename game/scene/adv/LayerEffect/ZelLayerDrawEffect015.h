#pragma once
// Effect 015: swaying, tumbling sprites (falling leaves, petals, snow) cut from a sheet of 64x64 cells,
// set by seventeen values: the picture, a spawn box, a sway range and speed, a fall speed, a spawn rate,
// a size and a cell animation.
#include <cstdint>
#include <vector>

#include "Graphic/ZelTextuerImage.h"
#include "Graphic/ZelVideoCardDriver.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelEffectLimits.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace ZelGame {

class CLayerDrawEffect015 : public ILayerDrawEffect {
 public:
  struct Leaf {
    ZelSDK::Vector3 position;
    int32_t cellCount = 0;
    int32_t cycleLength = 0;
    int32_t frameInCycle = 0;
    int32_t cycles = 0;
    float speed = 0.0f;
    float heading = 0.0f;
    float sway = 0.0f;
    float rotation = 0.0f;
  };
  static constexpr int kFirstLeaves = 30;
  static constexpr float kRemovalY = -100.0f;

  // (picture, box x0, y0, x1, y1, z0, z1 as floats, heading min, max, sway min, max, speed min, max, rate,
  // size, cell count, cycle length); 30 leaves at once.
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  const std::vector<Leaf>& Leaves() const { return leaves_; }
  // The cell a leaf shows: cell count x frame in the cycle / cycle length, 0 without a cycle.
  static int64_t CellOf(const Leaf& leaf);

 private:
  void Spawn();

  ZelSDK::CTextuerImage picture_;
  std::vector<Leaf> leaves_;
  float box_[6] = {};
  int32_t cellCount_ = 0, cycleLength_ = 0;
  int32_t headingMin_ = 0, headingMax_ = 0;
  int32_t swayMin_ = 0, swayMax_ = 0;
  int32_t speedMin_ = 0, speedMax_ = 0;
  int32_t counter_ = 0;
  int32_t size_ = 0;
  int32_t rate_ = 0;
  CEffectLimitLog limitLog_;
};

}  // namespace ZelGame
