/*
 * Plays strokes made of a streak, a burst of particles, a ring and a white flash, all timed by one
 * frame counter per effect. Init loads the pictures and sets up the bursts, Update moves the
 * streak cells, the particles and the counter, and Draw looks up what is visible at the current
 * frame. A burst is updated for some frames before it is first drawn, so that it appears already
 * spread out. Streaks, rings and particles are added to the picture, then normal blending is
 * restored for the flash. 001 has one stroke, 002 three in a chain, and 003 three of which its
 * argument selects some.
 */
#include "scene/adv/LayerEffect/ZelLayerDrawEffectStrike.h"

#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/LayerEffect/ZelEffectSteps.h"
#include "scene/adv/LayerEffect/ZelEffectPlane.h"

namespace ZelGame {

using ZelSDK::Color;
using ZelSDK::Vector3;

namespace {

constexpr const char* kShippo = "adv\\effect\\kiri\\shippo.png";
constexpr const char* kWa = "adv\\effect\\kiri\\Wa.png";

// One frame more on a counter that stops at its largest value.

// The streak from a to b, `width` wide, showing cell c of the shippo picture (rows 25c + 1 to 25c + 24).
void DrawStreak(ZelSDK::CRenderDevice& device, const ZelSDK::CTextuerImage& shippo, const Vector3& a,
                const Vector3& b, float width, uint32_t cell) {
  ZelSDK::ITextuerBuffer* texture = shippo.GetTextuerBuffer().get();
  // Without a loaded picture there is nothing to draw, and the sizes checked here are divisors
  // below.
  if (!texture || texture->GetWidth() <= 0 || texture->GetHeight() <= 0) return;
  const float W = float(texture->GetWidth()), H = float(texture->GetHeight());
  const float u1 = 256.0f / W;
  // A cell is 25 rows high and its outermost rows are left out, which keeps a neighbouring cell
  // from showing at the edges: cell 2 uses rows 51 to 74.
  const float vA = (25.0f * float(cell) + 1.0f) / H, vB = (25.0f * float(cell) + 24.0f) / H;
  // The width is added to x alone, whatever the direction from a to b, so a streak running
  // sideways looks thinner than one running up or down.
  const EffectVertex strip[4] = {
      {a.x, a.y, a.z, 0xFFFFFFFFu, 0.0f, vA},
      {a.x + width, a.y, a.z, 0xFFFFFFFFu, u1, vA},
      {b.x, b.y, b.z, 0xFFFFFFFFu, 0.0f, vB},
      {b.x + width, b.y, b.z, 0xFFFFFFFFu, u1, vB},
  };
  ZelSDK::Matrix identity;
  // The corners are already given in world coordinates, so nothing is left for the matrix to move.
  plat::D3DXMatrixIdentity(&identity);
  DrawEffectPrimitives(device, texture, identity, strip, kEffectTriangleStrip, 2);
}

void DrawRing(ZelSDK::CRenderDevice& device, const ZelSDK::CTextuerImage& wa, const Vector3& at, float scale,
              uint8_t alpha) {
  // The hot spot is the middle of the 128 by 128 cell, so the ring is centred on its position;
  // scale 9 makes it 1152 wide.
  device.DrawTexture3DScale(at, wa, {0, 0, 128, 128}, {scale, scale}, {64.0f, 64.0f, 0.0f}, alpha);
}

// The white flash at (0, 0), 640x480 (drawn also at alpha 0).
void DrawFlash(ZelSDK::CRenderDevice& device, uint8_t alpha) {
  const Color c{255, 255, 255, alpha};
  device.FillRect({0.0f, 0.0f}, {640.0f, 480.0f}, c, c, c, c);
}

// A tween that was never set has duration 0 and does not run. One that is set counts as running
// from elapsed 0, even before its stroke has begun.
bool Runs(const ZelSDK::CTweenUInt& t) { return t.duration != 0 && t.elapsed < t.duration; }

// --- 001

uint8_t RingAlpha001(uint32_t frame) { return frame >= 12 && frame <= 17 ? 255 : 0; }

uint8_t FlashAlpha001(uint32_t frame) {
  static constexpr uint8_t kFrom13[] = {40, 56, 80, 80, 56, 56, 40, 40};
  // The range matches the eight entries of the table: frame 15 reads entry 2, which is 80.
  return frame >= 13 && frame <= 20 ? kFrom13[frame - 13] : 0;
}

// --- 002

constexpr uint32_t kStart002[3] = {0, 5, 10};
// Stroke i runs from point i to point i + 1, so the four points join three streaks end to end.
constexpr Vector3 kChain002[4] = {
    {564.0f, 482.0f, -7.0f}, {339.0f, 230.0f, -357.0f}, {312.0f, 301.0f, -335.0f}, {315.2f, 238.1f, -412.5f}};
// From the tween's value to the picture's cell, leaving out 2, 8 and 10: value 7 shows cell 9.
constexpr uint32_t kCellMap002[10] = {0, 1, 3, 4, 5, 6, 7, 9, 11, 12};
struct Ring {
  // Frames on which the ring is seen, both included, counted from the start of the effect and not
  // of the stroke.
  uint32_t first, last;
  Vector3 at;
  float scale;
};
constexpr Ring kRings002[3] = {{5, 8, {468.0f, 175.0f, 0.0f}, 1.5f},
                               {12, 15, {288.0f, 520.0f, 0.0f}, 4.0f},
                               {19, 22, {-50.0f, -30.0f, 0.0f}, 8.0f}};
const SparkParams kBursts002[3] = {
    {468.0f, 170.0f, 0.0f, 4.0f, 15, -1000, 1000, 0, 1000, -1000, 1000, 5000, 10000, 10, 20},
    {288.0f, 520.0f, 0.0f, 8.0f, 15, -1000, 1000, -1000, 0, -1000, 1000, 10000, 20000, 10, 20},
    {-50.0f, -30.0f, 0.0f, 12.0f, 30, -1000, 1000, 0, 1000, 0, 1000, 40000, 50000, 10, 20},
};

uint8_t FlashAlpha002(uint32_t frame) {
  switch (frame) {
    case 5: case 6: case 11: case 12: case 17: case 18:
      return 80;
    case 19: case 20:
      return 40;
    default:
      return 0;
  }
}

// --- 003

struct Stage003 {
  // Frames on the effect's common clock. The choice of start_ in Init repeats these numbers, so
  // the two must be changed together.
  uint32_t start;
  Vector3 from, to;
  float width;
};
constexpr Stage003 kStages003[3] = {
    {0, {-10.0f, 400.0f, 0.0f}, {318.6f, 237.1f, -411.1f}, 10.0f},
    {10, {120.0f, -10.0f, 0.0f}, {370.6f, 325.9f, -297.5f}, 120.0f},
    {20, {640.0f, 420.0f, 0.0f}, {313.8f, 238.5f, -413.5f}, 5.0f},
};
constexpr Ring kRings003[3] = {{6, 8, {650.0f, -20.0f, 0.0f}, 12.0f},
                               {16, 18, {650.0f, 490.0f, 0.0f}, 12.0f},
                               {26, 28, {-50.0f, 120.0f, 0.0f}, 12.0f}};
const SparkParams kBursts003[3] = {
    {650.0f, -10.0f, 0.0f, 12.0f, 15, -1000, 0, 0, 1000, -1000, 1000, 20000, 30000, 10, 20},
    {640.0f, 490.0f, 0.0f, 12.0f, 15, -1000, 0, -1000, 0, -1000, 1000, 20000, 30000, 10, 20},
    {-50.0f, 120.0f, 0.0f, 12.0f, 15, 0, 1000, -1000, 1000, 0, 1000, 40000, 50000, 10, 20},
};

// Draw halves these values, so 153 is shown as 76 and 85 as 42.
uint8_t FlashTable003(uint32_t frame) {
  switch (frame) {
    case 7: case 8: case 16: case 17: case 26: case 27:
      return 153;
    case 28: case 29:
      return 85;
    default:
      return 0;
  }
}

}  // namespace

// --- 001

int CLayerDrawEffect001::Init(const EffectInit& v) {
  shippo_.Load(kShippo);
  wa_.Load(kWa);
  maru_.Load("adv\\effect\\kiri\\maru.png");
  // Cells 0 to 13 spread over 28 frames, after which the streak is no longer drawn.
  cell_.Set(0, 13, 28);
  frame_ = 0;
  side_ = v.Int(0);
  SparkParams p{0.0f, -60.0f, 0.0f, 12.0f, 100, -1000, 1000, 0, 1000, 0, 1000, 50000, 60000, 10, 20};
  // Any side but 1 means the left one. The streak and the ring in Draw make the same choice, so
  // that all parts of the stroke agree.
  if (side_ == 1) p.x = 640.0f;
  particles_.Init(p);
  return 0;
}

int CLayerDrawEffect001::Update() {
  StepFrame(cell_.elapsed);
  AdvanceFrame(frame_);
  // Tested after the counter has moved: the burst has had 7 updates, on frames 7 to 13, when Draw
  // first shows it on frame 13.
  if (frame_ > 6) particles_.Update();
  return 0;
}

void CLayerDrawEffect001::Draw(ZelSDK::CRenderDevice& device) {
  const bool right = side_ == 1;
  device.SetBlendMode(1);
  if (Runs(cell_)) {
    if (right)
      DrawStreak(device, shippo_, {320.5003f, 237.9f, -412.45f}, {0.0f, 470.0f, 0.0f}, 5.0f, cell_.GetValue());
    else
      DrawStreak(device, shippo_, {315.1f, 237.7f, -412.45f}, {640.0f, 470.0f, 0.0f}, 5.0f, cell_.GetValue());
  }
  if (frame_ > 12) particles_.Draw(device);
  // The x positions mirror each other: 640 - 40 = 600. The alpha is above 0 on frames 12 to 17
  // only.
  if (frame_ <= 22) DrawRing(device, wa_, {right ? 600.0f : 40.0f, -32.0f, 0.0f}, 9.0f, RingAlpha001(frame_));
  device.SetBlendMode(0);
  if (frame_ < 24) DrawFlash(device, FlashAlpha001(frame_));
}

// --- 002

int CLayerDrawEffect002::Init(const EffectInit&) {
  shippo_.Load(kShippo);
  wa_.Load(kWa);
  for (int i = 0; i < 3; ++i) {
    cells_[i].Set(0, 10, 10);
    particles_[i].Init(kBursts002[i]);
  }
  frame_ = 0;
  return 0;
}

int CLayerDrawEffect002::Update() {
  for (int i = 0; i < 3; ++i) {
    // The counter is compared before it moves, so stroke 1 is first seen on frame 5 with its tween
    // still at 0 and is visible on frames 5 to 14.
    if (frame_ >= kStart002[i]) StepFrame(cells_[i].elapsed);
    // Four updates, on frames 3 to 6 of the stroke, come before the first drawing on frame 7.
    if (frame_ >= kStart002[i] + 3) particles_[i].Update();
  }
  AdvanceFrame(frame_);
  return 0;
}

void CLayerDrawEffect002::Draw(ZelSDK::CRenderDevice& device) {
  device.SetBlendMode(1);
  for (int i = 0; i < 3; ++i) {
    // Needed before the test of the tween, which would report a stroke still to come as running.
    if (kStart002[i] > frame_) continue;
    if (Runs(cells_[i])) {
      const uint32_t value = cells_[i].GetValue();
      // The tween's end value is 10, one past the last entry of the map, so the value is checked
      // before it is used as an index.
      if (value < 10) DrawStreak(device, shippo_, kChain002[i], kChain002[i + 1], 3.2f, kCellMap002[value]);
    }
    if (frame_ >= kStart002[i] + 7) particles_[i].Draw(device);
  }
  for (const Ring& r : kRings002)
    if (r.first <= frame_ && frame_ <= r.last) DrawRing(device, wa_, r.at, r.scale, 255);
  device.SetBlendMode(0);
  if (frame_ < 27)
    if (const uint8_t a = FlashAlpha002(frame_)) DrawFlash(device, a);
}

// --- 003

bool CLayerDrawEffect003::Plays(int stage) const {
  // Modes 3 to 5 play a single stage, 0 to 2 in that order; the lower modes leave the choice to
  // start_.
  if (mode_ >= 3) return stage == mode_ - 3;
  return true;
}

// Adds the starting point: mode 1 starts at 10 and plays stages 1 and 2, while mode 4 starts there
// too but plays stage 1 alone.
bool CLayerDrawEffect003::Selected(int stage) const { return Plays(stage) && kStages003[stage].start >= start_; }

int CLayerDrawEffect003::Init(const EffectInit& v) {
  shippo_.Load(kShippo);
  wa_.Load(kWa);
  for (int i = 0; i < 3; ++i) particles_[i].Init(kBursts003[i]);
  // These are plain frame counts, one cell per frame; they must go back to 0 for the streaks to be
  // shown again.
  cells_ = {};
  mode_ = v.Int(0);
  // An argument outside 0 to 5 plays all three stages.
  if (mode_ < 0 || mode_ > 5) mode_ = 0;
  start_ = (mode_ == 1 || mode_ == 4) ? 10 : (mode_ == 2 || mode_ == 5) ? 20 : 0;
  // The clock starts at the first stage to be played, not at 0, so the frame numbers in the tables
  // hold in every mode and there is no idle wait.
  frame_ = start_;
  return 0;
}

int CLayerDrawEffect003::Update() {
  for (int i = 0; i < 3; ++i) {
    if (!Selected(i) || frame_ < kStages003[i].start) continue;
    // Counts on after the streak has ended; Draw stops at cell 13.
    AdvanceFrame(cells_[i]);
    if (frame_ >= kStages003[i].start + 4) particles_[i].Update();
  }
  AdvanceFrame(frame_);
  return 0;
}

void CLayerDrawEffect003::Draw(ZelSDK::CRenderDevice& device) {
  device.SetBlendMode(1);
  for (int i = 0; i < 3; ++i) {
    const Stage003& s = kStages003[i];
    if (!Selected(i) || s.start > frame_) continue;
    if (cells_[i] < 14) DrawStreak(device, shippo_, s.from, s.to, s.width, cells_[i]);
    if (frame_ >= s.start + 6) particles_[i].Draw(device);
  }
  for (int i = 0; i < 3; ++i) {
    const Ring& r = kRings003[i];
    // A ring belongs to the stage of the same index. Comparing its first frame with start_ leaves
    // out those of skipped stages: in mode 1 the ring of frame 6 lies before 10.
    if (Plays(i) && r.first >= start_ && r.first <= frame_ && frame_ <= r.last)
      DrawRing(device, wa_, r.at, r.scale, 255);
  }
  device.SetBlendMode(0);
  if (frame_ > 35) return;
  // The flash table covers all stages, so a single stage has to stop before the flashes of the
  // next: mode 3 keeps frames 7 and 8, mode 4 only frame 16. Mode 5 needs no limit, as its stage
  // is the last.
  if ((mode_ == 3 && frame_ > 8) || (mode_ == 4 && frame_ > 16)) return;
  if (const uint8_t a = uint8_t(FlashTable003(frame_) >> 1)) DrawFlash(device, a);
}

}  // namespace ZelGame
