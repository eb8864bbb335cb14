/*
 * Draws two looping fire scenes by stacking pictures and animated sprites from back to front, so
 * the order of the calls in each Draw is the depth order. Init loads everything, Update advances
 * the sprite animations and, in 008, the embers, and Draw changes none of that state. Blend mode 1
 * is switched on around the additive parts and set back to 0 afterwards, so the pictures that
 * follow and later layers are not drawn with it. The helpers at the top hold what both scenes
 * share.
 */
#include "scene/adv/LayerEffect/ZelFireBackdropEffects.h"

#include "Graphic/ZelRenderDevice.h"

namespace ZelGame {

using ZelSDK::Color;
using ZelSDK::Vector3;

namespace {

constexpr const char* kSpriteFile = "adv\\effect\\008_009\\sprite.txt";
constexpr float k30Degrees = 0.5235988f;

struct EmberStart {
  Vector3 position;
  float speedX, speedY, accelerationY;
  int32_t framesLeft;
};
// The first two lifetimes are the frames needed to travel 640 units sideways: 640 / 1.0 = 640 and
// 640 / 1.5 = 426, rounded down. The third ember has a fixed 200.
const EmberStart kEmbers[3] = {
    {{-23.0f, 80.0f, 0.0f}, 1.0f, 0.64f, -0.002f, 640},
    {{243.0f, 33.0f, 0.0f}, 1.5f, 1.0f, -0.01f, 426},
    {{50.0f, 0.0f, 0.0f}, 2.5f, 2.0f, -0.01f, 200},
};

// The additive orange gradient over the screen, with its corner alphas (top-left, top-right, bottom-left,
// bottom-right).
void DrawGlow(ZelSDK::CRenderDevice& device, uint8_t a0, uint8_t a1, uint8_t a2, uint8_t a3) {
  device.SetBlendMode(1);
  device.FillRect({0.0f, 0.0f}, {640.0f, 480.0f}, Color{34, 101, 242, a0}, Color{34, 101, 242, a1},
                  Color{34, 101, 242, a2}, Color{34, 101, 242, a3});
  device.SetBlendMode(0);
}

void DrawBackground(ZelSDK::CRenderDevice& device, const ZelSDK::CTextuerImage& bg02) {
  // The pivot is the middle of the 256x192 picture, and the scale of 2.5 makes it 640x480, the
  // whole screen.
  device.DrawTexture3DScale({320.0f, 240.0f, 0.0f}, bg02, {0, 0, 256, 192}, {2.5f, 2.5f}, {128.0f, 96.0f, 0.0f}, 255);
}

// Two objects read the same file because each keeps its own animation and position in it.
void LoadFires(ZelSDK::CSpriteFile& a, ZelSDK::CSpriteFile& b) {
  a.Load(kSpriteFile);
  a.SetAnimation(0);
  b.Load(kSpriteFile);
  b.SetAnimation(1);
}

}  // namespace

// --- 008

int CLayerDrawEffect008::Init(const EffectInit&) {
  bg02_.Load("adv\\effect\\008_009\\BG02.bmp");
  bg01_.Load("adv\\effect\\008_009\\BG01.png");
  fire_.Load("adv\\effect\\008_009\\Fire.png");
  LoadFires(fireA_, fireB_);
  for (int i = 0; i < 3; ++i) {
    const EmberStart& s = kEmbers[i];
    Ember& e = embers_[i];
    e.position = s.position;
    e.speedX = s.speedX;
    e.speedY = s.speedY;
    e.accelerationY = s.accelerationY;
    e.framesLeft = s.framesLeft;
    e.sprite.Load("adv\\effect\\008_009\\hirahira.txt");
    e.sprite.SetAnimation(i);
  }
  return 0;
}

// Puts back only what Update changes. The sprite is not reset, so its animation runs on through
// the restart.
void CLayerDrawEffect008::Restart(int i) {
  const EmberStart& s = kEmbers[i];
  Ember& e = embers_[i];
  e.position = s.position;
  e.speedY = s.speedY;
  e.accelerationY = s.accelerationY;
  // embers 0 and 1 cross the screen's width at their own x speed, which they keep
  e.framesLeft = i == 2 ? s.framesLeft : int32_t(640.0f / e.speedX);
}

int CLayerDrawEffect008::Update() {
  fireA_.Step();
  fireB_.Step();
  for (int i = 0; i < 3; ++i) {
    Ember& e = embers_[i];
    // A restarting ember is not moved in this update, so it is drawn once exactly at its start
    // position.
    if (e.framesLeft == 0) {
      Restart(i);
      continue;
    }
    e.position.x += e.speedX;
    e.position.y += e.speedY;
    e.speedY += e.accelerationY;
    // The upward speed never turns negative: when it would, it becomes 0 and the acceleration
    // changes sign, so the ember slows, levels off and climbs faster again. Ember 0 loses 0.002
    // per frame from 0.64 and levels off after about 320 of its 640 frames. Restart must therefore
    // restore the acceleration as well as the speed.
    if (e.speedY < 0.0f) {
      e.speedY = 0.0f;
      e.accelerationY = -e.accelerationY;
    }
    e.sprite.Step();
    --e.framesLeft;
  }
  return 0;
}

void CLayerDrawEffect008::Draw(ZelSDK::CRenderDevice& device) {
  DrawBackground(device, bg02_);
  device.SetBlendMode(1);
  device.DrawSpriteScale({320.0f, 40.0f, 0.0f}, fireB_.GetSprite(), {5.5f, 7.0f}, 255);
  device.SetBlendMode(0);
  // At 1.25 times 512x384 this picture also covers the screen, so the large fire drawn before it
  // shows only where the picture lets it through.
  device.DrawTexture3DScale({320.0f, 240.0f, 0.0f}, bg01_, {0, 0, 512, 384}, {1.25f, 1.25f}, {256.0f, 192.0f, 0.0f},
                            255);
  device.DrawTexture3D({320.0f, 0.0f, 0.0f}, fire_, {257, 256, 320, 512}, {32.0f, 256.0f, 0.0f}, 255);
  device.DrawSpriteScale({320.0f, 0.0f, 0.0f}, fireA_.GetSprite(), {2.6f, 2.6f}, 255);
  device.SetBlendMode(1);
  for (const Ember& e : embers_) device.DrawSprite(e.position, e.sprite.GetSprite(), 255);
  device.SetBlendMode(0);
  // The glow is clear along the top edge and strongest along the bottom, where the fires stand.
  DrawGlow(device, 0, 0, 255, 255);
}

// --- 009

int CLayerDrawEffect009::Init(const EffectInit&) {
  bg02_.Load("adv\\effect\\008_009\\BG02.bmp");
  parts01_.Load("adv\\effect\\008_009\\009_Parts01.png");
  LoadFires(fireA_, fireB_);
  return 0;
}

int CLayerDrawEffect009::Update() {
  fireA_.Step();
  fireB_.Step();
  return 0;
}

void CLayerDrawEffect009::Draw(ZelSDK::CRenderDevice& device) {
  const Vector3 axis{0.0f, 0.0f, 1.0f};
  DrawBackground(device, bg02_);
  device.DrawSpriteRotateScale({640.0f, 0.0f, 0.0f}, fireB_.GetSprite(), {9.0f, 13.0f}, k30Degrees, axis, 255);
  device.DrawTexture3D({128.0f, 480.0f, 0.0f}, parts01_, {0, 0, 448, 480}, {0.0f, 0.0f, 0.0f}, 255);
  device.SetBlendMode(1);
  device.DrawSpriteRotateScale({-160.0f, -465.0f, 0.0f}, fireA_.GetSprite(), {9.0f, 10.0f}, k30Degrees, axis, 255);
  device.SetBlendMode(0);
  // Strongest at the bottom right, the corner from which the large fire rises.
  DrawGlow(device, 17, 96, 128, 255);
}

}  // namespace ZelGame
