/*
 * Plays three picture effects whose timing lives in constant tables. In 010 each strip carries its
 * own fade and walks its own timing table, while 011 and 012 derive n from one frame count and
 * look up alphas and poses by it. Update does the stepping and Draw reads the result. Many cells
 * lie over each other at the screen centre, so the order of the draws and the blend mode set
 * before them decide the picture.
 */
#include "scene/adv/LayerEffect/ZelLayerDrawEffectCutIn.h"

#include "Auxiliary/ZelRandom.h"
#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/LayerEffect/ZelEffectSteps.h"
#include "scene/adv/LayerEffect/ZelEffectPlane.h"
#include "scene/adv/LayerEffect/ZelEffectWindow.h"

namespace ZelGame {

using ZelSDK::Color;
using ZelSDK::Rect;
using ZelSDK::Vector2;
using ZelSDK::Vector3;

namespace {


// --- 010

constexpr Rect kStripCells[3] = {{0, 0, 256, 25}, {0, 25, 256, 50}, {0, 50, 256, 75}};
// Each list ends with 0, which sends Update back to the start; without it the index would run off
// the array. Even entries time a fade in and odd ones a fade out. This list has eleven entries
// before the 0 and so ends on a fade in, and its restart drops the alpha from 255 to 0.
constexpr uint8_t kTiming0[] = {50, 42, 50, 50, 50, 84, 50, 38, 50, 24, 50, 0};
constexpr uint8_t kTiming1[] = {42, 50, 42, 50, 48, 50, 64, 50, 38, 50, 34, 50, 0};
constexpr uint8_t kTiming2[] = {42, 50, 42, 52, 48, 44, 84, 50, 38, 50, 34, 50, 0};
constexpr uint8_t kTiming3[] = {34, 50, 42, 50, 48, 50, 84, 50, 40, 48, 34, 50, 0};
constexpr uint8_t kTiming4[] = {8, 50, 42, 50, 48, 50, 84, 50, 38, 50, 34, 50, 0};
constexpr uint8_t kTiming5[] = {52, 50, 42, 40, 48, 50, 84, 50, 38, 50, 34, 50, 0};
constexpr uint8_t kTiming6[] = {102, 50, 42, 50, 48, 50, 84, 50, 38, 50, 34, 0};
constexpr uint8_t kTiming7[] = {34, 50, 42, 50, 48, 50, 84, 50, 38, 40, 34, 52, 0};

struct StripSetUp {
  int32_t x, y, z;
  float scaleX, scaleY;
  int32_t cell;
  const uint8_t* timing;
};
constexpr StripSetUp kStrips[8] = {
    {700, 360, 0, 2.5f, 3.0f, 0, kTiming0}, {600, 360, 0, 3.5f, 2.0f, 0, kTiming1},
    {600, 510, 0, 2.5f, 2.0f, 0, kTiming2}, {600, 400, 0, 2.5f, 2.0f, 1, kTiming3},
    {620, 460, 0, 6.0f, 1.0f, 1, kTiming4}, {660, 350, 0, 2.0f, 2.0f, 2, kTiming5},
    {660, 260, 0, 2.8f, 2.0f, 2, kTiming6}, {680, 160, 0, 2.0f, 2.0f, 2, kTiming7},
};

// --- 011

constexpr Vector3 kHot011{80.0f, 60.0f, 0.0f};
constexpr uint8_t kT2[6] = {0, 40, 85, 126, 170, 206};
constexpr auto kT1 = Window<42>(9, {255, 160, 128, 64, 0,   40,  85,  126, 170, 206, 255, 160, 128, 64,
                                    0,   64,  128, 160, 255, 160, 128, 64,  0,   64,  128, 160, 255, 128,
                                    0,   128, 255, 128, 0,   128, 255, 128, 0,   128, 255, 128, 0,   0});
constexpr auto kT3 = Window<37>(9, {85,  170, 208, 255, 128, 0,   128, 255, 128, 0,   64,  128, 160,
                                    255, 128, 0,   128, 255, 128, 0,   64,  128, 160, 255, 160, 128,
                                    64,  0,   64,  128, 160, 255, 160, 128, 64,  0,   0});
struct Swing {
  float x, y, angle;
};
// Poses for n from 3 to 7, the last being upright at the screen centre.
constexpr Swing kSwing011[5] = {{729.2f, 324.8f, -0.19198622f},
                                {609.2f, 340.4f, -0.31415927f},
                                {489.2f, 356.0f, -0.45378563f},
                                {408.0f, 298.0f, -0.22689281f},
                                {320.0f, 240.0f, 0.0f}};

// --- 012

constexpr auto kA = Window<16>(20, {0, 0, 128, 64, 255, 160, 255, 255, 255, 204, 170, 119, 85, 51, 0, 0});
constexpr auto kB =
    Window<18>(8, {0, 32, 64, 96, 128, 160, 192, 224, 255, 255, 255, 255, 255, 160, 128, 64, 0, 0});
constexpr auto kC = Window<14>(6, {0, 0, 255, 255, 255, 255, 0, 0, 255, 255, 255, 255, 0, 0});
constexpr auto kD = Window<16>(8, {0, 0, 255, 255, 255, 255, 0, 0, 0, 0, 255, 255, 255, 255, 0, 0});
constexpr auto kE = Window<8>(2, {0, 128, 255, 160, 128, 64, 0, 0});
constexpr auto kF = Window<12>(20, {0, 0, 255, 255, 255, 255, 255, 160, 128, 64, 0, 0});
constexpr auto kG = Window<14>(14, {0, 64, 128, 160, 255, 255, 255, 255, 255, 160, 128, 64, 0, 0});
constexpr auto kH1 =
    Window<18>(4, {0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255, 204, 170, 136, 85, 34, 0, 0});
constexpr auto kH2 =
    Window<18>(4, {0, 0, 204, 204, 204, 204, 204, 204, 0, 0, 204, 172, 156, 108, 76, 44, 0, 0});
constexpr auto kK = Window<10>(0, {0, 0, 128, 128, 255, 255, 255, 0, 0, 0});
// The last position equals the centre Draw uses from n = 5 on, so the slide ends without a jump.
constexpr Vector3 kSlideIn012[4] = {
    {29.0f, 349.0f, 0.0f}, {126.0f, 313.0f, 0.0f}, {223.0f, 276.0f, 0.0f}, {320.0f, 240.0f, 0.0f}};

}  // namespace

// --- 010

int CLayerDrawEffect010::Init(const EffectInit&) {
  parts_.Load("adv\\effect\\010\\parts01.png");
  // Without this a second Init would add eight more strips.
  strips_.clear();
  for (const StripSetUp& s : kStrips) {
    Strip strip{s.x, s.y, s.z, s.scaleX, s.scaleY, s.cell, 2, s.timing, 0, {}, 0.0f};
    strip.alpha.Set(0, 255, s.timing[0]);
    strip.tilt = float(ZelSDK::RandomRange(-10, 10)) * 0.017453292f;
    strips_.push_back(strip);
  }
  frame_ = 0;
  wraps_ = 0;
  return 0;
}

int CLayerDrawEffect010::Update() {
  for (Strip& s : strips_) {
    if (s.alpha.IsRunning()) {
      ++s.alpha.elapsed;
      continue;
    }
    ++s.index;
    // Entries after the first become one and a half times as many frames: 50 gives 150 and then a
    // fade of 75. The first entry is used unscaled, both in Init and at the restart below.
    const int32_t d = int32_t(s.timing[s.index]) * 3;
    if (d <= 1) {
      s.state = 2;
      s.index = 0;
      s.alpha.Set(0, 255, s.timing[0]);
    } else if (s.state == 2) {
      s.state = 1;
      s.alpha.Set(255, 0, d / 2);
    } else {
      s.state = 2;
      s.alpha.Set(0, 255, d / 2);
    }
  }
  // The strips keep time by their own fades, so the wrap at 600 does not restart them.
  StepLoop(frame_, 600, wraps_);
  return 0;
}

void CLayerDrawEffect010::Draw(ZelSDK::CRenderDevice& device) {
  const auto& driver = device.GetDriver();
  ZelSDK::ITextuerBuffer* texture = parts_.GetTextuerBuffer().get();
  if (!driver) return;
  device.SetBlendMode(1);
  for (const Strip& s : strips_) {
    ZelSDK::Matrix m;
    // SetWorldMatrix starts each strip afresh and the later matrices multiply onto it. Matrix
    // products do not commute, so the order of translation, the turn of -20 degrees about z, the
    // turn of 15 degrees plus the tilt about y, and the scale must stay. A table y of 360 is
    // placed at 110.
    driver->SetWorldMatrix(0, EffectTranslation(float(s.x), float(s.y - 250), float(s.z)));
    plat::D3DXMatrixRotationZ(&m, -0.3490659f);
    driver->MultiplyWorldMatrix(0, m);
    plat::D3DXMatrixRotationY(&m, s.tilt + 0.2617994f);
    driver->MultiplyWorldMatrix(0, m);
    plat::D3DXMatrixScaling(&m, s.scaleX, s.scaleY, 1.0f);
    driver->MultiplyWorldMatrix(0, m);
    const Color c{255, 255, 255, s.alpha.GetValue()};
    device.DrawTextureQuad3D(texture, kStripCells[s.cell], {128.0f, 12.0f, 0.0f}, c, c, c, c);
  }
  device.SetBlendMode(0);
}

// --- 011

int CLayerDrawEffect011::Init(const EffectInit& v) {
  parts_.Load("adv\\effect\\011\\Parts01.png");
  frame_ = 0;
  zoom_.Set(1.0f, 5.16f, 30);
  whiteOut_.Set(0, 255, 28);
  mirror_ = v.Int(0);
  return 0;
}

int CLayerDrawEffect011::Update() {
  // Tested before the count moves on, so the Draw at frame 40 still sees both tweens at their
  // start: zoom 1 and alpha 0.
  if (frame_ >= 40) {
    StepFrame(zoom_.elapsed);
    StepFrame(whiteOut_.elapsed);
  }
  AdvanceFrame(frame_);
  return 0;
}

void CLayerDrawEffect011::Draw(ZelSDK::CRenderDevice& device) {
  const int64_t n = WindowFrame(frame_);
  const bool mirrored = mirror_ == 1;
  const float sign = mirrored ? -1.0f : 1.0f;
  const float z = zoom_.GetValue() * 4.05f;
  const Vector2 zoom{sign * z, z};
  const Vector2 plain{sign * 4.05f, 4.05f};
  constexpr Vector3 centre{320.0f, 240.0f, 0.0f};
  auto cell = [&](const Rect& r, const Vector2& scale, uint8_t alpha) {
    if (alpha) device.DrawTexture3DScale(centre, parts_, r, scale, kHot011, alpha);
  };
  if (n >= 5 && n < 9) {
    static constexpr uint8_t kFadeIn[4] = {64, 128, 176, 255};
    cell({0, 0, 160, 120}, plain, kFadeIn[n - 5]);
  }
  if (n >= 3 && n < 8) {
    const Swing& s = kSwing011[n - 3];
    // Mirrored, the position is reflected about the middle, 729.2 becoming -89.2, and the turn
    // changes sign.
    device.DrawTexture3DRotateScale({mirrored ? 640.0f - s.x : s.x, s.y, 0.0f}, parts_, {170, 0, 330, 120},
                                    {4.05f, 4.05f}, mirrored ? -s.angle : s.angle, {0.0f, 0.0f, 1.0f}, kHot011,
                                    255);
  }
  // Changes every two frames: 0 at n = 8 and 9, 1 at 10 and 11, 0 again at 12 and 13.
  const int64_t w = (n / 2) % 2;
  if (n >= 9) cell({340, 0, 510, 120}, zoom, 255);
  device.SetBlendMode(1);
  if (n >= 9) cell(w == 0 ? Rect{0, 130, 160, 250} : Rect{170, 130, 330, 250}, zoom, 255);
  device.SetBlendMode(0);
  cell({340, 130, 500, 250}, zoom, kT1.AlphaAt(n));
  device.SetBlendMode(1);
  // When w is 1 this cell was already drawn above; the second pass comes after the kT1 cell in
  // mode 0 and so lies over it.
  if (n >= 9 && w == 1) cell({170, 130, 330, 250}, zoom, 255);
  // n from 1 to 6 reads kT2, giving 40 at n = 2; from 7 on the alpha is 255.
  if (n >= 1) cell({0, 260, 160, 380}, zoom, n - 1 < 6 ? kT2[n - 1] : 255);
  cell({170, 260, 330, 380}, zoom, kT3.AlphaAt(n));
  device.SetBlendMode(0);
  if (frame_ >= 40) {
    const Color white{255, 255, 255, whiteOut_.GetValue()};
    device.FillRectBounds(0.0f, 0.0f, 640.0f, 480.0f, white, white, white, white);
  }
}

// --- 012

int CLayerDrawEffect012::Init(const EffectInit& v) {
  parts_.Load("adv\\effect\\012\\Parts01.png");
  frame_ = 0;
  camera_.Init(640, 480, 1.0f, 1000.0f);
  mode_ = v.Int(0);
  if (mode_ == 1) {
    // The eye is read back from the camera, so camera_.Init has to come first; negating z puts the
    // eye on the other side of the z = 0 plane in which the cells lie.
    Vector3 eye = camera_.GetEye();
    eye.z = -eye.z;
    camera_.SetEye(eye);
  }
  return 0;
}

int CLayerDrawEffect012::Update() {
  AdvanceFrame(frame_);
  return 0;
}

void CLayerDrawEffect012::Draw(ZelSDK::CRenderDevice& device) {
  if (mode_ < 2) device.SetCamera(camera_);
  const int64_t n = WindowFrame(frame_);
  auto cell = [&](const Rect& r, uint8_t alpha, const Vector3& at = {320.0f, 240.0f, 0.0f}) {
    if (alpha) device.DrawTexture3DScale(at, parts_, r, {4.0f, 4.0f}, {80.0f, 60.0f, 0.0f}, alpha);
  };
  device.SetBlendMode(1);
  cell({170, 0, 330, 120}, kA.AlphaAt(n));
  cell({0, 260, 160, 380}, kB.AlphaAt(n));
  cell({0, 130, 160, 250}, kC.AlphaAt(n));
  device.SetBlendMode(0);
  cell({0, 390, 160, 510}, kD.AlphaAt(n));
  device.SetBlendMode(1);
  cell({0, 0, 160, 120}, kE.AlphaAt(n));
  cell({170, 130, 330, 250}, kF.AlphaAt(n));
  cell({170, 260, 330, 380}, kG.AlphaAt(n));
  cell({170, 390, 330, 510}, kH1.AlphaAt(n));
  // Both tables have 18 entries and the same start, so they run in step: the cell gets a second
  // pass except where kH2 is 0, as at its entries 8 and 9 while kH1 is still 255.
  cell({170, 390, 330, 510}, kH2.AlphaAt(n));
  cell({350, 0, 510, 120}, kK.AlphaAt(n), n >= 1 && n <= 4 ? kSlideIn012[n - 1] : Vector3{320.0f, 240.0f, 0.0f});
  device.SetBlendMode(0);
}

}  // namespace ZelGame
