// The configurable emitters 006, 007, 015, 034, 061, 062 and 071, frame by frame on the recording driver:
// frame n is the draw after the n-th Update (frame 0 the draw before the first).
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "scene/adv/LayerEffect/ZelEffectLimits.h"
#include "scene/adv/LayerEffect/ZelFadingParticleEmitter.h"
#include "scene/adv/LayerEffect/ZelFallingPieces.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect015.h"
#include "scene/adv/LayerEffect/ZelSpeedLineFogEffects.h"
#include "tests/game/scene/adv/LayerEffect/EffectTestSupport.h"

namespace {

using namespace zeltest;
using ZelGame::CFadingParticleEmitter;
using ZelGame::CLayerDrawEffect006;
using ZelGame::CLayerDrawEffect007;
using ZelGame::CLayerDrawEffect015;
using ZelGame::FallingPiecesEmitter;
using ZelSDK::RandomSeed;

class EmitterEffectsTest : public EffectTraceTest {
 protected:
  template <class Effect>
  std::shared_ptr<Effect> Make(int number, const std::vector<int>& args) {
    auto effect = std::dynamic_pointer_cast<Effect>(BuildEffect(number, EffectArgs(args)));
    EXPECT_TRUE(effect) << number;
    return effect;
  }
  // Runs the effect on to the frame.
  template <class Effect>
  void RunTo(Effect& effect, int& frame, int to) {
    for (; frame < to; ++frame) effect.Update();
  }
};

struct LineVertex {
  float x, y, z;
  uint32_t color;
};

// --- 006

TEST_F(EmitterEffectsTest, SpeedLines006) {
  // box, direction, speed, length min and max, rate, spread
  auto args = [](int rate, int spread, int dy = -1) {
    return std::vector<int>{0, 480, 640, 480, 0, 0, 0, dy, 0, 8, 40, 40, rate, spread};
  };
  struct Case {
    int rate;
    std::vector<std::pair<int, size_t>> lines;  // (frame, live lines)
  } cases[] = {
      // rate -3: spawns on counters 0, 3, 6, 9 of the pre-roll, then 12, ...; a line lives 62 updates
      {-3, {{0, 4}, {1, 4}, {2, 4}, {3, 5}, {52, 21}, {53, 20}, {55, 21}, {200, 20}, {201, 21}}},
      // one line, spawned at counter 0: drawn up to age 61, gone in the 62nd update after its birth
      {-1000, {{0, 1}, {52, 1}, {53, 0}, {990, 0}, {991, 1}}},
      {2, {{0, 20}, {1, 22}, {52, 124}, {53, 124}, {100, 124}}},
      {0, {{0, 0}, {1, 0}, {100, 0}}},
  };
  for (const Case& c : cases) {
    auto lines = Make<CLayerDrawEffect006>(6, args(c.rate, 0));
    ASSERT_TRUE(lines);
    int frame = 0;
    for (const auto& [at, live] : c.lines) {
      RunTo(*lines, frame, at);
      const std::string what = "rate " + std::to_string(c.rate) + " frame " + std::to_string(at);
      EXPECT_EQ(lines->Counter(), 10 + at) << what;
      ASSERT_EQ(lines->Lines().size(), live) << what;
      const auto records = DrawFrame(*lines);
      if (live == 0) {
        EXPECT_TRUE(records.empty()) << what;
        continue;
      }
      ASSERT_EQ(records.size(), 1u) << what;
      const DrawRecord& r = records[0];
      EXPECT_EQ(r.type, 1) << what;  // a line list, one line per line
      EXPECT_EQ(r.count, int(live));
      EXPECT_EQ(r.vertexSize, 16);
      EXPECT_EQ(r.state.vertexFormat, 3);
      EXPECT_EQ(r.state.texture[0], nullptr);
      for (size_t i = 0; i < live; ++i) {
        const auto& line = lines->Lines()[i];
        const LineVertex tail = r.Vertex<LineVertex>(2 * i), head = r.Vertex<LineVertex>(2 * i + 1);
        EXPECT_EQ(tail.color, 0x33FFFFFFu);
        EXPECT_EQ(head.color, 0x66FFFFFFu);
        EXPECT_FLOAT_EQ(tail.y, line.position.y);
        // straight down, 40 pixels long, inside the box's x range
        EXPECT_NEAR(head.y - tail.y, -40.0f, 0.01f) << what;
        EXPECT_EQ(head.x, tail.x);
        EXPECT_GE(tail.x, 0.0f);
        EXPECT_LT(tail.x, 640.0f);
        EXPECT_LE(line.age, CLayerDrawEffect006::kLastAge);
      }
    }
  }
  // the lines speed up by 10 % an update: a line's step grows 1.1 times from one frame to the next
  auto one = Make<CLayerDrawEffect006>(6, args(-1000, 0));
  float y[3];
  for (float& v : y) {
    v = one->Lines().at(0).position.y;
    one->Update();
  }
  EXPECT_NEAR((y[2] - y[1]) / (y[1] - y[0]), 1.1f, 1e-4f);
  // a direction of length 0 with spread 0: no motion and no NaN
  auto still = Make<CLayerDrawEffect006>(6, args(1, 0, 0));
  for (int i = 0; i < 5; ++i) still->Update();
  for (const auto& line : still->Lines()) {
    EXPECT_FLOAT_EQ(line.position.y, 480.0f);
    EXPECT_FLOAT_EQ(line.head.y, 480.0f);
    EXPECT_EQ(line.velocity.x, 0.0f);
  }
}

// --- 007

// A point of the band's model turned about x, then y, then z, scaled and moved.
ZelSDK::Vector3 Placed(ZelSDK::Vector3 p, float ax, float ay, float az, float scale, ZelSDK::Vector3 at) {
  auto turn = [](float& a, float& b, float angle) {
    const float c = std::cos(angle), s = std::sin(angle), a0 = a;
    a = a0 * c - b * s;
    b = a0 * s + b * c;
  };
  turn(p.y, p.z, ax);
  turn(p.z, p.x, ay);
  turn(p.x, p.y, az);
  return {p.x * scale + at.x, p.y * scale + at.y, p.z * scale + at.z};
}

TEST_F(EmitterEffectsTest, FogRibbon007) {
  WriteEffectPicture("adv\\effect\\kiri\\shippo.png", 256, 512);
  struct Case {
    std::vector<int> args;
    size_t vertices;
    int lastDrawnFrame;  // -1: never drawn
    int frames;          // the cells' duration
  } cases[] = {
      {{0}, 122, 19, 20},  {{1, 40}, 122, 39, 40}, {{2, 20}, 122, 19, 20}, {{3, 20}, 200, 19, 20},
      {{4, 5}, 200, 4, 5}, {{0, 0}, 122, -1, 0},   {{9, 20}, 0, -1, 20},   {{2, -5}, 122, -1, -5},
  };
  for (const Case& c : cases) {
    auto fog = Make<CLayerDrawEffect007>(7, c.args);
    ASSERT_TRUE(fog);
    EXPECT_EQ(fog->Band().size(), c.vertices);
    for (int frame = 0; frame <= c.lastDrawnFrame + 3; ++frame) {
      const std::string what = "type " + std::to_string(c.args[0]) + " frame " + std::to_string(frame);
      const auto records = DrawFrame(*fog);
      if (frame > c.lastDrawnFrame) {
        EXPECT_TRUE(records.empty()) << what;
      } else {
        ASSERT_EQ(records.size(), 1u) << what;
        const DrawRecord& r = records[0];
        EXPECT_EQ(r.type, 4);
        EXPECT_EQ(r.count, int(c.vertices) - 2);
        EXPECT_EQ(r.textureName, "adv\\effect\\kiri\\shippo.png");
        // the cell runs 0 to 13 over the duration: rows 25c + 4 and 25c + 21 of the 512
        const int cell = 13 * frame / c.frames;
        EXPECT_EQ(fog->Cell().GetValue(), uint32_t(cell)) << what;
        struct V {
          float x, y, z;
          uint32_t color;
          float u, v;
        };
        EXPECT_FLOAT_EQ(r.Vertex<V>(0).v * 512.0f, 25.0f * float(cell) + 4.0f) << what;
        EXPECT_FLOAT_EQ(r.Vertex<V>(1).v * 512.0f, 25.0f * float(cell) + 21.0f) << what;
        EXPECT_EQ(r.Vertex<V>(0).color, 0xFFFFFFFFu);
      }
      fog->Update();
    }
  }
  // where the bands lie: type 0's first sample at 110 degrees, type 3's first key and its offset copy
  auto type0 = Make<CLayerDrawEffect007>(7, {0});
  const auto r0 = DrawFrame(*type0);
  ASSERT_EQ(r0.size(), 1u);
  const float a = 110.0f * 3.14159265f / 180.0f;
  const ZelSDK::Vector3 expected = Placed({1.5f * std::cos(a) - 0.3f, std::sin(a), std::sin(a)}, 0.4537859857f, 0.0f,
                                          0.2268929929f, 369.1f, {802.5f, 379.0f, 0.0f});
  const ZelSDK::Vector3 got = PlanePoint(r0[0], 0);
  EXPECT_NEAR(got.x, expected.x, 0.05f);
  EXPECT_NEAR(got.y, expected.y, 0.05f);
  EXPECT_NEAR(got.z, expected.z, 0.05f);
  auto type3 = Make<CLayerDrawEffect007>(7, {3});
  const auto r3 = DrawFrame(*type3);
  ASSERT_EQ(r3.size(), 1u);
  EXPECT_NEAR(PlanePoint(r3[0], 0).x, 576.0f, 0.01f);
  EXPECT_NEAR(PlanePoint(r3[0], 0).y, 470.0f, 0.01f);
  EXPECT_NEAR(PlanePoint(r3[0], 0).z, 229.0f, 0.01f);
  EXPECT_NEAR(PlanePoint(r3[0], 1).x, 586.0f, 0.01f);
  // the first edition takes the type alone: its cells always play over 20 frames
  ZelSDK::ScopedEdition first(ZelSDK::EditionId::First);
  auto old = Make<CLayerDrawEffect007>(7, {1, 0});
  EXPECT_EQ(old->Cell().duration, 20);
  for (int i = 0; i < 19; ++i) old->Update();
  EXPECT_EQ(DrawFrame(*old).size(), 1u);
  old->Update();
  EXPECT_TRUE(DrawFrame(*old).empty());
}

// --- 015

std::vector<int> LeafArgs(int headingMin, int headingMax, int rate, int cells, int cycle, int speed = 3000,
                          int sway = 100, int y = 0) {
  // picture, box x0, y0, x1, y1, z0, z1, heading, sway, speed, rate, size, cell count, cycle length
  return {0, 0, y, 640, y, 0, 0, headingMin, headingMax, sway, sway, speed, speed, rate, 1000, cells, cycle};
}

TEST_F(EmitterEffectsTest, Leaves015) {
  WriteEffectPicture("adv\\effect\\015\\Parts00.png", 256, 256);
  // rate 0: the 30 leaves fall 3 pixels a frame from y 0 and are removed in the update that takes them
  // below y -100 (the 34th); nothing is drawn after that
  auto falling = Make<CLayerDrawEffect015>(15, LeafArgs(-90, -90, 0, 1, 1, 3000, 0));
  ASSERT_TRUE(falling);
  int frame = 0;
  for (const auto& [at, live] : std::vector<std::pair<int, size_t>>{{0, 30}, {1, 30}, {33, 30}, {34, 0}, {300, 0}}) {
    RunTo(*falling, frame, at);
    ASSERT_EQ(falling->Leaves().size(), live) << "frame " << at;
    const auto quads = Quads(*falling);
    ASSERT_EQ(quads.size(), live) << "frame " << at;
    for (size_t i = 0; i < live; ++i) {
      const auto& leaf = falling->Leaves()[i];
      EXPECT_NEAR(leaf.position.y, -3.0f * float(at), 0.01f);
      EXPECT_EQ(quads[i].picture, "adv\\effect\\015\\parts00.png");
      EXPECT_EQ(quads[i].alpha, 255);
      ExpectCorners(quads[i],
                    ExpectedCorners({leaf.position.x, leaf.position.y}, {32, 32}, 64, 64, {1, 1}, leaf.rotation),
                    "frame " + std::to_string(at));
    }
  }
  // the cells: 8 cells over a cycle of 40 frames, five frames each; a cycle of 0 or below shows cell 0
  struct CellCase {
    int cells, cycle;
    std::set<std::pair<float, float>> shown;  // (left, top) of the cells a leaf shows over 40 frames
  } cellCases[] = {
      {8, 40, {{0, 0}, {64, 0}, {128, 0}, {192, 0}, {0, 64}, {64, 64}, {128, 64}, {192, 64}}},
      {8, 0, {{0, 0}}},
      {8, -5, {{0, 0}}},
      {INT_MAX, INT_MIN, {{0, 0}}},
  };
  for (const CellCase& c : cellCases) {
    auto leaves = Make<CLayerDrawEffect015>(15, LeafArgs(-90, -90, 0, c.cells, c.cycle, 0, 0, 200));
    std::set<std::pair<float, float>> shown;
    std::map<std::pair<float, float>, int> frames;
    for (int i = 0; i < 40; ++i) {
      const auto quads = Quads(*leaves);
      ASSERT_EQ(quads.size(), 30u);
      shown.insert({quads[0].texels.left, quads[0].texels.top});
      ++frames[{quads[0].texels.left, quads[0].texels.top}];
      EXPECT_FLOAT_EQ(quads[0].texels.right - quads[0].texels.left, 64.0f);
      leaves->Update();
    }
    EXPECT_EQ(shown, c.shown) << c.cells << " cells over " << c.cycle;
    if (c.cycle == 40) {
      for (const auto& [cell, n] : frames) EXPECT_EQ(n, 5);
    }
  }
  // equal heading limits: the heading swings back as soon as it passes the limit, never more than one
  // sway step away from it
  auto swaying = Make<CLayerDrawEffect015>(15, LeafArgs(-90, -90, 0, 1, 1, 0, 1000, 200));
  const float limit = -90.0f * 0.017453292f, step = 1000 * 0.001f * 0.017453292f;
  int reversals = 0;
  float sway = swaying->Leaves()[0].sway;
  for (int i = 0; i < 20; ++i) {
    swaying->Update();
    const auto& leaf = swaying->Leaves()[0];
    EXPECT_LE(std::fabs(leaf.heading - limit), step * 1.01f);
    reversals += (leaf.sway > 0) != (sway > 0);
    sway = leaf.sway;
  }
  EXPECT_GE(reversals, 9);
  // rate -5 spawns one leaf every 5 frames, rate 2 two a frame
  for (const auto& [rate, after10] : std::vector<std::pair<int, size_t>>{{-5, 32}, {2, 50}, {0, 30}}) {
    auto leaves = Make<CLayerDrawEffect015>(15, LeafArgs(-90, -90, rate, 1, 1, 0, 0, 200));
    for (int i = 0; i < 10; ++i) leaves->Update();
    EXPECT_EQ(leaves->Leaves().size(), after10) << rate;
  }
}

// --- 034 and 062

std::vector<int> PiecesArgs(int x0, int x1, int y, int speed, int axisZ, int angle, int motion, int rate) {
  return {x0, y, x1, y, 0, 0, speed, speed + 2000, 0, 0, axisZ, angle, motion, motion, rate};
}

TEST_F(EmitterEffectsTest, FallingPieces034) {
  WriteEffectPicture("adv\\effect\\034\\Parts01.png", 128, 32);
  struct Case {
    std::vector<int> args;
    std::vector<std::pair<int, size_t>> pieces;  // (frame, live pieces)
  } cases[] = {
      // presets: 20 or 60 pieces a frame, each removed in the 51st update after its birth
      {{0}, {{0, 400}, {1, 420}, {31, 1020}, {32, 1020}, {100, 1020}}},
      {{1}, {{0, 1200}, {31, 3060}, {60, 3060}}},
      {{2}, {{0, 0}, {50, 0}}},
      // rate -3 spawns on counters 0, 3, 6, ...: seven in the pre-run, the eighth in the layer's second update
      {PiecesArgs(100, 100, 500, 10000, 1, 0, -90, -3), {{0, 7}, {1, 7}, {2, 8}, {5, 9}}},
      {PiecesArgs(100, 100, 500, 10000, 1, 0, -90, 0), {{0, 0}, {30, 0}}},
  };
  for (const Case& c : cases) {
    auto pieces = Make<FallingPiecesEmitter>(34, c.args);
    ASSERT_TRUE(pieces);
    int frame = 0;
    for (const auto& [at, live] : c.pieces) {
      RunTo(*pieces, frame, at);
      const std::string what = "preset/rate " + std::to_string(c.args.back()) + " frame " + std::to_string(at);
      ASSERT_EQ(pieces->Pieces().size(), live) << what;
      const auto records = DrawFrame(*pieces);
      if (live == 0) {
        EXPECT_TRUE(records.empty());
        continue;
      }
      // the first Update of the layer is the 21st
      if (c.args.size() == 1) {
        EXPECT_EQ(pieces->Counter(), uint32_t(20 + at));
      }
      ASSERT_EQ(records.size(), 1u);
      const DrawRecord& r = records[0];
      EXPECT_EQ(r.type, 3);
      EXPECT_EQ(r.count, int(2 * live));
      EXPECT_EQ(r.textureName, "adv\\effect\\034\\parts01.png");
      if (c.args.size() > 1) {
        for (const auto& piece : pieces->Pieces()) EXPECT_NEAR(piece.corners[2].x, 100.0f, 0.1f);  // x0 = x1, falling almost straight
        continue;
      }
      // the youngest piece: born this frame 500 above the centre, falling straight down at 10 to 20
      // pixels a frame; the width across it is 32 x 100 / 128 x 0.3125
      const auto& young = pieces->Pieces().back();
      EXPECT_FLOAT_EQ(young.corners[2].y, 500.0f) << what;
      EXPECT_NEAR(young.velocity.x, 0.0f, 1e-3f);
      EXPECT_LE(young.velocity.y, -10.0f);
      EXPECT_GT(young.velocity.y, -20.01f);
      EXPECT_NEAR(young.corners[0].x - young.corners[2].x, 7.8125f, 1e-3f);
      EXPECT_NEAR(young.corners[3].y - young.corners[2].y, -100.0f, 1e-3f);
      // drawn about the screen centre: corner 2 of the last piece is its fifth vertex from the end
      const ZelSDK::Vector3 p = PlanePoint(r, r.VertexCount() - 2);
      EXPECT_NEAR(p.x, young.corners[2].x + 320.0f, 1e-3f);
      EXPECT_NEAR(p.y, 740.0f, 1e-3f);
    }
  }
  // a piece speeds up by 10 % a frame
  auto preset = Make<FallingPiecesEmitter>(34, {0});
  const float v0 = preset->Pieces().back().velocity.y;
  preset->Update();
  EXPECT_FLOAT_EQ(preset->Pieces()[preset->Pieces().size() - 21].velocity.y, v0 * 1.1f);
  // an axis of length 0 turns nothing
  auto flat = Make<FallingPiecesEmitter>(34, PiecesArgs(0, 0, 500, 10000, 0, 45, -90, 1));
  const auto records = DrawFrame(*flat);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_NEAR(PlanePoint(records[0], 2).x, flat->Pieces()[0].corners[2].x + 320.0f, 1e-3f);
  EXPECT_NEAR(PlanePoint(records[0], 2).y, flat->Pieces()[0].corners[2].y + 240.0f, 1e-3f);
}

TEST_F(EmitterEffectsTest, FallingPieces062) {
  EXPECT_FALSE(BuildEffect(62, EffectArgs({0})));
  EXPECT_FALSE(BuildEffect(62, EffectArgs(std::vector<int>(14, 1))));
  // no picture: no piece is ever spawned and nothing drawn
  {
    auto none = Make<FallingPiecesEmitter>(62, PiecesArgs(0, 640, 480, 1000, 1, 0, -90, 5));
    for (int i = 0; i < 30; ++i) none->Update();
    EXPECT_TRUE(none->Pieces().empty());
    EXPECT_TRUE(DrawFrame(*none).empty());
  }
  WriteEffectPicture("adv\\effect\\034\\Parts01.png", 128, 32);
  // falling from y 480 at 1 to 3 pixels a frame at its spawn velocity, removed below y 0
  RandomSeed(62);
  auto falling = Make<FallingPiecesEmitter>(62, PiecesArgs(0, 640, 480, 1000, 1, 0, -90, 2));
  std::vector<float> speeds;
  for (const auto& piece : falling->Pieces()) speeds.push_back(piece.velocity.y);
  for (int frame = 1; frame <= 600; ++frame) {
    falling->Update();
    for (const auto& piece : falling->Pieces()) ASSERT_GE(piece.corners[2].y, 0.0f) << "frame " << frame;
  }
  EXPECT_LE(falling->Pieces().size(), 2u * 481u);
  EXPECT_GT(falling->Pieces().size(), 2u * 150u);
  // the first pieces (all still alive after the pre-run) kept their velocity
  RandomSeed(62);
  auto fresh = Make<FallingPiecesEmitter>(62, PiecesArgs(0, 640, 480, 1000, 1, 0, -90, 2));
  for (int i = 0; i < 10; ++i) fresh->Update();
  for (size_t i = 0; i < speeds.size(); ++i) EXPECT_FLOAT_EQ(fresh->Pieces()[i].velocity.y, speeds[i]);
  // turned about the axis without the move to the centre: z by 90 degrees takes (x, y) to (-y, x)
  auto turned = Make<FallingPiecesEmitter>(62, PiecesArgs(100, 100, 300, 1000, 1, 90, -90, -1000));
  const auto records = DrawFrame(*turned);
  ASSERT_EQ(records.size(), 1u);
  const auto& corner = turned->Pieces()[0].corners[2];
  EXPECT_NEAR(PlanePoint(records[0], 2).x, -corner.y, 1e-3f);
  EXPECT_NEAR(PlanePoint(records[0], 2).y, corner.x, 1e-3f);
  // moving up, pieces go once they are more than 1,000 pixels above the screen
  auto rising = Make<FallingPiecesEmitter>(62, PiecesArgs(0, 640, 0, 5000, 1, 0, 90, -1000));
  ASSERT_FALSE(rising->Pieces().empty());
  for (int i = 0; i < 300; ++i) rising->Update();
  EXPECT_TRUE(rising->Pieces().empty());
}

// --- 061 and 071

std::vector<int> ParticleArgs(int yTop, int yBottom, int speed, int angle, int interval, int mode, int preRun) {
  return {0, yTop, 640, yBottom, 0, 100, speed, angle, 250, interval, mode, preRun};
}

TEST_F(EmitterEffectsTest, FadingParticles061And071) {
  WriteEffectPicture("adv\\effect\\061\\parts01.png", 64, 64);
  WriteEffectPicture("adv\\effect\\071\\parts01.png", 64, 64);
  EXPECT_FALSE(BuildEffect(61, EffectArgs({1, 2, 3, 4, 5})));
  // an unknown preset loads and emits nothing
  auto unknown = Make<CFadingParticleEmitter>(61, {3});
  for (int i = 0; i < 100; ++i) {
    EXPECT_TRUE(DrawFrame(*unknown).empty());
    unknown->Update();
  }
  EXPECT_TRUE(unknown->Particles().empty());
  // preset 0: 1000 frames of pre-run at one particle every 10 frames: those still above y 0 (ages up to
  // about 800) are spread from the top of the box down to the bottom of the screen; the five younger than
  // 60 frames fade in from the alpha of their age, the older ones are opaque
  auto preset = Make<CFadingParticleEmitter>(61, {0});
  const auto& particles = preset->Particles();
  EXPECT_GE(particles.size(), 78u);
  EXPECT_LE(particles.size(), 82u);
  float low = 1e9f, high = -1e9f;
  int fadingIn = 0;
  for (const auto& p : particles) {
    low = std::min(low, p.position.y);
    high = std::max(high, p.position.y);
    if (p.state == CFadingParticleEmitter::kFadingIn) {
      ++fadingIn;
      EXPECT_EQ(p.alpha.GetValue(), uint8_t(255 * p.alpha.elapsed / 60));
    } else {
      EXPECT_EQ(p.alpha.GetValue(), 255);
    }
  }
  EXPECT_EQ(fadingIn, 5);
  EXPECT_LT(low, 40.0f);
  EXPECT_GT(high, 740.0f);
  // the draw: one triangle list of the particles, quads of 64 x 0.25 centred on them, in the layer's blend
  rig_.Device().SetBlendMode(0);
  const auto records = DrawFrame(*preset);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].type, 3);
  EXPECT_EQ(records[0].count, int(2 * particles.size()));
  EXPECT_EQ(rig_.Device().GetBlendMode(), 0);
  const ZelSDK::Vector3 topLeft = PlanePoint(records[0], 0), bottomRight = PlanePoint(records[0], 5);
  EXPECT_NEAR(topLeft.x, particles[0].position.x - 8.0f, 1e-3f);
  EXPECT_NEAR(topLeft.y, particles[0].position.y + 8.0f, 1e-3f);
  EXPECT_NEAR(bottomRight.x, particles[0].position.x + 8.0f, 1e-3f);
  EXPECT_NEAR(bottomRight.y, particles[0].position.y - 8.0f, 1e-3f);

  // where a particle ends: falling at -90 degrees below y bottom, rising at a positive angle only above
  // y 1000; a particle fades out (state 2) exactly when it is past its end
  struct EndCase {
    std::vector<int> args;
    std::function<bool(float y)> pastEnd;
  } ends[] = {
      {ParticleArgs(480, 100, 4000, -90, -7, 0, 0), [](float y) { return y < 100.0f; }},
      {ParticleArgs(200, 100, 10000, 90, -7, 0, 0), [](float y) { return y > 1000.0f; }},
  };
  for (const EndCase& e : ends) {
    auto emitter = Make<CFadingParticleEmitter>(61, e.args);
    int fadingOut = 0;
    for (int frame = 1; frame <= 200; ++frame) {
      emitter->Update();
      for (const auto& p : emitter->Particles()) {
        ASSERT_EQ(p.state == CFadingParticleEmitter::kFadingOut, e.pastEnd(p.position.y))
            << "frame " << frame << " y " << p.position.y;
        fadingOut += p.state == CFadingParticleEmitter::kFadingOut;
      }
    }
    EXPECT_GT(fadingOut, 0);
  }
  // rising at angle 0 a particle never meets its end; it goes once it is 1,000 pixels off screen
  auto sideways = Make<CFadingParticleEmitter>(61, {0, 240, 640, -100000, 0, 0, 10000, 0, 250, -100000, 0, 0});
  sideways->Update();
  ASSERT_EQ(sideways->Particles().size(), 1u);
  for (int i = 0; i < 170; ++i) sideways->Update();
  EXPECT_TRUE(sideways->Particles().empty());

  // 13 values, the last 50 percent: an emitter alpha of 127 on the opaque particles
  auto half = Make<CFadingParticleEmitter>(61, {-200, 800, 840, 0, 0, 200, 1000, -90, 250, -10, 0, 1000, 50});
  EXPECT_EQ(half->Configuration().alpha, 127);
  const auto halfRecords = DrawFrame(*half);
  ASSERT_EQ(halfRecords.size(), 1u);
  std::set<uint32_t> alphas;
  for (size_t i = 0; i < halfRecords[0].VertexCount(); ++i)
    alphas.insert(halfRecords[0].Vertex<ZelGame::EffectVertex>(i).color >> 24);
  EXPECT_EQ(*alphas.rbegin(), 127u);

  // 071: the same emitter with its own picture, drawn additively; the blend mode stays set
  auto additive = Make<CFadingParticleEmitter>(71, {0});
  const auto added = DrawFrame(*additive);
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(added[0].textureName, "adv\\effect\\071\\parts01.png");
  EXPECT_EQ(rig_.Device().GetBlendMode(), 1);
  // 064 to 067 and 071 are not in the first edition
  ZelSDK::ScopedEdition first(ZelSDK::EditionId::First);
  EXPECT_FALSE(BuildEffect(71, EffectArgs({0})));
}

TEST_F(EmitterEffectsTest, PreRunSpawns) {
  struct Case {
    int preRun, interval;
    int64_t spawns;
  } cases[] = {{1000, -10, 100}, {300, -60, 5}, {-5, -10, 60}, {0, -10, 0},
               {1000, 5, 0},     {1000, 0, 0},  {999, -10, 100}, {INT_MAX, -1, INT_MAX}};
  for (const Case& c : cases)
    EXPECT_EQ(CFadingParticleEmitter::PreRunSpawns(c.preRun, c.interval), c.spawns) << c.preRun << " " << c.interval;
}

// --- the limits

TEST_F(EmitterEffectsTest, EveryEmitterStaysWithinTheLimits) {
  WriteEffectPicture("adv\\effect\\015\\Parts00.png", 256, 256);
  WriteEffectPicture("adv\\effect\\034\\Parts01.png", 128, 32);
  WriteEffectPicture("adv\\effect\\061\\parts01.png", 64, 64);
  using Live = std::function<size_t(ZelGame::ILayerDrawEffect&)>;
  const Live lines = [](auto& e) { return dynamic_cast<CLayerDrawEffect006&>(e).Lines().size(); };
  const Live leaves = [](auto& e) { return dynamic_cast<CLayerDrawEffect015&>(e).Leaves().size(); };
  const Live pieces = [](auto& e) { return dynamic_cast<FallingPiecesEmitter&>(e).Pieces().size(); };
  const Live particles = [](auto& e) { return dynamic_cast<CFadingParticleEmitter&>(e).Particles().size(); };
  struct Case {
    int number;
    std::vector<int> args;
    Live live;
    int frames;
  } cases[] = {
      {6, {0, 0, 640, 480, 0, 0, 1, 0, 0, 30, 10, 100, INT_MAX, 3}, lines, 40},
      {15, LeafArgs(-90, -90, INT_MAX, 1, 1, 100, 0, 400), leaves, 40},
      {15, LeafArgs(80, 100, INT_MAX, 1, 1, 100, 0, 400), leaves, 25},
      {34, PiecesArgs(-400, 400, 500, 10000, 1, 0, -90, INT_MAX), pieces, 30},
      {62, PiecesArgs(0, 640, 480, 1000, 1, 0, -90, INT_MAX), pieces, 30},
      {61, ParticleArgs(480, 0, 1000, -90, INT_MAX, 0, 0), particles, 30},
      // interval -1 with the longest pre-run: Init makes at most 20,000 spawns
      {61, ParticleArgs(480, INT_MIN, 1, 0, -1, 0, INT_MAX), particles, 5},
      // modes other than 0 and 1 keep their particles at the origin for ever; mode 1 at speed 0
      {61, ParticleArgs(480, 0, 1000, 0, 700, 7, 0), particles, 40},
      {61, ParticleArgs(480, 0, 0, 0, 700, 1, 0), particles, 40},
  };
  for (const Case& c : cases) {
    log_.lines.clear();
    auto effect = BuildEffect(c.number, EffectArgs(c.args));
    ASSERT_TRUE(effect) << c.number;
    size_t before = c.live(*effect);
    EXPECT_LE(before, ZelGame::kEffectMaxLiveObjects) << c.number;
    size_t most = before;
    for (int frame = 1; frame <= c.frames; ++frame) {
      effect->Update();
      const size_t now = c.live(*effect);
      ASSERT_LE(now, ZelGame::kEffectMaxLiveObjects) << c.number << " frame " << frame;
      ASSERT_LE(now, before + ZelGame::kEffectMaxNewPerFrame) << c.number << " frame " << frame;
      most = std::max(most, now);
      before = now;
    }
    EXPECT_EQ(most, ZelGame::kEffectMaxLiveObjects) << c.number << ": the limit bites";
    int logged = 0;
    for (const LogLine& l : log_.lines) logged += l.message.rfind("effect ", 0) == 0;
    EXPECT_EQ(logged, 1) << c.number;
  }
}

}  // namespace
