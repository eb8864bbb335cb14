#pragma once
// Effect 023: five ribbons of fog swept along Catmull-Rom paths, drawn additively as textured triangle
// strips with lighting and depth writing off. Each ribbon waits for its delay, then plays the 13 rows of
// the fog sheet over 30 frames; the last ends at frame 70.
#include <cstdint>
#include <vector>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelEffectPlane.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace ZelGame {

class CLayerDrawEffect023 : public ILayerDrawEffect {
 public:
  struct FogRibbon {
    std::vector<EffectVertex> vertices;  // two a path sample
    ZelSDK::CTweenUInt row;              // the sheet's row {0, 13, 30}
    int32_t delay = 0;
  };
  static constexpr int kRibbons = 5;
  static constexpr int kSamples = 160;

  // No values.
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  const FogRibbon& Ribbon(int i) const { return ribbons_[i]; }

 private:
  ZelSDK::CTextuerImage sheet_;
  FogRibbon ribbons_[kRibbons];
  uint32_t frame_ = 0;
};

}  // namespace ZelGame
