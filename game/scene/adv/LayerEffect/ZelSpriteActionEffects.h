#pragma once
// Sprite animations of their own folder over a full-screen picture. 004: a looping speed scene (a
// background, six speed streaks sweeping across, two jittering sprite groups). 005: a one-shot attack
// (two sprites fly in and hit, an explosion and a white-out follow).
#include <cstdint>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelSpriteFile.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace ZelGame {

class CLayerDrawEffect004 : public ILayerDrawEffect {
 public:
  struct Group {
    ZelSDK::CSpriteFile main;
    ZelSDK::CSpriteFile streaks[3];
    ZelSDK::Vector3 jitter{};
  };
  struct Sweep {
    ZelSDK::CTweenFloat x;
    int32_t cycles = 0;
  };

  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  const Sweep& SweepAt(int k) const { return sweeps_[k]; }
  const Group& GroupAt(int g) const { return groups_[g]; }

 private:
  ZelSDK::CTextuerImage parts01_, parts02_;
  Group groups_[2];
  Sweep sweeps_[6];
};

class CLayerDrawEffect005 : public ILayerDrawEffect {
 public:
  struct Flyer {
    ZelSDK::CTweenFloat x;
    ZelSDK::CSpriteFile sprite;
  };

  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  // The alphas of the tables by frame counter: eimu's second cell and the white-out.
  static uint8_t EimuAlpha(uint32_t frame);
  static uint8_t WhiteOutAlpha(uint32_t frame);
  uint32_t Counter() const { return counter_; }
  const Flyer& FlyerAt(int i) const { return flyers_[i]; }
  const ZelSDK::CSpriteFile& Hit(int i) const { return hits_[i]; }
  const ZelSDK::CSpriteFile& Explosion() const { return explosion_; }

 private:
  ZelSDK::CTextuerImage bg_, bom_, eimu_;
  Flyer flyers_[2];
  ZelSDK::CSpriteFile hits_[8];
  ZelSDK::CSpriteFile explosion_;
  uint32_t counter_ = 0;
};

}  // namespace ZelGame
