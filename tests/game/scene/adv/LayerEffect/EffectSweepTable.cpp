/*
 * Supplies the argument lists for trying out each effect, the set of numbers to go through, and
 * the way of counting live pieces for a few of them. SweepRowsOf puts a fixed set of extreme lists
 * in front of the hand-written rows for one number, while SweptNumbers gives the numbers to ask
 * for. The two are not tied together: a number missing from the table still gets the fixed lists,
 * and a row for a number that SweptNumbers leaves out is not reached through it. The tables are
 * constant once built, so calls may come in any order.
 */
#include "EffectSweepTable.h"

#include <climits>

namespace zeltest {

namespace {

// One line per row. Accepted forms first, then values just out of range.
const std::vector<SweepRow>& Rows() {
  // The argument count decides whether a row reaches its effect at all, so the long rows match the
  // factory's forms: 14 values for 6, 17 for 15, 15 for 34 and 62, 12 or 13 for 61 and 71. A
  // shorter list for 61, say of five values, would create nothing and try nothing. Values are
  // given before conversion: in the 71 row ending in 80, 1000 becomes 1.0, -90 degrees becomes
  // about -1.57 radians, 250 becomes 0.25 and 80 percent becomes 204. Rows marked false hold
  // values outside the accepted choices or extremes such as INT_MAX in a count or time.
  static const std::vector<SweepRow> rows = {
      // sprite-set scenes and backdrops
      {4, true, {}},
      {5, true, {}},
      {8, true, {}},
      {9, true, {}},
      {48, true, {0}},
      {48, true, {1}},
      {48, false, {2}},
      {48, true, {}},
      {51, true, {}},
      {64, true, {0}},
      {64, true, {1}},
      {65, true, {0}},
      {65, true, {1}},
      {66, true, {0}},
      {66, true, {1}},
      {67, true, {0}},
      {67, true, {1}},
      {67, false, {-1}},
      // configurable emitters: speed lines, fog ribbon, leaves, falling pieces, fading particles
      {6, true, {0, 480, 640, 480, 0, 0, 0, -1, 0, 8, 20, 60, -3, 1}},
      {6, true, {0, 0, 640, 480, 0, 0, 1, 0, 0, 30, 10, 100, 5, 0}},
      {6, true, {0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 1, 0}},
      {6, false, {0, 0, 640, 480, 0, 0, 1, 0, 0, 30, 10, 100, INT_MAX, INT_MAX}},
      {6, false, {INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MIN, INT_MAX, INT_MAX, INT_MIN, 0, INT_MAX, INT_MIN, INT_MAX, INT_MIN, INT_MIN}},
      {7, true, {0}},
      {7, true, {1, 40}},
      {7, true, {2, 20}},
      {7, true, {3, 20}},
      {7, true, {4, 60}},
      {7, false, {0, 0}},
      {7, false, {9, INT_MAX}},
      {7, false, {-1, -5}},
      {15, true, {0, 0, 600, 640, 480, 0, 0, -100, -80, 100, 500, 1000, 2000, -5, 1000, 8, 40}},
      {15, true, {1, 0, 600, 640, 480, 0, 0, -90, -90, 100, 500, 1000, 2000, 2, 500, 4, 0}},
      {15, true, {0, 0, 600, 640, 480, 0, 0, 80, 100, 100, 500, 1000, 2000, 3, 1000, 8, -5}},
      {15, false, {0, 0, 600, 640, 480, 0, 0, -90, -90, 100, 500, 1000000, 1000000, INT_MAX, 1000, INT_MAX, 3}},
      {15, false, {INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MIN, INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MAX, INT_MIN, INT_MIN, INT_MAX}},
      {34, true, {0}},
      {34, true, {1}},
      {34, false, {2}},
      {34, true, {-400, 500, 400, 500, 0, 0, 10000, 20000, 0, 0, 1, 30, -90, -60, -3}},
      {34, true, {0, 500, 0, 500, 0, 0, 1000, 2000, 0, 0, 0, 45, -90, -90, 5}},
      {34, false, {-400, 500, 400, 500, 0, 0, 10000, 20000, 0, 0, 1, 0, -90, -90, INT_MAX}},
      {62, true, {0, 480, 640, 480, 0, 0, 1000, 3000, 0, 0, 1, 10, -100, -80, 2}},
      {62, true, {0, 0, 640, 0, 0, 0, 1000, 3000, 0, 0, 0, 0, 80, 100, -4}},
      {62, false, {0, 480, 640, 480, 0, 0, 1000, 3000, 0, 0, 1, 10, 90, 90, INT_MAX}},
      {61, true, {0}},
      {61, true, {2}},
      {61, true, {12}},
      {61, false, {3}},
      {61, true, {-200, 800, 840, 0, 0, 200, 1000, -90, 250, -10, 0, 1000}},
      {61, true, {0, 800, 640, 0, 0, 0, 2000, 90, 500, 3, 0, 0, 50}},
      {61, true, {0, 480, 640, 0, 0, 100, 1000, 45, 250, -5, 1, 600, 100}},
      {61, false, {0, 480, 640, 0, 0, 100, 1000, 0, 250, -1, 0, INT_MAX}},
      {61, false, {0, 480, 640, 0, 0, 100, 0, 0, 250, INT_MAX, 1, -1}},
      {61, false, {0, 480, 640, 0, 0, 100, 1000, 0, 250, 50, 7, 0}},
      {61, true, {-200, 800, 840, 0, 0, 200, 1000, -90, 250, -10, 1, -1}},
      {61, true, {0, 480, 640, -200, 0, 0, 1000, -90, 250, -10, 2, -5}},
      {71, true, {0}},
      {71, true, {11}},
      {71, true, {-200, 800, 840, 0, 0, 200, 1000, -90, 250, -10, 0, 1000, 80}},
      {71, false, {0, 480, 640, 0, 0, 100, 1000, 0, 250, -1, 0, INT_MAX}},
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
      // two-texture dissolves and the shattering picture
      {21, true, {}},
      {23, true, {}},
      {24, true, {}},
      {33, true, {}},
      {40, true, {}},
      {44, true, {}},
      {44, true, {2}},
      {44, true, {4}},
      {44, false, {5}},
      {52, true, {0}},
      {52, true, {2}},
      {52, true, {3}},
      {52, true, {4}},
      {52, false, {5}},
      {58, true, {}},
      // the waterfall burst
      {41, true, {}},
      // the dragon with motes from an index map
      {38, true, {0}},
      {38, true, {1}},
      {38, false, {2}},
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
      // streak strikes, light strips, cut-ins, keyed flashes, iris zooms and panel flashes
      {1, true, {0}},
      {1, true, {1}},
      {1, false, {2}},
      {2, true, {}},
      {3, true, {0}},
      {3, true, {2}},
      {3, true, {4}},
      {3, true, {5}},
      {3, false, {6}},
      {10, true, {}},
      {11, true, {0}},
      {11, true, {1}},
      {12, true, {0}},
      {12, true, {1}},
      {12, true, {2}},
      {13, true, {0}},
      {13, true, {1}},
      {13, true, {2}},
      {13, true, {3}},
      {13, false, {4}},
      {14, true, {0}},
      {14, true, {1}},
      {14, false, {2}},
      {16, true, {}},
      {17, true, {}},
      {18, true, {}},
      {19, true, {}},
      {20, true, {0}},
      {20, true, {1}},
      {20, true, {2}},
      {25, true, {}},
      {39, true, {}},
      {27, true, {}},
      {28, true, {}},
      {26, true, {0, 1}},
      {26, true, {1, 1, 1}},
      {26, true, {2, 1, 0}},
      {26, true, {2, 1, 7}},
      {26, false, {3, 1, 0}},
      {26, false, {-1, INT_MIN, INT_MAX}},
      {35, true, {0}},
      {35, true, {1, 1}},
      {35, true, {0, 2}},
      {35, false, {2, 0}},
      {37, true, {0}},
      {37, true, {1}},
      {37, false, {2}},
  };
  return rows;
}

}  // namespace

// Returns a new list on each call, the ten fixed rows first and then the number's own rows in
// table order. Nothing checks the number, so one without rows, such as 36, simply gets the ten.
std::vector<SweepRow> SweepRowsOf(int number) {
  // Short and long lists are both needed, since an effect may have two forms: for 61 a single
  // value reaches the one-argument form and twenty values the long one. Twenty is above the
  // largest minimum, 17, so the long lists meet every count the factory asks for. Conversely, the
  // one-value lists create nothing for a number like 6, which needs fourteen. The last list has a
  // different value in each place, unlike the uniform ones.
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
  // Duplicates are kept. For 73 the list holding a single 0 comes twice, once from the fixed rows
  // marked false and once from the table marked true, so the table's row is the one that carries
  // the stronger mark.
  for (const SweepRow& row : Rows())
    if (row.number == number) out.push_back(row);
  return out;
}

// Tells for six numbers which quantity of a draw stands for the live pieces: the primitives for 6,
// the separate draws for 15, and half the primitives for 34, 61, 62 and 71. A number without an
// entry has no such rule, so a lookup must allow for finding none.
const std::vector<LiveRule>& LiveRules() {
  static const std::vector<LiveRule> rules = {
      {6, LiveCount::kPrimitives},     {15, LiveCount::kDraws},         {34, LiveCount::kHalfPrimitives},
      {61, LiveCount::kHalfPrimitives}, {62, LiveCount::kHalfPrimitives}, {71, LiveCount::kHalfPrimitives},
  };
  return rules;
}

// Gives 73 numbers, 1 to 74 in rising order without 36. The upper end is written here and not
// taken from the table, so an effect numbered 75 would need this limit raised as well as rows of
// its own.
std::vector<int> SweptNumbers() {
  std::vector<int> out;
  // 36 is left out because the factory creates nothing for it with any argument count, so there
  // would be no effect to run.
  for (int n = 1; n <= 74; ++n)
    if (n != 36) out.push_back(n);
  return out;
}

}  // namespace zeltest
