#pragma once
// Streak strikes 001 to 003: an animated streak from the screen's edge to just before the eye, a burst of
// particles, a ring that flashes large over the burst and a white flash on chosen frames. One-shot: after
// the last frame nothing is drawn while the counters run on.
#include <array>
#include <cstdint>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"
#include "scene/adv/LayerEffect/ZelParticleSet.h"

namespace ZelGame {

// One strike from a bottom corner; side 1 mirrors it (any other side plays side 0).
class CLayerDrawEffect001 : public ILayerDrawEffect {
 public:
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  uint32_t Frame() const { return frame_; }
  const CParticleSet& Particles() const { return particles_; }

 private:
  ZelSDK::CTextuerImage shippo_, wa_, maru_;
  ZelSDK::CTweenUInt cell_;
  uint32_t frame_ = 0;
  CParticleSet particles_;
  int32_t side_ = 0;
};

// A chain of three strikes starting at frames 0, 5 and 10.
class CLayerDrawEffect002 : public ILayerDrawEffect {
 public:
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  uint32_t Frame() const { return frame_; }

 private:
  ZelSDK::CTextuerImage shippo_, wa_;
  std::array<ZelSDK::CTweenUInt, 3> cells_;
  std::array<CParticleSet, 3> particles_;
  uint32_t frame_ = 0;
};

// Three strikes from three sides; the mode (0 to 5, others play 0) picks the strikes and where the
// timeline starts.
class CLayerDrawEffect003 : public ILayerDrawEffect {
 public:
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  uint32_t Frame() const { return frame_; }
  uint32_t StartFrame() const { return start_; }
  // Whether the mode plays stage i at all.
  bool Plays(int stage) const;
  // Whether stage i runs: the mode plays it and it starts at or after the start frame.
  bool Selected(int stage) const;

 private:
  ZelSDK::CTextuerImage shippo_, wa_;
  std::array<uint32_t, 3> cells_{};
  uint32_t frame_ = 0;
  std::array<CParticleSet, 3> particles_;
  uint32_t start_ = 0;
  int32_t mode_ = 0;
};

}  // namespace ZelGame
