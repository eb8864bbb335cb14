// Effect 052, the spark bursts, frame by frame on the recording driver (frame n is the draw after the
// n-th Update). Streaks are told apart by where their world matrix puts them: A's at (275, 200) and
// (372.9, 220.7), B's at (505, 210) and (500, 220), C's first at (197, 270), each moved by the render
// device's half pixel (-0.5, +0.5), and C's second at its own translation (199.5, 270.5).
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "scene/adv/LayerEffect/ZelLayerDrawEffect052.h"
#include "tests/game/scene/adv/LayerEffect/EffectTestSupport.h"

namespace {

using namespace zeltest;

class SparkBurstEffectTest : public EffectTraceTest {
 protected:
  struct Frame {
    std::set<std::pair<int, int>> streaks;  // world translations of the streak draws, in tenths
    int flashAlpha = -1;                    // the white fill's alpha, -1 without one
    size_t records = 0;
  };
  Frame Look(ZelGame::ILayerDrawEffect& effect) {
    Frame f;
    for (const DrawRecord& r : DrawFrame(effect)) {
      ++f.records;
      if (r.kind == DrawRecord::kFillRect2D) f.flashAlpha = r.colors[0].a;
      if (r.kind == DrawRecord::kPrimitive && r.textureName == "adv\\effect\\052\\parts01.png")
        f.streaks.insert({int(std::lround(r.world._41 * 10)), int(std::lround(r.world._42 * 10))});
    }
    return f;
  }
};

const std::pair<int, int> kA1{2745, 2005}, kA2{3724, 2212}, kB1{5045, 2105}, kB2{4995, 2205}, kC1{1965, 2705},
    kC2{1995, 2705};

TEST_F(SparkBurstEffectTest, ModesTimeline) {
  WriteEffectPicture("adv\\effect\\052\\Parts01.png", 256, 32);
  using S = std::set<std::pair<int, int>>;
  struct Case {
    int mode, frame;
    S streaks;
    int flash;
  } cases[] = {
      // A alone: the first streak while its sweep runs (8 frames), the second and the flash from 8
      {0, 0, {kA1}, -1},   {0, 7, {kA1}, -1},   {0, 8, {kA2}, 255}, {0, 11, {kA2}, 127},
      {0, 14, {kA2}, -1},  {0, 59, {kA2}, -1},  {0, 60, {}, -1},    {0, 200, {}, -1},
      {1, 7, {kB1}, -1},   {1, 8, {kB2}, 255},  {1, 60, {}, -1},
      // C alone: its flash one frame earlier, its second streak from 8, its sweep 9 frames long
      {2, 0, {kC1}, -1},   {2, 7, {kC1}, 255},  {2, 8, {kC1, kC2}, 212}, {2, 9, {kC2}, 170},
      {2, 59, {kC2}, -1},  {2, 60, {}, -1},
      // 3: B from 20 (its second streak and sparks at 28), C from 40; drawn on after 100
      {3, 27, {kA2, kB1}, -1}, {3, 28, {kA2, kB2}, 255}, {3, 40, {kA2, kB2, kC1}, -1},
      {3, 100, {kA2, kB2, kC2}, -1}, {3, 300, {kA2, kB2, kC2}, -1},
      // 4: B from 5, C from 10; drawn on after 60
      {4, 5, {kA1, kB1}, -1}, {4, 60, {kA2, kB2, kC2}, -1},
  };
  for (const Case& c : cases) {
    ZelSDK::RandomSeed(52);
    auto effect = BuildEffect(52, EffectArgs({c.mode}));
    ASSERT_TRUE(effect);
    for (int i = 0; i < c.frame; ++i) effect->Update();
    const Frame f = Look(*effect);
    EXPECT_EQ(f.streaks, c.streaks) << "mode " << c.mode << " frame " << c.frame;
    EXPECT_EQ(f.flashAlpha, c.flash) << "mode " << c.mode << " frame " << c.frame;
    std::string what;
    EXPECT_TRUE(rig_.StatesAreDefault(&what)) << what;
  }
}

TEST_F(SparkBurstEffectTest, BurstCountersAndSparks) {
  ZelSDK::RandomSeed(52);
  auto effect = std::make_shared<ZelGame::CLayerDrawEffect052>();
  effect->Init({0, {ZelGame::EffectValue::Int(3)}});
  for (int i = 0; i < 28; ++i) effect->Update();
  // B's counter starts at 0 when the effect's is 20, so it is 8 at frame 28; C has not started
  EXPECT_EQ(effect->Burst(0).Counter(), 28);
  EXPECT_EQ(effect->Burst(1).Counter(), 8);
  EXPECT_EQ(effect->Burst(2).Counter(), 0);
  // the first sparks have not moved on from their three set-up frames before B's counter reached 8
  EXPECT_EQ(effect->Burst(1).FirstSparks().Frame(), 3);
  effect->Update();
  EXPECT_EQ(effect->Burst(1).FirstSparks().Frame(), 4);
  EXPECT_EQ(effect->Burst(1).SecondSparks().Frame(), 3);
}

TEST_F(SparkBurstEffectTest, ModesOutsideTheRangeAndNoArgument) {
  EXPECT_FALSE(BuildEffect(52, EffectArgs({})));
  for (int mode : {-1, 5, 1000}) {
    auto effect = BuildEffect(52, EffectArgs({mode}));
    ASSERT_TRUE(effect) << mode;
    for (int i = 0; i < 100; ++i) {
      effect->Update();
      EXPECT_TRUE(DrawFrame(*effect).empty()) << mode;
    }
  }
}

// The edition whose 052 takes no argument: three phases once, whatever the script gives, then stillness.
TEST_F(SparkBurstEffectTest, PhasesWithoutArgument) {
  ZelSDK::ScopedEdition edition(ZelSDK::EditionId::First);
  WriteEffectPicture("adv\\effect\\052\\Parts01.png", 256, 32);
  using S = std::set<std::pair<int, int>>;
  struct Case {
    int frame, mode, counter;
    S streaks;
  } cases[] = {
      // phase 0, 240 frames: A, B joining at 60 and C at 120, each from its own start
      {0, 0, 0, {kA1}}, {59, 0, 59, {kA2}}, {60, 0, 60, {kA2, kB1}}, {119, 0, 119, {kA2, kB2}},
      {120, 0, 120, {kA2, kB2, kC1}}, {239, 0, 239, {kA2, kB2, kC2}},
      // phase 1, 100 frames: all three started again, B joining at 20 and C at 40
      {240, 1, 0, {kA1}}, {260, 1, 20, {kA2, kB1}}, {280, 1, 40, {kA2, kB2, kC1}}, {339, 1, 99, {kA2, kB2, kC2}},
      // phase 2, 60 frames: all three together
      {340, 2, 0, {kA1, kB1, kC1}}, {399, 2, 59, {kA2, kB2, kC2}},
      // then nothing more is drawn
      {400, 3, 0, {}},
  };
  for (const std::vector<int>& args : std::vector<std::vector<int>>{{}, {2}, {4, 9}}) {
    ZelSDK::RandomSeed(52);
    auto effect = std::dynamic_pointer_cast<ZelGame::CLayerDrawEffect052>(BuildEffect(52, EffectArgs(args)));
    ASSERT_TRUE(effect) << args.size() << " arguments";
    int frame = 0;
    for (const Case& c : cases) {
      for (; frame < c.frame; ++frame) effect->Update();
      const std::string what = std::to_string(args.size()) + " arguments, frame " + std::to_string(c.frame);
      EXPECT_EQ(effect->Mode(), c.mode) << what;
      EXPECT_EQ(effect->Counter(), c.counter) << what;
      const Frame f = Look(*effect);
      EXPECT_EQ(f.streaks, c.streaks) << what;
      if (c.mode == 3) {
        EXPECT_EQ(f.records, 0u) << what;
      }
      std::string states;
      EXPECT_TRUE(rig_.StatesAreDefault(&states)) << states;
    }
    // past the phases the bursts and their sparks stand still
    const int32_t counters[3] = {effect->Burst(0).Counter(), effect->Burst(1).Counter(), effect->Burst(2).Counter()};
    const int32_t sparks = effect->Burst(0).FirstSparks().Frame();
    for (int i = 0; i < 300; ++i) effect->Update();
    EXPECT_EQ(effect->Mode(), 3);
    EXPECT_EQ(effect->Counter(), 0);
    for (int b = 0; b < 3; ++b) EXPECT_EQ(effect->Burst(b).Counter(), counters[b]) << "burst " << b;
    EXPECT_EQ(effect->Burst(0).FirstSparks().Frame(), sparks);
    EXPECT_EQ(Look(*effect).records, 0u);
  }
}

}  // namespace
