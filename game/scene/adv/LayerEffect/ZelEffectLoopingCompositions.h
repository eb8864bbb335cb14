#pragma once
// Compositions of picture cuts on key tracks that loop for ever: effect 059's slowly turning, breathing
// light over two backdrops and a mask, and effect 068's six pieces floating along closed paths.
#include <cstdint>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelTextuerImage.h"
#include "Graphic/ZelVideoCardDriver.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace ZelGame {

class CLayerDrawEffect059 : public ILayerDrawEffect {
 public:
  static constexpr int32_t kTurnFrames = 1080;

  // (mode, x, y): modes 0 to 3 choose the mask (any other mode has none), mode 2 also turns the backdrops
  // upside down; the position of backdrops, light and mask.
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  float Size() const { return size_.GetValue(); }
  uint8_t Glow() const { return glow_.GetValue(); }
  float Turn() const { return ZelSDK::GetValueUnclamped(turn_); }
  int32_t Turns() const { return turns_; }

 private:
  void DrawLight(ZelSDK::CRenderDevice& device) const;

  ZelSDK::CTextuerImage backdrop1_, backdrop2_, mask_, light_;
  ZelSDK::CTweenFloat turn_;
  int32_t turns_ = 0;
  ZelSDK::CKeyframeTrackFloat size_;
  ZelSDK::CKeyframeTrack glow_;
  ZelSDK::Vector3 position_{};
  int32_t mode_ = 0;
};

struct FloatingPiece {
  ZelSDK::CKeyframeTrackFloat x, y, scaleX, scaleY;
};

class CLayerDrawEffect068 : public ILayerDrawEffect {
 public:
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  const FloatingPiece& Piece(int i) const { return pieces_[i]; }

 private:
  ZelSDK::CTextuerImage sheet_;
  FloatingPiece pieces_[6];
};

}  // namespace ZelGame
