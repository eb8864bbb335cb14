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

// A flash that draws cells of one parts picture by its frame count: Init loads the picture and starts at
// frame 0, Update counts the frames.
class CPartsFlashEffect : public ILayerDrawEffect {
 public:
  explicit CPartsFlashEffect(const char* picture) : picture_(picture) {}
  int Init(const EffectInit& v);
  int Update() override;

 protected:
  ZelSDK::CTextuerImage parts_;
  uint32_t frame_ = 0;

 private:
  const char* picture_;
};

class CLayerDrawEffect016 : public CPartsFlashEffect {
 public:
  CLayerDrawEffect016() : CPartsFlashEffect("adv\\effect\\016\\Parts01.png") {}
  void Draw(ZelSDK::CRenderDevice& device) override;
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

class CLayerDrawEffect018 : public CPartsFlashEffect {
 public:
  CLayerDrawEffect018() : CPartsFlashEffect("adv\\effect\\018\\parts01.png") {}
  void Draw(ZelSDK::CRenderDevice& device) override;
};

class CLayerDrawEffect019 : public CPartsFlashEffect {
 public:
  CLayerDrawEffect019() : CPartsFlashEffect("adv\\effect\\019\\parts01.png") {}
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

 private:
  std::array<ZelSDK::CKeyframeTrack, 8> tracks_;
};

}  // namespace ZelGame
