// Effects 040 and 044 frame by frame on the recording driver (frame n is the draw after the n-th
// Update): 040's fades, poses, sparks and flashes; 044's strip of cells with its spark bursts, by segment
// and in the first edition's form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Auxiliary/ZelEdition.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect040.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect044.h"
#include "tests/game/scene/adv/LayerEffect/EffectTraceSignature.h"
#include "tests/game/scene/adv/LayerEffect/TimelineTestSupport.h"

namespace {

using namespace zeltest;
using ZelGame::CLayerDrawEffect040;
using ZelGame::CLayerDrawEffect044;
using ZelSDK::EditionId;
using ZelSDK::ScopedEdition;

class SparkScenesTest : public EffectTraceTest {
 protected:
  void SetUp() override {
    WriteEffectPicture("adv\\effect\\040\\parts01.png", 512, 512);
    for (int i = 0; i < 4; ++i) WriteEffectPicture("adv\\effect\\040\\hibana0" + std::to_string(i) + ".png", 400, 400);
    WriteNamedPicture(u8"adv\\effect\\汎用青Oグラデ.png", 256, 256);
    WriteNamedPicture(u8"adv\\effect\\青火花.png", 64, 64);
    WriteEffectPicture("adv\\effect\\044\\bg01.png", 512, 512);
    WriteEffectPicture("adv\\effect\\044\\bg02.png", 512, 256);
  }
};

// The words of the records that are no spark bursts, which alone draw additively (their sparks are random;
// the bursts are looked at through the emitters themselves).
std::vector<std::string> WithoutBursts(const std::vector<std::string>& words) {
  std::vector<std::string> out;
  for (const std::string& w : words)
    if (w.rfind('+', 0) != 0) out.push_back(w);
  return out;
}

TEST_F(SparkScenesTest, Fighter040Timeline) {
  ZelSDK::RandomSeed(3);
  EffectTrace trace(rig_, BuildEffect(40, EffectArgs({})));
  ASSERT_TRUE(trace);
  const std::string still = "parts01:0,225,448,511@255", blade = "parts01:449,224,480,512@255";
  const std::string pose1 = "parts01:0,0,144,224@255", pose2 = "parts01:368,1,512,224@255";
  const std::string arm1 = "parts01:160,128,256,192@255", arm2 = "parts01:256,128,352,192@255";
  const std::string glow = "+" + ShortName("adv\\effect\\汎用青Oグラデ.png") + ":0,0,256,256@";
  ExpectFrames(trace,
               {
                   // still, the backdrop invisible, no glow, no flash
                   {0, {"parts01:160,0,320,120@0", still, blade, glow + "0"}},
                   {18, {"parts01:160,0,320,120@0", still, blade, glow + "0"}},
                   // the backdrop fades in over six frames from the 19th update
                   {19, {"parts01:160,0,320,120@42", still, blade, glow + "0"}},
                   {24, {"parts01:160,0,320,120@255", still, blade, glow + "0"}},
                   // the sparks come one frame before the shaking poses
                   {26, {"parts01:160,0,320,120@255", still, blade, "+hibana02:0,0,400,400@255", glow + "0"}},
                   {27, {"parts01:160,0,320,120@255", pose2, blade, "+hibana03:0,0,400,400@255", arm2, glow + "0",
                         "fill:0,0,640,480#ffffff@255"}},
                   // the flash falls from 255 towards 12 over four frames, the glow rises over two
                   {29, {"parts01:160,0,320,120@255", pose1, blade, "+hibana01:0,0,400,400@255", arm1, glow + "127",
                         "fill:0,0,640,480#ffffff@133"}},
                   // the glow is gone, the flash rests at its last key, the fighter keeps shaking
                   {200, {"parts01:160,0,320,120@255", pose2, blade, "+hibana00:0,0,400,400@255", arm2, glow + "0",
                          "fill:0,0,640,480#ffffff@12"}},
               },
               "040");
}

TEST_F(SparkScenesTest, Fighter040PlacesAndShake) {
  auto effect = BuildEffect(40, EffectArgs({}));
  ASSERT_TRUE(effect);
  auto& fighter = static_cast<CLayerDrawEffect040&>(*effect);
  auto quads = Quads(fighter);
  ASSERT_EQ(quads.size(), 4u);
  ExpectCorners(quads[0], ExpectedCorners({320, 240}, {80, 60}, 160, 120, {4.01f, 4.01f}), "backdrop");
  ExpectCorners(quads[1], ExpectedCorners({513, 314}, {224, 144}, 448, 286), "still fighter");
  // the blade swings in from (0, 0) to (473, 301) from the 23rd update on
  ExpectCorners(quads[2], ExpectedCorners({0, 0}, {16, 288}, 31, 288, {4.676f, 2.0f}, 2.1293017f), "blade at rest");
  ExpectCorners(quads[3], ExpectedCorners({460, 480}, {128, 128}, 256, 256, {6, 6}), "glow");
  for (int i = 0; i < 26; ++i) {
    EXPECT_EQ(fighter.Pose(), 0) << i;
    effect->Update();
  }
  // shaking from the 27th update: the poses alternate by bit 1 of the counter, the offsets stay in range
  // and move the fighter, the blade and the sparks alike
  bool moved = false;
  for (int i = 26; i < 120; ++i) {
    effect->Update();
    EXPECT_EQ(fighter.Pose(), (i & 2) ? 2 : 1) << i;
    const ZelSDK::Vector3 s = fighter.Shake();
    EXPECT_TRUE(s.x >= -20 && s.x <= 20 && s.y >= -10 && s.y <= 10 && s.z == 0.0f) << i;
    moved = moved || s.x != 0.0f || s.y != 0.0f;
  }
  EXPECT_TRUE(moved);
  const ZelSDK::Vector3 s = fighter.Shake();
  quads = Quads(fighter);
  ASSERT_GE(quads.size(), 6u);
  ExpectCorners(quads[2], ExpectedCorners({473 + s.x, 301 + s.y}, {16, 288}, 31, 288, {4.676f, 2.0f}, 2.1293017f),
                "blade swung");
  ExpectCorners(quads[3], ExpectedCorners({507 + s.x, 274 + s.y}, {339, 222}, 400, 400, {2, 2}, 0.48869219f),
                "sparks");
  ExpectCorners(quads[4], ExpectedCorners({521 + s.x, 249 + s.y}, {48, 32}, 96, 64, {2, 2}), "arm");
}

// The strip's cells and bursts by segment, in both editions.
TEST_F(SparkScenesTest, Strip044Segments) {
  struct Row {
    EditionId edition;
    std::vector<int> args;
    int32_t counter, limit;
    std::vector<int32_t> starts;
    float scale;
  } rows[] = {
      {EditionId::Second, {}, 0, 52, {3, 16, 32, 46}, 4.01f},
      {EditionId::Second, {1}, 0, 8, {3}, 4.01f},
      {EditionId::Second, {2}, 12, 20, {16}, 4.01f},
      {EditionId::Second, {3}, 28, 36, {32}, 4.01f},
      {EditionId::Second, {4}, 36, 46, {46}, 4.01f},
      {EditionId::Second, {5}, 0, 0, {}, 4.01f},
      {EditionId::Second, {-1}, 0, 0, {}, 4.01f},
      // the first edition always plays the whole strip, a little larger
      {EditionId::First, {}, 0, 52, {3, 16, 32, 46}, 4.02f},
      {EditionId::First, {2}, 0, 52, {3, 16, 32, 46}, 4.02f},
      {EditionId::First, {7, 1}, 0, 52, {3, 16, 32, 46}, 4.02f},
  };
  for (const Row& row : rows) {
    ScopedEdition edition(row.edition);
    const std::string what = std::string(row.edition == EditionId::First ? "first" : "second") + " edition, " +
                             (row.args.empty() ? "no argument" : std::to_string(row.args[0]));
    auto effect = BuildEffect(44, EffectArgs(row.args));
    ASSERT_TRUE(effect) << what;
    auto& strip = static_cast<CLayerDrawEffect044&>(*effect);
    EXPECT_EQ(strip.Counter(), row.counter) << what;
    EXPECT_EQ(strip.CellLimit(), row.limit) << what;
    ASSERT_EQ(strip.Bursts().size(), row.starts.size()) << what;
    for (size_t i = 0; i < row.starts.size(); ++i) EXPECT_EQ(strip.Bursts()[i].startFrame, row.starts[i]) << what;
    // a burst waits for its start frame, then steps once a frame (it is three frames out from its set-up)
    for (int n = 0; n <= 60; ++n) {
      const auto quads = Quads(strip);
      const int32_t counter = row.counter + n;
      size_t started = 0;
      for (const auto& b : strip.Bursts()) {
        EXPECT_EQ(b.emitter.Frame(), 3 + std::max(0, counter - b.startFrame)) << what << ", frame " << n;
        started += counter >= b.startFrame ? 1 : 0;
      }
      const int cell = strip.CellAt(counter);
      // each started burst draws its sparks (while they live) and its glow
      size_t cells = 0;
      for (const DecodedQuad& q : quads)
        if (q.picture.find("bg0") != std::string::npos) {
          ++cells;
          ExpectCorners(q, ExpectedCorners({320, 240}, {80, 60}, 160, 120, {row.scale, row.scale}),
                        what + ", frame " + std::to_string(n));
        }
      EXPECT_EQ(cells, cell >= 0 ? 1u : 0u) << what << ", frame " << n;
      EXPECT_EQ(quads.size(), cells + started) << what << ", frame " << n;
      strip.Update();
    }
  }
}

TEST_F(SparkScenesTest, Strip044CellsFrameByFrame) {
  // segment 2 starts at table entry 6 (cell 4) and its burst 4 frames later; the whole strip shows no cell
  // on frames 8 to 11 and nothing of the strip from frame 52, its last cell coming from the second picture
  struct Expect {
    std::vector<int> args;
    std::vector<FrameWords> frames;
  } rows[] = {
      {{2},
       {{0, {"bg01:170,130,330,250@255"}},
        {3, {"bg01:340,130,500,250@255"}},
        {4, {"bg01:0,260,160,380@255"}},
        {7, {"bg01:170,260,330,380@255"}},
        {8, {}},
        {40, {}}}},
      {{0},
       {{0, {"bg01:0,0,160,120@255"}},
        {7, {"bg01:0,130,160,250@255"}},
        {8, {}},
        {11, {}},
        {12, {"bg01:170,130,330,250@255"}},
        {35, {"bg02:0,0,160,120@255"}},
        {51, {"bg02:340,130,500,250@255"}},
        {52, {}},
        {200, {}}}},
      {{5}, {{0, {}}, {30, {}}, {60, {}}}},
  };
  for (const Expect& row : rows) {
    EffectTrace trace(rig_, BuildEffect(44, EffectArgs(row.args)));
    ASSERT_TRUE(trace);
    for (const FrameWords& f : row.frames)
      EXPECT_EQ(Joined(WithoutBursts(trace.WordsAt(f.frame))), Joined(f.words))
          << "044 (" << row.args[0] << "), frame " << f.frame;
  }
  // segment 5 draws nothing at all
  EffectTrace none(rig_, BuildEffect(44, EffectArgs({5})));
  for (int n : {0, 20, 60}) EXPECT_TRUE(none.RecordsAt(n).empty()) << n;
}

TEST_F(SparkScenesTest, Strip044BurstSetUps) {
  ZelSDK::RandomSeed(8);
  auto effect = BuildEffect(44, EffectArgs({0}));
  ASSERT_TRUE(effect);
  auto& strip = static_cast<CLayerDrawEffect044&>(*effect);
  // where each burst starts and which way its sparks go: x, y and the signs the direction boxes allow
  struct Burst {
    float x, y;
    int xSign, ySign;  // 0: either way
  } bursts[] = {{215, -15, 0, 1}, {-15, 350, 1, 0}, {655, 120, -1, 0}, {320, -15, 0, 1}};
  ASSERT_EQ(strip.Bursts().size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    const auto& emitter = strip.Bursts()[i].emitter;
    ASSERT_EQ(emitter.Sparks().size(), 50u) << i;
    for (const auto& s : emitter.Sparks()) {
      const ZelSDK::Vector3& v = s.velocity;
      if (bursts[i].xSign) {
        EXPECT_GE(v.x * float(bursts[i].xSign), 0.0f) << i;
      }
      if (bursts[i].ySign) {
        EXPECT_GE(v.y * float(bursts[i].ySign), 0.0f) << i;
      }
      // 30 to 40 pixels a frame, three frames slowed by 0.9 each
      const float speed = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
      EXPECT_GE(speed, 30.0f * 0.729f - 1e-3f) << i;
      EXPECT_LE(speed, 40.0f * 0.729f + 1e-3f) << i;
    }
    // blue sparks with trails of 13 squares and the blue glow round the start
    const auto records = DrawFrame(const_cast<ZelGame::CSparkEmitter&>(emitter));
    ASSERT_EQ(records.size(), 2u) << i;
    EXPECT_EQ(records[0].count, 50 * 13 * 2) << i;
    EXPECT_NE(records[0].textureName.find("青火花"), std::string::npos) << i;
    DecodedQuad glow;
    ASSERT_TRUE(DecodeQuad(records[1], glow)) << i;
    ExpectCorners(glow, ExpectedCorners({bursts[i].x, bursts[i].y}, {128, 128}, 256, 256, {3, 3}),
                  "glow " + std::to_string(i));
  }
}

}  // namespace
