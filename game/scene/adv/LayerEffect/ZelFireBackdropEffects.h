#pragma once
// The fire backdrops of the folder "adv\effect\008_009": a background, fire from the shared sprite file
// and an additive orange gradient over the screen. 008 adds a second picture, a fire picture and three
// drifting embers; 009 adds a foreground picture. Both loop until the layer is cleared.
#include <cstdint>

#include "Graphic/ZelSpriteFile.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace ZelGame {

class CLayerDrawEffect008 : public ILayerDrawEffect {
 public:
  struct Ember {
    ZelSDK::Vector3 position{};
    float speedX = 0.0f, speedY = 0.0f, accelerationY = 0.0f;
    ZelSDK::CSpriteFile sprite;
    int32_t framesLeft = 0;
  };

  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  const Ember& EmberAt(int i) const { return embers_[i]; }

 private:
  void Restart(int i);

  ZelSDK::CTextuerImage bg02_, bg01_, fire_;
  ZelSDK::CSpriteFile fireA_, fireB_;
  Ember embers_[3];
};

class CLayerDrawEffect009 : public ILayerDrawEffect {
 public:
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

 private:
  ZelSDK::CTextuerImage parts01_;
  ZelSDK::CSpriteFile fireA_, fireB_;
  ZelSDK::CTextuerImage bg02_;
};

}  // namespace ZelGame
