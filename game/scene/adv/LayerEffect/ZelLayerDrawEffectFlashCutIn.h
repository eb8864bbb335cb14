#pragma once
// The flash cut-ins 016 to 019, without arguments: 016, 018 and 019 flash the cells of one picture in and
// out on a frame schedule (016 then draws nothing, 018 ends black, 019 white); 017 zooms an event picture
// with a growing blue glow under a white strobe that never ends.
#include <array>
#include <cstdint>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace ZelGame {

class CLayerDrawEffect016 : public ILayerDrawEffect {
 public:
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

 private:
  ZelSDK::CTextuerImage parts_;
  uint32_t frame_ = 0;
};

class CLayerDrawEffect017 : public ILayerDrawEffect {
 public:
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

 private:
  ZelSDK::CTextuerImage picture_, glow_;
  uint32_t frame_ = 0;
  ZelSDK::CTweenFloat glowScaleX_, glowScaleY_, scaleX_, scaleY_, x_;
};

class CLayerDrawEffect018 : public ILayerDrawEffect {
 public:
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

 private:
  ZelSDK::CTextuerImage parts_;
  uint32_t frame_ = 0;
};

class CLayerDrawEffect019 : public ILayerDrawEffect {
 public:
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

 private:
  ZelSDK::CTextuerImage parts_;
  uint32_t frame_ = 0;
  std::array<ZelSDK::CKeyframeTrack, 8> tracks_;
};

}  // namespace ZelGame
