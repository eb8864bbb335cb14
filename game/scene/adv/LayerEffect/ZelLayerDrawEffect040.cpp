/*
 * Plays a timed fight scene from one frame counter. Init loads the pictures and rewinds the
 * counter, tweens and key tracks; Update advances the parts whose start the counter has reached
 * and picks the pose and the shake; Draw only reads that state and layers the parts from back to
 * front. Update tests the counter before stepping it and Draw sees it afterwards, so within a
 * frame the two compare values one apart.
 */
#include "scene/adv/LayerEffect/ZelLayerDrawEffect040.h"

#include <string>

#include "Auxiliary/ZelRandom.h"
#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/LayerEffect/ZelEffectPlane.h"
#include "scene/adv/LayerEffect/ZelEffectSteps.h"

namespace ZelGame {

namespace {

using Key = ZelSDK::CKeyframeTrack::Key;
const Key kGlowKeys[] = {{255, 2}, {71, 4}, {0, 16}};
const Key kFlashKeys[] = {{0, 0},   {255, 1}, {12, 4}, {0, 12}, {255, 1}, {255, 1}, {12, 4},  {0, 12}, {0, 4},
                          {255, 1}, {255, 1}, {12, 1}, {12, 1}, {0, 18}, {255, 1}, {255, 1}, {12, 4}};

constexpr float kHalfPi = 1.5707964f;
const ZelSDK::Vector3 kAxisZ{0.0f, 0.0f, 1.0f};

// The counter from which each part of the effect moves: the backdrop fades in, the blade swings, the
// shaking with the sparks and the flashes starts, the glow flares.
constexpr int32_t kBackdropFrom = 18, kBladeFrom = 22, kShakeFrom = 26, kGlowFrom = 28;

}  // namespace

int CLayerDrawEffect040::Init(const EffectInit&) {
  parts_.Load("adv\\effect\\040\\parts01.png");
  counter_ = 0;
  backdrop_.Set(0, 255, 6);
  pose_ = 0;
  shake_ = {};
  bladeX_.Set(0.0f, 473.0f, 6);
  bladeY_.Set(0.0f, 301.0f, 6);
  for (int i = 0; i < kSparkFrames; ++i)
    sparks_[i].Load("adv\\effect\\040\\hibana0" + std::to_string(i) + ".png");
  SetTrackKeys(glow_, kGlowKeys);
  glowPicture_.Load("adv\\effect\\汎用青Oグラデ.png");
  SetTrackKeys(flash_, kFlashKeys);
  return 0;
}

int CLayerDrawEffect040::Update() {
  const int32_t c = counter_;
  if (c >= kBackdropFrom) StepFrame(backdrop_.elapsed);
  if (c >= kBladeFrom) {
    StepFrame(bladeX_.elapsed);
    StepFrame(bladeY_.elapsed);
  }
  if (c >= kGlowFrom) glow_.Step();
  if (c >= kShakeFrom) {
    flash_.Step();
    // Bit 1 of the counter flips every two frames: 26 and 27 give pose 2, 28 and 29 pose 1, 30
    // pose 2 again. After that only Init brings back pose 0.
    pose_ = (c & 2) ? 2 : 1;
    const int x = ZelSDK::RandomRange(-20, 20);
    const int y = ZelSDK::RandomRange(-10, 10);
    shake_ = {float(x), float(y), 0.0f};
  }
  StepFrame(counter_);
  return 0;
}

void CLayerDrawEffect040::Draw(ZelSDK::CRenderDevice& device) {
  const ZelSDK::Vector3& s = shake_;
  // The 160x120 cell at scale 4.01 covers 641.6 by 481.2 pixels, slightly more than the 640x480
  // screen. It takes no shake.
  device.DrawTexture3DScale({320.0f, 240.0f, 0.0f}, parts_, {160, 0, 320, 120}, {4.01f, 4.01f}, {80.0f, 60.0f, 0.0f},
                            backdrop_.GetValue());
  const ZelSDK::Vector3 fighter{513.0f + s.x, 314.0f + s.y, s.z};
  // The shaking poses lie on their side in the sheet: 144x224, doubled and given a quarter turn,
  // fills 448x288, close to the still pose's 448x286.
  if (pose_ == 0)
    device.DrawTexture3DScale(fighter, parts_, {0, 225, 448, 511}, {1.0f, 1.0f}, {224.0f, 144.0f, 0.0f}, 255);
  else
    device.DrawTexture3DRotateScale(fighter, parts_, pose_ == 1 ? ZelSDK::Rect{0, 0, 144, 224} : ZelSDK::Rect{368, 1, 512, 224},
                                    {2.0f, 2.0f}, kHalfPi, kAxisZ, {72.0f, 112.0f, 0.0f}, 255);
  // Until frame 22 the tweens rest at their start, so the blade is already drawn at (0, 0). Its
  // six steps run from 22 to 27, so the shake joins before the swing is over.
  device.DrawTexture3DRotateScale({bladeX_.GetValue() + s.x, bladeY_.GetValue() + s.y, s.z}, parts_,
                                  {449, 224, 480, 512}, {4.676f, 2.0f}, 2.1293017f, kAxisZ, {16.0f, 288.0f, 0.0f},
                                  255);
  // The spark picture changes every frame: counter 26 shows sparks_[2], 27 sparks_[3], 28
  // sparks_[0].
  if (counter_ >= kShakeFrom) {
    device.SetBlendMode(1);
    device.DrawTexture3DRotateScale({507.0f + s.x, 274.0f + s.y, s.z}, sparks_[counter_ % kSparkFrames],
                                    {0, 0, 400, 400}, {2.0f, 2.0f}, 0.48869219f, kAxisZ, {339.0f, 222.0f, 0.0f}, 255);
    device.SetBlendMode(0);
  }
  if (pose_ != 0)
    device.DrawTexture3DScale({521.0f + s.x, 249.0f + s.y, s.z}, parts_,
                              pose_ == 1 ? ZelSDK::Rect{160, 128, 256, 192} : ZelSDK::Rect{256, 128, 352, 192},
                              {2.0f, 2.0f}, {48.0f, 32.0f, 0.0f}, 255);
  device.SetBlendMode(1);
  device.DrawTexture3DScale({460.0f, 480.0f, 0.0f}, glowPicture_, {0, 0, 256, 256}, {6.0f, 6.0f},
                            {128.0f, 128.0f, 0.0f}, glow_.GetValue());
  // The blend mode stays set on the device, so it is put back before the fill, which comes last to
  // cover every other part.
  device.SetBlendMode(0);
  FillScreen(device, 255, flash_.GetValue());
}

}  // namespace ZelGame
