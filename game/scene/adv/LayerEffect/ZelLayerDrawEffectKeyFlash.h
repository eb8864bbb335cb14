#pragma once
// Flashes assembled from pieces of one picture sheet, each piece on key tracks of its own: 020 a burst
// (mode 1 mirrors it, other modes than 0 and 1 show only its white fill), 025 pieces that fly in before a
// white-out that stays, 039 five rotated streaks of which one pulses for ever.
#include <array>
#include <cstdint>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace ZelGame {

class CLayerDrawEffect020 : public ILayerDrawEffect {
 public:
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

 private:
  ZelSDK::CTextuerImage parts_;
  uint32_t frame_ = 0;
  std::array<ZelSDK::CKeyframeTrack, 7> alpha_;
  ZelSDK::CKeyframeTrackFloat scale_;
  ZelSDK::CKeyframeTrack fill_;
  int32_t mode_ = 0;
};

class CLayerDrawEffect025 : public ILayerDrawEffect {
 public:
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  uint8_t FillAlpha() const { return fill_.GetValue(); }

 private:
  ZelSDK::CTextuerImage parts_;
  uint32_t frame_ = 0;
  ZelSDK::CKeyframeTrack fill_, e_, d_, c_;
  ZelSDK::CKeyframeTrackFloat x2_, y2_, angle_, x_, y_, s_;
};

class CLayerDrawEffect039 : public ILayerDrawEffect {
 public:
  struct Piece {
    ZelSDK::CKeyframeTrackFloat scaleX, scaleY;
    ZelSDK::CKeyframeTrack alpha;
  };

  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  const std::array<Piece, 5>& Pieces() const { return pieces_; }
  int32_t Phase() const { return phase_; }

 private:
  ZelSDK::CTextuerImage parts_;
  std::array<Piece, 5> pieces_;
  int32_t frame_ = 0;
  int32_t phase_ = 0;
};

}  // namespace ZelGame
