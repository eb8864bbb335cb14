// Effects 022, 029 and 032 frame by frame on the recording driver: the strokes' sweeps and flash copies
// by variant, the streaks' 17-frame cycle, and the slide-in that holds after 9 frames.
#include <gtest/gtest.h>

#include <cmath>

#include "scene/adv/LayerEffect/ZelEffectSwordStrokes.h"
#include "scene/adv/LayerEffect/ZelPositionRow.h"
#include "tests/game/scene/adv/LayerEffect/TimelineTestSupport.h"

namespace {

using namespace zeltest;
using ZelGame::CLayerDrawEffect022;
using ZelGame::CLayerDrawEffect029;
using ZelGame::CLayerDrawEffect032;

constexpr const char* kBlade = "adv\\effect\\022\\剣先.png";

class SwordStrokesTest : public EffectTraceTest {};

// Where stroke s (0 to 2) stands after `steps` of its own frames, worked out from its tweens and size keys.
Cut StrokeAt(int s, int steps, bool flash, int alpha) {
  const double t40 = std::tan(0.6981317202250164), t74 = std::tan(1.2915436824162803);
  const auto lerp = [](double a, double b, int n, int frames) { return n >= frames ? b : a + (b - a) * n / frames; };
  double x = 0, y = 0, size = 0, angle = 0;
  if (s == 0) {
    x = lerp(2977, -2884, steps, 29) - 0;
    y = lerp(1451, -454, steps, 29) - lerp(340, 260, steps, 28);
    size = steps <= 10 ? 3.784 : lerp(3.784, 1.0, steps - 10, 18);
    angle = 0.31415927;
  } else if (s == 1) {
    x = lerp(8350, -2650, steps, 29) - lerp(0, -120, steps, 28);
    y = lerp(250 - 8000 / t40, 250 + 3000 / t40, steps, 29);
    size = steps <= 10 ? 3.784 : lerp(3.784, 1.0, steps - 10, 18);
    angle = -0.87266463;
  } else {
    x = lerp(152, 444, steps, 58);
    y = lerp(228 - 792 * t74, 228 + 500 * t74, steps, 58);
    size = steps <= 2 ? 2.784 : steps <= 56 ? lerp(2.784, 1.0, steps - 2, 54) : lerp(1.0, 0.0, steps - 56, 20);
    angle = 1.5009832;
  }
  const float sx = flash ? 31.245f : 20.914f, sy = flash ? 3.599f : 3.0f;
  return {kBlade, {0, 0, 256, 32}, {float(x), float(y)}, {128, 16}, {float(size) * sx, float(size) * sy},
          float(angle), alpha};
}

TEST_F(SwordStrokesTest, StrokesSweepInTurnWithTheirFlashCopies022) {
  WriteNamedPicture(u8"adv\\effect\\022\\剣先.png", 256, 32);
  struct Draw {
    int stroke;
    bool flash;
    int alpha;
  };
  struct Case {
    int variant;
    int frame;
    std::vector<Draw> draws;  // in order
  } cases[] = {
      // variant 0: stroke 1 from frame 0, its flash copy from the first update for 21 frames (table A)
      {0, 0, {{0, false, 255}}},
      {0, 1, {{0, false, 255}, {0, true, 0}}},
      {0, 6, {{0, false, 255}, {0, true, 84}}},
      {0, 8, {{0, false, 255}, {0, true, 255}}},
      {0, 20, {{0, false, 255}, {0, true, 255}}},
      {0, 21, {{0, false, 255}, {0, true, 0}}},
      {0, 22, {{0, false, 255}}},
      {0, 29, {{0, false, 255}}},
      // stroke 2 joins at frame 34 and stroke 3 at frame 70 (its flash copy 42 frames long, table B)
      {0, 34, {{0, false, 255}, {1, false, 255}}},
      {0, 41, {{0, false, 255}, {1, false, 255}, {1, true, 168}}},
      {0, 70, {{0, false, 255}, {1, false, 255}, {2, false, 255}}},
      {0, 80, {{0, false, 255}, {1, false, 255}, {2, false, 255}, {2, true, 40}}},
      {0, 85, {{0, false, 255}, {1, false, 255}, {2, false, 255}, {2, true, 255}}},
      {0, 112, {{0, false, 255}, {1, false, 255}, {2, false, 255}, {2, true, 0}}},
      {0, 113, {{0, false, 255}, {1, false, 255}, {2, false, 255}}},
      {0, 150, {{0, false, 255}, {1, false, 255}, {2, false, 255}}},
      // variant 1: stroke 1 alone
      {1, 0, {{0, false, 255}}},
      {1, 40, {{0, false, 255}}},
      // variant 2 starts its counter at 34: stroke 2 sweeps at once
      {2, 0, {{1, false, 255}}},
      {2, 1, {{1, false, 255}, {1, true, 0}}},
      {2, 8, {{1, false, 255}, {1, true, 255}}},
      // variant 3: stroke 3 alone from the first frame
      {3, 0, {{2, false, 255}}},
      {3, 15, {{2, false, 255}, {2, true, 255}}},
      // any other variant: all strokes off
      {4, 0, {}},
      {-1, 90, {}},
  };
  const int starts[4][3] = {{0, 34, 70}, {0, -1, -1}, {-1, 34, -1}, {-1, -1, 70}};
  const int counterStart[4] = {0, 0, 34, 70};
  for (const Case& c : cases) {
    auto strokes = BuildAs<CLayerDrawEffect022>(22, {c.variant});
    int frame = 0;
    RunTo(*strokes, frame, c.frame);
    const std::string what = "variant " + std::to_string(c.variant) + " frame " + std::to_string(c.frame);
    const auto quads = Quads(*strokes);
    ASSERT_EQ(quads.size(), c.draws.size()) << what;
    for (size_t i = 0; i < quads.size(); ++i) {
      const Draw& d = c.draws[i];
      const int counter = (c.variant >= 0 && c.variant <= 3 ? counterStart[c.variant] : 0) + c.frame;
      const int steps = counter - starts[c.variant][d.stroke];
      ExpectCut(quads[i], StrokeAt(d.stroke, steps, d.flash, d.alpha), what + " draw " + std::to_string(i));
    }
  }
}

TEST_F(SwordStrokesTest, FlashTablesHoldTheirLengths022) {
  auto strokes = BuildAs<CLayerDrawEffect022>(22, {0});
  EXPECT_EQ(strokes->Stroke(0).flashLength, 21);
  EXPECT_EQ(strokes->Stroke(1).flashLength, 21);
  EXPECT_EQ(strokes->Stroke(2).flashLength, 42);
  // a few entries of each table: A ends 255, 0; B has its rising run and its last 255, 127, 0
  const uint8_t* a = strokes->Stroke(0).flash;
  const uint8_t* b = strokes->Stroke(2).flash;
  EXPECT_EQ(a[5], 84);
  EXPECT_EQ(a[19], 255);
  EXPECT_EQ(a[20], 0);
  EXPECT_EQ(b[8], 0);
  EXPECT_EQ(b[9], 40);
  EXPECT_EQ(b[13], 209);
  EXPECT_EQ(b[25], 255);
  EXPECT_EQ(b[26], 127);
  EXPECT_EQ(b[30], 0);
  EXPECT_EQ(b[31], 127);
  EXPECT_EQ(b[39], 255);
  EXPECT_EQ(b[41], 0);
}

TEST_F(SwordStrokesTest, StreaksRunASeventeenFrameCycle029) {
  WriteEffectPicture("adv\\effect\\029\\parts01.png", 256, 256);
  WriteEffectPicture("adv\\effect\\029\\parts02.png", 256, 256);
  const ZelSDK::Rect pieces[3] = {{0, 0, 127, 64}, {128, 0, 255, 63}, {1, 64, 127, 128}};
  const float endY[5] = {300, 200, 100, 0, -250};
  const float angles[5] = {0.27925268809000653f, 0.29670598109563195f, 0.31415927f, 0.33161256710688275f,
                           0.36651915f};
  const int piecesOf[3][5] = {{0, 2, 1, 0, 2}, {1, 0, 2, 1, 0}, {2, 1, 0, 1, 2}};
  // (frame, cycle rows on screen with their elapsed frames): each row's five streaks are spawned in one
  // update and live until their 5-frame tween has run out
  struct Group {
    int row;      // 0, 1, 2: cycle frames 0, 5, 10
    int elapsed;  // 0 to 5
  };
  struct Case {
    int frame;
    std::vector<Group> groups;
  } cases[] = {
      {0, {}},       {1, {{0, 0}}},           {2, {{0, 1}}},         {5, {{0, 4}}},
      {6, {{0, 5}, {1, 0}}}, {7, {{1, 1}}},   {11, {{1, 5}, {2, 0}}}, {16, {{2, 5}}},
      {17, {}},      {18, {{0, 0}}},          {35, {{0, 0}}},        {40, {{0, 5}, {1, 0}}},
  };
  const std::pair<int, const char*> sheets[] = {{0, "adv\\effect\\029\\parts01.png"},
                                                {1, "adv\\effect\\029\\parts02.png"}};
  for (const auto& [argument, picture] : sheets) {
    auto streaks = BuildAs<CLayerDrawEffect029>(29, {argument});
    int frame = 0;
    for (const Case& c : cases) {
      RunTo(*streaks, frame, c.frame);
      const auto quads = Quads(*streaks);
      size_t expected = 1;
      expected += 5 * c.groups.size();
      ASSERT_EQ(quads.size(), expected) << FrameName(29, c.frame);
      ExpectCut(quads[0], {picture, {128, 64, 256, 160}, {320, 240}, {64, 48}, {5.02f, 5.02f}}, "backdrop");
      size_t q = 1;
      for (const Group& g : c.groups)
        for (int lane = 0; lane < 5; ++lane, ++q) {
          const ZelSDK::Rect& r = pieces[piecesOf[g.row][lane]];
          const float startY = ZelGame::EffectPositionRow()[size_t(lane)];
          const float x = 800.0f - 1100.0f * float(g.elapsed) / 5.0f;
          const float y = startY + (endY[lane] - startY) * float(g.elapsed) / 5.0f;
          const float scale = float(3 + lane);
          ExpectCut(quads[q],
                    {picture, r, {x, y}, {float((r.right - r.left) / 2), float((r.bottom - r.top) / 2)},
                     {scale, scale}, angles[lane]},
                    FrameName(29, c.frame) + " lane " + std::to_string(lane));
        }
    }
  }
  // start y is the end y plus 1100 times the tangent of the streak's angle
  for (int lane = 0; lane < 5; ++lane)
    EXPECT_NEAR(ZelGame::EffectPositionRow()[size_t(lane)], endY[lane] + 1100.0 * std::tan(double(angles[lane])),
                0.01);
}

TEST_F(SwordStrokesTest, OtherPicturesMoveStreaksButDrawNothing029) {
  auto streaks = BuildAs<CLayerDrawEffect029>(29, {2});
  int frame = 0;
  RunTo(*streaks, frame, 6);
  EXPECT_EQ(streaks->Streaks().size(), 10u);
  EXPECT_FLOAT_EQ(streaks->Streaks()[0].x.GetValue(), -300.0f);
  EXPECT_TRUE(DrawFrame(*streaks).empty());
  // the list never grows beyond two rows
  for (; frame < 600; ++frame) {
    streaks->Update();
    ASSERT_LE(streaks->Streaks().size(), 10u);
  }
  EXPECT_TRUE(BuildEffect(29, EffectArgs({})) == nullptr);  // created only with an argument
}

TEST_F(SwordStrokesTest, BladesSlideInOverNineFramesAndHold032) {
  const char* sheet = "adv\\effect\\032\\parts01.png";
  WriteEffectPicture(sheet, 256, 256);
  auto blades = BuildAs<CLayerDrawEffect032>(32, {});
  int frame = 0;
  for (int at : {0, 1, 4, 8, 9, 10, 200}) {
    RunTo(*blades, frame, at);
    const float t = float(std::min(at, 9)) / 9.0f;
    const auto quads = Quads(*blades);
    ASSERT_EQ(quads.size(), 3u);
    ExpectCut(quads[0], {sheet, {0, 0, 256, 192}, {320, 240}, {128, 96}, {5.02f, 5.02f}}, FrameName(32, at));
    ExpectCut(quads[1],
              {sheet, {0, 193, 256, 225}, {520 - 180 * t, 380 - 145 * t}, {0, 15}, {1.265625f, 1}, 0.6632251f},
              FrameName(32, at));
    ExpectCut(quads[2], {sheet, {0, 224, 96, 255}, {110 + 210 * t, 62 + 160 * t}, {96, 11}, {1, 1}, 0.6632251f},
              FrameName(32, at));
  }
}

}  // namespace
