#pragma once
// The shared tables of the effect sweeps: the argument lists each effect number is run with, and how the
// live objects of an emitter are read from its records. Each effect family adds its own rows (one line
// each) in EffectSweepTable.cpp.
#include <vector>

namespace zeltest {

struct SweepRow {
  int number;
  bool accepted;  // an accepted argument form: its source rectangles must lie inside their pictures
  std::vector<int> args;
};

// How a frame's records give the live objects of an emitter.
enum class LiveCount {
  kHalfPrimitives,  // twice the live pieces as the primitive count of the one draw
  kDraws,           // one draw per object
};
struct LiveRule {
  int number;
  LiveCount count;
};

// The rows of the number, after the lists every number is run with (no arguments, 0, negative, very
// large, twenty of each).
std::vector<SweepRow> SweepRowsOf(int number);
const std::vector<LiveRule>& LiveRules();
// Every number the factory of either edition knows.
std::vector<int> SweptNumbers();

}  // namespace zeltest
