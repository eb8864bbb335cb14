// Effects 050, 053 and 057 frame by frame on the recording driver: 050 rebuilt from a saved layer record
// with its face cuts, beam and flash order, 053's rings, disc, white flash and cell sequence in both
// editions, and 057's slats (corners worked out from the order of the world matrix calls).
#include <gtest/gtest.h>

#include <cmath>

#include "Auxiliary/ZelEdition.h"
#include "scene/adv/LayerEffect/ZelEffectFaceRingSlat.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect.h"
#include "tests/game/scene/adv/LayerEffect/TimelineTestSupport.h"

namespace {

using namespace zeltest;
using ZelGame::CLayerDrawEffect050;
using ZelGame::CLayerDrawEffect053;
using ZelGame::CLayerDrawEffect057;
using ZelSDK::Rect;

// Each test here writes pictures to disk, builds an effect and walks a table of frames in
// ascending order. At each listed frame the effect is brought up to date, one draw is captured,
// and the recorded quads or fills are compared with hand-written values. One effect instance and
// one running frame count serve the whole table, so a case depends on the frames stepped before it
// and the rows can't be reordered.
class FaceRingSlatTest : public EffectTraceTest {};

TEST_F(FaceRingSlatTest, FaceBeamAndFlashFromASavedRecord050) {
  const char* face = "adv\\effect\\050\\face.png";
  const char* beamSheet = "adv\\effect\\050\\Parts01.png";
  const char* flashSheet = "adv\\effect\\050\\Parts02.png";
  for (const char* p : {face, beamSheet, flashSheet}) WriteEffectPicture(p, 512, 512);
  // the script never makes 050: a layer record naming it does
  EXPECT_TRUE(BuildEffect(50, EffectArgs({})) != nullptr);
  // The record's second number, 50, selects the effect. Load has to succeed before the host is
  // asked for it, and the cast gives null if another effect type was made, so the assertion after
  // it also proves the type.
  ZelSDK::CDataTag record;
  record.SetName("layer");
  record.AddNumber(3);
  record.AddNumber(50);
  ZelGame::CLayerDrawEffect host;
  ASSERT_EQ(host.Load(record, 1), 0);
  auto effect = std::dynamic_pointer_cast<CLayerDrawEffect050>(host.GetEffect());
  ASSERT_TRUE(effect);
  struct Case {
    int frame;
    int faceCut;    // 0 whole, 1 from 95, 2 from 232
    bool beam;
    // From frame 96 the rows fit a cycle of eight two-frame steps: none, 0, 1, 2, none, 3, 4,
    // none. Frame 500 is 404 frames on, 404 % 16 = 4, which is step 2 and so cell 1.
    int flashCell;  // -1 none
  } cases[] = {{0, 0, false, -1},  {71, 0, false, -1}, {72, 0, true, -1},  {94, 0, true, -1},  {95, 1, true, -1},
               {96, 1, true, -1},  {98, 1, true, 0},   {100, 1, true, 1},  {103, 1, true, 2},  {104, 1, true, -1},
               {106, 1, true, 3},  {108, 1, true, 4},  {110, 1, true, -1}, {231, 1, true, 2},  {232, 2, true, -1},
               {240, 2, true, -1}, {500, 2, true, 1}};
  const Rect faces[3] = {{0, 0, 345, 480}, {345, 0, 511, 240}, {345, 256, 511, 496}};
  const Rect flashes[5] = {{0, 0, 170, 170}, {0, 170, 170, 340}, {0, 340, 170, 510}, {170, 0, 340, 170},
                           {170, 170, 340, 340}};
  int frame = 0;
  for (const Case& c : cases) {
    RunTo(*effect, frame, c.frame);
    const std::string what = FrameName(50, c.frame);
    const auto quads = Quads(*effect);
    // The two flags add as 0 or 1: frame 98 expects 2 + 1 + 1 = 4 quads. The assertion must stop
    // the test on a wrong count, because the quads are indexed by position below: backdrop, face,
    // beam, flash.
    ASSERT_EQ(quads.size(), 2u + c.beam + (c.flashCell >= 0)) << what;
    ExpectCut(quads[0], {beamSheet, {256, 0, 416, 120}, {320, 240}, {80, 60}, {4.56f, 4.56f}}, what);
    if (c.faceCut == 0)
      ExpectCut(quads[1], {face, faces[0], {320, 240}, {320, 240}, {1.14f, 1.14f}}, what);
    else
      ExpectCut(quads[1], {face, faces[c.faceCut], {320, 240}, {160, 120}, {2.28f, 2.28f}}, what);
    if (c.beam) {
      // The beam's row follows the effect's own frame number, not the time since the beam
      // appeared. Its first frame, 72, gives 72 % 7 = 2, so the cut starts at y 128 instead of row
      // 0.
      const int k = c.frame % 7;
      // The vertical scale is read back from the effect, so this ties the drawing to BeamValue
      // without fixing the value itself. The check after the loop pins it for the last frame.
      ExpectCut(quads[2], {beamSheet, {1, 64 * k, 255, 64 + 64 * k}, {80, 95}, {0, 32},
                           {6.57894f, effect->BeamValue()}, 0.5410521f},
                what);
    }
    if (c.flashCell >= 0) {
      // The flash is the last quad whenever it shows, with or without a beam before it. Only its
      // picture and the top-left of its cut are compared.
      const DecodedQuad& q = quads.back();
      EXPECT_EQ(Folded(q.picture), Folded(flashSheet));
      EXPECT_NEAR(q.texels.left, float(flashes[c.flashCell].left), 0.01f) << what;
      EXPECT_NEAR(q.texels.top, float(flashes[c.flashCell].top), 0.01f) << what;
    }
  }
  // the beam holds its last key and the flash order keeps cycling over the held flash value
  EXPECT_NEAR(effect->BeamValue(), 10.4253f, 1e-4f);
  EXPECT_NEAR(effect->FlashValue(), 0.819f, 1e-4f);
}

TEST_F(FaceRingSlatTest, RingsDiscWhiteAndCellsOnceInBothEditions053) {
  WriteEffectPicture("adv\\effect\\053\\Parts01.png", 512, 512);
  WriteNamedPicture(u8"adv\\effect\\053\\wa.png", 128, 128);
  WriteNamedPicture(u8"adv\\effect\\053\\新円.png", 128, 128);
  WriteNamedPicture(u8"adv\\effect\\053\\キャラ.bmp", 640, 480);
  // Each entry lasts two frames from frame 16. Cell 2 is listed twice, so it holds for frames 20
  // to 23. Frame 41 gives (41 - 16) / 2 = 12, the last entry; frame 42 would index past the end,
  // which is why its row must have cell -1.
  const int order[13] = {0, 1, 2, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  struct Case {
    int frame;
    int ring1, ring2, disc, white;  // alphas, 0 for none
    int cell;                       // -1 none
  } cases[] = {{0, 0, 0, 0, 0, -1},     {16, 0, 0, 0, 0, 0},     {17, 63, 0, 32, 0, 0},  {20, 255, 255, 130, 0, 2},
               {21, 251, 250, 124, 0, 2}, {22, 247, 245, 119, 255, 2}, {24, 239, 235, 108, 170, 3},
               {26, 231, 225, 97, 0, 4}, {41, 171, 152, 16, 0, 11}, {42, 167, 147, 10, 0, -1},
               {84, 0, 0, 0, 0, -1},     {200, 0, 0, 0, 0, -1}};
  for (ZelSDK::EditionId edition : {ZelSDK::EditionId::Second, ZelSDK::EditionId::First}) {
    // The edition is set before the effect is built and stays in force through all its draws. Each
    // pass builds a new effect and restarts the frame count at 0.
    ZelSDK::ScopedEdition scoped(edition);
    const bool first = edition == ZelSDK::EditionId::First;
    auto rings = BuildAs<CLayerDrawEffect053>(53, {});
    int frame = 0;
    for (const Case& c : cases) {
      RunTo(*rings, frame, c.frame);
      const std::string what = std::string(first ? "first" : "second") + " edition, " + FrameName(53, c.frame);
      const auto records = DrawFrame(*rings);
      // This points at the next unread record. Each part that is present consumes one, so the
      // blocks below must keep the draw order: backdrop, rings, disc, white fill, cell.
      size_t r = 0;
      if (first) {
        // the first edition draws its whole-screen picture first, at alpha 84
        ASSERT_GT(records.size(), 0u) << what;
        DecodedQuad q;
        ASSERT_TRUE(DecodeQuad(records[r++], q));
        ExpectCut(q, {ZelSDK::Edition().effect053Backdrop, {0, 0, 640, 480}, {320, 240}, {320, 240}, {1, 1}, 0, 84},
                  what);
      }
      // A part with alpha 0 must leave no record at all, not a transparent one. Frame 22 has all
      // five parts, so it expects 5 records in the second edition and 6 in the first.
      const size_t expected = r + (c.ring1 > 0) + (c.ring2 > 0) + (c.disc > 0) + (c.white > 0) + (c.cell >= 0);
      ASSERT_EQ(records.size(), expected) << what;
      DecodedQuad q;
      if (c.ring1 > 0) {
        ASSERT_TRUE(DecodeQuad(records[r++], q));
        EXPECT_EQ(q.alpha, c.ring1) << what;
      }
      if (c.ring2 > 0) {
        ASSERT_TRUE(DecodeQuad(records[r++], q));
        EXPECT_EQ(q.alpha, c.ring2) << what;
      }
      if (c.disc > 0) {
        ASSERT_TRUE(DecodeQuad(records[r++], q));
        ExpectCut(q, {"adv\\effect\\053\\新円.png", {0, 0, 128, 128}, {362, 254}, {64, 64}, {4.726f, 4.726f}, 0, c.disc},
                  what);
      }
      if (c.white > 0) {
        const DrawRecord& fill = records[r++];
        ASSERT_EQ(fill.kind, DrawRecord::kFillRect2D) << what;
        EXPECT_EQ(fill.colors[0].a, c.white) << what;
      }
      if (c.cell >= 0) {
        ASSERT_TRUE(DecodeQuad(records[r++], q));
        const int t = order[(c.frame - 16) / 2];
        // This checks the table's cell against the play order, so a slip in either shows up before
        // the cut is compared.
        EXPECT_EQ(t, c.cell);
        // The sheet holds three cells to a row at a pitch of 170 by 130, each 160 by 120. Cell 11
        // is column 2, row 3, so its cut runs from (340, 390) to (500, 510).
        ExpectCut(q, {"adv\\effect\\053\\Parts01.png",
                      {170 * (t % 3), 130 * (t / 3), 170 * (t % 3) + 160, 130 * (t / 3) + 120}, {320, 240}, {80, 60},
                      {4.01f, 4.01f}},
                  what);
      }
    }
  }
}

// A point of a slat's quad as the world matrix calls place it: the matrix given last acts first, so the
// quad is moved to its place, turned about y, z and x, then swung.
ZelSDK::Vector3 SlatPoint(float qx, float qy, ZelSDK::Vector3 pos, float drop, float ax, float ay, float az,
                          float swing) {
  // The drop is added before the turns, so the fall follows the slat's tilted y axis. The swing is
  // added after them and moves the slat straight along world x.
  double x = qx + pos.x, y = qy + pos.y + drop, z = pos.z;
  // The temporary keeps the old x alive until z has been worked out from it; the two turns below
  // use it the same way. The turns don't commute, so their order matters as much as their angles.
  double t = x * std::cos(ay) + z * std::sin(ay);  // about y
  z = -x * std::sin(ay) + z * std::cos(ay);
  x = t;
  t = x * std::cos(az) - y * std::sin(az);  // about z
  y = x * std::sin(az) + y * std::cos(az);
  x = t;
  t = y * std::cos(ax) - z * std::sin(ax);  // about x
  z = y * std::sin(ax) + z * std::cos(ax);
  y = t;
  return {float(x + swing - 0.5), float(y + 0.5), float(z)};
}

TEST_F(FaceRingSlatTest, SlatsSwingThenTheFirstFalls057) {
  WriteEffectPicture("adv\\effect\\057\\Parts01.png", 64, 256);
  auto slats = BuildAs<CLayerDrawEffect057>(57, {});
  const float swingStart[11] = {30, 30, 30, 30, -30, 30, -30, -30, -30, -30, -30};
  const struct {
    ZelSDK::Vector3 pos;
    float ax, ay, az;
  } table[11] = {{{505, 1240, -83}, 1.7977f, 0.0175f, -0.576f}, {{454, 1227, -274}, 1.4312f, 0, -0.576f},
                 {{449, 1039, -217}, 1.4835f, 0, -0.4363f},     {{483, 942, -416}, 1.5184f, 0, -0.2094f},
                 {{283, 934, -439}, 1.2741f, -0.0349f, 0.0349f}, {{414, 822, -163}, 1.6755f, 0, -0.2269f},
                 {{226, 777, -136}, 1.4486f, 0.1571f, 0.2967f}, {{106, 712, -347}, 1.2566f, 0, 0.5585f},
                 {{231, 611, -317}, 1.5359f, -0.2793f, 0.0349f}, {{118, 572, -162}, 1.7279f, 0, 0.4363f},
                 {{187, 340, -359}, 1.2566f, 0, 0.4189f}};
  // (frame, state, swing fraction left, drop of slat 0)
  const struct {
    // The swing fades linearly over 45 frames: at frame 15 a start of 30 is down to 30 x 2/3 = 20.
    // The fall begins at frame 47 with 50 units a frame, so frame 61 is 15 steps down at -750, and
    // it stops at -1500 after 30 steps.
    int frame, state;
    float left, drop;
  } cases[] = {{0, 0, 1, 0},         {15, 0, 2.0f / 3, 0}, {44, 0, 1.0f / 45, 0}, {45, 1, 0, 0},
               {46, 2, 0, 0},        {47, 2, 0, -50},      {61, 2, 0, -750},      {76, 2, 0, -1500},
               {77, 2, 0, -1500},    {300, 2, 0, -1500}};
  int frame = 0;
  for (const auto& c : cases) {
    RunTo(*slats, frame, c.frame);
    const std::string what = FrameName(57, c.frame);
    EXPECT_EQ(slats->State(), c.state) << what;
    for (int i = 1; i < 11; ++i) EXPECT_EQ(slats->Drop(i), 0.0f) << what;
    EXPECT_NEAR(slats->Drop(0), c.drop, 0.01f) << what;
    // This is read before the draw, so the check after the slat loop can tell a restored setting
    // from one merely left on. The records themselves must show depth writing on for each slat.
    const bool zWrite = rig_.Driver().State().zWrite;
    const auto records = DrawFrame(*slats);
    ASSERT_EQ(records.size(), 11u) << what;
    for (int i = 0; i < 11; ++i) {
      const DrawRecord& r = records[size_t(i)];
      EXPECT_TRUE(r.state.zWrite) << what;
      const float swing = swingStart[i] * c.left;
      EXPECT_NEAR(slats->Swing(i), swing, 0.01f) << what;
      const float drop = i == 0 ? c.drop : 0.0f;
      // the corners: the strip's top centre is its hot spot
      const float qx[4] = {-25, 25, -25, 25}, qy[4] = {0, 0, -255, -255};
      for (size_t k = 0; k < 4; ++k) {
        const ZelSDK::Vector3 got = PlanePoint(r, k);
        // The expected corner comes from the table and the fraction of swing left, not from the
        // effect's accessors, so a right Swing or Drop value with a wrong matrix order still fails
        // here.
        const ZelSDK::Vector3 want =
            SlatPoint(qx[k], qy[k], table[i].pos, drop, table[i].ax, table[i].ay, table[i].az, swing);
        EXPECT_NEAR(got.x, want.x, 0.05f) << what << " slat " << i << " corner " << k;
        EXPECT_NEAR(got.y, want.y, 0.05f) << what << " slat " << i << " corner " << k;
        EXPECT_NEAR(got.z, want.z, 0.05f) << what << " slat " << i << " corner " << k;
      }
    }
    EXPECT_EQ(rig_.Driver().State().zWrite, zWrite) << "depth writing is back as it was after the slats";
  }
}

}  // namespace
