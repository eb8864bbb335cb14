#pragma once
// Scenes built out of many cuts of one picture sheet, each cut on key tracks of its own, that build up
// once and hold their last picture: effect 054's shaking close-up with opening eyes, rising lights and
// white flashes, and effect 055's zooming scene with rings, a figure and a beam sprite.
#include <cstdint>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelSpriteFile.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace ZelGame {

class CLayerDrawEffect054 : public ILayerDrawEffect {
 public:
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  // Tracks T1 to T18 by their number; float tracks read as floats, byte tracks as their byte.
  float Track(int number) const;
  bool TrackFinished(int number) const;
  float ShakeX() const { return shakeX_; }
  float ShakeY() const { return shakeY_; }

 private:
  ZelSDK::CTextuerImage sheet_, gradient_;
  ZelSDK::CKeyframeTrack t1_;
  ZelSDK::CKeyframeTrackFloat t2_, t3_;
  ZelSDK::CKeyframeTrack t4_, t5_;
  ZelSDK::CKeyframeTrackFloat t6_;
  ZelSDK::CKeyframeTrack t7_;
  ZelSDK::CKeyframeTrackFloat t8_, t9_;
  ZelSDK::CKeyframeTrack t10_;
  ZelSDK::CKeyframeTrackFloat t11_, t12_;
  ZelSDK::CKeyframeTrack t13_;
  ZelSDK::CKeyframeTrackFloat t14_;
  ZelSDK::CKeyframeTrack t15_, t16_, t17_, t18_;
  float shakeX_ = 0.0f, shakeY_ = 0.0f, depth_ = 0.0f;
  uint32_t counter_ = 0;
};

class CLayerDrawEffect055 : public ILayerDrawEffect {
 public:
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  // Tracks U1 to U15 by their number; float tracks read as floats, byte tracks as their byte.
  float Track(int number) const;
  const ZelSDK::CSpriteFile& Beam() const { return beam_; }

 private:
  ZelSDK::CTextuerImage sheet_, backdrop_, gradient_;
  ZelSDK::CKeyframeTrackFloat u1_, u2_, u3_, u4_;
  ZelSDK::CKeyframeTrack u5_;
  ZelSDK::CKeyframeTrackFloat u6_;
  ZelSDK::CKeyframeTrack u7_;
  ZelSDK::CKeyframeTrackFloat u8_, u9_, u10_;
  ZelSDK::CSpriteFile beam_;
  ZelSDK::CKeyframeTrackFloat u11_, u12_, u13_;
  ZelSDK::CKeyframeTrack u14_, u15_;
  uint32_t counter_ = 0;
};

}  // namespace ZelGame
