// Effects 030, 031, 042, 043 and 045 frame by frame on the recording driver: which cell of which sheet each
// frame shows, where, and the shake, light and blink that go with them.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "Auxiliary/ZelEdition.h"
#include "scene/adv/LayerEffect/ZelEffectFrameStrips.h"
#include "tests/game/scene/adv/LayerEffect/TimelineTestSupport.h"

namespace {

using namespace zeltest;
using ZelGame::CLayerDrawEffect030;
using ZelGame::CLayerDrawEffect031;
using ZelGame::CLayerDrawEffect042;
using ZelGame::CLayerDrawEffect043;
using ZelGame::CLayerDrawEffect045;
using ZelSDK::Rect;

// Adds nothing to its base, so each test that draws writes its own pictures before it builds the
// effect.
class FrameStripsTest : public EffectTraceTest {};

TEST_F(FrameStripsTest, TwelveCellLoop030) {
  const char* sheets[2] = {"adv\\effect\\030\\parts01.png", "adv\\effect\\030\\parts02.png"};
  for (const char* s : sheets) WriteEffectPicture(s, 512, 512);
  // Two columns by three rows of 256 x 170 cells; the three rows end at 510, so the sheet's last
  // two pixel rows belong to no cell.
  const Rect cells[6] = {{0, 0, 256, 170},   {256, 0, 512, 170},   {0, 170, 256, 340},
                         {256, 170, 512, 340}, {0, 340, 256, 510}, {256, 340, 512, 510}};
  // (frame, cell): 26 frames per loop, each cell two or three frames, 12 never reached
  const std::pair<int, int> frames[] = {{0, 0}, {2, 0}, {3, 1}, {12, 5}, {13, 6}, {24, 11}, {25, 11}, {26, 0}, {39, 6}};
  auto strip = BuildAs<CLayerDrawEffect030>(30, {});
  int frame = 0;
  for (const auto& [at, cell] : frames) {
    // The same strip is carried forward through the whole table, so the frames have to be listed
    // in ascending order.
    RunTo(*strip, frame, at);
    const auto quads = Quads(*strip);
    ASSERT_EQ(quads.size(), 1u);
    // Cells are numbered on across both sheets: cell 6 at frame 13 is sheets[1] with cells[0]. The
    // hot spot (128, 85) is half a cell, which centres the picture on (400, 270).
    ExpectCut(quads[0], {sheets[cell / 6], cells[cell % 6], {400, 270}, {128, 85}, {2, 2}}, FrameName(30, at));
  }
  std::set<int> seen;
  // Goes on from frame 39, where the table ended, up to 78. These 39 updates are one and a half
  // loops, enough to meet each cell at least once wherever the loop stands.
  for (; frame < 26 * 3; ++frame) {
    strip->Update();
    seen.insert(strip->Cell());
  }
  // Twelve different values with 11 as the greatest: a cell that is skipped, or a thirteenth one,
  // shows up here even though the table samples only nine frames.
  EXPECT_EQ(seen.size(), 12u);
  EXPECT_EQ(*seen.rbegin(), 11);
}

TEST_F(FrameStripsTest, OneShotOverThreeSheets031) {
  const char* sheets[3] = {"adv\\effect\\031\\parts01.png", "adv\\effect\\031\\parts02.png",
                           "adv\\effect\\031\\parts03.png"};
  WriteEffectPicture(sheets[0], 1024, 1024);
  WriteEffectPicture(sheets[1], 512, 512);
  WriteEffectPicture(sheets[2], 512, 512);
  struct Case {
    int frame;
    int sheet;  // -1: nothing drawn
    float scale;
    // Cells come in two sizes, 256 x 159 drawn at scale 2 and 512 x 318 drawn at scale 1, so
    // either kind covers 512 x 318 on the screen. A change of rect therefore needs the matching
    // scale.
    Rect rect;
  } cases[] = {
      {0, 0, 2, {0, 0, 256, 159}},       {1, 0, 2, {0, 0, 256, 159}},      {2, 0, 1, {0, 318, 512, 636}},
      {7, 0, 1, {0, 636, 512, 954}},     {13, 0, 2, {768, 0, 1024, 159}},  {14, -1, 0, {}},
      {19, -1, 0, {}},                   {20, 0, 2, {0, 159, 256, 318}},   {27, 0, 2, {768, 159, 1024, 318}},
      {28, -1, 0, {}},                   {29, -1, 0, {}},                  {30, 1, 2, {0, 0, 256, 159}},
      {38, 0, 1, {512, 636, 1024, 954}}, {40, 2, 1, {0, 0, 512, 318}},     {45, 1, 2, {256, 318, 512, 477}},
      {46, -1, 0, {}},                   {300, -1, 0, {}},
  };
  auto strip = BuildAs<CLayerDrawEffect031>(31, {});
  int frame = 0;
  for (const Case& c : cases) {
    RunTo(*strip, frame, c.frame);
    const auto quads = Quads(*strip);
    // The empty rows leave before sheets[c.sheet] is read, since -1 is no index. Empty frames also
    // lie between drawn ones (14 and 19, then 20 draws again), so an empty frame does not mean
    // that the strip has ended.
    if (c.sheet < 0) {
      EXPECT_TRUE(quads.empty()) << FrameName(31, c.frame);
      continue;
    }
    ASSERT_EQ(quads.size(), 1u) << FrameName(31, c.frame);
    const Rect& r = c.rect;
    // The halves are integer divisions made before the conversion to float: a 159 high cell has
    // its hot spot at 79, not 79.5, which at scale 2 would be a whole pixel on the screen.
    ExpectCut(quads[0], {sheets[c.sheet], r, {295, 190}, {float((r.right - r.left) / 2), float((r.bottom - r.top) / 2)},
                         {c.scale, c.scale}},
              FrameName(31, c.frame));
  }
}

TEST_F(FrameStripsTest, ShakingLoopWithFlickeringLight042) {
  const char* cells = "adv\\effect\\042\\parts01.png";
  const char* backdrop = "adv\\effect\\042\\parts02.png";
  WriteEffectPicture(cells, 512, 512);
  WriteEffectPicture(backdrop, 512, 512);
  // A fixed seed makes the random shake the same in every run, so a failure can be repeated.
  ZelSDK::RandomSeed(42);
  auto loop = BuildAs<CLayerDrawEffect042>(42, {});
  ZelSDK::Vector3 previous{};
  for (int frame = 0; frame <= 64; ++frame) {
    if (frame > 0) loop->Update();
    const std::string what = FrameName(42, frame);
    const ZelSDK::Vector3 shake = loop->Shake();
    EXPECT_GE(shake.x, -10.0f);
    EXPECT_LE(shake.x, 10.0f);
    EXPECT_GE(shake.y, -10.0f);
    EXPECT_LE(shake.y, 10.0f);
    // the shake is drawn afresh in the updates whose counter has bit 1 clear (counters 0, 1, 4, 5, ...)
    if (frame > 0 && ((frame - 1) & 2) != 0) {
      // The update that leads to frame f runs with counter f - 1. Frames 3 and 4 come from
      // counters 2 and 3, so both must still hold the shake of frame 2; frame 5 may differ again.
      EXPECT_TRUE(shake.x == previous.x && shake.y == previous.y) << what;
    }
    previous = shake;
    const auto quads = Quads(*loop);
    ASSERT_EQ(quads.size(), 4u) << what;
    // The backdrop stays at the screen's centre, as does the light in quads[3]; only the two quads
    // between them are moved by the shake.
    ExpectCut(quads[0], {backdrop, {0, 0, 320, 240}, {320, 240}, {160, 120}, {2.3f, 2.3f}}, what);
    // Fifteen cells of two frames each, four to a row. Frame 29 gives c = 14, the cell (256, 384)
    // to (384, 512); the sixteenth place of the grid is never shown.
    const int c = (frame % 30) / 2;
    const Rect cell{128 * (c % 4), 128 * (c / 4), 128 * (c % 4) + 128, 128 * (c / 4) + 128};
    ExpectCut(quads[1], {cells, cell, {320 + shake.x, 240 + shake.y}, {64, 64}}, what);
    // Takes the same shake as the cell in quads[1], so the distance between the two stays fixed
    // while both jump.
    ExpectCut(quads[2], {backdrop, {321, 0, 416, 96}, {334 + shake.x, 102 + shake.y}, {48, 48}, {2, 2}}, what);
    // the light: bright in frames 0, 1, 4, 5, ..., the faint wide glow in frames 2, 3, 6, 7, ...
    if (frame & 2)
      ExpectCut(quads[3], {backdrop, {320, 96, 480, 216}, {320, 240}, {80, 60}, {4.6f, 4.6f}, 0, 25}, what);
    else
      ExpectCut(quads[3], {backdrop, {0, 256, 320, 496}, {320, 240}, {160, 120}, {2.3f, 2.3f}}, what);
  }
}

TEST_F(FrameStripsTest, CharacterAndBackgroundLoops043) {
  const char* characters[2] = {"adv\\effect\\043\\satori00_16.png", "adv\\effect\\043\\satori17_22.png"};
  const char* backgrounds[2] = {"adv\\effect\\043\\bg00_11.png", "adv\\effect\\043\\bg12_22.png"};
  WriteEffectPicture(characters[0], 512, 512);
  WriteEffectPicture(characters[1], 256, 512);
  for (const char* b : backgrounds) WriteEffectPicture(b, 512, 512);
  ZelSDK::RandomSeed(43);
  auto loop = BuildAs<CLayerDrawEffect043>(43, {0});
  int frame = 0;
  // The frames lie on both sides of each change: the background's sheet at 12, the character's at
  // 17 and the wrap of the 23 frame loop. Frame 40 is 17 again in the second loop.
  for (int at : {0, 1, 11, 12, 16, 17, 22, 23, 40}) {
    RunTo(*loop, frame, at);
    const auto records = DrawFrame(*loop);
    ASSERT_EQ(records.size(), 2u);
    DecodedQuad background, character;
    ASSERT_TRUE(DecodeQuad(records[0], background));
    ASSERT_TRUE(DecodeQuad(records[1], character));
    const int f = at % 23;
    const int k = f % 12;
    // Twelve cells of 160 x 120 per sheet, three to a row, at a pitch of 170 x 130. Frame 40 has f
    // = 17 and k = 5, so it shows (340, 130) to (500, 250) of the second sheet.
    ExpectCut(background,
              {backgrounds[f < 12 ? 0 : 1], {170 * (k % 3), 130 * (k / 3), 170 * (k % 3) + 160, 130 * (k / 3) + 120},
               {320, 240}, {80, 60}, {4.01f, 4.01f}},
              FrameName(43, at));
    // the character leans by -54 degrees; its shake is within 7 pixels
    const int h = f % 17;
    // The character's sheets hold seventeen cells 30 wide, so it changes sheet five frames after
    // the background: f = 16 ends at texel 510 of the first sheet, f = 17 starts at 0 of the
    // second.
    EXPECT_EQ(Folded(character.picture), Folded(characters[f < 17 ? 0 : 1])) << FrameName(43, at);
    EXPECT_NEAR(character.texels.left, 30.0f * h, 0.01f);
    EXPECT_NEAR(character.texels.right, 30.0f * h + 30, 0.01f);
    EXPECT_NEAR(character.texels.bottom, 360.0f, 0.01f);
    EXPECT_EQ(character.alpha, 255);  // mode 0: opaque
    const ZelSDK::Vector3 spot = PlanePoint(records[1], 0);  // the top-left corner: hot spot (15, 180) away
    const float c = std::cos(-0.94247782f), s = std::sin(-0.94247782f);
    const float ox = -15.0f * 2.0f, oy = 180.0f * 1.4f;
    // Taking the scaled and turned corner offset away from the corner leaves the hot spot's own
    // position, 300 and 205 moved by half a pixel. The shake is random, so only its reach is
    // checked, with 0.01 for rounding.
    EXPECT_NEAR(spot.x - (ox * c - oy * s), 300.0f - 0.5f, 7.01f);
    EXPECT_NEAR(spot.y - (ox * s + oy * c), 205.0f + 0.5f, 7.01f);
  }
}

// Reads only the alpha and its tween and never draws, so no pictures are written.
TEST_F(FrameStripsTest, GhostBlinkOfMode1_043) {
  ZelSDK::RandomSeed(4301);
  auto ghost = BuildAs<CLayerDrawEffect043>(43, {1});
  // visible at 76, fading out over 8 frames before its first wait
  const int fade[9] = {76, 66, 57, 47, 38, 28, 19, 9, 0};
  for (int frame = 0; frame <= 8; ++frame) {
    if (frame > 0) ghost->Update();
    // The fade is linear with the fraction dropped: 76 - 76 * 3 / 8 is 47.5 and counts as 47.
    EXPECT_EQ(ghost->CharacterAlpha(), fade[frame]) << FrameName(43, frame);
  }
  // then the phases follow one another: wait at 0 (10 to 60 frames), fade in (2 or 3), stay at 76 (10 to
  // 30), fade out (2 or 3), and again
  struct Phase {
    int start, end, low, high;
  };
  const Phase phases[4] = {{0, 0, 10, 60}, {0, 76, 2, 3}, {76, 76, 10, 30}, {76, 0, 2, 3}};
  // A phase starts in the update that ends the one before (its elapsed count is then 0).
  int expected = 0, changes = 0;
  // Starts at frame 8 without an update, because the loop above stopped there and that frame is
  // where the first wait begins.
  for (int frame = 8; frame < 2000; ++frame) {
    const ZelSDK::CTweenByte& t = ghost->AlphaTween();
    // An elapsed count of 0 marks a new phase. The durations are random, so the order is followed
    // by expected and each length is only held within its bounds.
    if (t.elapsed == 0) {
      const Phase& p = phases[expected];
      EXPECT_EQ(t.start, p.start) << frame;
      EXPECT_EQ(t.end, p.end) << frame;
      EXPECT_GE(t.duration, p.low) << frame;
      EXPECT_LE(t.duration, p.high) << frame;
      expected = (expected + 1) % 4;
      ++changes;
    }
    const int a = ghost->CharacterAlpha();
    EXPECT_TRUE(a >= 0 && a <= 76) << frame;
    ghost->Update();
  }
  // Guards against a tween that never restarts, for which the checks above would not run at all. A
  // full cycle takes at most about 60 + 3 + 30 + 3 = 96 frames, so 20 changes are passed easily.
  EXPECT_GT(changes, 20);
}

TEST_F(FrameStripsTest, SlashLayoutsAndLengths045) {
  const char* sheet = "adv\\effect\\045\\Parts01.png";
  WriteEffectPicture(sheet, 512, 512);
  // The first five cells stand in the left column; the sixth is at the top of the right one.
  const Rect cells[6] = {{0, 0, 256, 96},    {0, 96, 256, 192},  {0, 192, 256, 288},
                         {0, 288, 256, 384}, {0, 384, 256, 480}, {256, 0, 512, 96}};
  // One layout: three copies of the same cell that share an angle but have their own place and
  // horizontal scale. The vertical scale is 1.4 for all.
  struct Draw3 {
    float angle;
    float x[3], y[3], sx[3];
  };
  // Layouts 1 and 5 both have the places of layout 0 mirrored about x = 320 (290 becomes 350).
  // Layout 5 negates the angle, and layout 1 is half a turn from layout 5.
  const Draw3 layouts[6] = {
      {-0.4538f, {290, 320, 210}, {330, 230, 200}, {3.8f, 3.6f, 4.0f}},
      {-2.6878f, {350, 320, 430}, {330, 230, 200}, {3.8f, 3.6f, 4.0f}},
      {-2.7053f, {400, 400, 450}, {175, 120, 85}, {3.6f, 3.6f, 3.6f}},
      {-0.6981f, {290, 305, 230}, {310, 230, 225}, {4.0f, 4.0f, 4.0f}},
      {-2.0071f, {320, 320, 370}, {350, 240, 240}, {4.0f, 4.0f, 4.0f}},
      {0.4538f, {350, 320, 430}, {330, 230, 200}, {3.8f, 3.6f, 4.0f}},
  };
  struct Case {
    ZelSDK::EditionId edition;
    // The layout, then an optional frame count. In the second edition a count of 0 keeps the
    // layout's own length, a positive one replaces it and a negative one draws nothing.
    std::initializer_list<int> args;
    int frames;  // 0: nothing ever drawn
  } cases[] = {
      {ZelSDK::EditionId::Second, {0}, 20},      {ZelSDK::EditionId::Second, {1, 0}, 20},
      {ZelSDK::EditionId::Second, {2}, 10},      {ZelSDK::EditionId::Second, {3, 0}, 10},
      {ZelSDK::EditionId::Second, {4}, 10},      {ZelSDK::EditionId::Second, {5}, 20},
      {ZelSDK::EditionId::Second, {1, 12}, 12},  {ZelSDK::EditionId::Second, {4, 3}, 3},
      {ZelSDK::EditionId::Second, {6}, 0},       {ZelSDK::EditionId::Second, {-1, 10}, 0},
      {ZelSDK::EditionId::Second, {2, -5}, 0},
      // the first edition: layouts 0 to 4, no frame count (a second argument is not passed on)
      {ZelSDK::EditionId::First, {0}, 20},       {ZelSDK::EditionId::First, {1, 5}, 20},
      {ZelSDK::EditionId::First, {2, 30}, 10},   {ZelSDK::EditionId::First, {4}, 10},
      {ZelSDK::EditionId::First, {5}, 0},
  };
  for (const Case& c : cases) {
    // Must stand before the effect is built, as the edition decides how the arguments are taken;
    // it lasts to the end of this pass.
    ZelSDK::ScopedEdition edition(c.edition);
    auto slash = BuildAs<CLayerDrawEffect045>(45, c.args);
    const int layout = *c.args.begin();
    const std::string name = std::string(c.edition == ZelSDK::EditionId::First ? "first" : "second") +
                             " edition, layout " + std::to_string(layout);
    int frame = 0;
    for (int at : {0, 1, c.frames / 2, c.frames - 1, c.frames, c.frames + 1, 100}) {
      // Short cases make the list run backwards: with c.frames = 0 it reads 0, 1, 0, -1, 0, 1,
      // 100. An effect only steps forward, so the earlier frames are passed over.
      if (at < frame) continue;
      RunTo(*slash, frame, at);
      auto records = DrawFrame(*slash);
      const std::string what = name + " frame " + std::to_string(at);
      // Leaving here for c.frames = 0 also keeps the division below from dividing by zero and
      // layouts from being read at 6 or -1.
      if (c.frames == 0 || at >= c.frames) {
        EXPECT_TRUE(records.empty()) << what;
        continue;
      }
      ASSERT_EQ(records.size(), 3u) << what;
      // The six cells are spread over whatever length applies. Over 20 frames, frame 10 shows cell
      // 3 and frame 19 cell 5; over 3 frames only cells 0, 2 and 4 appear.
      const int cell = 6 * at / c.frames;
      for (int i = 0; i < 3; ++i) {
        DecodedQuad q;
        ASSERT_TRUE(DecodeQuad(records[size_t(i)], q));
        EXPECT_EQ(records[size_t(i)].state.destBlend, ZelSDK::CRenderDevice::kBlendOne) << what;  // additive
        const Draw3& l = layouts[layout];
        ExpectCut(q, {sheet, cells[cell], {l.x[i], l.y[i]}, {128, 48}, {l.sx[i], 1.4f}, l.angle}, what);
      }
    }
  }
  // The layout has no default: without arguments no effect is built, whereas an unknown layout
  // gives an effect that draws nothing.
  EXPECT_TRUE(BuildEffect(45, EffectArgs({})) == nullptr);
}

}  // namespace
