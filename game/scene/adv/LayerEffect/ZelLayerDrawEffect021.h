#pragma once
// Effect 021: a full-screen picture dissolving through the alpha of a mask picture. Two texture stages:
// stage 0 raises or lowers the mask's alpha by a threshold that falls from 511 to 0 over 120 frames, stage 1
// takes the picture's colour with that alpha. The picture is gone at frame 120.
#include <cstdint>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace ZelGame {

class CLayerDrawEffect021 : public ILayerDrawEffect {
 public:
  // No values; restarts the threshold, which every instance shares.
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  // The dissolve threshold {511, 0, 120}: one for all instances, so a second instance restarts it.
  static const ZelSDK::CTweenInt& Threshold();
  // The alpha byte of the quad's vertices for a threshold value.
  static uint8_t VertexAlpha(int32_t threshold);

 private:
  ZelSDK::CTextuerImage picture_;
  ZelSDK::CTextuerImage mask_;
  int32_t counter_ = 0;
};

}  // namespace ZelGame
