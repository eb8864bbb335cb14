#include "scene/adv/LayerEffect/ZelLayerDrawEffect052.h"

#include "Auxiliary/ZelEdition.h"

namespace ZelGame {

// A mode: the effect frame from which each burst steps and draws (-1: not played), the frame at which the
// mode ends, whether its bursts keep drawing once it has ended, and the mode that follows it (-1: none,
// the effect stops stepping; else all three bursts start again and the counter returns to 0).
struct CLayerDrawEffect052::ModeTable {
  int32_t start[3];
  int32_t end;
  bool drawAfterEnd;
  int next;
};

namespace {

using ModeTable = CLayerDrawEffect052::ModeTable;

// The five modes the script argument picks.
const ModeTable kModes[] = {
    {{0, -1, -1}, 60, false, -1},  // A alone
    {{-1, 0, -1}, 60, false, -1},  // B alone
    {{-1, -1, 0}, 60, false, -1},  // C alone
    {{0, 20, 40}, 100, true, -1},  // A, B from 20, C from 40
    {{0, 5, 10}, 60, true, -1},    // A, B from 5, C from 10
};

// The phases the effect runs once when it takes no argument. The last one has ended at once and draws
// nothing: the bursts have just started again, and drawing them would hold their first frames.
const ModeTable kPhases[] = {
    {{0, 60, 120}, 240, false, 1},
    {{0, 20, 40}, 100, false, 2},
    {{0, 0, 0}, 60, false, 3},
    {{-1, -1, -1}, 0, false, -1},
};

bool Plays(const ModeTable& m, int burst, int32_t counter) {
  return m.start[burst] >= 0 && counter >= m.start[burst];
}

}  // namespace

int CLayerDrawEffect052::Init(const EffectInit& v) {
  bursts_[0].Init1();
  bursts_[1].Init2();
  bursts_[2].Init3();
  table_ = kModes;
  if (ZelSDK::Edition().effect052ModeArgument) {
    const int32_t mode = v.Int(0);
    if (mode >= 0 && mode <= 4) mode_ = mode;
  } else {
    table_ = kPhases;
    mode_ = 0;
  }
  counter_ = 0;
  return 0;
}

int CLayerDrawEffect052::Update() {
  if (mode_ < 0) return 0;
  const ModeTable& m = table_[mode_];
  if (counter_ == m.end) return 0;
  if (Plays(m, 0, counter_)) bursts_[0].Update1();
  if (Plays(m, 1, counter_)) bursts_[1].Update2();
  if (Plays(m, 2, counter_)) bursts_[2].Update3();
  ++counter_;
  if (counter_ == m.end && m.next >= 0) {
    bursts_[0].Reset1();
    bursts_[1].Reset2();
    bursts_[2].Reset3();
    mode_ = m.next;
    counter_ = 0;
  }
  return 0;
}

void CLayerDrawEffect052::Draw(ZelSDK::CRenderDevice& device) {
  if (mode_ < 0) return;
  const ModeTable& m = table_[mode_];
  if (!m.drawAfterEnd && counter_ == m.end) return;
  if (Plays(m, 0, counter_)) bursts_[0].Draw1(device);
  if (Plays(m, 1, counter_)) bursts_[1].Draw2(device);
  if (Plays(m, 2, counter_)) bursts_[2].Draw3(device);
}

}  // namespace ZelGame
