/*
 * Draws two timed scenes from tables of alphas, positions and angles. Each Init loads the pictures
 * and resets the frame count, each Update moves the count and any tweens on by a step, and each
 * Draw turns the count into n and looks up what is visible at that n. Draw changes no timeline
 * state, so a frame can be drawn again with the same result. Blend modes and the camera are device
 * state, so the draw calls depend on their order.
 */
#include "scene/adv/LayerEffect/ZelLayerDrawEffectCamera.h"

#include "Auxiliary/ZelEdition.h"
#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/LayerEffect/ZelEffectSteps.h"
#include "scene/adv/LayerEffect/ZelEffectWindow.h"

namespace ZelGame {

using ZelSDK::Color;
using ZelSDK::Rect;
using ZelSDK::Vector3;

namespace {


// --- 013

struct Viewpoint {
  Vector3 eye, lookAt, up;
};
constexpr Viewpoint kViewpoints[4] = {
    {{562.99921f, 196.54834f, -334.45969f}, {396.10065f, 233.89977f, 0.0f}, {-1.0f, 0.0f, 0.0f}},
    {{585.98096f, 252.12105f, 400.6926f}, {399.92856f, 140.66275f, -0.128351f}, {0.0f, 1.0f, 0.0f}},
    {{320.0f, 240.0f, 415.69211f}, {320.0f, 240.0f, 0.0f}, {0.0f, -1.0f, 0.0f}},
    {{320.0f, 326.42725f, -406.66824f}, {320.0f, 240.0f, 0.0f}, {0.0f, -1.0f, 0.0f}},
};
// Read for n from 18 to 29, so the length must stay 12; n = 20 gives 204.
constexpr uint8_t kFade013[12] = {255, 224, 204, 160, 153, 128, 102, 64, 51, 32, 0, 0};
constexpr auto kP = Window<28>(4, {0,   0,   102, 153, 204, 192, 187, 176, 170, 159, 153, 142, 136, 125,
                                   119, 108, 102, 91,  85,  74,  68,  57,  51,  40,  34,  23,  17,  6});
constexpr auto kQ = Window<14>(6, {128, 176, 255, 224, 204, 176, 153, 112, 85, 48, 17, 5, 0, 0});
constexpr auto kR =
    Window<20>(20, {0, 0, 85, 128, 170, 204, 255, 255, 212, 176, 169, 144, 130, 112, 87, 64, 45, 16, 0, 0});
constexpr ZelSDK::CKeyframeTrack::Key kFlash013[3] = {{0, 2}, {204, 1}, {0, 4}};

// --- 014

constexpr auto kU7 = Window<12>(7, {0, 0, 255, 255, 255, 192, 170, 128, 85, 32, 0, 0});

}  // namespace

// --- 013

int CLayerDrawEffect013::Init(const EffectInit& v) {
  parts_.Load("adv\\effect\\013\\Parts01.png");
  glow_.Load("adv\\effect\\汎用青Oグラデ.png");
  if (sprite_.Load("adv\\effect\\013\\parts02.txt") == 0) sprite_.SetAnimation(0);
  frame_ = 0;
  // A turn from 45 to 180 degrees, in radians; Draw leaves the swinging piece out once this stops
  // running.
  swing_.Set(0.7853982f, 3.1415927f, 5);
  flash_.SetKeys(kFlash013, 3);
  int32_t row = v.Int(0);
  // The last test bounds the index by kViewpoints itself, since a larger count from the edition
  // would otherwise read past its four rows.
  if (row < 0 || row >= ZelSDK::Edition().effect013Viewpoints || row >= 4) row = 0;
  camera_.Init(640, 480, 1.0f, 1000.0f);
  camera_.SetEye(kViewpoints[row].eye);
  camera_.SetLookAt(kViewpoints[row].lookAt);
  camera_.SetUp(kViewpoints[row].up);
  return 0;
}

int CLayerDrawEffect013::Update() {
  AdvanceFrame(frame_);
  StepFrame(swing_.elapsed);
  flash_.Step();
  sprite_.Step();
  return 0;
}

void CLayerDrawEffect013::Draw(ZelSDK::CRenderDevice& device) {
  const int64_t n = WindowFrame(frame_);
  constexpr Vector3 centre{320.0f, 240.0f, 0.0f};
  constexpr Vector3 hot{112.5f, 112.5f, 0.0f};
  auto piece = [&](const Rect& r, uint8_t alpha) {
    if (alpha) device.DrawTexture3DScale(centre, parts_, r, {4.0f, 4.0f}, hot, alpha);
  };
  device.SetCamera(camera_);
  if (n < 30) piece({250, 0, 475, 225}, n < 18 ? 255 : kFade013[n - 18]);
  if (swing_.IsRunning())
    device.DrawTexture3DRotateScale({260.0f, 580.0f, 0.0f}, parts_, {261, 65, 401, 340}, {12.0f, 11.0f},
                                    swing_.GetValue(), {0.0f, 0.0f, 1.0f}, {70.0f, 12.0f, 0.0f}, 255);
  device.SetBlendMode(1);
  piece({250, 0, 475, 225}, kP.AlphaAt(n));
  device.SetBlendMode(0);
  piece({1, 251, 225, 475}, 255);
  const Color black{0, 0, 0, 255};
  const float secondY = ZelSDK::Edition().effect013SecondPanelY;
  // A cell 225 wide at scale 4 spans 900 units, from -130 to 770 around x = 320. The side panels
  // leave -125 to 765 open, so they cover 5 units at each side edge.
  const struct {
    Vector3 at;
    ZelSDK::Vector2 size;
  } panels[4] = {{{-525.0f, 1085.0f, 0.0f}, {1566.0f, 400.0f}},
                 {{-525.0f, secondY, 0.0f}, {1566.0f, 400.0f}},
                 {{-525.0f, 685.0f, 0.0f}, {400.0f, 890.0f}},
                 {{765.0f, 685.0f, 0.0f}, {400.0f, 890.0f}}};
  for (const auto& p : panels)
    device.FillRect3D(p.at, p.size, {1.0f, 1.0f}, 0.0f, {0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f}, black, black, black,
                      black);
  device.SetBlendMode(1);
  piece({0, 0, 225, 225}, kQ.AlphaAt(n));
  // Both draws share one sprite frame, turned by -60 and -80 degrees.
  if (n >= 10) {
    const ZelSDK::SPRITEDRAW s = sprite_.GetSprite();
    device.DrawSpriteRotateScale({660.0f, 530.0f, 0.0f}, s, {2.0f, 1.5f}, -1.0471976f, {0.0f, 0.0f, 1.0f}, 255);
    device.DrawSpriteRotateScale({640.0f, 50.0f, 0.0f}, s, {2.0f, 1.5f}, -1.3962634f, {0.0f, 0.0f, 1.0f}, 255);
  }
  if (const uint8_t a = kR.AlphaAt(n))
    device.DrawTexture3DScale({670.0f, 220.0f, 0.0f}, glow_, {0, 0, 256, 256}, {4.0f, 4.0f}, {128.0f, 128.0f, 0.0f},
                              a);
  device.SetBlendMode(0);
  // The flash is drawn last and in mode 0, so it lies over everything above.
  if (const uint8_t a = flash_.GetValue()) {
    const Color white{255, 255, 255, a};
    device.FillRectBounds(0.0f, 0.0f, 640.0f, 480.0f, white, white, white, white);
  }
}

// --- 014

int CLayerDrawEffect014::Init(const EffectInit& v) {
  parts_.Load("adv\\effect\\014\\Parts01.png");
  frame_ = 0;
  side_ = v.Int(0);
  return 0;
}

int CLayerDrawEffect014::Update() {
  AdvanceFrame(frame_);
  return 0;
}

void CLayerDrawEffect014::Draw(ZelSDK::CRenderDevice& device) {
  static constexpr uint8_t kT[10] = {0, 0, 255, 255, 255, 160, 128, 64, 0, 0};
  static constexpr auto kW = Window<32>(7, {0,   48,  85,  128, 170, 208, 255, 255, 255, 255, 255,
                                            255, 255, 255, 255, 255, 255, 255, 220, 192, 185, 160,
                                            150, 128, 115, 96,  80,  64,  45,  16,  0,   0});
  const int64_t n = WindowFrame(frame_);
  const bool mirrored = side_ == 1;
  // The cell hangs by its corner (160, 120). Unmirrored it reaches left from x = 640; mirrored, a
  // half turn about the y axis at x = 0 makes it reach right instead. At scale 4.01 it is 641.6
  // wide, just over the 640 of the screen.
  const Vector3 at = mirrored ? Vector3{0.0f, 0.0f, 0.0f} : Vector3{640.0f, 0.0f, 0.0f};
  const float angle = mirrored ? 3.1415927f : 0.0f;
  const Vector3 axis = mirrored ? Vector3{0.0f, 1.0f, 0.0f} : Vector3{0.0f, 0.0f, 1.0f};
  auto piece = [&](const Rect& r, uint8_t alpha) {
    if (alpha)
      device.DrawTexture3DRotateScale(at, parts_, r, {4.01f, 4.01f}, angle, axis, {160.0f, 120.0f, 0.0f}, alpha);
  };
  device.SetBlendMode(1);
  // Four pieces share kT and the fifth has kU7; their starts of 9, 7, 5, 3 and 1 lie two frames
  // apart. The piece that starts last is drawn first.
  piece({175, 125, 335, 245}, Window<10>(9, kT).AlphaAt(n));
  piece({0, 125, 160, 245}, kU7.AlphaAt(n));
  piece({340, 0, 500, 120}, Window<10>(5, kT).AlphaAt(n));
  piece({175, 0, 335, 120}, Window<10>(3, kT).AlphaAt(n));
  piece({0, 0, 160, 120}, Window<10>(1, kT).AlphaAt(n));
  if (const uint8_t a = kW.AlphaAt(n)) {
    const Color white{255, 255, 255, a};
    device.FillRectBounds(0.0f, 0.0f, 640.0f, 480.0f, white, white, white, white);
  }
  device.SetBlendMode(0);
}

}  // namespace ZelGame
