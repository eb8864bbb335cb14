#pragma once
// Effect 006: accelerating white lines without a picture (rain, speed lines), set by fourteen values.
// Effect 007: one band of animated fog laid along one of five fixed curves, playing its cells once.
#include <cstdint>
#include <vector>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelTextuerImage.h"
#include "Graphic/ZelVideoCardDriver.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelEffectLimits.h"
#include "scene/adv/LayerEffect/ZelEffectPlane.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace ZelGame {

class CLayerDrawEffect006 : public ILayerDrawEffect {
 public:
  struct Line {
    ZelSDK::Vector3 position;
    ZelSDK::Vector3 head;
    ZelSDK::Vector3 velocity;
    uint32_t age = 0;
  };
  // Position and colour: the driver's vertex format 3, 16 bytes.
  struct LineVertex {
    float x, y, z;
    uint32_t color;
  };
  static constexpr uint32_t kLastAge = 61;
  static constexpr int kPreRollUpdates = 10;

  // (box x min, y min, x max, y max, z min, z max, direction x, y, z, speed, length min, length max, rate,
  // spread), then ten updates.
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  const std::vector<Line>& Lines() const { return lines_; }
  int32_t Counter() const { return counter_; }

 private:
  void Spawn();

  std::vector<Line> lines_;
  int32_t box_[6] = {};
  int32_t direction_[3] = {};
  float speed_ = 0.0f;
  int32_t lengthMin_ = 0, lengthMax_ = 0;
  int32_t rate_ = 0;
  int32_t spread_ = 0;
  int32_t counter_ = 0;
  CEffectLimitLog limitLog_;
  std::vector<LineVertex> vertices_;
};

class CLayerDrawEffect007 : public ILayerDrawEffect {
 public:
  static constexpr int32_t kDefaultFrames = 20;
  static constexpr uint32_t kLastCell = 13;

  // (type, frames); with the type alone the cells play over 20 frames.
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  const ZelSDK::CTweenUInt& Cell() const { return cell_; }
  const std::vector<EffectVertex>& Band() const { return band_; }
  // The band's transform: vertices turned about x, then y, then z, scaled and moved.
  ZelSDK::Matrix World() const;

 private:
  void BuildBand(int32_t type);

  ZelSDK::CTextuerImage shippo_;
  uint32_t counter_ = 0;
  std::vector<EffectVertex> band_;
  ZelSDK::CTweenUInt cell_;
  float angle_[3] = {};
  ZelSDK::Vector3 position_{};
  float scale_ = 1.0f;
};

}  // namespace ZelGame
