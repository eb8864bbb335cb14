/*
 * Runs the scene in two phases. In phase 0 Update rolls the shake and steps the ring, the columns
 * and the overlay as the counter passes their thresholds; at 100 it rewinds the overlay to fade
 * from 255 to 0 and enters phase 1, where only that fade is stepped and drawn. Each
 * WaterfallColumn has its own counter, which moves only when the effect updates it and decides
 * when its streams start. Init must come first, as it fills the tracks that Update and Draw read.
 */
#include "scene/adv/LayerEffect/ZelLayerDrawEffect041.h"

#include <cstddef>
#include <cstdio>

#include "Auxiliary/ZelRandom.h"
#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/LayerEffect/ZelEffectTimeline.h"

namespace ZelGame {

namespace {

using ZelSDK::Vector3;

constexpr float kTwoPi = 6.2831855f;

// Effect frames after which the three columns start (a column starts once the counter is above its value).
constexpr uint32_t kColumnStart[CLayerDrawEffect041::kColumns] = {25, 34, 49};

// Streams of a column: the column frame each starts at, and its scale and alpha keys.
struct StreamSetup {
  // Counted in column frames: column 0 gets its first Update at effect counter 26, so its stream
  // with start 10 first steps at effect counter 36.
  int32_t start;
  // The number of entries in use in scaleX and scaleY. They go to SetKeys as the key counts, so a
  // key added to a row needs its count raised too; unused entries are zero.
  size_t xKeys, yKeys;
  FloatKey scaleX[3], scaleY[4];
  ByteKey alpha;
};

const StreamSetup kStreamSetups[WaterfallColumn::kStreams] = {
    {0, 1, 1, {{0.45f, 0}}, {{0.45f, 0}}, {255, 0}},
    {10, 3, 4, {{0.58f, 0}, {0.825f, 2}, {1.07f, 2}}, {{0.45f, 0}, {0.565f, 2}, {0.98f, 2}, {1.127f, 14}}, {153, 2}},
    {12, 1, 1, {{3.43f, 0}}, {{3.43f, 0}}, {255, 0}},
    {22, 1, 1, {{3.43f, 0}}, {{3.43f, 0}}, {255, 0}},
    {32, 1, 1, {{3.43f, 0}}, {{3.43f, 0}}, {255, 0}},
};

bool StreamStarted(int32_t columnCounter, int i) { return columnCounter >= kStreamSetups[i].start; }

}  // namespace

// --- a waterfall column

void WaterfallColumn::Init() {
  sheet_.Load("adv\\effect\\041\\parts01.png");
  for (int i = 0; i < 5; ++i) {
    char name[48];
    std::snprintf(name, sizeof name, "adv\\effect\\bakuhu\\%02d.png", i);
    frames_[i].Load(name);
  }
  counter_ = 0;
  SetTrack(drop_, {{0.0f, 14}, {-220.0f, 12}});
  SetTrack(scale_, {{3.0f, 0}, {3.0f, 14}, {7.84f, 12}});
  for (int i = 0; i < kStreams; ++i) {
    WaterfallStream& s = streams_[i];
    s.scaleX.SetKeys(kStreamSetups[i].scaleX, kStreamSetups[i].xKeys);
    s.scaleY.SetKeys(kStreamSetups[i].scaleY, kStreamSetups[i].yKeys);
    s.alpha.SetKeys(&kStreamSetups[i].alpha, 1);
    // Five pictures over 20 frames, four frames each. The end value 5 is one past the last
    // picture, which is why Draw checks the index.
    s.frame.Set(0, 5, 20);
  }
  splash_.Set(3.0f, 40.0f, 8);
}

void WaterfallColumn::Update() {
  drop_.Step();
  scale_.Step();
  for (int i = 0; i < kStreams; ++i) {
    // A stream is held at its start until the column counter reaches its start frame, while the
    // drop, the scale and the splash run from the column's first Update.
    if (!StreamStarted(counter_, i)) continue;
    WaterfallStream& s = streams_[i];
    s.scaleX.Step();
    s.scaleY.Step();
    s.alpha.Step();
    StepTween(s.frame);
  }
  StepTween(splash_);
  // Stops at the maximum, since signed overflow is undefined and a negative counter would count
  // every stream as not started.
  if (counter_ < INT32_MAX) ++counter_;
}

bool WaterfallColumn::StreamShows(int i) const {
  const WaterfallStream& s = streams_[i];
  return StreamStarted(counter_, i) && s.alpha.GetValue() != 0 && s.frame.IsRunning();
}

void WaterfallColumn::Draw(ZelSDK::CRenderDevice& device, const Vector3& shake) const {
  // The shake and the drop move the streams only; the splash below stays at a fixed point.
  const Vector3 base{shake.x, shake.y + drop_.GetValue(), shake.z};
  const float k = scale_.GetValue();
  device.SetBlendMode(1);
  device.SetWorldMatrix(EffectScaling(k, k, k));
  for (int i = 0; i < kStreams; ++i) {
    if (!StreamShows(i)) continue;
    const WaterfallStream& s = streams_[i];
    const int32_t n = s.frame.GetValue();
    if (n < 0 || n > 4) continue;
    device.DrawTexture3DTransform({base.x + 390.0f, base.y + 139.0f, base.z}, frames_[n], {0, 0, 256, 256},
                                  {s.scaleX.GetValue(), s.scaleY.GetValue()}, -0.715585f, 0.0f, 0.5235988f,
                                  {128.0f, 244.0f, 0.0f}, 255);
  }
  // The world matrix stays set on the device, so it returns to unit scale for the splash and for
  // whatever is drawn after this column.
  device.SetWorldMatrix(EffectScaling(1.0f, 1.0f, 1.0f));
  const float q = splash_.GetValue();
  device.DrawTexture3DTransform({385.0f, 150.0f, 0.0f}, sheet_, {0, 384, 128, 514}, {q, q}, 0.0f, 0.0f, 2.792527f,
                                {64.0f, 64.0f, 0.0f}, 255);
  device.SetBlendMode(0);
}

// --- the effect

int CLayerDrawEffect041::Init(const EffectInit&) {
  phase_ = 0;
  sheet_.Load("adv\\effect\\041\\parts01.png");
  counter_ = 0;
  SetTrack(ringSize_, {{0.29f, 0}, {1.608f, 2}, {3.554f, 2}, {10.271f, 4}});
  ringAngle_.Set(0.2094395f, kTwoPi, 10);
  closeUp_.Set(8.0f, 4.0f, 7);
  SetTrack(whiteFlash_, {{255, 0}, {0, 8}, {0, 16}, {255, 1}, {0, 10}});
  overlay_.Set(0, 255, 4);
  jitterX_ = jitterY_ = depth_ = 0.0f;
  shake_ = {};
  for (WaterfallColumn& c : columns_) c.Init();
  return 0;
}

int CLayerDrawEffect041::Update() {
  if (phase_ != 0) {
    StepTween(overlay_);
    if (counter_ < UINT32_MAX) ++counter_;
    return 0;
  }
  const uint32_t c = counter_;
  jitterX_ = float(ZelSDK::RandomRange(-5, 5));
  jitterY_ = float(ZelSDK::RandomRange(-2, 2));
  shake_.x = float(ZelSDK::RandomRange(-5, 5));
  shake_.y = float(ZelSDK::RandomRange(-5, 5));
  // RingShows uses the same threshold, so the two have to change together. The angle runs from 12
  // degrees to a full turn in ten steps.
  if (c > 9) {
    StepTween(ringAngle_);
    ringSize_.Step();
  }
  for (int i = 0; i < kColumns; ++i)
    if (c > kColumnStart[i]) columns_[i].Update();
  if (c > 64) StepTween(overlay_);
  StepTween(closeUp_);
  whiteFlash_.Step();
  // Set follows this call's overlay step, so the fade-out begins at the full 255. The blue was
  // already closed by the four steps at 65 to 68; the columns, which are drawn above it, vanish at
  // this switch.
  if (c > 99) {
    overlay_.Set(255, 0, 36);
    phase_ = 1;
  }
  ++counter_;
  return 0;
}

// The tween ends at 4, so the close-up snaps from about 4 to 1 when it runs out.
float CLayerDrawEffect041::CloseUpScale() const { return closeUp_.IsRunning() ? closeUp_.GetValue() : 1.0f; }

bool CLayerDrawEffect041::RingShows() const { return counter_ > 9 && !ringSize_.IsFinished(); }

bool CLayerDrawEffect041::ColumnStarted(int i) const { return counter_ > kColumnStart[i]; }

void CLayerDrawEffect041::Draw(ZelSDK::CRenderDevice& device) {
  const uint8_t dark = overlay_.GetValue();
  if (phase_ != 0) {
    if (dark != 0) FillEffectScreen(device, 0, 0, 85, dark);
    return;
  }
  const Vector3 s = shake_;
  device.DrawTexture3DScale({320.0f + s.x, 240.0f + s.y, s.z}, sheet_, {0, 256, 160, 384}, {4.1f, 4.1f},
                            {80.0f, 60.0f, 0.0f}, 255);
  const float e = CloseUpScale();
  // The close-up is drawn as two halves with their pivots on the shared edge, so both scale
  // outwards from the seam at x = 346. The left half alone takes the jitter, which shifts it
  // against the right one.
  device.DrawTexture3DScale({346.0f + jitterX_ + s.x, 300.0f + jitterY_ + s.y, depth_ + s.z}, sheet_, {0, 0, 264, 255},
                            {e, e}, {264.0f, 107.0f, 0.0f}, 255);
  device.DrawTexture3DScale({346.0f + s.x, 300.0f + s.y, s.z}, sheet_, {264, 0, 512, 255}, {e, e},
                            {0.0f, 107.0f, 0.0f}, 255);
  if (RingShows()) {
    const float size = ringSize_.GetValue();
    device.SetBlendMode(1);
    device.DrawTexture3DRotateScale({346.0f + s.x, 300.0f + s.y, s.z}, sheet_, {192, 256, 448, 512}, {size, size},
                                    ringAngle_.GetValue(), {0.0f, 0.0f, 1.0f}, {128.0f, 128.0f, 0.0f}, 255);
    device.SetBlendMode(0);
  }
  // The blue covers the close-up and the ring but lies under the columns, so they stay visible
  // once it is opaque.
  if (dark != 0) FillEffectScreen(device, 0, 0, 85, dark);
  for (int i = 0; i < kColumns; ++i)
    if (ColumnStarted(i)) columns_[i].Draw(device, s);
  const uint8_t white = whiteFlash_.GetValue();
  if (white != 0) FillEffectScreen(device, 255, 255, 255, white);
}

}  // namespace ZelGame
