#include "EffectSweepTable.h"

#include <climits>

namespace zeltest {

namespace {

// One line per row. Accepted forms first, then values just out of range.
const std::vector<SweepRow>& Rows() {
  static const std::vector<SweepRow> rows = {
      // sword strokes, streaks and slide-ins
      {22, true, {0}},
      {22, true, {2}},
      {22, true, {3}},
      {22, false, {4}},
      {29, true, {0}},
      {29, true, {1}},
      {29, false, {2}},
      {32, true, {}},
      // frame-strip animations
      {30, true, {}},
      {31, true, {}},
      {42, true, {}},
      {43, true, {0}},
      {43, true, {1}},
      {43, true, {2}},
      {45, true, {0}},
      {45, false, {5}},
      {45, true, {3}},
      {45, true, {2, 40}},
      {45, true, {1, INT_MAX}},
      {45, false, {4, -3}},
      {45, false, {6, 10}},
      {45, false, {-1, 10}},
      // timed light and picture bursts
      {46, true, {}},
      {47, true, {}},
      {49, true, {}},
      // keyframed picture compositions
      {54, true, {}},
      {55, true, {}},
      // face, ring and slat bursts
      {50, true, {}},
      {53, true, {}},
      {57, true, {}},
      // looping keyframed compositions
      {59, true, {}},
      {59, true, {1}},
      {59, true, {2, 300, 200}},
      {59, true, {3, -100000, 5000000}},
      {59, true, {4, 0, 0}},
      {68, true, {}},
      // screen overlays, flashes and event pictures
      {56, true, {200, 100}},
      {56, true, {-100000, 5000000}},
      {56, false, {1}},
      {60, true, {0}},
      {60, true, {1, 50}},
      {60, true, {0, 2000000000}},
      {60, false, {2, -50}},
      {63, true, {}},
      {63, true, {128}},
      {63, true, {255, 0, 300}},
      {63, true, {0, 255, INT_MAX}},
      {63, true, {300, -1, -5}},
      {69, true, {}},
      {70, true, {255, 255, 255, 255, 0}},
      {70, true, {0, 0, 255, 128, 4}},
      {70, false, {1, 2, 3, 4, -1}},
      {72, true, {255, 0, 0, 100, 0, 10}},
      {72, true, {0, 0, 0, 300, 300, 0}},
      {72, true, {0, 0, 0, 100, 0, INT_MAX}},
      {72, true, {0, 0, 0, 100, 0, -3}},
      {73, true, {0}},
      {73, true, {-1}},
      {73, true, {INT_MAX}},
      {74, true, {0}},
      {74, true, {1}},
      {74, true, {1, 1}},
      {74, false, {2}},
  };
  return rows;
}

}  // namespace

std::vector<SweepRow> SweepRowsOf(int number) {
  std::vector<SweepRow> out = {
      {number, false, {}},
      {number, false, {0}},
      {number, false, {-1}},
      {number, false, {INT_MAX}},
      {number, false, {INT_MIN}},
      {number, false, std::vector<int>(20, 0)},
      {number, false, std::vector<int>(20, -1)},
      {number, false, std::vector<int>(20, INT_MAX)},
      {number, false, std::vector<int>(20, INT_MIN)},
      {number, false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
  };
  for (const SweepRow& row : Rows())
    if (row.number == number) out.push_back(row);
  return out;
}

const std::vector<LiveRule>& LiveRules() {
  static const std::vector<LiveRule> rules = {
      {6, LiveCount::kDraws},          {15, LiveCount::kDraws},         {34, LiveCount::kHalfPrimitives},
      {61, LiveCount::kHalfPrimitives}, {62, LiveCount::kHalfPrimitives}, {71, LiveCount::kHalfPrimitives},
  };
  return rules;
}

std::vector<int> SweptNumbers() {
  std::vector<int> out;
  for (int n = 1; n <= 74; ++n)
    if (n != 36) out.push_back(n);
  return out;
}

}  // namespace zeltest
