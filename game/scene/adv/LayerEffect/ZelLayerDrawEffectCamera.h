#pragma once
// The camera cut-in 013, seen from one of its viewpoints through a camera of its own, and the slash 014
// whose five pieces flash in turn before a white flash (side 1 mirrors it). Both are one-shot.
#include <cstdint>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelCamera.h"
#include "Graphic/ZelSpriteFile.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace ZelGame {

class CLayerDrawEffect013 : public ILayerDrawEffect {
 public:
  // (viewpoint): a row of the edition's viewpoints; any other value takes row 0.
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  const ZelSDK::CCamera& Camera() const { return camera_; }
  uint8_t FlashAlpha() const { return flash_.GetValue(); }

 private:
  ZelSDK::CTextuerImage parts_, glow_;
  ZelSDK::CSpriteFile sprite_;
  ZelSDK::CCamera camera_;
  uint32_t frame_ = 0;
  ZelSDK::CTweenFloat swing_;
  ZelSDK::CKeyframeTrack flash_;
};

class CLayerDrawEffect014 : public ILayerDrawEffect {
 public:
  // (side): 1 mirrors the slash to the left; any other value plays side 0.
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

 private:
  ZelSDK::CTextuerImage parts_;
  uint32_t frame_ = 0;
  int32_t side_ = 0;
};

}  // namespace ZelGame
