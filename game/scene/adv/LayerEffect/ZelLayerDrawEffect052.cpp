#include "scene/adv/LayerEffect/ZelLayerDrawEffect052.h"

namespace ZelGame {

namespace {

// When each burst joins in the modes that play them together, and when the effect stops stepping.
struct ModeTable {
  int32_t end;
  int32_t startB, startC;  // -1: not played
  bool drawAfterEnd;
};

const ModeTable kModes[] = {
    {60, -1, -1, false},  // A alone
    {60, -1, -1, false},  // B alone
    {60, -1, -1, false},  // C alone
    {100, 20, 40, true},  // A, B from 20, C from 40
    {60, 5, 10, true},    // A, B from 5, C from 10
};

}  // namespace

int CLayerDrawEffect052::Init(const EffectInit& v) {
  bursts_[0].Init1();
  bursts_[1].Init2();
  bursts_[2].Init3();
  const int32_t mode = v.Int(0);
  if (mode >= 0 && mode <= 4) mode_ = mode;
  counter_ = 0;
  return 0;
}

int CLayerDrawEffect052::Update() {
  if (mode_ < 0) return 0;
  const ModeTable& m = kModes[mode_];
  if (counter_ == m.end) return 0;
  if (mode_ <= 2) {
    if (mode_ == 0) bursts_[0].Update1();
    if (mode_ == 1) bursts_[1].Update2();
    if (mode_ == 2) bursts_[2].Update3();
  } else {
    bursts_[0].Update1();
    if (counter_ >= m.startB) bursts_[1].Update2();
    if (counter_ >= m.startC) bursts_[2].Update3();
  }
  ++counter_;
  return 0;
}

void CLayerDrawEffect052::Draw(ZelSDK::CRenderDevice& device) {
  if (mode_ < 0) return;
  const ModeTable& m = kModes[mode_];
  if (!m.drawAfterEnd && counter_ == m.end) return;
  if (mode_ <= 2) {
    if (mode_ == 0) bursts_[0].Draw1(device);
    if (mode_ == 1) bursts_[1].Draw2(device);
    if (mode_ == 2) bursts_[2].Draw3(device);
    return;
  }
  bursts_[0].Draw1(device);
  if (counter_ >= m.startB) bursts_[1].Draw2(device);
  if (counter_ >= m.startC) bursts_[2].Draw3(device);
}

}  // namespace ZelGame
