#pragma once
// Panel flashes: the panels of a picture sheet shown one after another, each on its own byte alpha track,
// like the frames of a comic flashing past. 026 enlarges five panels to the full screen in one of three
// timings before a white flash, 035 flashes eight panels of two pictures (mirrored or not) before a
// black-out, 037 builds three panels that stay.
#include <array>
#include <cstdint>
#include <vector>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace ZelGame {

struct FlashPanel {
  int32_t left, top, right, bottom;
  ZelSDK::CKeyframeTrack alpha;
  int32_t picture = 0;  // 035: which of its two pictures
};

class CLayerDrawEffect026 : public ILayerDrawEffect {
 public:
  // (timing set, picture number, blend selector): the picture "parts<set><number>.png"; sets 0 to 2 (any
  // other set has no panels and no flash); selector 0 normal, 1 additive, other values keep the mode.
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  const std::vector<FlashPanel>& Panels() const { return panels_; }

 private:
  ZelSDK::CTextuerImage picture_;
  std::vector<FlashPanel> panels_;
  ZelSDK::CKeyframeTrack fill_;
  int32_t blend_ = 0;
};

class CLayerDrawEffect035 : public ILayerDrawEffect {
 public:
  // (pictures, mirror): pictures 0 parts01 and 02, 1 parts11 and 12, others none; mirror 0 plain, 1
  // flipped left to right, others scale 0.
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

 private:
  std::array<ZelSDK::CTextuerImage, 2> pictures_;
  std::vector<FlashPanel> panels_;
  ZelSDK::CKeyframeTrack fill_;
  int32_t mirror_ = 0;
};

class CLayerDrawEffect037 : public ILayerDrawEffect {
 public:
  // (picture): 0 parts01, 1 parts11, others none.
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

 private:
  ZelSDK::CTextuerImage picture_;
  std::array<FlashPanel, 3> panels_;
};

}  // namespace ZelGame
