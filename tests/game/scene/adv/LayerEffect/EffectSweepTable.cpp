#include "EffectSweepTable.h"

#include <climits>

namespace zeltest {

namespace {

// One line per row. Accepted forms first, then values just out of range.
const std::vector<SweepRow>& Rows() {
  static const std::vector<SweepRow> rows = {
      // two-texture dissolves and the shattering picture
      {21, true, {}},
      {23, true, {}},
      {33, true, {}},
      {52, true, {0}},
      {52, true, {2}},
      {52, true, {3}},
      {52, true, {4}},
      {52, false, {5}},
      {58, true, {}},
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
