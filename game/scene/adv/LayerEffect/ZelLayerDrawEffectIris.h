#pragma once
// Zooms with an iris frame, 027 and 028: pieces of two pictures zoom in while flashing on byte tracks, and
// a full-screen frame mesh whose middle window shows a cell of the first picture grows until the window
// fills the screen. 027 keeps its tracks itself; 028's tracks belong to its source file and are shared by
// every instance (each instance's Update steps them, each Init restarts them).
#include <cstdint>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace ZelGame {

class CLayerDrawEffect027 : public ILayerDrawEffect {
 public:
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

 private:
  ZelSDK::CTextuerImage p1_, p2_;
  ZelSDK::CKeyframeTrackFloat s_, g_;
  ZelSDK::CKeyframeTrack corner_, secondFull_, box_, frameAlpha_, middle_, firstFull_, top_, band_;
  uint32_t frame_ = 0;
};

class CLayerDrawEffect028 : public ILayerDrawEffect {
 public:
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  // The frame alpha of the shared tracks.
  static uint8_t SharedFrameAlpha();

 private:
  ZelSDK::CTextuerImage p1_, p2_;
  uint32_t frame_ = 0;
};

}  // namespace ZelGame
