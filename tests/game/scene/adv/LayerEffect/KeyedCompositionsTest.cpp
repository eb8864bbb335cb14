// Effects 054 and 055 frame by frame on the recording driver: values of their key tracks at chosen frames
// worked out by hand from the key lists, the cuts each frame draws in order, 054's blank frames, shake and
// eye cells, and 055's beam sprite.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "scene/adv/LayerEffect/ZelEffectKeyedCompositions.h"
#include "tests/game/scene/adv/LayerEffect/TimelineTestSupport.h"

namespace {

using namespace zeltest;
using ZelGame::CLayerDrawEffect054;
using ZelGame::CLayerDrawEffect055;
using ZelSDK::Rect;

class KeyedCompositionsTest : public EffectTraceTest {};

constexpr const char* kSheet054 = "adv\\effect\\054\\Parts01.png";
constexpr const char* kSheet055 = "adv\\effect\\055\\Parts01.png";

// One hand-worked expectation: after the given number of updates the numbered track must read this
// value, within 0.001.
struct TrackValue {
  int frame;
  int track;
  float value;
};

// Takes the list by value so that it can sort its own copy. An effect only moves forward through
// its updates, while the lists below are grouped by track and jump back in time (frame 252, then
// 106), so they have to be in frame order before the run starts. The stable sort keeps entries of
// one frame as listed, and failures then come out in that order.
template <class Effect>
void ExpectTracks(Effect& effect, std::vector<TrackValue> values, int number) {
  std::stable_sort(values.begin(), values.end(),
                   [](const TrackValue& x, const TrackValue& y) { return x.frame < y.frame; });
  // Carries the effect's position from one entry to the next; entries that share a frame are read
  // without further updates.
  int frame = 0;
  for (const TrackValue& t : values) {
    RunTo(effect, frame, t.frame);
    EXPECT_NEAR(effect.Track(t.track), t.value, 0.001f) << number << " track " << t.track << " frame " << t.frame;
  }
}

// Values between two keys are written as start + change * frames passed / length. Track 2 leaves
// 0.67 after frame 149 and gains 3.765 over 26 frames: 0.67 + 3.765 / 26 = 0.815 at frame 150, and
// the full 4.435 at frame 175.
TEST_F(KeyedCompositionsTest, TrackValuesAtChosenFrames054) {
  // sorted by frame; a key of 0 frames shows its value for one frame before the next key starts
  ExpectTracks(*BuildAs<CLayerDrawEffect054>(54, {}),
               {
                   {0, 1, 79},        {0, 2, 0},          {0, 17, 0},         {1, 1, 79},
                   {46, 1, 79},       {47, 1, 81},        {77, 6, 0.593f},    {116, 1, 255},
                   {140, 2, 0},       {141, 2, 0.67f},    {149, 2, 0.67f},    {150, 2, 0.67f + 3.765f / 26},
                   {151, 15, 63},     {151, 18, 155},     {152, 17, 0},       {152, 18, 167},
                   {153, 17, 255},    {154, 6, 1.186f},   {154, 15, 255},     {154, 17, 212},
                   {159, 17, 0},      {172, 15, 255},     {173, 15, 0},       {174, 4, 0},
                   {175, 2, 4.435f},  {175, 4, 255},      {178, 17, 255},     {180, 17, 255},
                   {181, 17, 30},     {182, 17, 28},      {251, 4, 255},      {252, 4, 233},
                   {262, 4, 21},      {263, 4, 0},        {311, 2, 4.728f},   {341, 2, 6.938f},
                   {600, 17, 255},    {600, 2, 6.938f},
                   // a few values of the other tracks
                   {141, 3, 0.975f},  {250, 3, 0.975f + 0.325f * 55 / 146}, {179, 5, 255},
                   {163, 7, 135},     {252, 8, 28.5f},    {106, 9, 2.195f},   {245, 10, 127},
                   {218, 11, 24.5f},  {89, 12, 2.195f},   {211, 13, 127},     {151, 14, 1.0f},
                   {159, 14, 1.0f + 10.44f * 8 / 16},     {147, 16, 127},
               },
               54);
}

TEST_F(KeyedCompositionsTest, CutsInOrderBlankFramesAndShake054) {
  WriteEffectPicture(kSheet054, 512, 512);
  WriteNamedPicture(u8"adv\\effect\\汎用青Oグラデ.png", 256, 256);
  // The cuts in texels of the sheet, except glow, which is the whole 256 x 256 gradient picture.
  const Rect backdrop{0, 0, 160, 120}, face{170, 0, 250, 80}, eye0{250, 0, 320, 70}, light{370, 150, 498, 278},
      upper{0, 220, 320, 330}, glint{0, 130, 80, 190}, lower{0, 350, 320, 460}, spark0{321, 280, 405, 325},
      glow{0, 0, 256, 256};
  struct Case {
    int frame;
    // An empty list means that the frame must record no draw at all, as at 150 and 151.
    std::vector<Rect> cuts;  // in drawing order
  } cases[] = {
      {100, {backdrop, upper}},
      {146, {backdrop, face, eye0, upper, glint, spark0}},
      {150, {}},
      {151, {}},
      {152, {backdrop, face, eye0, light, upper, glint, lower, spark0, spark0, glow}},
  };
  // The shake is random, so the seed is fixed before the effect is built to make each run repeat
  // the same offsets.
  ZelSDK::RandomSeed(54);
  auto close = BuildAs<CLayerDrawEffect054>(54, {});
  int frame = 0;
  float x = 0, y = 0;
  for (const Case& c : cases) {
    // Steps by hand instead of calling RunTo, because the shake has to be compared with its
    // previous value after every single update. The cases must stay in ascending frame order.
    for (; frame < c.frame; ++frame) {
      close->Update();
      // a wander of -1 to 2 per frame until the update of counter 150, then jumps afresh
      if (frame < 150) {
        EXPECT_GE(close->ShakeX() - x, -1.0f);
        EXPECT_LE(close->ShakeX() - x, 2.0f);
        EXPECT_GE(close->ShakeY() - y, -1.0f);
        EXPECT_LE(close->ShakeY() - y, 2.0f);
      } else {
        EXPECT_LE(std::abs(close->ShakeX()), 10.0f);
        EXPECT_LE(std::abs(close->ShakeY()), 15.0f);
      }
      // After the loop these hold the shake of the frame about to be drawn, which the placement
      // checks at frame 100 add to the expected positions.
      x = close->ShakeX();
      y = close->ShakeY();
    }
    const auto records = DrawFrame(*close);
    // Has to stop the test on a mismatch, since the loop below indexes the expected cuts by record
    // number.
    ASSERT_EQ(records.size(), c.cuts.size()) << FrameName(54, c.frame);
    for (size_t i = 0; i < records.size(); ++i) {
      DecodedQuad q;
      ASSERT_TRUE(DecodeQuad(records[i], q)) << FrameName(54, c.frame);
      EXPECT_NEAR(q.texels.left, float(c.cuts[i].left), 0.01f) << FrameName(54, c.frame) << " cut " << i;
      EXPECT_NEAR(q.texels.top, float(c.cuts[i].top), 0.01f) << FrameName(54, c.frame) << " cut " << i;
      EXPECT_NEAR(q.texels.bottom, float(c.cuts[i].bottom), 0.01f) << FrameName(54, c.frame) << " cut " << i;
    }
    if (c.frame == 100) {
      DecodedQuad q;
      ASSERT_TRUE(DecodeQuad(records[0], q));
      // The backdrop turns and scales about its middle, (80, 60) of 160 x 120, while the upper
      // frame hangs from the middle of its top edge. Both move with the same shake.
      ExpectCut(q, {kSheet054, backdrop, {320 + x, 240 + y}, {80, 60}, {4.4110003f, 4.4110003f}, 0, 214}, "backdrop");
      ASSERT_TRUE(DecodeQuad(records[1], q));
      ExpectCut(q, {kSheet054, upper, {320 + x, 230 + y}, {160, 0}, {4.147f, 4.147f}}, "upper frame");
    }
  }
  // from frame 152 the shake jumps within (10, 15) every frame
  EXPECT_LE(std::abs(x), 10.0f);
  EXPECT_LE(std::abs(y), 15.0f);
}

TEST_F(KeyedCompositionsTest, EyeCellsAdvanceEveryEightFrames054) {
  WriteEffectPicture(kSheet054, 512, 512);
  // The index in this array is the cell number used in the cases below.
  const Rect eyes[11] = {{250, 0, 320, 70},    {320, 0, 390, 70},    {390, 0, 460, 70},   {160, 80, 230, 150},
                         {230, 80, 300, 150},  {300, 80, 370, 150},  {370, 80, 440, 150}, {440, 80, 510, 150},
                         {160, 150, 230, 220}, {230, 150, 300, 220}, {300, 150, 370, 220}};
  // (frame, first blink's cell, second blink's cell), -1 none; the closed eye E[0] at (315.4, 70) up to 174
  const struct {
    // The first blink shows cell (frame - 174) / 8 and the second runs four frames behind with
    // (frame - 178) / 8. At frame 254 that gives 80 / 8 = 10 and 76 / 8 = 9. At 262 the first
    // reaches 11, past the last cell, and is no longer drawn although its alpha track still reads
    // 21.
    int frame, first, second;
  } cases[] = {{173, -1, -1}, {174, 0, -1}, {178, 0, 0},   {181, 0, 0},   {182, 1, 0},   {186, 1, 1},
               {253, 9, 9},   {254, 10, 9}, {261, 10, 10}, {262, -1, 10}, {265, -1, 10}, {266, -1, -1},
               {300, -1, -1}};
  auto close = BuildAs<CLayerDrawEffect054>(54, {});
  int frame = 0;
  for (const auto& c : cases) {
    RunTo(*close, frame, c.frame);
    std::vector<std::pair<int, int>> seen;  // (cell, alpha) of the eyes drawn at (320, 70)
    bool closed = false;
    for (const DecodedQuad& q : Quads(*close)) {
      for (int e = 0; e < 11; ++e) {
        // Exact comparison of floats works here because the cell edges are whole texels. Quads of
        // other cuts are skipped.
        if (q.texels.left != float(eyes[e].left) || q.texels.top != float(eyes[e].top) ||
            q.texels.right != float(eyes[e].right))
          continue;
        // Corners 0 and 3 are diagonal, so their mean is the centre; the shake is taken off to get
        // the resting place. The closed eye and a blink's first cell share one cut, and at frame
        // 174 both are drawn, so only the position separates them: about 314.9 for the closed eye
        // after the half-pixel shift, 319.5 for a blink.
        const float centreX = (q.corners[0].x + q.corners[3].x) / 2 - close->ShakeX();
        if (std::abs(centreX - 315.4f + 0.5f) < 0.5f)
          closed = true;
        else
          seen.push_back({e, q.alpha});
      }
    }
    std::vector<std::pair<int, int>> expected;
    // A blink counts as drawn even at alpha 0: track 4 is still 0 at frame 174, so the pair (0, 0)
    // is expected there. The first blink comes before the second in drawing order.
    if (c.first >= 0) expected.push_back({c.first, int(close->Track(4))});
    if (c.second >= 0) expected.push_back({c.second, int(close->Track(5))});
    EXPECT_EQ(seen, expected) << FrameName(54, c.frame);
    EXPECT_EQ(closed, c.frame >= 140 && c.frame <= 174) << FrameName(54, c.frame);
  }
}

// Fractions again give frames passed over key length: track 6 at frame 116 is halfway through 232
// frames, 1.238 + 0.431 = 1.669.
TEST_F(KeyedCompositionsTest, TrackValuesAtChosenFrames055) {
  ExpectTracks(*BuildAs<CLayerDrawEffect055>(55, {}),
               {
                   {0, 1, 1.022f},   {0, 2, 2.0f},      {0, 3, 1.0f},       {0, 5, 0},        {0, 6, 1.238f},
                   {0, 7, 255},      {0, 11, 0.242f},   {0, 13, 0},         {9, 2, 2.0f + 1.18f / 76},
                   {100, 8, 2.098f + 0.933f * 100 / 702}, {116, 6, 1.238f + 0.862f * 116 / 232},
                   {204, 3, 1.0f},   {205, 3, 1.019f},  {209, 15, 11},      {220, 13, 7.2f},  {221, 14, 255},
                   {230, 15, 255},   {233, 11, 1.574f}, {235, 4, 0.858f},   {236, 4, 0.858f + 2.481f / 120},
                   {254, 15, 0},     {351, 9, 2.775f},  {351, 10, 2.514f},  {224, 12, 4.11f + 0.31f * 10 / 18},
                   {321, 5, 255},     {322, 5, 247},      {700, 1, 1.15f},  {900, 7, 0},
               },
               55);
}

TEST_F(KeyedCompositionsTest, CutsBeamAndHeldPicture055) {
  WriteEffectPicture(kSheet055, 512, 512);
  WriteEffectPicture("adv\\effect\\055\\BG01.png", 512, 512);
  WriteNamedPicture(u8"adv\\effect\\汎用青Oグラデ.png", 256, 256);
  WriteEffectPicture("adv\\sprite\\beam01.png", 256, 128);
  // Defines the beam as two cells of 64 x 128 lying side by side, animated in a loop. It is
  // written before the effect is built.
  dir_.Write("adv/sprite/beam01.txt",
             "#filename beam01.png\r\n#rect 0 0 0 64 128\r\n#rect 1 64 0 128 128\r\n#sprite 0 32 64 0 0 0\r\n"
             "#sprite 1 32 64 0 0 1\r\n#animation 1 0 2 1 2 loop 0\r\n");
  struct Case {
    int frame;
    size_t quads;       // the quads of the sheets
    bool beam;          // the sprite's triangles
    // The alpha climbs by 255 / 22 per frame from frame 208 and is cut to a whole number: 255 * 4
    // / 22 = 46.4 gives 46 at frame 212. Track 15 in the test above follows the same ramp, 11 at
    // 209 and 255 at 230.
    int white;          // the white screen's alpha, -1 none
  } cases[] = {{0, 9, false, -1},   {212, 9, false, 46},  {213, 10, false, 57}, {214, 10, true, 69},
               {215, 9, true, 81},  {222, 10, true, 162}, {600, 8, true, -1},  {601, 8, true, -1}};
  auto scene = BuildAs<CLayerDrawEffect055>(55, {});
  int frame = 0;
  for (const Case& c : cases) {
    RunTo(*scene, frame, c.frame);
    const std::string what = FrameName(55, c.frame);
    const auto records = DrawFrame(*scene);
    size_t quads = 0, beams = 0;
    int white = -1;
    for (const DrawRecord& r : records) {
      DecodedQuad q;
      // Sorts each record into a sheet quad, the white fill or the beam.
      if (DecodeQuad(r, q)) {
        ++quads;
      } else if (r.kind == DrawRecord::kFillRect2D) {
        white = r.colors[0].a;
        // The mask drops the alpha byte, which is compared separately, and leaves the colour.
        EXPECT_EQ(r.colors[0].Word() & 0xFFFFFFu, 0xFFFFFFu);
      } else if (r.kind == DrawRecord::kPrimitive && r.type == 3) {
        ++beams;
        EXPECT_EQ(r.textureName, "adv\\sprite\\beam01.png");
        // A destination factor of one keeps what is already on the screen, so the beam brightens
        // the picture beneath it.
        EXPECT_EQ(r.state.destBlend, ZelSDK::CRenderDevice::kBlendOne) << what;
      }
    }
    EXPECT_EQ(quads, c.quads) << what;
    EXPECT_EQ(beams, c.beam ? 1u : 0u) << what;
    EXPECT_EQ(white, c.white) << what;
    DecodedQuad first;
    // The background must be the first draw of every frame, or it would cover the rest. At scale
    // 1.27 its 512 x 384 cut spans about 650 x 488, a little more than the 640 x 480 screen.
    ASSERT_TRUE(DecodeQuad(records[0], first));
    ExpectCut(first, {"adv\\effect\\055\\BG01.png", {0, 0, 512, 384}, {320, 240}, {256, 192}, {1.27f, 1.27f}}, what);
    // the flicker cell follows the counter: one of eight cells, two frames each
    const auto all = Quads(*scene);
    // Frames 212 and 213 both give 106 % 8 = 2, the cell at x 120; frame 214 moves on to cell 3 at
    // x 180. The cycle repeats every 16 frames, also in the late frames 600 and 601.
    const int k = (c.frame / 2) % 8;
    const bool flicker = std::any_of(all.begin(), all.end(), [&](const DecodedQuad& q) {
      return q.texels.left == float(60 * k) && q.texels.top == 460.0f && q.alpha == 127;
    });
    EXPECT_TRUE(flicker) << what;
  }
}

}  // namespace
