#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "Auxiliary/ZelTween.h"

using namespace ZelSDK;

namespace {

template <typename Tween, typename T>
std::vector<T> Values(T from, T to, int frames, int upTo) {
  Tween t;
  t.Set(from, to, frames);
  std::vector<T> out;
  for (int e = 0; e <= upTo; ++e) {
    t.elapsed = e;
    out.push_back(t.GetValue());
  }
  return out;
}

TEST(Tween, FrameRules) {
  EXPECT_EQ((Values<CTweenInt, int32_t>(10, 0, 3, 4)), (std::vector<int32_t>{10, 6, 3, 0, 0}));
  EXPECT_EQ((Values<CTweenInt, int32_t>(0, 10, 3, 3)), (std::vector<int32_t>{0, 3, 6, 10}));
  auto bytes = Values<CTweenByte, uint8_t>(255, 0, 36, 40);
  EXPECT_EQ(bytes[0], 255);
  EXPECT_EQ(bytes[1], 247);
  EXPECT_EQ(bytes[2], 240);
  EXPECT_EQ(bytes[35], 7);
  for (int e = 36; e <= 40; ++e) EXPECT_EQ(bytes[e], 0);
  EXPECT_EQ((Values<CTweenByte, uint8_t>(0, 200, 4, 2)), (std::vector<uint8_t>{0, 50, 100}));
  auto floats = Values<CTweenFloat, float>(1.0f, 3.0f, 4, 5);
  EXPECT_FLOAT_EQ(floats[0], 1.0f);
  EXPECT_FLOAT_EQ(floats[2], 2.0f);
  EXPECT_FLOAT_EQ(floats[5], 3.0f);
  // Duration 0 gives the end at once; elapsed at or below 0 the start.
  EXPECT_EQ((Values<CTweenInt, int32_t>(4, 9, 0, 0)), (std::vector<int32_t>{9}));
  CTweenInt t;
  t.Set(4, 9, 10);
  t.elapsed = -3;
  EXPECT_EQ(t.GetValue(), 4);
}

TEST(Tween, EdgeCasesOfTheValueRule) {
  // Duration 0 gives the end whatever elapsed holds; elapsed past the duration the end.
  CTweenInt t;
  t.start = 4;
  t.end = 9;
  t.duration = 0;
  t.elapsed = -5;
  EXPECT_EQ(t.GetValue(), 9);
  t.duration = 3;
  t.elapsed = 7;
  EXPECT_EQ(t.GetValue(), 9);
  // A move that interrupts another starts from where the value stands.
  t.Set(0, 100, 10);
  t.elapsed = 5;
  t.Set(t.GetValue(), 0, 4);
  EXPECT_EQ(t.start, 50);
  t.elapsed = 2;
  EXPECT_EQ(t.GetValue(), 25);
  // The two ends of the int range: no overflow, the exact value taken down.
  t.Set(INT_MIN, INT_MAX, 2);
  t.elapsed = 1;
  EXPECT_EQ(t.GetValue(), -1);
  t.Set(INT_MAX, INT_MIN, 4);
  t.elapsed = 1;
  EXPECT_EQ(t.GetValue(), INT_MAX - 1073741824);  // INT_MIN + 3 * 4294967295 / 4, taken down
  t.elapsed = 3;
  EXPECT_EQ(t.GetValue(), INT_MIN + 1073741823);
  // The low byte for the layers' alphas.
  t.Set(0, 511, 511);
  t.elapsed = 300;
  EXPECT_EQ(t.GetValue(), 300);
  EXPECT_EQ(t.GetValueByte(), 300 - 256);
  // The float tween: step 5 for a falling move, equal ends take step 4.
  CTweenFloat f;
  f.Set(10.0f, 0.0f, 4);
  f.elapsed = 1;
  EXPECT_FLOAT_EQ(f.GetValue(), 7.5f);
  f.Set(2.0f, 2.0f, 4);
  f.elapsed = 2;
  EXPECT_FLOAT_EQ(f.GetValue(), 2.0f);
}

TEST(Tween, ByteFadesLongerThan255FramesMoveEvenly) {
  // 300 frames from 0 to 255: each value is 255 * elapsed / 300 taken down, never jumping back.
  CTweenByte b;
  b.Set(0, 255, 300);
  int previous = -1;
  for (int e = 0; e <= 300; ++e) {
    b.elapsed = e;
    const int v = b.GetValue();
    EXPECT_EQ(v, 255 * e / 300) << e;
    EXPECT_GE(v, previous) << e;
    previous = v;
  }
  // Down over 256 frames (a multiple of 256 that 8-bit counts could not hold).
  b.Set(255, 0, 256);
  b.elapsed = 128;
  EXPECT_EQ(b.GetValue(), 127);
  // Up to 255 frames every value is what the 8-bit counts gave.
  b.Set(40, 200, 255);
  b.elapsed = 100;
  EXPECT_EQ(b.GetValue(), 40 + 160 * 100 / 255);
}

TEST(KeyframeTrack, BannerKeys) {
  const CKeyframeTrack::Key keys[] = {{255, 0}, {255, 60}, {0, 60}};
  CKeyframeTrack track;
  EXPECT_TRUE(track.IsFinished());
  track.SetKeys(keys, 3);
  EXPECT_EQ(track.GetValue(), 255);  // a 0-frame key is reached at once
  EXPECT_FALSE(track.IsFinished());
  std::vector<int> values;
  int steps = 0;
  while (!track.IsFinished() && steps < 1000) {
    track.Step();
    values.push_back(track.GetValue());
    ++steps;
  }
  EXPECT_EQ(steps, 120);
  for (int i = 0; i < 60; ++i) EXPECT_EQ(values[i], 255) << i;
  EXPECT_EQ(values[60], 255 * 59 / 60);  // the fade's first frame is taken in the step that starts it
  EXPECT_EQ(values.back(), 0);
  // Restarting replaces the running track at full value.
  track.SetKeys(keys, 3);
  EXPECT_EQ(track.GetValue(), 255);
  EXPECT_FALSE(track.IsFinished());
}

}  // namespace
