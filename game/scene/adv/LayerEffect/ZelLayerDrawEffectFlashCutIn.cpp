/*
 * Plays four effects against constant tables. Effects 016 and 018 share an Init and Update that
 * load one picture and move one frame count, and their Draws take their timing from that count.
 * Effect 019 builds on the same pair but takes its alphas from eight keyframe tracks of its own,
 * stepped before the shared Update, and 017 runs on five tweens with a strobe. Draw changes none
 * of this state, but it switches the device's blend mode as it goes, so the calls must keep their
 * order.
 */
#include "scene/adv/LayerEffect/ZelLayerDrawEffectFlashCutIn.h"

#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/LayerEffect/ZelEffectSteps.h"
#include "scene/adv/LayerEffect/ZelEffectWindow.h"

namespace ZelGame {

using ZelSDK::Color;
using ZelSDK::Rect;
using ZelSDK::Vector2;
using ZelSDK::Vector3;

namespace {

constexpr Vector3 kCentre{320.0f, 240.0f, 0.0f};



// --- 016

constexpr float kGrow016[16] = {0.17f, 0.17f, 0.17f,  0.17f, 0.17f,  0.17f, 0.17f, 0.17f,
                                0.17f, 0.23f, 0.291f, 0.491f, 0.646f, 0.85f, 1.0f,  1.0f};
constexpr auto kA016 = Window<58>(
    4, {0,   0,   19,  28,  38,  47,  57,  66,  76,  85,  95,  104, 114, 123, 133, 142, 152, 161, 171, 180,
        190, 199, 209, 218, 228, 237, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 230, 241, 207, 218,
        184, 195, 161, 172, 138, 149, 115, 126, 92,  103, 69,  80,  46,  57,  23,  34,  0,   0});
constexpr auto kB016 =
    Window<31>(30, {0,   32,  64,  96,  128, 160, 192, 224, 255, 255, 230, 241, 207, 218, 184, 195,
                    161, 172, 138, 149, 115, 126, 92,  103, 69,  80,  46,  57,  23,  34,  0});
constexpr auto kC016 = Window<56>(
    20, {0,   25,  51,  76,  102, 127, 153, 178, 204, 229, 255, 255, 242, 237, 232, 224, 219, 214, 209,
         204, 196, 191, 186, 178, 173, 168, 163, 158, 150, 145, 140, 132, 127, 122, 114, 109, 104, 99,
         91,  86,  81,  76,  68,  63,  58,  51,  45,  40,  35,  30,  22,  17,  12,  7,   0,   0});
constexpr Vector2 kD016[21] = {{0.886f, 0.82f},  {1.2f, 1.3f},     {1.652f, 1.879f}, {2.0f, 2.4f},
                               {2.419f, 2.938f}, {2.75f, 3.5f},    {3.185f, 3.997f}, {3.5f, 4.5f},
                               {3.952f, 5.057f}, {4.3f, 5.6f},     {4.719f, 6.116f}, {5.0f, 6.7f},
                               {5.485f, 7.175f}, {5.8f, 7.7f},     {6.252f, 8.234f}, {6.6f, 8.7f},
                               {7.018f, 9.293f}, {7.35f, 9.75f},   {7.785f, 10.353f}, {8.1f, 11.0f},
                               {8.551f, 11.412f}};
constexpr auto kE016 = Window<16>(24, {0, 22, 43, 66, 84, 107, 127, 112, 96, 53, 63, 48, 33, 15, 0, 0});

// --- 018

constexpr auto kF1 = Window<26>(4, {0,   30,  63,  94,  127, 158, 191, 191, 255, 242, 226, 214, 198,
                                    186, 170, 158, 142, 130, 112, 99,  84,  71,  56,  43,  28,  15});
constexpr auto kF2 = Window<7>(16, {0, 0, 255, 191, 127, 63, 0});
constexpr auto kF3 = Window<14>(20, {0, 40, 84, 124, 170, 211, 255, 221, 191, 160, 127, 96, 63, 33});
constexpr auto kF4 = Window<20>(
    4, {0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 191, 127, 63, 0, 0});
constexpr auto kF5 = Window<22>(
    8, {0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 191, 127, 63, 0, 0});
// 018 starts this table at both 8 and 14, for two cells, so a change here alters both.
constexpr uint8_t kF6[18] = {0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 191, 127, 63, 0, 0};
constexpr auto kF7 = Window<14>(14, {0, 63, 127, 191, 255, 255, 255, 255, 255, 191, 127, 63, 0, 0});
constexpr auto kF8 = Window<10>(10, {0, 0, 255, 255, 255, 191, 127, 63, 0, 0});
constexpr uint8_t kF9[12] = {0, 25, 51, 76, 102, 127, 153, 178, 204, 229, 255, 255};

// --- 019

using Key = ZelSDK::CKeyframeTrack::Key;
struct TrackKeys {
  Key keys[4];
  // How many of the four keys are in use; the rest are zero-filled and must not reach SetKeys as
  // real keys.
  size_t count;
};
constexpr TrackKeys kTracks019[8] = {
    {{{0, 24}, {255, 8}, {0, 18}}, 3},          {{{0, 20}, {255, 2}, {0, 4}}, 3},
    {{{0, 28}, {255, 4}, {0, 6}}, 3},           {{{0, 24}, {255, 4}, {0, 4}}, 3},
    {{{0, 24}, {255, 4}, {0, 2}}, 3},           {{{0, 18}, {255, 4}, {255, 2}, {0, 2}}, 4},
    {{{0, 20}, {255, 4}, {0, 8}}, 3},           {{{255, 0}, {0, 10}, {0, 32}, {255, 8}}, 4},
};

}  // namespace

// --- what 016, 018 and 019 share

int CPartsFlashEffect::Init(const EffectInit&) {
  parts_.Load(picture_);
  frame_ = 0;
  return 0;
}

int CPartsFlashEffect::Update() {
  AdvanceFrame(frame_);
  return 0;
}

// --- 016

void CLayerDrawEffect016::Draw(ZelSDK::CRenderDevice& device) {
  const int64_t n = WindowFrame(frame_);
  // The scale waits at 0.17 and grows late: n = 20 reads 0.17, n = 21 reads 0.23 and n = 26
  // reaches 1. The table covers n from 12 to 27, so its 16 entries match the two limits.
  const float s = n < 12 ? 0.17f : n < 28 ? kGrow016[n - 12] : 1.0f;
  auto cell = [&](const Rect& r, uint8_t alpha) {
    if (alpha) device.DrawTexture3DScale(kCentre, parts_, r, {s, s}, {120.0f, 32.0f, 0.0f}, alpha);
  };
  device.SetBlendMode(1);
  cell({0, 0, 240, 64}, kA016.AlphaAt(n));
  // A second pass over the same cell with its own fade; where both alphas are above 0 the cell is
  // drawn twice.
  cell({0, 0, 240, 64}, kB016.AlphaAt(n));
  cell({0, 64, 240, 128}, kC016.AlphaAt(n));
  device.SetBlendMode(0);
  // The limits match the 21 entries of kD016. The 62-pixel cell grows to about 530 by 707 at n =
  // 50 and is gone at n = 51.
  if (n >= 30 && n < 51)
    device.DrawTexture3DScale(kCentre, parts_, {1, 129, 63, 191}, kD016[n - 30], {31.0f, 31.0f, 0.0f}, 255);
  device.SetBlendMode(1);
  cell({0, 192, 240, 256}, kE016.AlphaAt(n));
  device.SetBlendMode(0);
}

// --- 017

int CLayerDrawEffect017::Init(const EffectInit&) {
  picture_.Load("adv\\event\\01\\01_012_02.bmp");
  glow_.Load("adv\\effect\\汎用青Oグラデ.png");
  frame_ = 0;
  glowScaleX_.Set(1.0f, 8.891f, 100);
  glowScaleY_.Set(1.0f, 8.891f, 100);
  scaleX_.Set(1.0f, 1.23f, 120);
  scaleY_.Set(1.0f, 1.23f, 120);
  x_.Set(640.0f, 578.0f, 120);
  return 0;
}

int CLayerDrawEffect017::Update() {
  for (ZelSDK::CTweenFloat* t : {&glowScaleX_, &glowScaleY_, &scaleX_, &scaleY_, &x_}) StepFrame(t->elapsed);
  AdvanceFrame(frame_);
  return 0;
}

void CLayerDrawEffect017::Draw(ZelSDK::CRenderDevice& device) {
  static constexpr uint8_t kStrobe[4] = {0, 128, 255, 128};
  device.SetBlendMode(0);
  const Color white{255, 255, 255, 255};
  // Laid down before the picture, which hangs by its right edge at x_; that edge moves from 640 to
  // 578 and opens a strip on the right where this white shows.
  device.FillRectBounds(320.0f, 0.0f, 640.0f, 480.0f, white, white, white, white);
  device.DrawTexture3DScale({x_.GetValue(), 0.0f, 0.0f}, picture_, {0, 0, 640, 480},
                            {scaleX_.GetValue(), scaleY_.GetValue()}, {640.0f, 480.0f, 0.0f}, 255);
  device.SetBlendMode(1);
  device.DrawTexture3DScale({640.0f, 0.0f, 0.0f}, glow_, {0, 0, 256, 256},
                            {glowScaleX_.GetValue(), glowScaleY_.GetValue()}, {128.0f, 128.0f, 0.0f}, 255);
  device.SetBlendMode(0);
  // Repeats every four frames as 0, 128, 255, 128; frame_ is used directly, so the strobe has no
  // end.
  const Color strobe{255, 255, 255, kStrobe[frame_ % 4]};
  device.FillRectBounds(0.0f, 0.0f, 640.0f, 480.0f, strobe, strobe, strobe, strobe);
}

// --- 018

void CLayerDrawEffect018::Draw(ZelSDK::CRenderDevice& device) {
  const int64_t n = WindowFrame(frame_);
  auto cell = [&](const Rect& r, uint8_t alpha) {
    // 160 by 120 at scale 4.01 gives 641.6 by 481.2, a little more than the 640 by 480 screen.
    if (alpha) device.DrawTexture3DScale(kCentre, parts_, r, {4.01f, 4.01f}, {80.0f, 60.0f, 0.0f}, alpha);
  };
  cell({0, 0, 160, 120}, 255);
  cell({170, 0, 330, 120}, kF1.AlphaAt(n));
  cell({340, 0, 500, 120}, kF2.AlphaAt(n));
  device.SetBlendMode(1);
  cell({0, 130, 160, 250}, kF3.AlphaAt(n));
  cell({170, 130, 330, 250}, kF4.AlphaAt(n));
  cell({340, 130, 500, 250}, kF5.AlphaAt(n));
  cell({340, 260, 500, 380}, Window<18>(14, kF6).AlphaAt(n));
  device.SetBlendMode(0);
  // The white fill lies over all cells drawn so far, while the two cells after it come out on top.
  FillScreen(device, 255, kF7.AlphaAt(n));
  device.SetBlendMode(1);
  cell({0, 260, 160, 380}, Window<18>(8, kF6).AlphaAt(n));
  cell({170, 260, 330, 380}, kF8.AlphaAt(n));
  device.SetBlendMode(0);
  // n = 33 gives 76 and n = 41 gives 255. From 42 on the fixed 255 keeps the screen black; reading
  // kF9 there would run past its 12 entries.
  if (n >= 30) FillScreen(device, 0, n < 42 ? kF9[n - 30] : 255);
}

// --- 019

int CLayerDrawEffect019::Init(const EffectInit& v) {
  CPartsFlashEffect::Init(v);
  // The loop runs over tracks_ but also indexes kTracks019, so tracks_ may have no more than its
  // eight entries. The row number is the track number Draw uses.
  for (size_t i = 0; i < tracks_.size(); ++i) tracks_[i].SetKeys(kTracks019[i].keys, kTracks019[i].count);
  return 0;
}

int CLayerDrawEffect019::Update() {
  for (ZelSDK::CKeyframeTrack& t : tracks_) t.Step();
  return CPartsFlashEffect::Update();
}

void CLayerDrawEffect019::Draw(ZelSDK::CRenderDevice& device) {
  constexpr Vector3 hot{80.0f, 60.0f, 0.0f};
  auto cell = [&](int track, const Rect& r) {
    if (const uint8_t a = tracks_[track].GetValue()) device.DrawTexture3DScale(kCentre, parts_, r, {4.01f, 4.01f}, hot, a);
  };
  device.SetBlendMode(1);
  cell(0, {0, 0, 160, 120});
  cell(1, {170, 0, 330, 120});
  // Track 2 shows the same cell as track 3 below, but at scale 7.72 and turned by -25 degrees, so
  // it needs its own call.
  if (const uint8_t a = tracks_[2].GetValue())
    device.DrawTexture3DRotateScale(kCentre, parts_, {340, 0, 500, 120}, {7.72f, 7.72f}, -0.4363323f,
                                    {0.0f, 0.0f, 1.0f}, hot, a);
  cell(3, {340, 0, 500, 120});
  cell(4, {0, 130, 160, 250});
  cell(5, {170, 130, 330, 250});
  device.SetBlendMode(0);
  FillScreen(device, 255, tracks_[6].GetValue());
  FillScreen(device, 255, tracks_[7].GetValue());
}

}  // namespace ZelGame
