/*
 * Keeps a list of sprites that drift along a heading which swings between two limits. Init reads
 * the values, then spawns the first leaves directly; after that each Update moves the leaves,
 * removes those that have left and spawns more by the rate. Every leaf carries its own cell count
 * and cycle length, from which Draw works out the cell to cut from the sheet.
 */
#include "scene/adv/LayerEffect/ZelLayerDrawEffect015.h"

#include <algorithm>
#include <cstdio>

#include "Auxiliary/ZelFastTrig.h"
#include "Auxiliary/ZelRandom.h"
#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/LayerEffect/ZelEffectPlane.h"
#include "scene/adv/LayerEffect/ZelEffectSpawn.h"

namespace ZelGame {

using ZelSDK::RandomRange;

namespace {
constexpr float kDegree = 0.017453292f;
}

int CLayerDrawEffect015::Init(const EffectInit& v) {
  char path[64];
  // The number is padded to two digits: 3 loads Parts03.png.
  std::snprintf(path, sizeof path, "adv\\effect\\015\\Parts%02d.png", int(v.Int(0)));
  picture_.Load(path);
  leaves_.clear();
  for (int i = 0; i < 6; ++i) box_[i] = v.Float(size_t(1 + i));
  headingMin_ = v.Int(7);
  headingMax_ = v.Int(8);
  swayMin_ = v.Int(9);
  swayMax_ = v.Int(10);
  speedMin_ = v.Int(11);
  speedMax_ = v.Int(12);
  rate_ = v.Int(13);
  size_ = v.Int(14);
  cellCount_ = v.Int(15);
  // a cycle below one frame is no cycle: every leaf stays at frame 0 and shows cell 0
  cycleLength_ = std::max<int32_t>(v.Int(16), 0);
  counter_ = 0;
  for (int i = 0; i < kFirstLeaves; ++i) Spawn();
  return 0;
}

void CLayerDrawEffect015::Spawn() {
  Leaf leaf;
  leaf.position.x = float(RandomRange(TruncatedInt(box_[0]), TruncatedInt(box_[2])));
  // The y bounds are passed in reverse of x and z: the box's second y is the lower bound, its
  // first the upper.
  leaf.position.y = float(RandomRange(TruncatedInt(box_[3]), TruncatedInt(box_[1])));
  leaf.position.z = float(RandomRange(TruncatedInt(box_[4]), TruncatedInt(box_[5])));
  leaf.cellCount = cellCount_;
  leaf.cycleLength = cycleLength_;
  // A random starting frame keeps the leaves from animating in step. Without a cycle the cap holds
  // the frame at 0.
  leaf.frameInCycle = std::min<int32_t>(ZelSDK::RandomBelow(unsigned(cycleLength_)), cycleLength_);
  leaf.cycles = 0;
  leaf.speed = float(RandomRange(speedMin_, speedMax_)) * 0.001f;
  leaf.heading = float(RandomRange(headingMin_, headingMax_)) * kDegree;
  // The sway is in thousandths of a degree per update: 500 turns the heading by half a degree.
  leaf.sway = float(RandomRange(swayMin_, swayMax_)) * 0.001f * kDegree;
  leaf.rotation = float(RandomRange(0, 360)) * kDegree;
  leaves_.push_back(leaf);
}

int CLayerDrawEffect015::Update() {
  const float low = float(headingMin_) * kDegree, high = float(headingMax_) * kDegree;
  StepAndRemove(leaves_, [&](Leaf& leaf) {
    if (leaf.cycleLength > 0 && ++leaf.frameInCycle >= leaf.cycleLength) {
      leaf.frameInCycle = 0;
      StepFrame(leaf.cycles);
    }
    leaf.heading += leaf.sway;
    leaf.position.x += ZelSDK::FastCos(leaf.heading) * leaf.speed;
    leaf.position.y += ZelSDK::FastSin(leaf.heading) * leaf.speed;
    // The heading is not clamped, so it may pass a limit by one step before it turns back. With an
    // upper limit of -60 and a sway of 0.5, a heading of -60.2 goes to -59.7, the sway flips, and
    // the next update returns it to -60.2.
    if (leaf.heading < low || leaf.heading > high) leaf.sway = -leaf.sway;
    // below the screen; or, heading up or sideways, far outside it, where it never comes back
    return leaf.position.y < kRemovalY || FarOffScreen(leaf.position.x, leaf.position.y);
  });
  SpawnByRate(rate_, counter_, leaves_.size(), limitLog_, 15, [this] { Spawn(); });
  StepFrame(counter_);
  return 0;
}

int64_t CLayerDrawEffect015::CellOf(const Leaf& leaf) {
  if (leaf.cycleLength <= 0) return 0;
  // Multiplied in 64 bits before dividing, to avoid overflow and keep the fraction. With 8 cells
  // and a cycle of 40, frame 12 shows cell 96 / 40 = 2 and the last frame, 39, shows cell 7.
  return int64_t(leaf.cellCount) * leaf.frameInCycle / leaf.cycleLength;
}

void CLayerDrawEffect015::Draw(ZelSDK::CRenderDevice& device) {
  const float scale = float(size_) * 0.001f;
  for (const Leaf& leaf : leaves_) {
    const int64_t c = CellOf(leaf);
    // The sheet has four cells in a row, so cell 6 starts at left 128, top 64.
    const int64_t left = 64 * (c % 4), top = 64 * (c / 4);
    const ZelSDK::Rect cell{ClampedInt(left), ClampedInt(top), ClampedInt(left + 64), ClampedInt(top + 64)};
    device.DrawTexture3DRotateScale(leaf.position, picture_, cell, {scale, scale}, leaf.rotation, {0.0f, 0.0f, 1.0f},
                                    {32.0f, 32.0f, 0.0f}, 255);
  }
}

}  // namespace ZelGame
