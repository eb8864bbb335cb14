#pragma once
// Fixed timelines of picture cuts that play once: effect 046's five light rays with their streaks and
// glows, effect 047's eleven-frame wipe, and effect 049's flickering cuts with three figures that end on
// a white screen.
#include <cstdint>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelTextuerImage.h"
#include "Graphic/ZelVideoCardDriver.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace ZelGame {

struct LightRay {
  ZelSDK::CTextuerImage picture;
  ZelSDK::CTweenFloat reach;
  ZelSDK::CTweenByte fade;
  ZelSDK::Vector3 position{};
  float angle = 0.0f;
};

class CLayerDrawEffect046 : public ILayerDrawEffect {
 public:
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  const LightRay& Ray(int i) const { return rays_[i]; }
  const ZelSDK::CTweenInt& Streak(int i) const { return streaks_[i]; }
  const ZelSDK::CTweenByte& Glow(int i) const { return glows_[i]; }

 private:
  void DrawRay(ZelSDK::CRenderDevice& device, const LightRay& ray) const;

  ZelSDK::CTextuerImage sheet_, glow_;
  LightRay rays_[5];
  int32_t counter_ = 0;
  ZelSDK::CTweenInt streaks_[5];
  ZelSDK::CTweenByte glows_[5];
};

class CLayerDrawEffect047 : public ILayerDrawEffect {
 public:
  static constexpr uint32_t kRows = 11;

  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

 private:
  ZelSDK::CTextuerImage sheet_;
  uint32_t counter_ = 0;
};

struct BurstFigure {
  ZelSDK::CKeyframeTrackInt cell;
  ZelSDK::CKeyframeTrackFloat y, scaleX, scaleY;
  ZelSDK::CKeyframeTrack alpha;
  ZelSDK::Vector3 hot{};
};

class CLayerDrawEffect049 : public ILayerDrawEffect {
 public:
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  const BurstFigure& Figure(int i) const { return figures_[i]; }
  ZelSDK::Vector3 Shake() const { return shake_; }

 private:
  // bg01, bg02, Parts03, Parts01, Parts02
  ZelSDK::CTextuerImage backdrops_[2], flashPicture_, figureSheets_[2];
  uint32_t counter_ = 0;
  ZelSDK::CTweenByte flash_;
  BurstFigure figures_[3];
  ZelSDK::Vector3 shake_{};
};

}  // namespace ZelGame
