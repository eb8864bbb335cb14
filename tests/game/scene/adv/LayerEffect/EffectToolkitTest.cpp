// The effects' toolkit on the recording driver: the particle set and the spark emitter with a seeded
// random, the frame meshes, the position row, and the recorder's decoding of the device's 3D calls.
#include <gtest/gtest.h>

#include <cmath>

#include "scene/adv/LayerEffect/ZelEffectFrameMesh.h"
#include "scene/adv/LayerEffect/ZelParticleSet.h"
#include "scene/adv/LayerEffect/ZelPositionRow.h"
#include "scene/adv/LayerEffect/ZelSparkEmitter.h"
#include "tests/game/scene/adv/LayerEffect/EffectTestSupport.h"

namespace {

using namespace zeltest;
using ZelGame::CParticleSet;
using ZelGame::CSparkEmitter;
using ZelGame::EffectVertex;
using ZelGame::SparkParams;

// The speeds are in thousandths, so 2000 to 6000 means 2 to 6 units per frame. Both z direction
// bounds are 0, which keeps all movement in the plane and lets the tests compare x and y alone.
SparkParams Params() {
  SparkParams p;
  p.x = 320.0f, p.y = 240.0f, p.z = 0.0f;
  p.size = 0.5f;
  p.count = 5;
  p.dirXMin = -100, p.dirXMax = 100, p.dirYMin = -50, p.dirYMax = 150, p.dirZMin = 0, p.dirZMax = 0;
  p.speedMin = 2000, p.speedMax = 6000;
  p.lifeMin = 10, p.lifeMax = 30;
  return p;
}

// One particle's random draws in the specified order: speed, direction x, y, z, life.
struct Draws {
  // The direction parts stay as drawn, not normalised; the tests divide by the length themselves.
  float speed, dx, dy, dz;
  int life;
};
// Replays the generator calls that Init makes for one particle. Each call is its own statement
// because the order decides which value lands where. With lifeLast false no life is drawn, and the
// caller must draw it before the next particle or every later value shifts by one.
Draws NextDraws(const SparkParams& p, bool lifeLast) {
  Draws d;
  d.speed = float(ZelSDK::RandomRange(p.speedMin, p.speedMax)) * 0.001f;
  d.dx = float(ZelSDK::RandomRange(p.dirXMin, p.dirXMax));
  d.dy = float(ZelSDK::RandomRange(p.dirYMin, p.dirYMax));
  d.dz = float(ZelSDK::RandomRange(p.dirZMin, p.dirZMax));
  d.life = lifeLast ? ZelSDK::RandomRange(p.lifeMin, p.lifeMax) : 0;
  return d;
}

class EffectToolkitTest : public EffectTraceTest {};

TEST_F(EffectToolkitTest, ParticleSetDrawsOneStreakPerParticleInTheSeededOrder) {
  WriteEffectPicture("adv\\effect\\kiri\\maru.png", 64, 64);
  const SparkParams p = Params();
  ZelSDK::RandomSeed(11);
  std::vector<Draws> expected;
  for (int i = 0; i < p.count; ++i) expected.push_back(NextDraws(p, true));
  // Seeding again rewinds the generator, so Init receives the same values that the expected list
  // was built from.
  ZelSDK::RandomSeed(11);
  CParticleSet set;
  set.Init(p);
  ASSERT_EQ(set.Particles().size(), 5u);
  for (int frame = 0; frame <= 3; ++frame) {
    // Drops whatever was recorded before this frame, so that the count below covers this Draw
    // alone.
    const auto records = rig_.Driver().TakeRecords();
    (void)records;
    set.Draw(rig_.Device());
    const auto draws = rig_.Driver().TakeRecords();
    ASSERT_EQ(draws.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
      const Draws& d = expected[i];
      // Only the direction of the three values matters: dividing by their length leaves the speed
      // as the distance moved per frame.
      const double len = std::sqrt(double(d.dx) * d.dx + double(d.dy) * d.dy + double(d.dz) * d.dz);
      const float vx = float(d.dx / len) * d.speed, vy = float(d.dy / len) * d.speed;
      const DrawRecord& r = draws[i];
      // Type 4 is a triangle strip: 6 triangles need 6 + 2 = 8 vertices, taken as four pairs from
      // the tail (0, 1) to the head (6, 7).
      EXPECT_EQ(r.type, 4);
      EXPECT_EQ(r.count, 6);
      ASSERT_EQ(r.VertexCount(), 8u);
      // head at the start point moved `frame` times; the tail six velocities behind
      const float hx = 320.0f + vx * float(frame), hy = 240.0f + vy * float(frame);
      const Vector3 tail = PlanePoint(r, 0), head = PlanePoint(r, 6), side = PlanePoint(r, 7);
      EXPECT_NEAR(head.x, hx, 1e-3f);
      EXPECT_NEAR(head.y, hy, 1e-3f);
      EXPECT_NEAR(tail.x, hx - 6.0f * vx, 1e-3f);
      EXPECT_NEAR(tail.y, hy - 6.0f * vy, 1e-3f);
      EXPECT_NEAR(side.x - head.x, 0.5f, 1e-4f);  // the width, along x
      // Vertices 2 and 5 belong to the two inner pairs. On the picture 64 pixels high they sit at
      // rows 20 and 44, so 20 rows are left at either end of the streak.
      const auto v1 = r.Vertex<EffectVertex>(2), v2 = r.Vertex<EffectVertex>(5);
      EXPECT_FLOAT_EQ(v1.v, 20.0f / 64.0f);
      EXPECT_FLOAT_EQ(v2.v, 44.0f / 64.0f);
      EXPECT_FLOAT_EQ(r.Vertex<EffectVertex>(7).u, 1.0f);
      // The fade runs from 255 to 0 over the particle's own life. The shortest life is 10, so none
      // has ended by frame 3.
      ZelSDK::CTweenByte alpha;
      alpha.Set(255, 0, d.life);
      alpha.elapsed = frame;
      EXPECT_EQ(r.Vertex<EffectVertex>(0).color >> 24, alpha.GetValue());
    }
    // Updating after the draw makes frame 0 show the untouched start state.
    set.Update();
  }
}

TEST_F(EffectToolkitTest, SparkEmitterStartsThreeFramesOutAndDrawsAllSparksInOneCall) {
  // The cast hands over the literal's UTF-8 bytes as plain chars, also where u8 literals have a
  // character type of their own.
  WriteEffectPicture(reinterpret_cast<const char*>(u8"adv/effect/青火花.png"), 64, 64);
  WriteEffectPicture(reinterpret_cast<const char*>(u8"adv/effect/汎用青Oグラデ.png"), 256, 256);
  SparkParams p = Params();
  p.trailMode = 0;
  p.glow = 1;
  ZelSDK::RandomSeed(5);
  std::vector<Draws> expected;
  for (int i = 0; i < p.count; ++i) {
    Draws d = NextDraws(p, false);
    d.life = ZelSDK::RandomRange(p.lifeMin, p.lifeMax);
    expected.push_back(d);
  }
  ZelSDK::RandomSeed(5);
  CSparkEmitter emitter;
  emitter.Init(p, 0);
  EXPECT_EQ(emitter.Frame(), 3);
  // three frames out: 1 + 0.9 + 0.81 velocities from the start
  for (size_t i = 0; i < 5; ++i) {
    const Draws& d = expected[i];
    // z is left out of the length because Params draws it as 0.
    const double len = std::sqrt(double(d.dx) * d.dx + double(d.dy) * d.dy);
    EXPECT_NEAR(emitter.Sparks()[i].position.x, 320.0f + float(d.dx / len) * d.speed * 2.71f, 1e-3f);
  }
  const auto draws = DrawFrame(emitter);
  // the sparks in one list, then the glow; blend mode additive while drawing, 0 after
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].type, 3);
  // Two triangles per square: 5 sparks give 10 in a single triangle list (type 3).
  EXPECT_EQ(draws[0].count, 5 * 2);
  EXPECT_EQ(draws[0].state.destBlend, ZelSDK::CRenderDevice::kBlendOne);
  EXPECT_EQ(rig_.Device().GetBlendMode(), 0);
  // each square of half-size 128 x 0.5 around its spark, under the translation (-0.5, +0.5)
  const Vector3 corner = PlanePoint(draws[0], 0);
  EXPECT_NEAR(corner.x, emitter.Sparks()[0].position.x - 64.0f - 0.5f, 1e-3f);
  EXPECT_NEAR(corner.y, emitter.Sparks()[0].position.y + 64.0f + 0.5f, 1e-3f);
  DecodedQuad glow;
  ASSERT_TRUE(DecodeQuad(draws[1], glow));
  // The glow fades over 20 frames and 3 have passed, so 17/20 of 255 is left: 4335 / 20 = 216 in
  // whole numbers.
  EXPECT_EQ(glow.alpha, 255 * 17 / 20);
  ExpectCorners(glow, ExpectedCorners({320, 240}, {128, 128}, 256, 256, {3.0f, 3.0f}), "glow");
  // the glow is gone by frame 20; faded sparks draw nothing
  for (int frame = 4; frame <= 40; ++frame) emitter.Update();
  EXPECT_EQ(emitter.GlowAlpha(), 0);
  const auto late = DrawFrame(emitter);
  // The glow is still submitted at alpha 0, whereas the faded sparks leave no draw call at all.
  ASSERT_EQ(late.size(), 1u);  // the glow alone
  DecodedQuad faded;
  ASSERT_TRUE(DecodeQuad(late[0], faded));
  EXPECT_EQ(faded.alpha, 0);
}

TEST_F(EffectToolkitTest, TrailModeDrawsThirteenSquaresPerSpark) {
  SparkParams p = Params();
  p.trailMode = 1;
  p.count = 3;
  CSparkEmitter emitter;
  emitter.Init(p, 1);
  const auto draws = DrawFrame(emitter);
  ASSERT_EQ(draws.size(), 1u);  // no glow flag
  EXPECT_EQ(draws[0].VertexCount(), 3u * 13 * 6);
  EXPECT_EQ(draws[0].count, 3 * 13 * 2);
  // square k is centred at position + (position - trail point) x k / 13
  const CSparkEmitter::Spark& s = emitter.Sparks()[0];
  // Takes the first, a middle and the last square. Vertices 0 and 4 of a square are opposite
  // corners, so their mean is its centre; the 0.5 terms undo the translation the squares are drawn
  // under. Square 0 lies on the spark, square 12 is 12/13 of the trail distance beyond it.
  for (int k : {0, 6, 12}) {
    const Vector3 a = PlanePoint(draws[0], size_t(k) * 6), b = PlanePoint(draws[0], size_t(k) * 6 + 4);
    const float f = float(k) / 13.0f;
    EXPECT_NEAR((a.x + b.x) / 2 + 0.5f, s.position.x + (s.position.x - s.trailPoint.x) * f, 1e-3f);
    EXPECT_NEAR((a.y + b.y) / 2 - 0.5f, s.position.y + (s.position.y - s.trailPoint.y) * f, 1e-3f);
  }
  // a zero direction gives sparks that stay put (no NaN)
  p.dirXMin = p.dirXMax = p.dirYMin = p.dirYMax = 0;
  CSparkEmitter still;
  // The speed is still 2 to 6 here, so only the handling of the zero length keeps the sparks at
  // their start.
  still.Init(p, 0);
  EXPECT_FLOAT_EQ(still.Sparks()[0].position.x, 320.0f);
  CParticleSet set;
  set.Init(p);
  EXPECT_FLOAT_EQ(set.Particles()[0].velocity.x, 0.0f);
}

TEST_F(EffectToolkitTest, CountsBeyondTheLiveLimitAreCutAndLogged) {
  struct Case {
    int32_t count;
    size_t made;
    bool logged;
  } cases[] = {{-5, 0, false}, {0, 0, false}, {20000, 20000, false}, {20001, 20000, true}, {INT32_MAX, 20000, true}};
  for (const Case& c : cases) {
    SparkParams p = Params();
    p.count = c.count;
    // The log lasts for the whole test. Without clearing it, the INT32_MAX case would pass on the
    // line left by 20001.
    log_.lines.clear();
    CParticleSet set;
    set.Init(p);
    EXPECT_EQ(set.Particles().size(), c.made) << c.count;
    // Set and emitter log under different prefixes, so one captured log can serve both checks.
    EXPECT_EQ(log_.HasPrefix("particles "), c.logged) << c.count;
    CSparkEmitter emitter;
    emitter.Init(p, 0);
    EXPECT_EQ(emitter.Sparks().size(), c.made) << c.count;
    EXPECT_EQ(log_.HasPrefix("sparks "), c.logged) << c.count;
  }
}

TEST(EffectMeshTest, FrameMeshesCoverThePlaneWithAWindowInTheMiddle) {
  struct Case {
    int number;
    float windowU0, windowV0, topU1;
  } cases[] = {{27, 2, 401, 64}, {28, 342, 132, 405}};
  for (const Case& c : cases) {
    const auto& mesh = ZelGame::EffectFrameMeshOf(c.number);
    // Five quads of 6 vertices each: the bands of the frame and the window, whose quad starts at
    // vertex 12.
    ASSERT_EQ(mesh.size(), 30u);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const EffectVertex& v : mesh) {
      minX = std::min(minX, v.x), maxX = std::max(maxX, v.x), minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
      EXPECT_EQ(v.color, 0xFFFFFFFFu);
    }
    // The mesh is centred on the origin with y pointing up, so 640 x 480 runs from -320 to 320 and
    // from -240 to 240.
    EXPECT_EQ(minX, -320.0f);
    EXPECT_EQ(maxX, 320.0f);
    EXPECT_EQ(minY, -240.0f);
    EXPECT_EQ(maxY, 240.0f);
    // the window: the third quad, its top-left corner at (-32, 32)
    EXPECT_EQ(mesh[12].x, -32.0f);
    EXPECT_EQ(mesh[12].y, 32.0f);
    // Multiplying by 512 turns the texture coordinates back into texels, the unit of the case
    // table.
    EXPECT_FLOAT_EQ(mesh[12].u * 512, c.windowU0);
    EXPECT_FLOAT_EQ(mesh[12].v * 512, c.windowV0);
    EXPECT_FLOAT_EQ(mesh[1].u * 512, c.topU1);  // the top band's right edge
  }
}

TEST(EffectMeshTest, PositionRow) {
  const auto& row = ZelGame::EffectPositionRow();
  const float expected[5] = {615.42f, 536.31f, 457.41f, 378.76f, 172.25f};
  for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(row[i], expected[i], 0.01f) << i;
}

TEST_F(EffectToolkitTest, DecoderGivesBackRectanglePositionHotSpotAndScale) {
  WriteEffectPicture("pic.png", 100, 60);
  ZelSDK::CTextuerImage image;
  ASSERT_EQ(image.Load("pic.png"), 0);
  auto& device = rig_.Device();
  rig_.Driver().TakeRecords();
  // The rectangle is 40 x 40 and starts away from the picture's corner, and the two scales differ,
  // so swapped axes or a lost offset would show in the corners.
  device.DrawTexture3DScale({100, 200, 0}, image, {10, 20, 50, 60}, {2.0f, 0.5f}, {5, 8, 0}, 77);
  device.DrawTexture3DRotateScale({300, 100, 0}, image, {0, 0, 100, 60}, {1.5f, 1.5f}, 0.5f, {0, 0, 1}, {50, 30, 0},
                                  255);
  device.DrawTexture3D({0, 480, 0}, image, {0, 0, 64, 32}, {0, 0, 0}, 128);
  const auto records = rig_.Driver().TakeRecords();
  ASSERT_EQ(records.size(), 3u);
  DecodedQuad q;
  ASSERT_TRUE(DecodeQuad(records[0], q));
  EXPECT_EQ(q.picture, "pic.png");
  EXPECT_FLOAT_EQ(q.texels.left, 10.0f);
  EXPECT_FLOAT_EQ(q.texels.top, 20.0f);
  EXPECT_FLOAT_EQ(q.texels.right, 50.0f);
  EXPECT_FLOAT_EQ(q.texels.bottom, 60.0f);
  EXPECT_EQ(q.alpha, 77);
  ExpectCorners(q, ExpectedCorners({100, 200}, {5, 8}, 40, 40, {2.0f, 0.5f}), "scale");
  ASSERT_TRUE(DecodeQuad(records[1], q));
  ExpectCorners(q, ExpectedCorners({300, 100}, {50, 30}, 100, 60, {1.5f, 1.5f}, 0.5f), "rotate scale");
  ASSERT_TRUE(DecodeQuad(records[2], q));
  // With no hot spot or scale the half-pixel shift shows by itself: x = 0 - 0.5 and y = 480 + 0.5.
  // The opposite corner is 64 to the right and 32 down, and since y points up that gives 63.5 and
  // 448.5.
  EXPECT_NEAR(q.corners[0].x, -0.5f, 1e-4f);
  EXPECT_NEAR(q.corners[0].y, 480.5f, 1e-4f);
  EXPECT_NEAR(q.corners[3].x, 63.5f, 1e-4f);
  EXPECT_NEAR(q.corners[3].y, 448.5f, 1e-4f);
  EXPECT_TRUE(rig_.StatesAreDefault());
}

}  // namespace
