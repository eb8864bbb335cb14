#include <gtest/gtest.h>

#include <vector>

#include "Auxiliary/ZelFrameTimer.h"
#include "platform/base/Clock.h"

using namespace ZelSDK;

namespace {

struct ClockScope {
  explicit ClockScope(uint32_t start) { clock.now = start; plat::SetClock(&clock); }
  ~ClockScope() { plat::SetClock(nullptr); }
  plat::ManualClock clock;
};

}  // namespace

TEST(FrameTimer, IdleLoopSleepsUntilEachFrameIsDue) {
  ClockScope c(1000);
  CFrameTimer timer;
  std::vector<uint32_t> sleeps;
  for (int i = 0; i < 6; ++i) {
    const uint64_t before = c.clock.slept;
    timer.Wait();
    sleeps.push_back(static_cast<uint32_t>(c.clock.slept - before));
    EXPECT_FALSE(timer.IsBehind());
  }
  // Frame n is due at n * 1000 / 60 ms: 16, 33, 50, 66, 83, 100.
  EXPECT_EQ(sleeps, (std::vector<uint32_t>{16, 17, 17, 16, 17, 17}));
  EXPECT_EQ(c.clock.now, 1100u);
  EXPECT_EQ(timer.GetFrameCount(), 6);
}

TEST(FrameTimer, SlowPassMakesLoopBehindUntilAnEarlyPass) {
  ClockScope c(0);
  CFrameTimer timer;
  timer.Wait();                 // frame 1, sleeps to 16
  c.clock.Advance(50);          // a 50 ms pass: now 66, worth 3 frames
  const int sleepsBefore = c.clock.sleeps;
  timer.Wait();                 // frame 2: late
  EXPECT_TRUE(timer.IsBehind());
  EXPECT_EQ(timer.GetBehindCount(), 1);
  timer.Wait();                 // frame 3: still late
  EXPECT_EQ(timer.GetBehindCount(), 2);
  EXPECT_EQ(c.clock.sleeps, sleepsBefore);  // late frames never sleep
  timer.Wait();                 // frame 4: due at 66, early by 0 ms
  EXPECT_FALSE(timer.IsBehind());
  EXPECT_EQ(c.clock.sleeps, sleepsBefore);  // nothing left to wait for
  timer.Wait();                 // frame 5 due at 83
  EXPECT_EQ(c.clock.now, 83u);
}

TEST(FrameTimer, WaitsOfFourMillisecondsOrLessDoNotSleep) {
  struct Case { uint32_t workMs; uint32_t expectedSleep; };
  for (Case k : {Case{12, 0}, Case{14, 0}, Case{11, 5}, Case{0, 16}}) {
    ClockScope c(500);
    CFrameTimer timer;
    c.clock.Advance(k.workMs);
    timer.Wait();
    EXPECT_EQ(c.clock.slept, k.expectedSleep) << "work " << k.workMs;
    EXPECT_FALSE(timer.IsBehind());
  }
}

TEST(FrameTimer, ResetStartsCountingAgain) {
  ClockScope c(0);
  CFrameTimer timer;
  c.clock.Advance(1000);
  timer.Wait();
  EXPECT_TRUE(timer.IsBehind());
  timer.Reset();
  EXPECT_FALSE(timer.IsBehind());
  EXPECT_EQ(timer.GetFrameCount(), 0);
  timer.Wait();
  EXPECT_EQ(c.clock.slept, 16u);
}

TEST(FrameTimer, LongRunsAndClockWrapKeepPacing) {
  {
    // 20 hours without a reset: 60 * elapsed no longer fits 32 bits, and the loop must still be seen
    // as late rather than sleep for the due time of a wrapped product.
    ClockScope c(0);
    CFrameTimer timer;
    c.clock.Advance(20u * 3600u * 1000u);
    timer.Wait();
    EXPECT_TRUE(timer.IsBehind());
    EXPECT_EQ(c.clock.sleeps, 0);
  }
  {
    // The millisecond clock wraps at 2^32 between the reset and the wait.
    ClockScope c(0xFFFFFFF8u);
    CFrameTimer timer;
    c.clock.Advance(10);
    timer.Wait();
    EXPECT_EQ(c.clock.slept, 6u);
    EXPECT_FALSE(timer.IsBehind());
  }
}
