// The streak strikes 001 to 003 frame by frame on the recording driver: which streak cells, particle
// bursts, rings and flashes each frame draws, where the streaks run and how far the particles have moved.
#include <gtest/gtest.h>

#include <cmath>

#include "scene/adv/LayerEffect/ZelLayerDrawEffectStrike.h"
#include "tests/game/scene/adv/LayerEffect/EffectTraceSignature.h"

namespace {

using namespace zeltest;
using ZelGame::EffectVertex;

// What a strike's frame shows: the streaks' cells (in draw order), the particles drawn, the rings'
// alphas and the flash's alpha (-1: no flash).
struct StrikeFrame {
  int frame;
  std::vector<int> streaks;
  int particles;
  std::vector<int> rings;
  int flash;
};

std::string Describe(const std::vector<DrawRecord>& records) {
  std::string streaks, rings, flash = "-1";
  int particles = 0;
  for (const DrawRecord& r : records) {
    const std::string name = ShortName(r.textureName);
    if (r.kind == DrawRecord::kPrimitive && name == "shippo") {
      const float v = r.Vertex<EffectVertex>(0).v * 512.0f;
      streaks += std::to_string(int(std::lround((v - 1.0f) / 25.0f))) + " ";
    } else if (r.kind == DrawRecord::kPrimitive && name == "maru") {
      ++particles;
    } else if (r.kind == DrawRecord::kPrimitive && name == "wa") {
      rings += std::to_string(r.Vertex<EffectVertex>(0).color >> 24) + " ";
    } else if (r.kind == DrawRecord::kFillRect2D) {
      flash = std::to_string(int(r.colors[0].a));
    }
  }
  return "streaks " + streaks + "| particles " + std::to_string(particles) + " | rings " + rings + "| flash " + flash;
}

std::string Describe(const StrikeFrame& f) {
  std::string streaks, rings;
  for (int c : f.streaks) streaks += std::to_string(c) + " ";
  for (int a : f.rings) rings += std::to_string(a) + " ";
  return "streaks " + streaks + "| particles " + std::to_string(f.particles) + " | rings " + rings + "| flash " +
         std::to_string(f.flash);
}

class StrikeEffectsTest : public EffectTraceTest {
 protected:
  void SetUp() override {
    WriteEffectPicture("adv\\effect\\kiri\\shippo.png", 256, 512);
    WriteEffectPicture("adv\\effect\\kiri\\Wa.png", 128, 128);
    WriteEffectPicture("adv\\effect\\kiri\\maru.png", 64, 64);
    ZelSDK::RandomSeed(1);
  }
  void ExpectStrike(int number, std::initializer_list<int> args, const std::vector<StrikeFrame>& frames) {
    EffectTrace trace(rig_, BuildEffect(number, EffectArgs(args)));
    ASSERT_TRUE(trace);
    for (const StrikeFrame& f : frames)
      EXPECT_EQ(Describe(trace.RecordsAt(f.frame)), Describe(f)) << number << " frame " << f.frame;
  }
};

TEST_F(StrikeEffectsTest, Strike001Timeline) {
  // the same timeline on both sides; a side other than 0 and 1 plays side 0
  for (int side : {0, 1, 7, -1}) {
    ExpectStrike(1, {side},
                 {{0, {0}, 0, {0}, 0},
                  {1, {0}, 0, {0}, 0},
                  {12, {5}, 0, {255}, 0},
                  {13, {6}, 100, {255}, 40},
                  {17, {7}, 100, {255}, 56},
                  {18, {8}, 100, {0}, 56},
                  {22, {10}, 100, {0}, 0},
                  {23, {10}, 100, {}, 0},
                  {24, {11}, 100, {}, -1},
                  {27, {12}, 100, {}, -1},
                  {28, {}, 100, {}, -1},
                  {400, {}, 100, {}, -1}});
  }
}

TEST_F(StrikeEffectsTest, Strike001SidesAndParticles) {
  struct Case {
    int side;
    Vector3 from, to;
    float ringX, burstX;
  } cases[] = {{0, {315.1f, 237.7f, -412.45f}, {640, 470, 0}, 40, 0},
               {1, {320.5003f, 237.9f, -412.45f}, {0, 470, 0}, 600, 640},
               {2, {315.1f, 237.7f, -412.45f}, {640, 470, 0}, 40, 0}};
  for (const Case& c : cases) {
    ZelSDK::RandomSeed(5);
    auto effect = BuildEffect(1, EffectArgs({c.side}));
    auto& strike = static_cast<ZelGame::CLayerDrawEffect001&>(*effect);
    const std::vector<ZelGame::CParticleSet::Particle> start = strike.Particles().Particles();
    ASSERT_EQ(start.size(), 100u);
    EXPECT_FLOAT_EQ(start[0].position.x, c.burstX);
    EXPECT_FLOAT_EQ(start[0].position.y, -60.0f);
    EffectTrace trace(rig_, effect);
    // the streak runs from A to B, five pixels wide, under the identity
    for (const DrawRecord& r : trace.RecordsAt(13)) {
      const std::string name = ShortName(r.textureName);
      if (name == "shippo") {
        const Vector3 a = PlanePoint(r, 0), a2 = PlanePoint(r, 1), b = PlanePoint(r, 2);
        EXPECT_FLOAT_EQ(a.x, c.from.x);
        EXPECT_FLOAT_EQ(a.z, c.from.z);
        EXPECT_FLOAT_EQ(a2.x, c.from.x + 5.0f);
        EXPECT_FLOAT_EQ(b.x, c.to.x);
        EXPECT_FLOAT_EQ(b.y, c.to.y);
        EXPECT_FLOAT_EQ(r.Vertex<EffectVertex>(1).u, 1.0f);
      }
      DecodedQuad q;
      if (DecodeQuad(r, q) && ShortName(q.picture) == "wa")
        ExpectCorners(q, ExpectedCorners({c.ringX, -32}, {64, 64}, 128, 128, {9, 9}), "ring");
    }
    // the particles move from frame 7 on: seven steps by frame 13, when they are first drawn
    const auto& now = strike.Particles().Particles();
    for (size_t i = 0; i < now.size(); i += 17) {
      EXPECT_NEAR(now[i].position.x, start[i].position.x + 7.0f * start[i].velocity.x, 1e-2f) << i;
      EXPECT_NEAR(now[i].position.y, start[i].position.y + 7.0f * start[i].velocity.y, 1e-2f) << i;
    }
  }
}

TEST_F(StrikeEffectsTest, Strike002Chain) {
  // stage cells through the map 0, 1, 3, 4, 5, 6, 7, 9, 11, 12; bursts of 15, 15 and 30
  ExpectStrike(2, {},
               {{0, {0}, 0, {}, -1},
                {1, {1}, 0, {}, -1},
                {5, {6, 0}, 0, {255}, 80},
                {7, {9, 3}, 15, {255}, -1},
                {9, {12, 5}, 15, {}, -1},
                {10, {6, 0}, 15, {}, -1},
                {12, {9, 3}, 30, {255}, 80},
                {17, {9}, 60, {}, 80},
                {19, {12}, 60, {255}, 40},
                {20, {}, 60, {255}, 40},
                {22, {}, 60, {255}, -1},
                {23, {}, 60, {}, -1},
                {300, {}, 60, {}, -1}});
}

TEST_F(StrikeEffectsTest, Strike003Modes) {
  struct Case {
    int mode;
    uint32_t startFrame;
    std::vector<StrikeFrame> frames;  // frame = Updates since Init; the counter starts at the start frame
  } cases[] = {
      // all three strikes; flashes at half the table
      {0, 0, {{0, {0}, 0, {}, -1}, {6, {6}, 15, {255}, -1}, {7, {7}, 15, {255}, 76}, {10, {10, 0}, 15, {}, -1},
              {16, {6}, 30, {255}, 76}, {20, {10, 0}, 30, {}, -1}, {26, {6}, 45, {255}, 76}, {28, {8}, 45, {255}, 42},
              {30, {10}, 45, {}, -1}, {34, {}, 45, {}, -1}, {100, {}, 45, {}, -1}}},
      // mode 4: only the second strike, from frame 10, and only frame 16 of its flash pair
      {4, 10, {{0, {0}, 0, {}, -1}, {6, {6}, 15, {255}, 76}, {7, {7}, 15, {255}, -1}, {8, {8}, 15, {255}, -1},
               {9, {9}, 15, {}, -1}, {16, {}, 15, {}, -1}, {17, {}, 15, {}, -1}}},
      // mode 3: only the first strike, no flash after frame 8
      {3, 0, {{7, {7}, 15, {255}, 76}, {8, {8}, 15, {255}, 76}, {16, {}, 15, {}, -1}, {26, {}, 15, {}, -1}}},
      // mode 2: from frame 20, the third strike only
      {2, 20, {{0, {0}, 0, {}, -1}, {6, {6}, 15, {255}, 76}, {8, {8}, 15, {255}, 42}}},
      // a mode outside 0 to 5 plays mode 0
      {9, 0, {{7, {7}, 15, {255}, 76}, {10, {10, 0}, 15, {}, -1}}},
      {-3, 0, {{16, {6}, 30, {255}, 76}}},
  };
  for (const Case& c : cases) {
    auto effect = BuildEffect(3, EffectArgs({c.mode}));
    ASSERT_TRUE(effect);
    EXPECT_EQ(static_cast<ZelGame::CLayerDrawEffect003&>(*effect).StartFrame(), c.startFrame) << c.mode;
    EffectTrace trace(rig_, effect);
    for (const StrikeFrame& f : c.frames)
      EXPECT_EQ(Describe(trace.RecordsAt(f.frame)), Describe(f)) << "mode " << c.mode << " frame " << f.frame;
  }
}

}  // namespace
