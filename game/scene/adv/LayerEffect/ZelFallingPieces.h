#pragma once
// Thin textured pieces that fly through the drawing plane along a direction (rain, falling petals,
// streaks): FallingPiecesEmitter, the body of effect 034 (pieces relative to the screen centre, speeding
// up, fifty frames of life) and of 062 (pieces at the box coordinates, steady, removed below y 0).
#include <array>
#include <cstdint>
#include <vector>

#include "Graphic/ZelTextuerImage.h"
#include "Graphic/ZelVideoCardDriver.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelEffectLimits.h"
#include "scene/adv/LayerEffect/ZelEffectPlane.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace ZelGame {

struct FallingPiece {
  std::array<ZelSDK::Vector3, 4> corners{};
  ZelSDK::Vector3 velocity{};
  int32_t framesLeft = 50;
};

class FallingPiecesEmitter : public ILayerDrawEffect {
 public:
  static constexpr int kPreRunUpdates = 20;
  static constexpr int32_t kLifeFrames = 50;

  // (box x0, y0, x1, y1, z0, z1, speed min, speed max in thousandths, axis x, y, z, axis angle, motion angle
  // min, max in degrees, spawn rate), then 20 updates. Returns 0.
  int Configure(const EffectArgBox& box, int32_t speedMin, int32_t speedMax, const ZelSDK::Vector3& axis,
                int32_t axisAngle, int32_t motionMin, int32_t motionMax, int32_t rate);
  // The fifteen values in that order.
  int Configure(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  const std::vector<FallingPiece>& Pieces() const { return pieces_; }
  uint32_t Counter() const { return counter_; }
  // The world matrix of the draw: the turn about the axis, then (034) the move to the screen centre.
  ZelSDK::Matrix World() const;

 protected:
  // How the two effects differ.
  struct Rules {
    int effectNumber;
    bool speedsUp;          // velocity x 1.1 every frame and fifty frames of life (034)
    bool aboutScreenCentre;  // the set moved to (320, 240) (034); else at the box coordinates (062)
  };
  explicit FallingPiecesEmitter(Rules rules) : rules_(rules) {}

 private:
  void Spawn();

  Rules rules_;
  ZelSDK::CTextuerImage picture_;
  int32_t rate_ = 0;
  uint32_t counter_ = 0;
  float box_[6] = {};
  int32_t speedMin_ = 0, speedMax_ = 0;
  ZelSDK::Vector3 axis_{};
  float axisAngle_ = 0.0f;
  int32_t motionMin_ = 0, motionMax_ = 0;
  std::vector<FallingPiece> pieces_;
  CEffectLimitLog limitLog_;
  std::vector<EffectVertex> vertices_;
};

// Effect 034: with one value a preset (0 about 1,000 live pieces, 1 about 3,000; other presets none),
// with fifteen the full set-up.
class CLayerDrawEffect034 : public FallingPiecesEmitter {
 public:
  CLayerDrawEffect034() : FallingPiecesEmitter({34, true, true}) {}
  int Init(const EffectInit& v);
  int ConfigurePreset(int32_t preset);
};

// Effect 062: the fifteen-value set-up only; pieces keep their spawn velocity until they fall below y 0.
class CLayerDrawEffect062 : public FallingPiecesEmitter {
 public:
  CLayerDrawEffect062() : FallingPiecesEmitter({62, false, false}) {}
  int Init(const EffectInit& v) { return Configure(v); }
};

}  // namespace ZelGame
