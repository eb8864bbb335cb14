#include <gtest/gtest.h>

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
