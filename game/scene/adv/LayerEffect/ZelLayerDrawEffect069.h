#pragma once
// Effect 069: an event picture that shakes through 23 positions, with a ghost of it one position behind.
#include <cstdint>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace ZelGame {

class CLayerDrawEffect069 : public ILayerDrawEffect {
 public:
  static constexpr int32_t kLoopFrames = 46;

  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  int32_t ShakeIndex() const { return shake_.GetValue(); }
  int32_t Cycles() const { return cycles_; }

 private:
  ZelSDK::CTextuerImage ghost_;
  ZelSDK::CTextuerImage picture_;
  ZelSDK::CTweenInt shake_;
  int32_t cycles_ = 0;
};

}  // namespace ZelGame
