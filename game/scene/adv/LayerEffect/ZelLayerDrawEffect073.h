#pragma once
// Effect 073: four event pictures in turn, two frames each, until the counter passes the hold frame; then
// the fourth picture stays. A negative hold frame cycles for ever.
#include <cstdint>

#include "Graphic/ZelTextuerImage.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace ZelGame {

class CLayerDrawEffect073 : public ILayerDrawEffect {
 public:
  // (hold frame)
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  // Which of the four pictures the next Draw shows (0 to 3).
  int PictureIndex() const;
  int32_t Counter() const { return counter_; }

 private:
  int32_t counter_ = 0;
  int32_t hold_ = 0;
  ZelSDK::CTextuerImage pictures_[4];
};

}  // namespace ZelGame
