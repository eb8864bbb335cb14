// The effects' key tracks and tween rules: the float and int tracks step as the byte track does, seek to
// any frame, and report when they are finished; unclamped float values and unsigned tweens.
#include <gtest/gtest.h>

#include "Auxiliary/ZelTween.h"

namespace {

using namespace ZelSDK;

TEST(KeyTrackTest, FloatTrackStartsTheNextKeyInTheFirstStepAndHoldsTheLast) {
  CKeyframeTrackFloat track;
  const CKeyframeTrackFloat::Key keys[] = {{5.0f, 0}, {8.0f, 10}};
  track.SetKeys(keys, 2);
  EXPECT_FLOAT_EQ(track.GetValue(), 5.0f);
  EXPECT_FALSE(track.IsFinished());
  const float expected[] = {5.3f, 5.6f, 5.9f, 6.2f, 6.5f, 6.8f, 7.1f, 7.4f, 7.7f, 8.0f, 8.0f, 8.0f};
  for (int step = 0; step < 12; ++step) {
    track.Step();
    EXPECT_NEAR(track.GetValue(), expected[step], 1e-5) << "after step " << step + 1;
    EXPECT_EQ(track.IsFinished(), step >= 9) << "after step " << step + 1;
  }
}

TEST(KeyTrackTest, SeekPlacesTheTracksOnTheFrameTheirStepsReach) {
  // Seeking to a frame gives the value that stepping reaches there (the float keys are whole numbers, so
  // the truncation of each start does not show). Only a first key may have 0 frames here: stepping takes
  // a frame to pass a later key of 0 frames, seeking none.
  const CKeyframeTrackFloat::Key fkeys[] = {{0.0f, 0}, {10.0f, 5}, {4.0f, 4}, {-6.0f, 10}};
  const CKeyframeTrack::Key bkeys[] = {{255, 0}, {0, 5}, {128, 4}, {20, 10}};
  for (int32_t t : {0, 1, 3, 5, 6, 9, 10, 15, 19, 20, 40}) {
    CKeyframeTrackFloat f;
    f.SetKeys(fkeys, 4);
    f.Seek(t);
    CKeyframeTrack b;
    b.SetKeys(bkeys, 4);
    b.Seek(t);
    EXPECT_EQ(f.IsFinished(), t >= 19) << "frame " << t;
    EXPECT_EQ(b.IsFinished(), t >= 19) << "frame " << t;
    // The stepped track has run its first key of 0 frames in the first step.
    CKeyframeTrackFloat fs;
    fs.SetKeys(fkeys, 4);
    CKeyframeTrack bs;
    bs.SetKeys(bkeys, 4);
    for (int i = 0; i < t; ++i) {
      fs.Step();
      bs.Step();
    }
    EXPECT_NEAR(f.GetValue(), fs.GetValue(), 1e-4) << "frame " << t;
    EXPECT_EQ(b.GetValue(), bs.GetValue()) << "frame " << t;
  }
}

TEST(KeyTrackTest, SeekEdges) {
  CKeyframeTrackFloat f;
  const CKeyframeTrackFloat::Key zero[] = {{7.5f, 0}, {9.0f, 3}};
  f.SetKeys(zero, 2);
  f.Seek(0);  // onto the first key, its value reached
  EXPECT_FLOAT_EQ(f.GetValue(), 7.5f);
  f.Seek(2);  // the second key starts from the first taken as a whole number
  EXPECT_NEAR(f.GetValue(), 7.0f + 2.0f * 2.0f / 3.0f, 1e-5);
  f.Seek(100);  // beyond the end: the last key's value, held
  EXPECT_FLOAT_EQ(f.GetValue(), 9.0f);
  EXPECT_TRUE(f.IsFinished());
  f.Seek(-5);  // before the start: on the first key, whose 0 frames have passed at once
  EXPECT_FLOAT_EQ(f.GetValue(), 7.5f);
  const CKeyframeTrackFloat::Key middle[] = {{2.0f, 2}, {6.0f, 0}, {10.0f, 4}};
  f.SetKeys(middle, 3);
  f.Seek(3);  // a later key of 0 frames takes no frame when seeking
  EXPECT_FLOAT_EQ(f.GetValue(), 7.0f);

  CKeyframeTrack b;
  const CKeyframeTrack::Key bytes[] = {{200, 0}};
  b.SetKeys(bytes, 1);
  b.Seek(0);
  EXPECT_EQ(b.GetValue(), 200);
  b.Seek(INT32_MAX);
  EXPECT_EQ(b.GetValue(), 200);
}

TEST(KeyTrackTest, IntTrackStepsAndFinishesLikeTheFloatTrack) {
  CKeyframeTrackInt cells;
  const CKeyframeTrackInt::Key keys[] = {{0, 0}, {6, 6}, {6, 2}};
  cells.SetKeys(keys, 3);
  const int expected[] = {1, 2, 3, 4, 5, 6, 6, 6, 6, 6};
  for (int step = 0; step < 10; ++step) {
    cells.Step();
    EXPECT_EQ(cells.GetValue(), expected[step]) << "after step " << step + 1;
    EXPECT_EQ(cells.IsFinished(), step >= 7) << "after step " << step + 1;
  }
  CKeyframeTrackInt empty;
  EXPECT_TRUE(empty.IsFinished());
  empty.Step();
  empty.Seek(3);
  EXPECT_EQ(empty.GetValue(), 0);
}

TEST(KeyTrackTest, UnclampedValueContinuesTheLine) {
  CTweenFloat t;
  t.Set(0.0f, 10.0f, 10);
  t.elapsed = 15;
  EXPECT_FLOAT_EQ(GetValueUnclamped(t), 15.0f);
  EXPECT_FLOAT_EQ(t.GetValue(), 10.0f);
  t.elapsed = -5;
  EXPECT_FLOAT_EQ(GetValueUnclamped(t), -5.0f);
  t.Set(10.0f, 0.0f, 10);  // falling: end + (duration - elapsed) x (start - end) / duration
  t.elapsed = 12;
  EXPECT_FLOAT_EQ(GetValueUnclamped(t), -2.0f);
  t.duration = 0;
  EXPECT_FLOAT_EQ(GetValueUnclamped(t), 0.0f);
}

TEST(KeyTrackTest, UnsignedTweenUsesTheWholeUnsignedRange) {
  CTweenUInt t;
  t.Set(0u, 0xFFFFFFFFu, 2);
  EXPECT_EQ(t.GetValue(), 0u);
  t.elapsed = 1;
  EXPECT_EQ(t.GetValue(), 0x7FFFFFFFu);
  t.elapsed = 2;
  EXPECT_EQ(t.GetValue(), 0xFFFFFFFFu);
  t.Set(0xF0000000u, 0x10000000u, 4);
  t.elapsed = 1;
  EXPECT_EQ(t.GetValue(), 0x10000000u + 0xE0000000u / 4 * 3);
  t.duration = 0;
  EXPECT_EQ(t.GetValue(), 0x10000000u);
}

}  // namespace
