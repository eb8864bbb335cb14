// The clipper, the Yugami strip and the Wave surface, without drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "scene/adv/ZelWaveRipple.h"
#include "scene/adv/ZelYugamiMesh.h"

using namespace ZelGame;
using ZelSDK::Vector2;

namespace {

constexpr float kPi = 3.14159265f;
const ClipRect kScreen{0, 0, 640, 480};

TEST(ScreenClipTest, OutCodesAndClippedSegments) {
  const struct {
    Vector2 p;
    int code;
  } codes[] = {{{700, -5}, 5},   {{320, 240}, 0}, {{-1, 240}, 8},  {{320, 481}, 2},
               {{-3, 500}, 10}, {{650, 490}, 6}, {{-1, -1}, 9},   {{640, 480}, 0}};
  for (const auto& c : codes) EXPECT_EQ(OutCode(c.p, kScreen), c.code) << c.p.x << "," << c.p.y;

  const struct {
    Vector2 p, q;
    bool visible;
    Vector2 p2, q2;
  } segments[] = {
      {{-10, 240}, {650, 240}, true, {0, 240}, {640, 240}},      // the example: both ends moved
      {{100, 100}, {200, 200}, true, {100, 100}, {200, 200}},    // inside: unchanged
      {{320, -100}, {320, 600}, true, {320, 0}, {320, 480}},     // top and bottom
      {{-100, -100}, {700, 700}, true, {0, 0}, {480, 480}},      // diagonal through a corner
      {{-10, -10}, {-5, 500}, false, {}, {}},                     // wholly left
      {{700, 10}, {900, 400}, false, {}, {}},                     // wholly right
      {{600, -50}, {700, 50}, false, {}, {}},                     // passes the top-right corner outside
      {{0, 490}, {20, 470}, true, {10, 480}, {20, 470}},          // one end below
  };
  for (const auto& s : segments) {
    Vector2 p = s.p, q = s.q;
    ASSERT_EQ(ClipSegment(p, q, kScreen), s.visible) << s.p.x << "," << s.p.y;
    if (!s.visible) continue;
    EXPECT_NEAR(p.x, s.p2.x, 1e-3);
    EXPECT_NEAR(p.y, s.p2.y, 1e-3);
    EXPECT_NEAR(q.x, s.q2.x, 1e-3);
    EXPECT_NEAR(q.y, s.q2.y, 1e-3);
  }
}

// Whether the point lies in a triangle of the strip (its non-degenerate triangles).
bool Covered(const std::vector<Vector2>& v, float x, float y) {
  for (size_t i = 2; i < v.size(); ++i) {
    const Vector2 &a = v[i - 2], &b = v[i - 1], &c = v[i];
    const float d1 = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
    const float d2 = (c.x - b.x) * (y - b.y) - (c.y - b.y) * (x - b.x);
    const float d3 = (a.x - c.x) * (y - c.y) - (a.y - c.y) * (x - c.x);
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    if (!(neg && pos)) {
      const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
      if (std::fabs(area) > 1e-3f) return true;
    }
  }
  return false;
}

TEST(YugamiMeshTest, EachAngleCaseStartsAndEndsAtItsCornersAndCoversTheScreen) {
  const struct {
    const char* name;
    float angle;
    bool corners;
    Vector2 first, last;
  } cases[] = {
      {"0", 0.0f, false, {0, 0}, {640, 480}},
      {"5 degrees", 5 * kPi / 180, true, {0, 480}, {640, 0}},
      {"30 degrees", 30 * kPi / 180, true, {0, 480}, {640, 0}},
      {"pi/4", kPi / 4, true, {640, 0}, {0, 480}},
      {"60 degrees", 60 * kPi / 180, true, {640, 0}, {0, 480}},
      {"89 degrees", 89 * kPi / 180, true, {640, 0}, {0, 480}},
      {"pi/2 (90 x 0.017453292)", 90 * 0.017453292f, false, {0, 0}, {640, 480}},
      {"100 degrees", 100 * kPi / 180, true, {0, 0}, {640, 480}},
      {"3 pi/4", 3 * kPi / 4, true, {0, 0}, {640, 480}},
      {"170 degrees", 170 * kPi / 180, true, {0, 0}, {640, 480}},
      {"-30 degrees (150)", -30 * kPi / 180, true, {0, 0}, {640, 480}},
      {"400 degrees (40)", 400 * kPi / 180, true, {0, 480}, {640, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Vector2> pts;
    std::vector<int> steps;
    CYugamiMesh::BuildPoints(640, 480, 10, c.angle, pts, steps);
    ASSERT_GE(pts.size(), 4u);
    ASSERT_EQ(steps.size(), pts.size());
    EXPECT_NEAR(pts.front().x, c.first.x, 1e-3);
    EXPECT_NEAR(pts.front().y, c.first.y, 1e-3);
    EXPECT_NEAR(pts.back().x, c.last.x, 1e-3);
    EXPECT_NEAR(pts.back().y, c.last.y, 1e-3);
    for (const Vector2& p : pts) {
      EXPECT_TRUE(p.x >= 0 && p.x <= 640 && p.y >= 0 && p.y <= 480) << p.x << "," << p.y;
    }
    // Phase steps: 0 first, never falling, the last one past the pair before it.
    EXPECT_EQ(steps.front(), 0);
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_LE(steps[i - 1], steps[i]);
    EXPECT_EQ(steps.back(), steps[steps.size() - 2] + 1);
    int holes = 0;
    for (float y = 0.5f; y < 480; y += 3.0f)
      for (float x = 0.5f; x < 640; x += 3.0f)
        if (!Covered(pts, x, y)) ++holes;
    EXPECT_EQ(holes, 0);
  }
}

TEST(YugamiMeshTest, TheStraightCasesPairLinesAsThePartSays) {
  std::vector<Vector2> pts;
  std::vector<int> steps;
  CYugamiMesh::BuildPoints(640, 480, 10, 0.0f, pts, steps);
  ASSERT_EQ(pts.size(), 98u);  // 49 lines, y = 0 to 480
  EXPECT_FLOAT_EQ(pts[1].x, 640);
  EXPECT_FLOAT_EQ(pts[2].y, 10);
  // Vertex 0 alone, then 2k - 1 and 2k together, the last one after the last pair.
  EXPECT_EQ(steps[0], 0);
  EXPECT_EQ(steps[1], 1);
  EXPECT_EQ(steps[2], 1);
  EXPECT_EQ(steps[3], 2);
  EXPECT_EQ(steps[97], 49);
  CYugamiMesh::BuildPoints(640, 480, 10, kPi / 2, pts, steps);
  ASSERT_EQ(pts.size(), 130u);  // 65 vertical lines
  EXPECT_FLOAT_EQ(pts[1].y, 480);
  EXPECT_FLOAT_EQ(pts[2].x, 10);
  // A diagonal case: corner, then each line's two ends with one step.
  CYugamiMesh::BuildPoints(640, 480, 10, 30 * kPi / 180, pts, steps);
  EXPECT_EQ(steps[1], 1);
  EXPECT_EQ(steps[2], 1);
  EXPECT_FLOAT_EQ(pts[1].x, 0);
  EXPECT_FLOAT_EQ(pts[1].y, 470);
  EXPECT_FLOAT_EQ(pts[2].y, 480);
}

TEST(YugamiMeshTest, AnglesAreBroughtIntoZeroToPiWithoutALoop) {
  const struct {
    float in, out;
  } rows[] = {{0, 0},           {1, 1},          {-1, kPi - 1},  {kPi + 0.5f, 0.5f}, {-7 * kPi - 0.25f, kPi - 0.25f},
              {1e30f, std::fmod(1e30f, kPi)}, {INFINITY, 0},   {-INFINITY, 0},   {NAN, 0}, {kPi, 0}};
  for (const auto& r : rows) EXPECT_NEAR(CYugamiMesh::NormaliseAngle(r.in), r.out, 1e-4) << r.in;
  for (const auto& r : rows) {
    const float a = CYugamiMesh::NormaliseAngle(r.in);
    EXPECT_TRUE(a >= 0 && a < kPi);
  }
}

TEST(WaveRippleTest, TheGridItsStripsAndADrop) {
  CWaveRipple wave;
  EXPECT_FALSE(wave.Drop(330, 250, 1));  // not begun: nothing to drop on
  wave.Reset(20, 1024, 512);
  const auto& v = wave.Vertices();
  ASSERT_EQ(v.size(), 825u);
  const struct {
    int row, column;
  } probes[] = {{0, 0}, {0, 32}, {12, 16}, {24, 0}, {24, 32}};
  for (const auto& p : probes) {
    const auto& vx = v[size_t(p.row * 33 + p.column)];
    EXPECT_FLOAT_EQ(vx.x, 20.0f * p.column - 0.5f);
    EXPECT_FLOAT_EQ(vx.y, -(20.0f * p.row - 0.5f));
    EXPECT_FLOAT_EQ(vx.z, 0);
    EXPECT_EQ(vx.colour, 0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(vx.u, 20.0f * p.column / 1024);
    EXPECT_FLOAT_EQ(vx.v, 20.0f * p.row / 512);
  }
  ASSERT_EQ(wave.Strips().size(), 24u);
  for (int k = 0; k < 24; ++k)
    for (int j = 0; j < 33; ++j) {
      EXPECT_EQ(wave.Strips()[size_t(k)][size_t(2 * j)], 33 * k + j);
      EXPECT_EQ(wave.Strips()[size_t(k)][size_t(2 * j + 1)], 33 * (k + 1) + j);
    }

  EXPECT_TRUE(wave.Drop(330, 250, 3.5f));
  EXPECT_FLOAT_EQ(wave.Heights()[12 * 33 + 16], 3.5f);
  // Off the surface or on its border (which never moves): ignored, nothing written anywhere.
  for (const Vector2 p : {Vector2{-20, 250}, Vector2{330, -1}, Vector2{700, 250}, Vector2{330, 9000}, Vector2{10, 250},
                          Vector2{330, 480}, Vector2{645, 100}, Vector2{NAN, 100}})
    EXPECT_FALSE(wave.Drop(p.x, p.y, 1)) << p.x << "," << p.y;
  double sum = 0;
  for (float h : wave.Heights()) sum += h;
  EXPECT_FLOAT_EQ(float(sum), 3.5f);
}

TEST(WaveRippleTest, OneStepFollowsTheFormulaWithTheBorderAtZero) {
  CWaveRipple wave;
  wave.Reset(20, 1024, 512);
  wave.Drop(330, 250, 10);  // row 12, column 16
  wave.Drop(30, 30, 4);     // row 1, column 1: next to the border
  const std::vector<float> h0 = wave.Heights();
  wave.Step(0.1f);
  const float c = 0.1f * 20 * 0.05f, d = c * c, e = 2 - 4 * d;
  const auto& h1 = wave.Heights();
  const auto expect = [&](int k) {
    return (d * (h0[size_t(k - 33)] + h0[size_t(k + 33)] + h0[size_t(k - 1)] + h0[size_t(k + 1)]) + e * h0[size_t(k)]) *
           0.998f;
  };
  for (int k : {12 * 33 + 16, 12 * 33 + 17, 11 * 33 + 16, 13 * 33 + 15, 34, 35, 67, 5 * 33 + 5})
    EXPECT_NEAR(h1[size_t(k)], expect(k), 1e-6) << k;
  EXPECT_NEAR(h1[12 * 33 + 16], 10 * e * 0.998f, 1e-5);
  EXPECT_NEAR(h1[12 * 33 + 17], 10 * d * 0.998f, 1e-6);
  // The old heights are now the previous buffer; the border stays 0 in both.
  EXPECT_FLOAT_EQ(wave.Previous()[12 * 33 + 16], 10);
  for (int i = 0; i < 25; ++i)
    for (int j = 0; j < 33; ++j)
      if (i == 0 || i == 24 || j == 0 || j == 32) {
        EXPECT_EQ(h1[size_t(i * 33 + j)], 0.0f);
        EXPECT_EQ(wave.Previous()[size_t(i * 33 + j)], 0.0f);
      }
}

TEST(WaveRippleTest, ADropSpreadsAsARingAndDiesDown) {
  CWaveRipple wave;
  wave.Reset(100, 1024, 512);  // c = 0.5: a quick wave
  wave.Drop(330, 250, 10);
  const int centre = 12 * 33 + 16;
  for (int i = 0; i < 6; ++i) wave.Step(0.1f);
  // After some steps the ring stands away from the centre: at distance 3 cells in each direction the
  // heights are equal (the ring is round on the grid's axes) and larger than the centre's.
  const auto& h = wave.Heights();
  const float east = h[size_t(centre + 3)], west = h[size_t(centre - 3)], north = h[size_t(centre - 99)],
              south = h[size_t(centre + 99)];
  EXPECT_NEAR(east, west, 1e-5);
  EXPECT_NEAR(east, north, 1e-5);
  EXPECT_NEAR(east, south, 1e-5);
  EXPECT_GT(std::fabs(east), 0.01f);
  // It dies down: after many steps every height is small, and nothing became unbounded.
  for (int i = 0; i < 4000; ++i) wave.Step(0.1f);
  float most = 0;
  for (float v : wave.Heights()) most = std::max(most, std::fabs(v));
  EXPECT_LT(most, 0.05f);

  // A speed far past the stable reach (c^2 > 0.5) stays bounded too.
  wave.Reset(1e6f, 1024, 512);
  wave.Drop(330, 250, 10);
  for (int i = 0; i < 2000; ++i) wave.Step(0.1f);
  for (float v : wave.Heights()) ASSERT_TRUE(std::isfinite(v));
}

}  // namespace
