/*
 * Loads three pictures and two fire sprites in Init, advances the sprites and one pulsing byte in
 * Update, and paints them back to front as a single fixed scene in Draw.
 */
#include "edition1/ZelEffect048FirstEdition.h"

#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/LayerEffect/ZelEffectTimeline.h"
#include "scene/adv/LayerEffect/ZelSpriteBackdropEffects.h"

namespace ZelGame {

using ZelSDK::Vector3;

int CLayerDrawEffect048Fire::Init(const EffectInit&) {
  bg01_.Load("adv\\effect\\048\\bg01.png");
  bg02_.Load("adv\\effect\\048\\bg02.png");
  parts01_.Load("adv\\effect\\048\\Parts01.png");
  LoadFireSprites(first_, second_);
  pulse_.Set(51, 0, kPulseFrames);
  return 0;
}

int CLayerDrawEffect048Fire::Update() {
  first_.Step();
  second_.Step();
  StepSwinging(pulse_);
  return 0;
}

void CLayerDrawEffect048Fire::Draw(ZelSDK::CRenderDevice& device) {
  // Scaled by 2.52 about its centre, the 256x192 picture covers about 645x484, a little more than
  // a 640x480 screen.
  device.DrawTexture3DScale({320.0f, 240.0f, 0.0f}, bg01_, {0, 0, 256, 192}, {2.52f, 2.52f}, {128.0f, 96.0f, 0.0f},
                            255);
  DrawGlowingSprite(device, second_, {320.0f, 40.0f, 0.0f}, {5.5f, 7.0f});
  const Vector3 foot{320.0f, -2.0f, 0.0f}, footHot{256.0f, 298.0f, 0.0f};
  device.DrawTexture3DScale(foot, bg02_, {0, 0, 512, 298}, {1.26f, 1.26f}, footHot, 255);
  device.SetBlendMode(1);
  device.DrawTexture3DScale(foot, bg02_, {0, 0, 512, 298}, {1.26f, 1.26f}, footHot, pulse_.GetValue());
  // Mode 0 has to return here, or the centre piece below would be blended like the pulsing copy.
  device.SetBlendMode(0);
  device.DrawTexture3D({320.0f, 40.0f, 0.0f}, parts01_, {0, 0, 100, 250}, {50.0f, 250.0f, 0.0f}, 255);
  DrawGlowingSprite(device, first_, foot, {3.5f, 3.5f});
  FillWarmLight(device);
}

}  // namespace ZelGame
