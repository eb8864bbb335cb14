// The keyed flashes 020, 025 and 039 frame by frame on the recording driver: 020's modes and mirror, 025's
// fly-in and lasting white, 039's scales, alphas and endless pulse in both editions.
#include <gtest/gtest.h>

#include "scene/adv/LayerEffect/ZelLayerDrawEffectKeyFlash.h"
#include "tests/game/scene/adv/LayerEffect/EffectTraceSignature.h"

namespace {

using namespace zeltest;
using ZelSDK::EditionId;
using ZelSDK::ScopedEdition;

class KeyFlashEffectsTest : public EffectTraceTest {
 protected:
  void SetUp() override {
    WriteEffectPicture("adv\\effect\\020\\parts01.png", 512, 512);
    WriteEffectPicture("adv\\effect\\025\\parts01.png", 512, 512);
    WriteEffectPicture("adv\\effect\\039\\parts01.png", 1024, 512);
    rig_.Device().SetBlendMode(0);
  }
};

const std::string kWhite = "fill:0,0,640,480#ffffff@";

TEST_F(KeyFlashEffectsTest, Burst020Modes) {
  const std::vector<FrameWords> pieces = {
      {0, {}},
      {2, {"+parts01:0,0,160,120@127"}},
      {7, {"+parts01:170,170,330,290@255", "+parts01:0,0,160,120@255", "+parts01:170,340,330,510@255",
           "+parts01:170,0,330,120@255", kWhite + "204"}},
      {13, {"+parts01:170,170,330,290@127", "+parts01:170,0,330,120@127", "+parts01:340,0,500,120@255",
            "+parts01:0,170,160,290@127"}},
      {17, {"+parts01:170,170,330,290@42", "+parts01:340,0,500,120@127", "+parts01:0,170,160,290@255"}},
      {20, {}},
      {300, {}}};
  // modes 0 and 1 draw the same pieces (1 mirrored); any other mode only the white fill
  for (int mode : {0, 1}) {
    EffectTrace trace(rig_, BuildEffect(20, EffectArgs({mode})));
    ASSERT_TRUE(trace);
    ExpectFrames(trace, pieces, "020 mode " + std::to_string(mode));
  }
  for (int mode : {2, -1}) {
    EffectTrace trace(rig_, BuildEffect(20, EffectArgs({mode})));
    ExpectFrames(trace, {{2, {}}, {6, {kWhite + "102"}}, {7, {kWhite + "204"}}, {13, {}}, {17, {}}}, "020 mode 2");
  }
  // the bottom-left piece at (24, 0) scaled by its track and the top-right one at (580, 477); mode 1
  // mirrors them to (616, 0) and (60, 477)
  const float f = 5.5739f + (7.1378f - 5.5739f) * 2 / 4;
  for (const auto& [mode, x2, x6, sign] : {std::tuple{0, 24.0f, 580.0f, 1.0f}, std::tuple{1, 616.0f, 60.0f, -1.0f}}) {
    EffectTrace trace(rig_, BuildEffect(20, EffectArgs({mode})));
    const auto at7 = trace.QuadsAt(7);
    ASSERT_EQ(at7.size(), 4u);
    ExpectCorners(at7[2], ExpectedCorners({x2, 0}, {18, 120}, 160, 170, {sign * f, f}), "020 piece 2");
    ExpectCorners(at7[0], ExpectedCorners({320, 240}, {80, 60}, 160, 120, {sign * 4.01f, 4.01f}), "020 piece 0");
    const auto at17 = trace.QuadsAt(17);
    ASSERT_EQ(at17.size(), 3u);
    ExpectCorners(at17[2], ExpectedCorners({x6, 477}, {70, 58}, 160, 120, {sign * 8.3007f, 8.3007f}), "020 piece 6");
  }
}

TEST_F(KeyFlashEffectsTest, FlyIn025) {
  EffectTrace trace(rig_, BuildEffect(25, EffectArgs({})));
  ASSERT_TRUE(trace);
  const std::string a = "+parts01:0,165,304,510@255", b = "+parts01:0,0,390,278@255";
  const std::vector<std::string> whole = {a, b, "+parts01:310,330,398,394@255", "parts01:340,200,491,318@255",
                                          "+parts01:280,0,510,192@255", kWhite + "255"};
  ExpectFrames(trace,
               {{0, {a, b}},
                {43, {a, b, "+parts01:310,330,398,394@63"}},
                {60, {a, b, "+parts01:310,330,398,394@255", "parts01:340,200,491,318@255", "+parts01:280,0,510,192@255"}},
                {63, {a, b, "+parts01:310,330,398,394@255", "parts01:340,200,491,318@255", "+parts01:280,0,510,192@255",
                      kWhite + "191"}},
                {64, whole},
                // the white screen is never cleared
                {1000, whole}},
               "025");
  // piece A flies from (933, -223) to (277, 147) and grows to 2.915; piece B lands at (243, 102) turned by 0.0698
  EffectTrace path(rig_, BuildEffect(25, EffectArgs({})));
  for (const auto& [frame, x, y, s] : {std::tuple{0, 933.0f, -223.0f, 2.41f}, std::tuple{38, 933.0f, -223.0f, 2.41f},
                                       std::tuple{39, 860.0f, -184.5f, 2.41f}, std::tuple{50, 277.0f, 147.0f, 2.915f}}) {
    const auto quads = path.QuadsAt(frame);
    ASSERT_GE(quads.size(), 2u);
    ExpectCorners(quads[0], ExpectedCorners({x, y}, {152, 90}, 304, 345, {s, s}), "025 A frame " + std::to_string(frame));
  }
  const auto quads = path.QuadsAt(60);
  ExpectCorners(quads[1], ExpectedCorners({243, 102}, {115, 139}, 390, 278, {3.0145f, 3.0145f}, 0.0698f), "025 B");
}

TEST_F(KeyFlashEffectsTest, Streaks039) {
  struct Case {
    EditionId edition;
    // (frame, piece, x scale, y scale, alpha)
    std::vector<std::tuple<int, int, float, float, int>> facts;
  } cases[] = {
      {EditionId::Second,
       {// keys of 0 frames hold pieces 0 to 3 at once
        {0, 0, 2.0f, 2.0f, 0}, {0, 1, 1.0f, 1.0f, 255}, {0, 3, 1.0f, 1.0f, 0},
        // piece 4 widens and flattens over 16 frames from frame 53
        {53, 4, 2.0f, 2.0f, 42}, {61, 4, 2.149f, 1.555f, 255}, {69, 4, 2.298f, 1.11f, 0}, {70, 2, 2.0f, 2.0f, 255}, {100, 4, 2.298f, 1.11f, 0},
        // piece 3 pulses from frame 120 for ever
        {120, 3, 1.0f, 1.0f, 255}, {121, 3, 1.0f, 1.0f, 0}, {181, 3, 1.0f, 1.0f, 255}, {241, 3, 1.0f, 1.0f, 0},
        {301, 3, 1.0f, 1.0f, 255}, {1201, 3, 1.0f, 1.0f, 0}}},
      // the first edition: one scale track, the vertical one, and 2 across
      {EditionId::First,
       {{0, 1, 2.0f, 1.0f, 255}, {61, 4, 2.0f, 1.555f, 255}, {69, 4, 2.0f, 1.11f, 0}, {181, 3, 2.0f, 1.0f, 255}}},
  };
  const float hot[5][2] = {{25, 50}, {25, 62}, {25, 10}, {25, 28}, {25, 25}};
  const float size[5][2] = {{450, 100}, {650, 100}, {400, 25}, {650, 50}, {400, 50}};
  for (const Case& c : cases) {
    ScopedEdition edition(c.edition);
    auto effect = BuildEffect(39, EffectArgs({}));
    ASSERT_TRUE(effect);
    auto& streaks = static_cast<ZelGame::CLayerDrawEffect039&>(*effect);
    EffectTrace trace(rig_, effect);
    for (const auto& [frame, piece, sx, sy, alpha] : c.facts) {
      const auto quads = trace.QuadsAt(frame);
      const std::string what = "frame " + std::to_string(frame) + " piece " + std::to_string(piece);
      EXPECT_EQ(streaks.Pieces()[piece].alpha.GetValue(), alpha) << what;
      EXPECT_EQ(streaks.Phase(), frame > 120 ? 1 : 0) << what;
      // the backdrop first, then the pieces whose alpha is not 0, each turned by 0.62831855 about (12, 28)
      ASSERT_FALSE(quads.empty());
      EXPECT_EQ(quads[0].texels.right, 320.0f);
      if (alpha == 0) continue;
      size_t k = 1;
      for (int i = 0; i < piece; ++i) k += streaks.Pieces()[i].alpha.GetValue() != 0;
      ASSERT_LT(k, quads.size()) << what;
      ExpectCorners(quads[k],
                    ExpectedCorners({12, 28}, {hot[piece][0], hot[piece][1]}, size[piece][0], size[piece][1], {sx, sy},
                                    0.62831855f),
                    what);
    }
  }
}

}  // namespace
