// The panel flashes 026, 035 and 037 frame by frame on the recording driver, in both editions: which
// panels each frame shows with which alpha, the fills, the blend modes, mirroring and the pictures.
#include <gtest/gtest.h>

#include "tests/game/scene/adv/LayerEffect/EffectTraceSignature.h"

namespace {

using namespace zeltest;
using ZelSDK::EditionId;
using ZelSDK::ScopedEdition;

class PanelFlashEffectsTest : public EffectTraceTest {
 protected:
  void SetUp() override {
    for (const char* p : {"026\\parts01", "026\\parts21", "035\\parts01", "035\\parts02", "035\\parts11",
                          "035\\parts12", "037\\parts01", "037\\parts11"})
      WriteEffectPicture(std::string("adv\\effect\\") + p + ".png", 512, 512);
    rig_.Device().SetBlendMode(0);
  }
  EffectTrace Trace(int number, std::initializer_list<int> args) { return EffectTrace(rig_, BuildEffect(number, EffectArgs(args))); }
};

const std::string kWhite = "fill:0,0,640,480#ffffff@";
const std::string kBlack = "fill:0,0,640,480#000000@";

TEST_F(PanelFlashEffectsTest, Panels026ByTimingSetAndBlend) {
  struct Case {
    EditionId edition;
    std::initializer_list<int> args;
    int blendBefore;  // the layer's blend mode before the draw
    std::vector<FrameWords> frames;
  } cases[] = {
      // set 0, additive: the last panel first, the white flash peaks at frame 8, nothing after 22 frames
      {EditionId::Second, {0, 1, 1}, 0,
       {{0, {}},
        {1, {"+parts01:0,342,227,512@127"}},
        {8, {"+parts01:0,171,227,341@170", "+" + kWhite + "255"}},
        {12, {"+parts01:0,0,227,170@255", "+parts01:230,0,457,170@170"}},
        {22, {}},
        {60, {}}}},
      // set 2 with two arguments: normal blending even when the layer blends additively; flash at frame 6
      {EditionId::Second, {2, 1}, 1,
       {{4, {"parts21:0,171,227,341@255"}}, {5, {"parts21:0,171,227,341@127", "parts21:0,342,227,512@127", kWhite + "127"}}, {6, {"parts21:0,342,227,512@255", kWhite + "255"}}}},
      // set 3: no panels and no flash
      {EditionId::Second, {3, 1, 0}, 0, {{0, {}}, {6, {}}, {8, {}}, {30, {}}}},
      // the first edition has no blend argument: the layer's mode stays
      {EditionId::First, {2, 1}, 1, {{6, {"+parts21:0,342,227,512@255", "+" + kWhite + "255"}}}},
      {EditionId::First, {2, 1, 1}, 0, {{6, {"parts21:0,342,227,512@255", kWhite + "255"}}}},
  };
  for (const Case& c : cases) {
    ScopedEdition edition(c.edition);
    EffectTrace trace = Trace(26, c.args);
    ASSERT_TRUE(trace);
    for (const FrameWords& f : c.frames) {
      rig_.Device().SetBlendMode(c.blendBefore);
      EXPECT_EQ(Joined(trace.WordsAt(f.frame)), Joined(f.words)) << "frame " << f.frame;
    }
  }
  // fewer than two arguments create nothing
  EXPECT_FALSE(BuildEffect(26, EffectArgs({0})));
}

TEST_F(PanelFlashEffectsTest, Panels035PicturesMirrorAndBlackOut) {
  ExpectEditionFrames(rig_, 35, {
      {EditionId::Second, {0},
       {{0, {}},
        {1, {"parts01:0,0,256,192@127", "parts02:0,0,256,192@127", "parts02:256,0,512,192@127"}},
        {58, {"parts01:256,256,512,448@31", kBlack + "255"}},
        {68, {kBlack + "255"}},
        // the key of 0 frames: from 255 to 0 at once
        {69, {}},
        {200, {}}}},
      {EditionId::Second, {1, 0}, {{1, {"parts11:0,0,256,192@127", "parts12:0,0,256,192@127", "parts12:256,0,512,192@127"}}}},
      // pictures 2 load nothing; the black-out still comes
      {EditionId::Second, {2, 0}, {{1, {}}, {58, {kBlack + "255"}}}},
      // the first edition always shows parts01 and parts02
      {EditionId::First, {1, 1}, {{1, {"parts01:0,0,256,192@127", "parts02:0,0,256,192@127", "parts02:256,0,512,192@127"}}}},
  });
  // mirror 0 and 1 flip the panels about the centre; 2 draws them at scale 0; the first edition never mirrors
  struct Mirror {
    EditionId edition;
    std::initializer_list<int> args;
    float scaleX, scaleY;
  } mirrors[] = {{EditionId::Second, {0, 0}, 2.5f, 2.5f},
                 {EditionId::Second, {0, 1}, -2.5f, 2.5f},
                 {EditionId::Second, {0, 2}, 0.0f, 0.0f},
                 {EditionId::First, {0, 1}, 2.5f, 2.5f}};
  for (const Mirror& m : mirrors) {
    ScopedEdition edition(m.edition);
    EffectTrace trace = Trace(35, m.args);
    const auto quads = trace.QuadsAt(1);
    ASSERT_EQ(quads.size(), 3u);
    ExpectCorners(quads[0], ExpectedCorners({320, 240}, {128, 96}, 256, 192, {m.scaleX, m.scaleY}), "mirror");
    EXPECT_EQ(trace.WordsAt(58).back(), kBlack + "255");
  }
}

TEST_F(PanelFlashEffectsTest, Panels037BuildAndHold) {
  ExpectEditionFrames(rig_, 37, {
      {EditionId::Second, {0},
       {{0, {}},
        {2, {"parts01:0,0,174,240@127"}},
        {6, {"parts01:0,0,174,240@255", "parts01:175,0,495,240@255", "parts01:0,250,320,490@127"}},
        {300, {"parts01:0,0,174,240@255", "parts01:175,0,495,240@255", "parts01:0,250,320,490@255"}}}},
      {EditionId::Second, {1}, {{8, {"parts11:0,0,174,240@255", "parts11:175,0,495,240@255", "parts11:0,250,320,490@255"}}}},
      {EditionId::Second, {2}, {{0, {}}, {8, {}}, {50, {}}}},
      // the first edition: parts01 whatever the argument, and the panels fade out at the end
      {EditionId::First, {1},
       {{8, {"parts01:0,0,174,240@255", "parts01:175,0,495,240@255", "parts01:0,250,320,490@255"}},
        {14, {"parts01:0,0,174,240@127", "parts01:0,250,320,490@255"}},
        {43, {}},
        {100, {}}}},
  });
  // each panel around the middle of its rectangle, twice its size
  EffectTrace trace = Trace(37, {0});
  const auto quads = trace.QuadsAt(12);
  ASSERT_EQ(quads.size(), 3u);
  ExpectCorners(quads[0], ExpectedCorners({174, 240}, {87, 120}, 174, 240, {2, 2}), "panel 0");
  ExpectCorners(quads[1], ExpectedCorners({320, 240}, {160, 120}, 320, 240, {2, 2}), "panel 1");
  ExpectCorners(quads[2], ExpectedCorners({320, 240}, {160, 120}, 320, 240, {2, 2}), "panel 2");
}

}  // namespace
