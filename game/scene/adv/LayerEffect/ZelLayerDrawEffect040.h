#pragma once
// Effect 040: a fighter pose over a backdrop that fades in, a blade swinging in, and from frame 26 the
// fighter shaking in two alternating poses with spark pictures, a blue glow and a train of white flashes.
// The shaking pose stays once the flashes are over.
#include <cstdint>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelTextuerImage.h"
#include "Graphic/ZelVideoCardDriver.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace ZelGame {

class CLayerDrawEffect040 : public ILayerDrawEffect {
 public:
  static constexpr int kSparkFrames = 4;

  // No values.
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  int32_t Counter() const { return counter_; }
  int Pose() const { return pose_; }  // 0 still, 1 and 2 the shaking poses
  const ZelSDK::Vector3& Shake() const { return shake_; }
  uint8_t BackdropAlpha() const { return backdrop_.GetValue(); }
  uint8_t GlowAlpha() const { return glow_.GetValue(); }
  uint8_t FlashAlpha() const { return flash_.GetValue(); }

 private:
  ZelSDK::CTextuerImage parts_;
  int32_t counter_ = 0;
  ZelSDK::CTweenByte backdrop_;
  int pose_ = 0;
  ZelSDK::Vector3 shake_{};
  ZelSDK::CTweenFloat bladeX_;
  ZelSDK::CTweenFloat bladeY_;
  ZelSDK::CTextuerImage sparks_[kSparkFrames];
  ZelSDK::CKeyframeTrack glow_;
  ZelSDK::CTextuerImage glowPicture_;
  ZelSDK::CKeyframeTrack flash_;
};

}  // namespace ZelGame
