#pragma once
// Effect 033: 26 sparkles twinkle in front of a figure for 64 frames, squash into points and shoot away,
// three of them straight at the viewer's eye, the others into the screen's depth.
#include <cstdint>
#include <vector>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelTextuerImage.h"
#include "Graphic/ZelVideoCardDriver.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace ZelGame {

class CLayerDrawEffect033 : public ILayerDrawEffect {
 public:
  struct Sparkle {
    ZelSDK::Vector3 position;
    ZelSDK::Vector3 velocity;
    ZelSDK::CTweenFloat squash;
    ZelSDK::CTweenFloat speed;
    int32_t state = 0;  // 0 twinkling, 1 squashing, 2 flying
    int32_t counter = 0;
    uint8_t flag = 0;   // flies towards the eye
  };
  static constexpr int kSparkles = 26;

  // No values.
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  const std::vector<Sparkle>& Sparkles() const { return sparkles_; }

 private:
  ZelSDK::CTextuerImage picture_;
  ZelSDK::CTextuerImage layout_;  // loaded, not drawn
  std::vector<Sparkle> sparkles_;
  int32_t frame_ = 0;
};

}  // namespace ZelGame
