// LightWave envelopes: key shapes, the behaviours before and after the keys, and the item matrices.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Graphic/Model/ZelEnvelopeParser.h"
#include "Graphic/Model/ZelSceneLine.h"
#include "platform/d3d9/D3DX9.h"

using namespace ZelSDK;

namespace {

// An "Envelope" block of the given lines.
SCENELINE Block(const std::vector<std::string>& lines) {
  SCENELINE block{"Envelope", "", {}};
  // Each line is split at its first space: "Key 5 1 0" becomes the name "Key" and the value "5 1
  // 0". A line without a space needs its own case, because npos + 1 wraps to 0 and would repeat
  // the whole line as the value.
  for (const std::string& l : lines) {
    const size_t space = l.find(' ');
    block.children.push_back({l.substr(0, space), space == std::string::npos ? "" : l.substr(space + 1), {}});
  }
  return block;
}

// Returns a copy of the channel, since the parser that owns it dies with this call. The check is
// an EXPECT because a fatal assertion cannot be used in a function that returns a value.
ENVELOPECHANNEL Channel(const std::vector<std::string>& lines) {
  CEnvelopeParser p;
  p.SetChannelCount(1);
  EXPECT_EQ(p.ParseEnvelope(0, Block(lines)), 0);
  return *p.GetChannel(0);
}

TEST(Envelope, ShapesBehavioursAndTimes) {
  // A key starts with its value, time and shape, so these are the values 2, 10 and 4 at the times
  // 0, 1 and 2. The range is 2 long and the value gains 2 from the first key to the last, which
  // the repeat and offset cases build on.
  const std::string k0 = "Key 2 0 3 0 0 0 0 0 0", k1 = "Key 10 1 3 0 0 0 0 0 0", k2 = "Key 4 2 3 0 0 0 0 0 0";
  auto keys3 = [&](const char* behaviours) { return std::vector<std::string>{k0, k1, k2, behaviours}; };
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    float time, value;
  } cases[] = {
      {"one key", {"Key 5 1 0 0 0 0 0 0 0", "Behaviors 0 0"}, -10, 5},
      {"one key", {"Key 5 1 0 0 0 0 0 0 0"}, 10, 5},
      {"no keys", {}, 1, 0},
      {"linear", {"Key 0 0 3 0 0 0 0 0 0", "Key 10 1 3 0 0 0 0 0 0"}, 0.5f, 5},
      {"stepped", {"Key 3 0 3 0 0 0 0 0 0", "Key 10 1 4 0 0 0 0 0 0"}, 0.9f, 3},
      {"hermite, flat tangents", {"Key 0 0 1 0 0 0 0 0 0", "Key 10 1 1 0 0 0 0 0 0"}, 0.25f, 1.5625f},
      {"hermite, tangents", {"Key 0 0 1 0 0 0 0 4 0", "Key 10 1 1 0 0 0 8 0 0"}, 0.5f, 4.5f},
      {"tcb of zeros is linear", {"Key 0 0 0 0 0 0 0 0 0", "Key 10 1 0 0 0 0 0 0 0"}, 0.25f, 2.5f},
      {"on an inner key", keys3("Behaviors 1 1"), 1, 10},
      {"on the first key", keys3("Behaviors 1 1"), 0, 2},
      {"reset before", keys3("Behaviors 0 0"), -1, 0},
      {"reset after", keys3("Behaviors 0 0"), 3, 0},
      {"constant before", keys3("Behaviors 1 1"), -1, 2},
      {"constant after", keys3("Behaviors 1 1"), 3, 4},
      {"repeat after", keys3("Behaviors 2 2"), 2.5f, 6},
      {"repeat before", keys3("Behaviors 2 2"), -0.5f, 7},
      {"oscillate, cycle 1", keys3("Behaviors 3 3"), 3, 10},
      {"oscillate, cycle 2", keys3("Behaviors 3 3"), 5, 10},
      {"oscillate, mirrored", keys3("Behaviors 3 3"), 2.5f, 7},
      {"offset repeat after", keys3("Behaviors 4 4"), 2.5f, 8},
      {"offset repeat before", keys3("Behaviors 4 4"), -0.5f, 5},
      {"linear before", keys3("Behaviors 5 5"), -1, -6},
      {"linear after", keys3("Behaviors 5 5"), 3, -2},
      {"unknown behaviour is reset", keys3("Behaviors 9 -1"), 3, 0},
      {"keys sorted by time", {k2, k0, k1}, 0.5f, 6},
      {"equal key times", {"Key 0 1 3 0 0 0 0 0 0", "Key 10 1 3 0 0 0 0 0 0", "Key 20 2 3 0 0 0 0 0 0"}, 1.5f, 15},
      {"equal first times, linear before",
       {"Key 0 0 3 0 0 0 0 0 0", "Key 10 0 3 0 0 0 0 0 0", "Key 20 1 3 0 0 0 0 0 0", "Behaviors 5 5"}, -1, 0},
      {"one time, repeat", {"Key 3 1 3 0 0 0 0 0 0", "Key 7 1 3 0 0 0 0 0 0", "Behaviors 2 2"}, 5, 3},
      {"nan time reads 0", {"Key 1 nan 3 0 0 0 0 0 0", "Key 3 1 3 0 0 0 0 0 0"}, 0.5f, 2},
      {"inf value reads 0", {"Key inf 0 3 0 0 0 0 0 0", "Key 3 1 3 0 0 0 0 0 0"}, 0, 0},
  };
  // Time 2.5 repeats as 0.5 and gives 6; offset repeat adds the gain of 2 for 8. Time -0.5 repeats
  // as 1.5 and gives 7, less 2 for 5. Oscillation mirrors 2.5 to 1.5, also 7. Linear extends the
  // outer spans: 2 - 8 = -6 before and 4 - 6 = -2 after. The stepped case shows that the later
  // key's shape rules a span, as only the second key has shape 4.
  for (const Case& c : cases) EXPECT_NEAR(Channel(c.lines).Evaluate(c.time), c.value, 1e-5) << c.what;
}

TEST(Envelope, TwoDimensionalBezierFollowsItsControlPoints) {
  // Time handles one third in from each key: the curve's time is the parameter itself.
  ENVELOPECHANNEL c = Channel({"Key 0 0 5 0 0 0.3333333 0 0 0", "Key 10 1 5 -0.3333333 0 0 0 0 0"});
  for (float s : {0.1f, 0.25f, 0.5f, 0.8f}) {
    // Both handles are flat in value, so the inner control values equal the key values 0 and 10.
    // At 0.5 this gives 7.5 - 2.5 = 5.
    const float expected = 30 * s * s - 20 * s * s * s;  // the cubic of (0, 0, 10, 10)
    EXPECT_NEAR(c.Evaluate(s), expected, 1e-3) << s;
  }
  // Handles that turn the curve's time back: the search ends and gives a number.
  ENVELOPECHANNEL back = Channel({"Key 0 0 5 0 0 5 1 0 0", "Key 10 1 5 -5 1 0 0 0 0"});
  // The inner control times are 5 and 1 - 5 = -4, so the curve passes time 0.5 more than once. No
  // single value is the right one, and only finiteness is checked.
  EXPECT_TRUE(std::isfinite(back.Evaluate(0.5f)));
  // Far times over a short key range, and a time that is not a number.
  ENVELOPECHANNEL repeat = Channel({"Key 0 0 3 0 0 0 0 0 0", "Key 1 0.001 3 0 0 0 0 0 0", "Behaviors 4 4"});
  // With a range of 0.001, a time of 1e30 lies about 1e33 cycles away, far beyond any integer
  // type. The results are not compared; the calls only have to return.
  for (float t : {1e30f, -1e30f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()})
    repeat.Evaluate(t);  // no overflow of the cycle number
}

TEST(Envelope, ChannelsOutsideTheParserAreIgnored) {
  CEnvelopeParser p;
  p.SetChannelCount(2);
  // With two channels, index 2 is the first one past the end and -1 the first one below; both give
  // the failure code 1.
  EXPECT_EQ(p.ParseEnvelope(2, Block({"Key 1 0 0 0 0 0 0 0 0"})), 1);
  EXPECT_EQ(p.ParseEnvelope(-1, Block({"Key 1 0 0 0 0 0 0 0 0"})), 1);
  EXPECT_EQ(p.Evaluate(5, 0), 0.0f);
}

// Compares element by element with an absolute tolerance of 1e-5, which absorbs float rounding
// from the sines, cosines and products.
bool Near(const Matrix& a, const Matrix& b) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (std::fabs(a.m[r][c] - b.m[r][c]) > 1e-5f) return false;
  return true;
}

TEST(Envelope, RotationScaleAndTranslationMatrices) {
  CEnvelopeParser p;
  p.SetChannelCount(9);
  // The channels come in threes: position x, y, z, then heading, pitch, bank, then scale x, y, z.
  // Heading comes before pitch although it turns about Y, so channel 3 feeds the Y rotation and
  // channel 4 the X rotation.
  const float values[9] = {1, 2, 3, 0.5f, 0.25f, 0.125f, 2, 3, 4};
  // A single key holds its value at all times. The six decimals of std::to_string keep these
  // values exactly, such as 0.125000.
  for (int c = 0; c < 9; ++c) p.ParseEnvelope(c, Block({"Key " + std::to_string(values[c]) + " 0 0 0 0 0 0 0 0"}));
  Matrix m, x, y, z, expected;
  p.GetRotationMatrix(m, 0);
  plat::D3DXMatrixRotationX(&x, 0.25f);   // pitch
  plat::D3DXMatrixRotationY(&y, 0.5f);    // heading
  plat::D3DXMatrixRotationZ(&z, 0.125f);  // bank
  // With Direct3D's row vectors the left factor acts first: pitch, then heading, then bank.
  // Another order gives another matrix for these angles. The second call also writes into its own
  // left operand, so the multiply has to allow that.
  plat::D3DXMatrixMultiply(&expected, &x, &y);
  plat::D3DXMatrixMultiply(&expected, &expected, &z);
  EXPECT_TRUE(Near(m, expected));
  p.GetScaleMatrix(m, 0);
  plat::D3DXMatrixScaling(&expected, 2, 3, 4);
  EXPECT_TRUE(Near(m, expected));
  p.GetTranslationMatrix(m, 0);
  plat::D3DXMatrixTranslation(&expected, 1, 2, 3);
  EXPECT_TRUE(Near(m, expected));

  // With one scale channel gone the result is the identity, not a mix of the remaining factors 2
  // and 3.
  p.SetChannelCount(8);  // scale needs all nine channels
  p.GetScaleMatrix(m, 0);
  plat::D3DXMatrixIdentity(&expected);
  EXPECT_TRUE(Near(m, expected));
  // Shrinking keeps the channels below the new count, so channel 0 still gives x = 1 from the key
  // parsed earlier.
  p.SetChannelCount(1);  // missing channels are 0
  p.GetTranslationMatrix(m, 0);
  plat::D3DXMatrixTranslation(&expected, 1, 0, 0);
  EXPECT_TRUE(Near(m, expected));
}

}  // namespace
