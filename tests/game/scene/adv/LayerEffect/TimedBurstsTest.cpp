// Effects 046, 047 and 049 frame by frame on the recording driver: the rays, streaks and glows of 046 on
// their start frames (a ray's corners worked out from its placement), the eleven-row wipe, and 049's cuts,
// black and white screens, figures and flash.
#include <gtest/gtest.h>

#include <cmath>

#include "scene/adv/LayerEffect/ZelEffectPlane.h"
#include "scene/adv/LayerEffect/ZelEffectTimedBursts.h"
#include "tests/game/scene/adv/LayerEffect/TimelineTestSupport.h"

namespace {

using namespace zeltest;
using ZelGame::CLayerDrawEffect046;
using ZelGame::CLayerDrawEffect047;
using ZelGame::CLayerDrawEffect049;
using ZelSDK::Rect;

class TimedBurstsTest : public EffectTraceTest {};

constexpr const char* kRaySheet = "adv\\effect\\046\\Parts01.png";
// The narrow literal serves as the expected name while the picture itself is written from a u8
// literal, so the two spellings have to change together.
constexpr const char* kYellowGlow = "adv\\effect\\汎用黄グラデ.png";

TEST_F(TimedBurstsTest, RaysStreaksAndGlowsOnTheirStartFrames046) {
  WriteEffectPicture(kRaySheet, 256, 256);
  WriteNamedPicture(u8"adv\\effect\\汎用黄グラデ.png", 256, 256);
  // Rows must stay in ascending frame order: one effect instance is stepped forward through all of
  // them and is not rebuilt between cases.
  struct Case {
    int frame;
    std::vector<int> rays;
    // A streak holds each cell for two frames. Streak 4 shows cell 12 at frames 62 and 63, cell 13
    // at 65, and is gone at 66, since 13 is its last cell.
    std::vector<std::pair<int, int>> streaks;  // (streak, cell)
    std::vector<std::pair<int, int>> glows;    // (glow, alpha)
  } cases[] = {
      {0, {0}, {}, {}},
      {5, {0}, {}, {}},
      {6, {0, 1}, {}, {{0, 168}}},
      {8, {0, 1}, {{0, 4}}, {{0, 112}}},
      {12, {0, 1}, {{0, 6}}, {{1, 168}}},
      {24, {0, 1, 2}, {{0, 12}, {1, 9}}, {{2, 140}}},
      {25, {1, 2}, {{0, 12}, {1, 9}, {2, 4}}, {{2, 112}}},
      {38, {2, 3, 4}, {{2, 10}, {3, 5}}, {{3, 56}}},
      {50, {3, 4}, {{3, 11}, {4, 6}}, {}},
      {62, {4}, {{4, 12}}, {}},
      {63, {}, {{4, 12}}, {}},
      {65, {}, {{4, 13}}, {}},
      {66, {}, {}, {}},
      {200, {}, {}, {}},
  };
  const ZelSDK::Vector3 rayPos[5] = {{320, 240, 0}, {190, 240, 0}, {500, 240, 0}, {440, 240, 0}, {320, 200, 0}};
  const float rayAngle[5] = {0.29670599f, 2.0071287f, 1.1170107f, -0.69813174f, 2.9321532f};
  // A ray is drawn for 25 frames from its start: ray 0 covers frames 0 to 24, and ray 4 covers 38
  // to 62, which is why frame 63 lists no ray.
  const int rayStart[5] = {0, 6, 17, 28, 38};
  const float streakAngle[5] = {0.2617994f, 1.9896753f, 1.0297443f, -0.73303829f, 2.9321532f};
  const ZelSDK::Vector2 streakPos[5] = {{660, 350}, {67, 490}, {620, 500}, {660, 56}, {-20, 277}};
  const ZelSDK::Vector2 glowPos[5] = {{700, 340}, {67, 500}, {620, 500}, {660, 56}, {-20, 277}};
  auto rays = BuildAs<CLayerDrawEffect046>(46, {});
  int frame = 0;
  for (const Case& c : cases) {
    RunTo(*rays, frame, c.frame);
    const std::string what = FrameName(46, c.frame);
    // Raw records are needed here because a ray is checked vertex by vertex; the streaks and glows
    // are decoded into quads one at a time further down.
    const auto records = DrawFrame(*rays);
    // The exact count has to hold before the loops run, as they walk the records with a shared
    // index and no bounds check. The index also fixes the draw order: rays, then streaks, then
    // glows.
    ASSERT_EQ(records.size(), c.rays.size() + c.streaks.size() + c.glows.size()) << what;
    size_t r = 0;
    for (int i : c.rays) {
      const DrawRecord& ray = records[r++];
      ASSERT_EQ(ray.kind, DrawRecord::kPrimitive) << what;
      EXPECT_EQ(ray.type, 3) << what;  // a list of four triangles
      EXPECT_EQ(ray.count, 4) << what;
      EXPECT_EQ(ray.state.destBlend, ZelSDK::CRenderDevice::kBlendOne) << what;
      EXPECT_EQ(Folded(ray.textureName), Folded(kRaySheet));
      // The reach runs over its first ten steps, then the trail fades over fifteen.
      const int steps = c.frame - rayStart[i];
      // At step 0 the head's far edge, reach + 480.896, lies at -400, exactly on the trail's fixed
      // end. At step 5 the reach is -240.448, and from step 10 it stays at 400.
      const float reach = steps >= 10 ? 400.0f : -880.896f + 1280.896f * float(steps) / 10.0f;
      // The division is exact, so the alpha falls by 17 a step: ray 0 has 221 at frame 12 and 17
      // at frame 24. Step 25 would give 0, and by then the ray is no longer drawn.
      const int fade = steps <= 10 ? 255 : 255 * (15 - (steps - 10)) / 15;
      // The head's first corner (reach, 32) and the trail's (-400, 12.8), turned about the ray's origin
      // and placed at its position, half a pixel left and up.
      const float co = std::cos(rayAngle[i]), si = std::sin(rayAngle[i]);
      // Standard rotation followed by translation. Plane y points up here, so half a pixel up is
      // +0.5, while half a pixel left is -0.5 on x.
      const auto placed = [&](float x, float y) {
        return ZelSDK::Vector2{rayPos[i].x - 0.5f + x * co - y * si, rayPos[i].y + 0.5f + x * si + y * co};
      };
      // The four triangles have twelve vertices: 0 to 5 form the head and 6 to 11 the trail.
      // Vertices 0 and 4 are opposite corners of the head.
      const ZelSDK::Vector3 head = PlanePoint(ray, 0), headFar = PlanePoint(ray, 4), trail = PlanePoint(ray, 6);
      const ZelSDK::Vector2 h = placed(reach, 32), hf = placed(reach + 480.896f, -32), t = placed(-400, 12.8f);
      EXPECT_NEAR(head.x, h.x, 0.02f) << what;
      EXPECT_NEAR(head.y, h.y, 0.02f) << what;
      EXPECT_NEAR(headFar.x, hf.x, 0.02f) << what;
      EXPECT_NEAR(headFar.y, hf.y, 0.02f) << what;
      EXPECT_NEAR(trail.x, t.x, 0.02f) << what;
      EXPECT_NEAR(trail.y, t.y, 0.02f) << what;
      const auto v0 = ray.Vertex<ZelGame::EffectVertex>(0), v4 = ray.Vertex<ZelGame::EffectVertex>(4);
      const auto v6 = ray.Vertex<ZelGame::EffectVertex>(6), v10 = ray.Vertex<ZelGame::EffectVertex>(10);
      EXPECT_EQ(v0.color, 0xFFFFFFFFu);
      // Only the trail fades; the head's vertex 0 is expected to stay opaque white for the ray's
      // whole life.
      EXPECT_EQ(v6.color >> 24, uint32_t(fade)) << what;
      EXPECT_FLOAT_EQ(v4.u, 0.5f);  // 128 of 256 texels
      EXPECT_FLOAT_EQ(v4.v, 0.125f);
      EXPECT_FLOAT_EQ(v6.v, 0.125f);
      EXPECT_FLOAT_EQ(v10.v, 0.25f);
    }
    for (const auto& [i, cell] : c.streaks) {
      DecodedQuad q;
      ASSERT_TRUE(DecodeQuad(records[r++], q)) << what;
      // Cells 0 to 5 run down the sheet's left column from y 64, below the ray's own texels, and
      // cells 6 to 13 fill the right column from y 0. Cell 4 is {1, 192, 128, 224} and cell 6 is
      // {129, 0, 255, 32}.
      const Rect rect = cell < 6 ? Rect{1, 64 + 32 * cell, 128, 96 + 32 * cell}
                                 : Rect{129, 32 * (cell - 6), 255, 32 + 32 * (cell - 6)};
      ExpectCut(q, {kRaySheet, rect, streakPos[i], {128, 16}, {1.766f, 2.438f}, streakAngle[i]},
                what + " streak " + std::to_string(i));
    }
    for (const auto& [i, alpha] : c.glows) {
      DecodedQuad q;
      ASSERT_TRUE(DecodeQuad(records[r++], q)) << what;
      ExpectCut(q, {kYellowGlow, {0, 0, 256, 256}, glowPos[i], {128, 128}, {8.676f, 7.9f}, 0, alpha},
                what + " glow " + std::to_string(i));
    }
  }
}

TEST_F(TimedBurstsTest, ElevenFrameWipe047) {
  const char* sheet = "adv\\effect\\047\\Parts01.png";
  WriteEffectPicture(sheet, 1024, 1024);
  const struct {
    float x, y;
    Rect rect;
  } rows[11] = {{595, 80, {1, 1, 15, 45}},       {587, 104, {15, 1, 47, 103}},    {572, 124, {47, 1, 103, 125}},
                {570, 146, {103, 1, 168, 147}},  {558, 234, {1, 150, 82, 396}},   {551, 275, {82, 150, 165, 425}},
                {542, 323, {1, 450, 90, 774}},   {527, 386, {100, 450, 197, 836}}, {505, 480, {200, 500, 315, 980}},
                {377, 480, {400, 1, 612, 481}},  {0, 480, {351, 500, 913, 981}}};
  auto wipe = BuildAs<CLayerDrawEffect047>(47, {});
  // row n after the n-th update (row 0 before the first); nothing from the eleventh update on
  for (int frame = 0; frame <= 14; ++frame) {
    // Frame 0 is drawn without an update, so row 0 is on screen before the first one.
    if (frame > 0) wipe->Update();
    const auto quads = Quads(*wipe);
    if (frame >= 11) {
      EXPECT_TRUE(quads.empty()) << FrameName(47, frame);
      // Going on instead of stopping shows that the wipe stays empty through frame 14, and it
      // keeps the row index below within 0 to 10.
      continue;
    }
    ASSERT_EQ(quads.size(), 1u) << FrameName(47, frame);
    ExpectCut(quads[0], {sheet, rows[frame].rect, {rows[frame].x, rows[frame].y}, {0, 0}}, FrameName(47, frame));
  }
}

TEST_F(TimedBurstsTest, CutsScreensFiguresAndFlash049) {
  const char* bg[2] = {"adv\\effect\\049\\bg01.png", "adv\\effect\\049\\bg02.png"};
  const char* figures[2] = {"adv\\effect\\049\\Parts01.png", "adv\\effect\\049\\Parts02.png"};
  const char* flash = "adv\\effect\\049\\Parts03.png";
  for (const char* p : {bg[0], bg[1], figures[0], figures[1]}) WriteEffectPicture(p, 512, 512);
  WriteEffectPicture(flash, 256, 128);
  // The screens are negative so that they cannot collide with a backdrop cell, which counts from
  // 0. Both white values expect the same fill; kOnlyWhite marks the rows where the figures have
  // gone too.
  enum Screen { kBlack = -1, kWhite = -2, kOnlyWhite = -3 };
  struct Figure {
    // Used only to label a failure message; the position in the list decides which record is
    // compared.
    int index;
    int cell;
  };
  struct Case {
    int frame;
    // Backdrop cells last two frames, and the count pauses during the screens of frames 14 to 17:
    // frame 13 shows cell 6 and frame 18 cell 7. Frame 51 shows the last one, 23.
    int screen;  // a backdrop cell, or one of the screens
    std::vector<Figure> figures;
    // The listed alphas fit a ten-frame fade from frame 20, rounded down: 255 * 5 / 10 gives 127
    // at frame 25, and 255 * 1 / 10 gives 25 at frame 29.
    int flashAlpha;  // -1: no flash
  } cases[] = {
      {0, 0, {{0, 0}, {1, 0}, {2, 0}}, -1},
      {13, 6, {{0, 0}, {1, 0}, {2, 0}}, -1},
      {14, kBlack, {{0, 0}, {1, 0}, {2, 0}}, -1},
      {15, kBlack, {{0, 0}, {1, 0}, {2, 0}}, -1},
      {16, kWhite, {{0, 0}, {1, 0}, {2, 0}}, -1},
      {17, kWhite, {{0, 0}, {1, 0}, {2, 0}}, -1},
      {18, 7, {{0, 0}, {1, 0}, {2, 0}}, -1},
      {20, 8, {{0, 0}, {1, 0}, {2, 0}}, 255},
      {25, 10, {{0, 0}, {1, 0}, {2, 0}}, 127},
      {29, 12, {{0, 1}, {1, 0}, {2, 0}}, 25},
      {30, 13, {{0, 2}, {1, 0}, {2, 0}}, -1},
      {40, 18, {{0, 5}, {1, 3}, {2, 1}}, -1},
      {47, 21, {{0, 7}, {1, 6}, {2, 6}}, -1},
      {48, 22, {{1, 7}, {2, 6}}, -1},
      {49, 22, {{1, 7}, {2, 7}}, -1},
      {50, 23, {}, -1},
      {51, 23, {}, -1},
      {52, kOnlyWhite, {}, -1},
      {300, kOnlyWhite, {}, -1},
  };
  ZelSDK::RandomSeed(49);
  auto burst = BuildAs<CLayerDrawEffect049>(49, {});
  int frame = 0;
  for (const Case& c : cases) {
    RunTo(*burst, frame, c.frame);
    const std::string what = FrameName(49, c.frame);
    // The offset is random, so it is read back from the effect and added to the expected centres;
    // only its size is checked against fixed bounds.
    const ZelSDK::Vector3 shake = burst->Shake();
    const float reach = c.frame <= 20 ? 3.0f : 10.0f;  // the shake of the last update
    EXPECT_LE(std::abs(shake.x), reach) << what;
    EXPECT_LE(std::abs(shake.y), reach) << what;
    const auto records = DrawFrame(*burst);
    const size_t count = 1 + c.figures.size() + (c.flashAlpha >= 0 ? 1 : 0);
    ASSERT_EQ(records.size(), count) << what;
    // A screen takes the backdrop's place as the first record, so the figures start at index 1 in
    // either case.
    if (c.screen < 0) {
      ASSERT_EQ(records[0].kind, DrawRecord::kFillRect2D) << what;
      EXPECT_EQ(records[0].colors[0].Word(), c.screen == kBlack ? 0xFF000000u : 0xFFFFFFFFu) << what;
      EXPECT_FLOAT_EQ(records[0].rect.right, 640.0f);
      EXPECT_FLOAT_EQ(records[0].rect.bottom, 480.0f);
    } else {
      DecodedQuad q;
      ASSERT_TRUE(DecodeQuad(records[0], q)) << what;
      // Each picture holds twelve 160 by 120 cells, three to a row, spaced 170 by 130. Cell 22 is
      // in the second picture with k = 10, column 1 and row 3, so its corner is (170, 390). Scaled
      // by 4.3709 it measures about 699 by 524, which leaves more than 20 pixels beyond each
      // screen edge for the shake.
      const int k = c.screen % 12;
      ExpectCut(q,
                {bg[c.screen < 12 ? 0 : 1], {170 * (k % 3), 130 * (k / 3), 170 * (k % 3) + 160, 130 * (k / 3) + 120},
                 {320 + shake.x, 240 + shake.y}, {80, 60}, {4.3709f, 4.3709f}},
                what);
    }
    for (size_t i = 0; i < c.figures.size(); ++i) {
      DecodedQuad q;
      ASSERT_TRUE(DecodeQuad(records[1 + i], q)) << what;
      // Cells 0 to 3 are on the first sheet and 4 to 7 on the second, two to a row. Cell 6 gives k
      // = 2, so its texels start at (0, 256). Placement and scale are left to the figure track
      // test.
      const int w = c.figures[i].cell, k = w % 4;
      EXPECT_EQ(Folded(q.picture), Folded(figures[w < 4 ? 0 : 1])) << what << " figure " << c.figures[i].index;
      EXPECT_NEAR(q.texels.left, float(k % 2 * 256), 0.01f) << what;
      EXPECT_NEAR(q.texels.top, float(k / 2 * 256), 0.01f) << what;
      EXPECT_NEAR(q.texels.bottom - q.texels.top, 200.0f, 0.01f) << what;
    }
    if (c.flashAlpha >= 0) {
      // The flash comes after the figures and shares the backdrop's centre, shake and scale, so
      // the two stay aligned.
      DecodedQuad q;
      ASSERT_TRUE(DecodeQuad(records.back(), q)) << what;
      ExpectCut(q, {flash, {0, 0, 160, 120}, {320 + shake.x, 240 + shake.y}, {80, 60}, {4.3709f, 4.3709f}, 0,
                    c.flashAlpha},
                what);
      EXPECT_EQ(records.back().state.destBlend, ZelSDK::CRenderDevice::kBlendOne) << what;
    }
  }
}

TEST_F(TimedBurstsTest, FigureTracksPlaceTheThirdFigure049) {
  const char* sheets[2] = {"adv\\effect\\049\\Parts01.png", "adv\\effect\\049\\Parts02.png"};
  for (const char* sheet : sheets) WriteEffectPicture(sheet, 512, 512);
  // No seed is set, since the expected position uses whatever shake the effect reports.
  auto burst = BuildAs<CLayerDrawEffect049>(49, {});
  int frame = 0;
  // figure 3 rises from y 0 to 561 in one frame at frame 38, then to 1201 over ten; its scales, alpha and
  // cells follow
  const struct {
    int frame;
    // Frame 40 is two steps into the ten-frame move: 561 + 640 * 2 / 10 = 689. The y scale goes
    // from 3.16 to 6.62 over the same ten frames, which gives 3.852 there.
    float y, scaleX, scaleY;
    int alpha;
    int sheet;
    Rect cell;
  } steps[] = {{37, 0, 0, 0, 0, 0, {0, 0, 256, 200}},
               {38, 561, 3.16f, 3.16f, 255, 0, {0, 0, 256, 200}},
               {40, 689, 3.16f, 3.16f * 0.8f + 6.62f * 0.2f, 255, 0, {256, 0, 512, 200}},
               {47, 1137, 3.16f, 3.16f * 0.1f + 6.62f * 0.9f, 191, 1, {0, 256, 256, 456}}};
  for (const auto& s : steps) {
    RunTo(*burst, frame, s.frame);
    const ZelGame::BurstFigure& f = burst->Figure(2);
    EXPECT_NEAR(f.y.GetValue(), s.y, 0.01f) << s.frame;
    EXPECT_NEAR(f.scaleX.GetValue(), s.scaleX, 0.001f) << s.frame;
    EXPECT_NEAR(f.scaleY.GetValue(), s.scaleY, 0.001f) << s.frame;
    EXPECT_EQ(f.alpha.GetValue(), s.alpha) << s.frame;
    const auto quads = Quads(*burst);
    // A lower bound is enough because only the last quad is examined, and it guards the call to
    // back().
    ASSERT_GE(quads.size(), 3u);
    const DecodedQuad& q = quads.back();  // figure 3 is drawn last (no flash from frame 30 on)
    const ZelSDK::Vector3 shake = burst->Shake();
    // The pivot lies 14 texels beyond the cell's top edge, so the picture's offset from y grows
    // with the y scale: about 48 pixels at frame 38, where the scale is 1.09 * 3.16.
    ExpectCut(q, {sheets[s.sheet], s.cell, {320 + shake.x, s.y + shake.y}, {128, -14},
                  {1.09f * s.scaleX, 1.09f * s.scaleY}, 0, s.alpha},
              FrameName(49, s.frame));
  }
}

}  // namespace
