// The factory's table of argument forms, for every effect number and argument count of both editions:
// whether the effect is created and which values its Init receives, with their conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "scene/adv/LayerEffect/ZelEffectForms.h"
#include "tests/game/scene/adv/LayerEffect/EffectTestSupport.h"

namespace {

using namespace ZelGame;
using ZelSDK::EditionId;
using zeltest::EffectArgs;

// Arguments 1, 2, 3 ... n, so that every value shows where it came from.
ZelSDK::CDataTag Counting(int n) {
  // A count of 0 skips the loop and leaves the list empty, which gives the no-argument case that
  // both sweeps below start from. Otherwise value k sits at index k - 1, so with n = 3 the tag
  // holds 1, 2, 3.
  std::vector<int> v;
  for (int i = 1; i <= n; ++i) v.push_back(i);
  return EffectArgs(v);
}

// For expected lists made only of integers. The comparison below also checks each value's type, so
// a list with even one float has to be spelled out with F::Int and F::Float instead.
std::vector<EffectValue> I(std::initializer_list<int> v) {
  std::vector<EffectValue> out;
  for (int x : v) out.push_back(EffectValue::Int(x));
  return out;
}

// The smallest argument count that creates the number (-1: none), by the second edition's table.
int SecondMinimum(int n) {
  // Gives a minimum only. Numbers 34, 61 and 71 also refuse some counts above it, which the tests
  // handle on their own. The default of 0 also covers numbers that name no effect, such as -2 or
  // 75, so a caller has to check the number's range first.
  switch (n) {
    case 6: return 14;
    case 15: return 17;
    case 26: return 2;
    case 34: return 1;
    case 62: return 15;
    case 56: return 2;
    case 7: case 12: case 13: case 29: case 45: case 48: case 52: case 60: case 61: case 64: case 65: case 66:
    case 67: case 70: case 71:
      return 1;
    // Any count would pass a comparison with -1, so callers also test that the minimum is not
    // negative. Without that test 36 would be expected to exist even with no arguments.
    case 36: return -1;
    default: return 0;
  }
}

TEST(EffectFormsTest, EveryNumberAndCountOfTheSecondEditionIsCreatedOrNotAsTheTableSays) {
  // The ranges go past both ends on purpose: numbers below 1 and above 74 must create nothing, and
  // 20 arguments is more than the largest minimum, the 17 of number 15.
  for (int number = -2; number <= 80; ++number)
    for (int n = 0; n <= 20; ++n) {
      const bool created = EffectInitFor(EditionId::Second, number, Counting(n)).has_value();
      bool expected = number >= 1 && number <= 74 && SecondMinimum(number) >= 0 && n >= SecondMinimum(number);
      // Number 34 has two separate forms, one argument or at least fifteen. A count between them,
      // such as 14, is over the minimum of 1 and still creates nothing.
      if (number == 34 && n >= 2 && n < 15) expected = false;
      // The same gap for 61 and 71, whose long form starts at twelve: 1 creates, 2 to 11 do not,
      // 12 and more do.
      if ((number == 61 || number == 71) && n >= 2 && n < 12) expected = false;
      EXPECT_EQ(created, expected) << "number " << number << ", " << n << " arguments";
    }
}

TEST(EffectFormsTest, FirstEditionKnowsOneToSixtyThreeWithItsOwnRules) {
  for (int number = -1; number <= 80; ++number)
    for (int n = 0; n <= 20; ++n) {
      const bool created = EffectInitFor(EditionId::First, number, Counting(n)).has_value();
      // Starts from the second edition's minimum and replaces it where the first edition has a
      // rule of its own, so a changed entry in SecondMinimum also changes what is expected here.
      int minimum = SecondMinimum(number);
      // These three need one argument in both editions. What differs is the values passed on: for
      // 1, 50 number 60 gives just 1 here, while the second edition adds a second value worked out
      // from the percentage.
      if (number == 7 || number == 45 || number == 60) minimum = 1;
      if (number == 48 || number == 52) minimum = 0;
      // The first edition has no one-argument form of 61, so eleven is a plain lower limit and no
      // gap has to be cut out as in the test above.
      if (number == 61) minimum = 11;
      bool expected = number >= 1 && number <= 63 && minimum >= 0 && n >= minimum;
      if (number == 34 && n >= 2 && n < 15) expected = false;
      EXPECT_EQ(created, expected) << "number " << number << ", " << n << " arguments";
    }
}

// One row: the edition, number and arguments given to the factory, then the form and values it
// must answer. In the rows below the form is 0 except for 34 and 61 and 71, where it equals the
// number of values passed: 1, 12, 13 or 15.
struct FormCase {
  EditionId edition;
  int number;
  std::vector<int> args;
  int form;
  std::vector<EffectValue> values;
};

TEST(EffectFormsTest, InitValuesAndConversions) {
  using F = EffectValue;
  // Worked values: 50 percent becomes 50 * 255 / 100 = 127, the half cut off, and 40 becomes 102.
  // For 2000000000 the product 510000000000 needs 64 bits; the quotient 5100000000 is a multiple
  // of 256, so the byte is 0. In 063 a value of 300 keeps 300 - 256 = 44, and a missing second
  // value repeats the first. In 059 the pair 320, 240 stands in only while the second argument is
  // absent; with 4, 5 the missing third reads 0.
  const std::vector<FormCase> cases = {
      // values of the no-value numbers are kept only for saving
      {EditionId::Second, 2, {5, 6}, 0, {}},
      {EditionId::Second, 1, {}, 0, I({0})},
      {EditionId::Second, 73, {9, 8}, 0, I({9})},
      {EditionId::Second, 12, {4}, 0, I({4})},
      // 006: a box, three integers, a float, four integers
      {EditionId::Second, 6, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 0,
       {F::Int(1), F::Int(2), F::Int(3), F::Int(4), F::Int(5), F::Int(6), F::Int(7), F::Int(8), F::Int(9),
        F::Float(10.0f), F::Int(11), F::Int(12), F::Int(13), F::Int(14)}},
      {EditionId::Second, 7, {3}, 0, I({3, 20})},
      {EditionId::Second, 7, {3, 4, 5}, 0, I({3, 4})},
      // 015: one integer, six floats, ten integers
      {EditionId::Second, 15, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}, 0,
       {F::Int(1), F::Float(2), F::Float(3), F::Float(4), F::Float(5), F::Float(6), F::Float(7), F::Int(8), F::Int(9),
        F::Int(10), F::Int(11), F::Int(12), F::Int(13), F::Int(14), F::Int(15), F::Int(16), F::Int(17)}},
      {EditionId::Second, 26, {1, 2}, 0, I({1, 2, 0})},
      {EditionId::Second, 26, {1, 2, 3, 4}, 0, I({1, 2, 3})},
      {EditionId::Second, 34, {8}, 1, I({8})},
      // 034 and 062: a box, two integers, three floats, four integers
      {EditionId::Second, 34, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 15,
       {F::Int(1), F::Int(2), F::Int(3), F::Int(4), F::Int(5), F::Int(6), F::Int(7), F::Int(8), F::Float(9),
        F::Float(10), F::Float(11), F::Int(12), F::Int(13), F::Int(14), F::Int(15)}},
      {EditionId::Second, 35, {}, 0, I({0, 0})},
      {EditionId::Second, 35, {7}, 0, I({7, 0})},
      {EditionId::Second, 45, {7}, 0, I({7, 0})},
      {EditionId::Second, 56, {100, 200, 300}, 0, {F::Float(100), F::Float(200), F::Float(0)}},
      {EditionId::Second, 59, {}, 0, I({0, 320, 240})},
      {EditionId::Second, 59, {4}, 0, I({4, 320, 240})},
      {EditionId::Second, 59, {4, 5}, 0, I({4, 5, 0})},
      {EditionId::Second, 60, {1}, 0, I({1, 255})},
      {EditionId::Second, 60, {0, 50}, 0, I({0, 127})},
      // the percentage in 64 bits, then the byte the effect keeps it in
      {EditionId::Second, 60, {0, 2000000000}, 0, I({0, uint8_t(int64_t(2000000000) * 255 / 100)})},
      {EditionId::Second, 61, {9}, 1, I({9})},
      // 061: thousandths, degrees to radians, thousandths; the thirteenth argument a percentage
      {EditionId::Second, 61, {1, 2, 3, 4, 5, 6, 1500, 180, -250, 10, 11, 12}, 12,
       {F::Int(1), F::Int(2), F::Int(3), F::Int(4), F::Int(5), F::Int(6), F::Float(1.5f),
        F::Float(float(180 * 0.017453292)), F::Float(-0.25f), F::Int(10), F::Int(11), F::Int(12)}},
      {EditionId::Second, 71, {1, 2, 3, 4, 5, 6, 1500, 180, -250, 10, 11, 12, 40, 99, 99, 99, 99, 99, 99, 99}, 13,
       {F::Int(1), F::Int(2), F::Int(3), F::Int(4), F::Int(5), F::Int(6), F::Float(1.5f),
        F::Float(float(180 * 0.017453292)), F::Float(-0.25f), F::Int(10), F::Int(11), F::Int(12), F::Int(102)}},
      // 063: the first two values cut to 8 bits
      {EditionId::Second, 63, {}, 0, I({255, 255, 0})},
      {EditionId::Second, 63, {300}, 0, I({44, 44, 0})},
      {EditionId::Second, 63, {-1, 256, 300}, 0, I({255, 0, 300})},
      {EditionId::Second, 70, {1}, 0, I({1, 0, 0, 0, 0})},
      {EditionId::Second, 72, {}, 0, I({0, 0, 0, 0, 0, 0})},
      {EditionId::Second, 72, {1, 2, 3, 4, 5, 6, 7}, 0, I({1, 2, 3, 4, 5, 6})},
      // 074 takes its value only from exactly one argument
      {EditionId::Second, 74, {1}, 0, I({1})},
      {EditionId::Second, 74, {1, 1}, 0, I({0})},
      {EditionId::Second, 74, {}, 0, I({0})},
      // the first edition's own forms
      {EditionId::First, 7, {3, 4}, 0, I({3})},
      {EditionId::First, 11, {3}, 0, {}},
      {EditionId::First, 35, {3, 4}, 0, {}},
      {EditionId::First, 43, {3}, 0, {}},
      {EditionId::First, 26, {1, 2, 3}, 0, I({1, 2})},
      {EditionId::First, 45, {1, 2}, 0, I({1})},
      {EditionId::First, 60, {1, 50}, 0, I({1})},
      {EditionId::First, 38, {5}, 0, {}},
      {EditionId::First, 52, {}, 0, {}},
      {EditionId::First, 48, {}, 0, {}},
      {EditionId::First, 48, {1, 2}, 0, {}},
      {EditionId::First, 59, {}, 0, I({0, 320, 240})},
      {EditionId::First, 59, {2, 100, 50}, 0, I({0, 320, 240})},
      // 061 from eleven arguments, the twelfth reading 0 when absent
      {EditionId::First, 61, {1, 2, 3, 4, 5, 6, 1000, 0, 2000, 10, 11}, 12,
       {F::Int(1), F::Int(2), F::Int(3), F::Int(4), F::Int(5), F::Int(6), F::Float(1.0f), F::Float(0.0f),
        F::Float(2.0f), F::Int(10), F::Int(11), F::Int(0)}},
      {EditionId::First, 61, {1, 2, 3, 4, 5, 6, 1000, 0, 2000, 10, 11, 12, 50}, 12,
       {F::Int(1), F::Int(2), F::Int(3), F::Int(4), F::Int(5), F::Int(6), F::Float(1.0f), F::Float(0.0f),
        F::Float(2.0f), F::Int(10), F::Int(11), F::Int(12)}},
  };
  for (const FormCase& c : cases) {
    const auto init = EffectInitFor(c.edition, c.number, EffectArgs(c.args));
    // Has to stop here on failure, as the lines below read through the optional. It ends the whole
    // test, so later rows are not checked after such a failure.
    ASSERT_TRUE(init) << "number " << c.number;
    EXPECT_EQ(init->form, c.form) << "number " << c.number;
    // The sizes must match before the loop indexes both lists by the same i.
    ASSERT_EQ(init->values.size(), c.values.size()) << "number " << c.number << " with " << c.args.size();
    for (size_t i = 0; i < c.values.size(); ++i) {
      // The type is checked apart from the value, so an integer 10 where a float 10 is due fails.
      // Floats are then compared with a small tolerance, which the radian products need.
      EXPECT_EQ(init->values[i].isFloat, c.values[i].isFloat) << "number " << c.number << " value " << i;
      if (c.values[i].isFloat)
        EXPECT_FLOAT_EQ(init->values[i].f, c.values[i].f) << "number " << c.number << " value " << i;
      else
        EXPECT_EQ(init->values[i].i, c.values[i].i) << "number " << c.number << " value " << i;
    }
  }
}

TEST(EffectFormsTest, PartEdgeCases) {
  // 012 without and with an argument; 061 with 5 arguments
  EXPECT_FALSE(EffectInitFor(EditionId::Second, 12, EffectArgs({})));
  // It is the presence of an argument that counts, not its value: a single 0 is enough.
  EXPECT_TRUE(EffectInitFor(EditionId::Second, 12, EffectArgs({0})));
  EXPECT_FALSE(EffectInitFor(EditionId::Second, 61, Counting(5)));
  EXPECT_EQ(EffectInitFor(EditionId::Second, 61, Counting(12))->form, 12);
  EXPECT_EQ(EffectInitFor(EditionId::Second, 61, Counting(20))->form, 13);
  // Arguments past the thirteenth are dropped, so twenty given still make thirteen values.
  EXPECT_EQ(EffectInitFor(EditionId::Second, 61, Counting(20))->values.size(), 13u);
  // extreme values convert without overflow
  const auto extreme = EffectInitFor(EditionId::Second, 61,
                                     EffectArgs({0, 0, 0, 0, 0, 0, INT32_MIN, INT32_MAX, INT32_MIN, 0, 0, 0, INT32_MIN}));
  ASSERT_TRUE(extreme);
  // Indices 6 and 7 are the thousandths and the degrees: about -2147483.6, and about 37.5 million
  // radians.
  EXPECT_TRUE(std::isfinite(extreme->Float(6)) && std::isfinite(extreme->Float(7)));
  // In 64 bits the quotient is -5476083302, which leaves 154 in the byte.
  EXPECT_EQ(extreme->Int(12), uint8_t(int64_t(INT32_MIN) * 255 / 100));
  // a string value reads as 0
  ZelSDK::CDataTag strings;
  strings.AddString("x");
  strings.AddNumber(4);
  // The string still takes its place as the first argument, so the 4 stays second. Were it
  // skipped, the result would be 4 with the default 20.
  const auto fromString = EffectInitFor(EditionId::Second, 7, strings);
  ASSERT_TRUE(fromString);
  EXPECT_EQ(fromString->Int(0), 0);
  EXPECT_EQ(fromString->Int(1), 4);
}

}  // namespace
