#include "scene/adv/LayerEffect/ZelLayerDrawEffect044.h"

#include <iterator>

#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/LayerEffect/ZelEffectPlane.h"

namespace ZelGame {

namespace {

// The cell of every two frames of the strip (-1: no cell).
const int kCellTable[] = {0,  1,  2,  3,  -1, -1, 4,  5,  6,  7,  8,  -1, -1,
                          -1, 9,  10, 11, 12, -1, -1, -1, 13, 14, 15, 16, 17};
constexpr int32_t kCellTableSize = int32_t(std::size(kCellTable));

// Where each burst comes from and the box its directions are drawn from; the rest is common to all four.
struct BurstSetup {
  float x, y;
  int32_t dirXMin, dirXMax, dirYMin, dirYMax;
  int32_t startFrame;
};
const BurstSetup kBursts[] = {
    {215.0f, -15.0f, -1000, 1000, 0, 1000, 3},     // from the bottom edge, left of centre
    {-15.0f, 350.0f, 0, 1000, -1000, 1000, 16},    // from the left edge
    {655.0f, 120.0f, -1000, 0, -1000, 1000, 32},   // from the right edge
    {320.0f, -15.0f, -1000, 1000, 0, 1000, 46},    // from the bottom edge, centre
};

SparkParams ParamsOf(const BurstSetup& b) {
  SparkParams p;
  p.x = b.x;
  p.y = b.y;
  p.z = 0.0f;
  p.size = 0.05f;
  p.count = 50;
  p.dirXMin = b.dirXMin;
  p.dirXMax = b.dirXMax;
  p.dirYMin = b.dirYMin;
  p.dirYMax = b.dirYMax;
  p.dirZMin = -1000;
  p.dirZMax = 100;
  p.speedMin = 30000;
  p.speedMax = 40000;
  p.lifeMin = 10;
  p.lifeMax = 20;
  p.trailMode = 1;
  p.glow = 1;
  return p;
}

// Each segment's bursts (by their index in kBursts; -1 ends the list), starting counter and cell limit.
struct SegmentSetup {
  int bursts[4];
  int32_t counter;
  int32_t cellLimit;
};
const SegmentSetup kSegmentTable[CLayerDrawEffect044::kSegments] = {
    {{0, 1, 2, 3}, 0, 52},
    {{0, -1, -1, -1}, 0, 8},
    {{1, -1, -1, -1}, 12, 20},
    {{2, -1, -1, -1}, 28, 36},
    {{3, -1, -1, -1}, 36, 46},
};

}  // namespace

int CLayerDrawEffect044::Init(const EffectInit& v) { return Setup(v.Int(0), 4.01f); }

int CLayerDrawEffect044::Setup(int32_t segment, float cellScale) {
  cells_[0].Load("adv\\effect\\044\\bg01.png");
  cells_[1].Load("adv\\effect\\044\\bg02.png");
  segment_ = segment;
  cellScale_ = cellScale;
  bursts_.clear();
  counter_ = 0;
  cellLimit_ = 0;
  if (segment < 0 || segment >= kSegments) return 0;
  const SegmentSetup& s = kSegmentTable[segment];
  bursts_.reserve(std::size(s.bursts));
  for (int b : s.bursts) {
    if (b < 0) break;
    Burst& burst = bursts_.emplace_back();
    burst.emitter.Init(ParamsOf(kBursts[b]), 0);
    burst.startFrame = kBursts[b].startFrame;
  }
  counter_ = s.counter;
  cellLimit_ = s.cellLimit;
  return 0;
}

int CLayerDrawEffect044::CellAt(int32_t counter) const {
  if (counter < 0 || counter >= cellLimit_ || counter / 2 >= kCellTableSize) return -1;
  return kCellTable[counter / 2];
}

int CLayerDrawEffect044::Update() {
  for (Burst& b : bursts_)
    if (counter_ >= b.startFrame) b.emitter.Update();
  StepFrame(counter_);
  return 0;
}

void CLayerDrawEffect044::Draw(ZelSDK::CRenderDevice& device) {
  const int cell = CellAt(counter_);
  if (cell >= 0) {
    const int j = cell % kCellsPerPicture, column = j % 3, row = j / 3;
    device.DrawTexture3DScale({320.0f, 240.0f, 0.0f}, cells_[cell < kCellsPerPicture ? 0 : 1],
                              {170 * column, 130 * row, 170 * column + 160, 130 * row + 120},
                              {cellScale_, cellScale_}, {80.0f, 60.0f, 0.0f}, 255);
  }
  for (Burst& b : bursts_)
    if (counter_ >= b.startFrame) b.emitter.Draw(device);
}

}  // namespace ZelGame
