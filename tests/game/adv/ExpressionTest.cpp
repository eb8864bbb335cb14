// Script expressions: the normalised form, precedence, comparisons and the letter forms, and the
// malformed input that must give a value without failing.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "scene/adv/ZelAdvExpression.h"
#include "scene/adv/ZelAdvFlagTable.h"
#include "support/CapturedLog.h"

using namespace ZelGame;

namespace {

TEST(Expression, ValuesOfWellFormedExpressions) {
  CAdvFlagTable flags;
  flags.SetNumber(1, 5);
  flags.SetNumber(2, 1);
  flags.SetNumber(10, -7);
  struct Case {
    const char* text;
    int value;
  };
  const Case cases[] = {
      {"3*(2+1)", 9},  {"-4/3", -1},    {"7/2", 3},      {"(2+3)-1", 4},   {"2*3+4", 10},
      {"2+3*4", 14},   {"-3*2", -6},    {"+4", 4},       {"!0+1", 2},      {"12", 12},
      {"[2]ge1", 1},   {"[2]lt1", 0},   {"[2]gt0", 1},   {"[2]le0", 0},    {"5!3", 1},
      {"5!=5", 0},     {"!0", 1},       {"!5", 0},       {"2=2", 1},       {"2==2", 1},
      {"3<4", 1},      {"4<=4", 1},     {"5>6", 0},      {"6>=6", 1},      {"[10]", -7},
      {"[10]*-1", 7},  {"[1]+[2]", 6},  {" 1 , + 2 ", 3}, {"x1y+z2w", 3},  {"3.7", 37},
      // Comparisons pop nothing: an operator to their left applies after them.
      {"[1]+2<3", 6},  {"1+1=2", 1},    {"(1+1)=2", 1},  {"2*3>5", 0},
      // "g" and "l" not followed by "e" or "t" are dropped alone.
      {"1g2", 12},     {"l3", 3},
  };
  for (const Case& c : cases) EXPECT_EQ(EvalExpression(c.text, flags), c.value) << c.text;
  EXPECT_EQ(NormalizeExpression("[1] ge 2 and ソ", flags), "5>=2");
}

TEST(Expression, MalformedInputGivesAValueAndLogsOncePerCommand) {
  CAdvFlagTable flags;
  flags.Set(3, ZelSDK::CDataValue(std::string("text")));
  struct Case {
    const char* text;
    int value;
  };
  const Case cases[] = {
      {"", 0},            {"abc", 0},          {"1/0", 0},             {"5+", 5},
      {"*3", 0},          {")3", 3},           {"(1+2", 3},            {"[3", 3},
      {"[]4", 4},         {"--2", -2},         {"99999999999", INT_MAX}, {"2147483647+1", INT_MIN},
      {"-2147483647-2", INT_MAX},            {"(-2147483647-1)/-1", INT_MIN},
      {"65536*65536", 0}, {"[600]", 0},        {"[99999999999]", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(EvalExpression(c.text, flags), c.value) << c.text;
  {
    // A flag holding a string reads 0 after the warning.
    zeltest::CapturedLog log;
    EXPECT_EQ(EvalExpression("[3]+1", flags), 1);
    EXPECT_TRUE(log.HasPrefix("文字列を数値で取り出そうとしています text"));
  }
  {
    // One command's errors: only the first is logged.
    zeltest::CapturedLog log;
    bool logged = false;
    EXPECT_EQ(EvalExpression("1/0", flags, &logged), 0);
    EXPECT_EQ(EvalExpression(")", flags, &logged), 0);
    EXPECT_TRUE(logged);
    EXPECT_EQ(log.lines.size(), 1u);
  }
}

}  // namespace
