/*
 * Draws three effects from picture cuts that move on tweens: sword strokes crossing the screen,
 * streaks that are spawned in a repeating cycle, and two cuts that slide in over a backdrop. Init
 * sets up the paths, Update advances them and Draw reads their present values. The strokes and
 * streaks also depend on frame counters, which Update raises only after it has moved the objects,
 * so a new object is first drawn at the start of its path.
 */
#include "scene/adv/LayerEffect/ZelEffectSwordStrokes.h"

#include <cmath>

#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/LayerEffect/ZelEffectPlane.h"
#include "scene/adv/LayerEffect/ZelEffectTimeline.h"
#include "scene/adv/LayerEffect/ZelPositionRow.h"

namespace ZelGame {

namespace {

using ZelSDK::Rect;
using ZelSDK::Vector2;
using ZelSDK::Vector3;

constexpr Vector3 kAxisZ{0.0f, 0.0f, 1.0f};

// --- 022

const uint8_t kFlashA[21] = {0, 0, 0, 0, 0, 84, 168, 255, 127, 0, 255, 255, 255, 0, 0, 0, 255, 127, 0, 255, 0};
const uint8_t kFlashB[42] = {0,   0,   0,   0,   0,   0,   0,   0,   0,   40,  84,  124, 168, 209,
                             255, 191, 127, 63,  0,   127, 255, 255, 255, 255, 255, 255, 127, 0,
                             0,   0,   0,   127, 255, 191, 127, 63,  0,   127, 255, 255, 127, 0};

void SetTween(ZelSDK::CTweenFloat& t, float from, float to, int32_t frames) { t.Set(from, to, frames); }

// Sets the paths of all three strokes but starts none. Each path runs along its own blade: the
// first falls 1905 over 5861 pixels, a slope of 18 degrees, which is also its angle. Change the
// angle and the end points together, or the blade flies sideways.
void FillStrokes(SwordStroke (&s)[3]) {
  const double t40 = std::tan(0.6981317202250164);
  const double t74 = std::tan(1.2915436824162803);
  for (SwordStroke& k : s) {
    k.start = -1;  // the variant switches its strokes on
    k.flashScaleX = 31.245f;
    k.flashScaleY = 3.599f;
    k.scaleX = 20.914f;
    k.scaleY = 3.0f;
  }
  s[0].angle = 0.31415927f;
  SetTween(s[0].offsetX, 0.0f, 0.0f, 0);
  SetTween(s[0].offsetY, 340.0f, 260.0f, 28);
  SetTrack(s[0].size, {FloatKey{3.784f, 0}, FloatKey{3.784f, 10}, FloatKey{1.0f, 18}});
  SetTween(s[0].x, 2977.0f, -2884.0f, 29);
  SetTween(s[0].y, 1451.0f, -454.0f, 29);
  s[0].flash = kFlashA;
  s[0].flashLength = 21;

  s[1].angle = -0.87266463f;
  SetTween(s[1].offsetX, 0.0f, -120.0f, 28);
  SetTween(s[1].offsetY, 0.0f, 0.0f, 0);
  SetTrack(s[1].size, {FloatKey{3.784f, 0}, FloatKey{3.784f, 10}, FloatKey{1.0f, 18}});
  SetTween(s[1].x, 8350.0f, -2650.0f, 29);
  // The angle is -50 degrees, and dividing by the tangent of 40 gives the same slope. The line
  // passes through (350, 250): x starts 8000 to its right and ends 3000 to its left.
  SetTween(s[1].y, float(250.0 - 8000.0 / t40), float(250.0 + 3000.0 / t40), 29);
  s[1].flash = kFlashA;
  s[1].flashLength = 21;

  s[2].angle = 1.5009832f;
  SetTween(s[2].offsetX, 0.0f, 0.0f, 0);
  SetTween(s[2].offsetY, 0.0f, 0.0f, 0);
  // The size keys last 2 + 54 + 20 = 76 frames but the path only 58, so the blade finishes
  // shrinking to nothing at the end of its path.
  SetTrack(s[2].size, {FloatKey{2.784f, 0}, FloatKey{2.784f, 2}, FloatKey{1.0f, 54}, FloatKey{0.0f, 20}});
  SetTween(s[2].x, 152.0f, 444.0f, 58);
  SetTween(s[2].y, float(228.0 - 792.0 * t74), float(228.0 + 500.0 * t74), 58);
  s[2].flash = kFlashB;
  // Must match the length of the table set above, since Draw uses it as the bound of its index.
  s[2].flashLength = 42;
}

// --- 029

struct StreakRow {
  // The frame of the cycle in which the streak is spawned.
  int32_t cycleFrame;
  int32_t piece;
  int32_t lane;  // the end y, angle and scale column
};

// Must stay sorted by frame: Update walks the rows once per cycle and waits at the first one that
// is not due, so a row out of order would hold back all those behind it.
const StreakRow kStreakRows[15] = {
    {0, 0, 0},  {0, 2, 1},  {0, 1, 2},  {0, 0, 3},  {0, 2, 4},  {5, 1, 0},  {5, 0, 1},  {5, 2, 2},
    {5, 1, 3},  {5, 0, 4},  {10, 2, 0}, {10, 1, 1}, {10, 0, 2}, {10, 1, 3}, {10, 2, 4},
};
const float kLaneEndY[5] = {300.0f, 200.0f, 100.0f, 0.0f, -250.0f};
const float kLaneAngle[5] = {0.27925268809000653f, 0.29670598109563195f, 0.31415927f, 0.33161256710688275f,
                             0.36651915f};
const float kLaneScale[5] = {3.0f, 4.0f, 5.0f, 6.0f, 7.0f};
const Rect kStreakPieces[3] = {{0, 0, 127, 64}, {128, 0, 255, 63}, {1, 64, 127, 128}};

// Halves in whole numbers: the first piece, 127 by 64, gets (63, 32).
Vector3 CentreHot(const Rect& r) { return {float((r.right - r.left) / 2), float((r.bottom - r.top) / 2), 0.0f}; }

}  // namespace

// --- 022

int CSwordStrokeEffect::Init(const EffectInit& v) {
  blade_.Load("adv\\effect\\022\\剣先.png");
  FillStrokes(state_.strokes);
  const int32_t variant = v.Int(0);
  state_.counter = 0;
  SwordStroke (&strokes)[3] = state_.strokes;
  switch (variant) {
    case 0:
      strokes[0].start = 0;
      strokes[1].start = 34;
      strokes[2].start = 70;
      break;
    case 1:
      strokes[0].start = 0;
      break;
    case 2:
      strokes[1].start = 34;
      // The counter begins at the stroke's own start, so a stroke shown alone moves from the first
      // Update instead of 34 frames later.
      state_.counter = 34;
      break;
    case 3:
      strokes[2].start = 70;
      state_.counter = 70;
      break;
    default:
      break;  // all strokes off
  }
  return 0;
}

int CSwordStrokeEffect::Update() {
  for (SwordStroke& s : state_.strokes) {
    // A start of -1 means switched off. Draw uses the same test, so a stroke is moved and shown
    // under one condition.
    if (s.start < 0 || s.start > state_.counter) continue;
    StepTween(s.offsetX);
    StepTween(s.offsetY);
    StepTween(s.x);
    StepTween(s.y);
    s.size.Step();
  }
  StepFrame(state_.counter);
  return 0;
}

void CSwordStrokeEffect::Draw(ZelSDK::CRenderDevice& device) {
  static const Rect kBlade{0, 0, 256, 32};
  static const Vector3 kHot{128.0f, 16.0f, 0.0f};
  for (const SwordStroke& s : state_.strokes) {
    if (s.start < 0 || s.start > state_.counter) continue;
    const float size = s.size.GetValue();
    const Vector3 pos{s.x.GetValue() - s.offsetX.GetValue(), s.y.GetValue() - s.offsetY.GetValue(), 0.0f};
    device.DrawTexture3DRotateScale(pos, blade_, kBlade, {size * s.scaleX, size * s.scaleY}, s.angle, kAxisZ, kHot,
                                    255);
    // The flash copy: one table entry per frame after the stroke's start.
    const int64_t k = int64_t(state_.counter) - s.start - 1;
    // With a start of 34, the Draw at counter 34 gives -1 and shows no flash, and counter 35 reads
    // entry 0. Past the table's end only the plain blade is drawn.
    if (k >= 0 && k < s.flashLength)
      device.DrawTexture3DRotateScale(pos, blade_, kBlade, {size * s.flashScaleX, size * s.flashScaleY}, s.angle,
                                      kAxisZ, kHot, s.flash[k]);
  }
}

// --- 029

int CLayerDrawEffect029::Init(const EffectInit& v) {
  const int32_t picture = v.Int(0);
  if (picture == 0) sheet_.Load("adv\\effect\\029\\parts01.png");
  if (picture == 1) sheet_.Load("adv\\effect\\029\\parts02.png");
  streaks_.clear();
  spawn_ = 0;
  cycle_ = 0;
  return 0;
}

int CLayerDrawEffect029::Update() {
  for (size_t i = 0; i < streaks_.size();) {
    SpeedStreak& s = streaks_[i];
    // Tested before the step, so a streak that arrives in this frame is still drawn at its end
    // point and goes in the next Update.
    if (s.x.IsRunning()) {
      StepTween(s.x);
      StepTween(s.y);
      ++i;
    } else {
      // The index stays put here, because erasing moves the next streak into this place.
      streaks_.erase(streaks_.begin() + std::ptrdiff_t(i));
    }
  }
  const std::array<float, 5>& startY = EffectPositionRow();
  // The bound is tested first, so the table is not read past its 15 rows once all are spawned.
  // Several rows can share a frame: five are due at each of 0, 5 and 10.
  while (spawn_ < 15 && kStreakRows[spawn_].cycleFrame == cycle_) {
    const StreakRow& row = kStreakRows[spawn_];
    SpeedStreak s;
    s.x.Set(800.0f, -300.0f, 5);
    s.y.Set(startY[size_t(row.lane)], kLaneEndY[row.lane], 5);
    s.piece = row.piece;
    s.angle = kLaneAngle[row.lane];
    s.scale = kLaneScale[row.lane];
    streaks_.push_back(s);
    ++spawn_;
  }
  if (cycle_ < kCycleFrames - 1) {
    ++cycle_;
  } else {
    // Both go back together; with the row index left at 15, no later cycle would spawn anything.
    cycle_ = 0;
    spawn_ = 0;
  }
  return 0;
}

void CLayerDrawEffect029::Draw(ZelSDK::CRenderDevice& device) {
  // The 128 by 96 cut at 5.02 measures about 643 by 482, just enough to cover the screen with a
  // small margin.
  device.DrawTexture3DScale({320.0f, 240.0f, 0.0f}, sheet_, {128, 64, 256, 160}, {5.02f, 5.02f},
                            {64.0f, 48.0f, 0.0f}, 255);
  for (const SpeedStreak& s : streaks_) {
    const Rect& piece = kStreakPieces[s.piece];
    device.DrawTexture3DRotateScale({s.x.GetValue(), s.y.GetValue(), 0.0f}, sheet_, piece, {s.scale, s.scale},
                                    s.angle, kAxisZ, CentreHot(piece), 255);
  }
}

// --- 032

int CLayerDrawEffect032::Init(const EffectInit&) {
  sheet_.Load("adv\\effect\\032\\parts01.png");
  // The two cuts come from opposite sides, the first from the upper right and the second from the
  // lower left, on slopes close to their drawn angle of 38 degrees.
  x1_.Set(520.0f, 340.0f, kSlideFrames);
  y1_.Set(380.0f, 235.0f, kSlideFrames);
  x2_.Set(110.0f, 320.0f, kSlideFrames);
  y2_.Set(62.0f, 222.0f, kSlideFrames);
  return 0;
}

int CLayerDrawEffect032::Update() {
  StepTween(x1_);
  StepTween(y1_);
  StepTween(x2_);
  StepTween(y2_);
  return 0;
}

void CLayerDrawEffect032::Draw(ZelSDK::CRenderDevice& device) {
  device.DrawTexture3DScale({320.0f, 240.0f, 0.0f}, sheet_, {0, 0, 256, 192}, {5.02f, 5.02f}, {128.0f, 96.0f, 0.0f},
                            255);
  // The hot spot lies on the cut's left edge, and that of the next cut on its right edge, so the
  // tweens place the ends that meet near the centre, not the middles.
  device.DrawTexture3DRotateScale({x1_.GetValue(), y1_.GetValue(), 0.0f}, sheet_, {0, 193, 256, 225},
                                  {1.265625f, 1.0f}, 0.6632251f, kAxisZ, {0.0f, 15.0f, 0.0f}, 255);
  device.DrawTexture3DRotateScale({x2_.GetValue(), y2_.GetValue(), 0.0f}, sheet_, {0, 224, 96, 255}, {1.0f, 1.0f},
                                  0.6632251f, kAxisZ, {96.0f, 11.0f, 0.0f}, 255);
}

}  // namespace ZelGame
