// The flash cut-ins 016 to 019 frame by frame on the recording driver: their windows and key tracks, 016's
// growth, 017's zoom under the strobe, 018's black and 019's white ending.
#include <gtest/gtest.h>

#include "tests/game/scene/adv/LayerEffect/EffectTraceSignature.h"

namespace {

using namespace zeltest;

class FlashCutInEffectsTest : public EffectTraceTest {
 protected:
  void SetUp() override {
    WriteEffectPicture("adv\\effect\\016\\Parts01.png", 256, 256);
    WriteEffectPicture("adv\\event\\01\\01_012_02.bmp", 640, 480);
    WriteEffectPicture("adv\\effect\\018\\parts01.png", 512, 512);
    WriteEffectPicture("adv\\effect\\019\\parts01.png", 512, 256);
    rig_.Device().SetBlendMode(0);
  }
  EffectTrace Trace(int number) { return EffectTrace(rig_, BuildEffect(number, EffectArgs({}))); }
};

const std::string kWhite = "fill:0,0,640,480#ffffff@";
const std::string kBlack = "fill:0,0,640,480#000000@";

TEST_F(FlashCutInEffectsTest, CutIns016018019) {
  struct Case {
    int number;
    std::vector<FrameWords> frames;
  } cases[] = {
      // 016: nothing for n = 0 to 5 and after n = 73
      {16,
       {{0, {}},
        {6, {}},
        {7, {"+parts01:0,0,240,64@19"}},
        {31, {"+parts01:0,0,240,64@255", "+parts01:0,64,240,128@255", "parts01:1,129,63,191@255",
              "+parts01:0,192,240,256@127"}},
        {74, {"+parts01:0,64,240,128@7"}},
        {75, {}},
        {400, {}}}},
      // 018: its backdrop in every frame, then a black screen that is opaque from n = 40 and stays
      {18,
       {{0, {"parts01:0,0,160,120@255"}},
        {1, {"parts01:0,0,160,120@255"}},
        {31, {"parts01:0,0,160,120@255", "+parts01:0,130,160,250@127"}},
        {32, {"parts01:0,0,160,120@255", "+parts01:0,130,160,250@96", kBlack + "25"}},
        {40, {"parts01:0,0,160,120@255", kBlack + "229"}},
        {41, {"parts01:0,0,160,120@255", kBlack + "255"}},
        {43, {"parts01:0,0,160,120@255", kBlack + "255"}},
        {900, {"parts01:0,0,160,120@255", kBlack + "255"}}}},
      // 019: the white screen fades out over ten frames, returns from frame 42 and is whole at frame 50
      {19,
       {{0, {kWhite + "255"}},
        {1, {kWhite + "229"}},
        {10, {}},
        {21, {"+parts01:170,0,330,120@127", "+parts01:170,130,330,250@191", kWhite + "63"}},
        {42, {"+parts01:0,0,160,120@113"}},
        {43, {"+parts01:0,0,160,120@99", kWhite + "31"}},
        {50, {kWhite + "255"}},
        {600, {kWhite + "255"}}}},
  };
  for (const Case& c : cases) {
    EffectTrace trace = Trace(c.number);
    ASSERT_TRUE(trace);
    ExpectFrames(trace, c.frames, std::to_string(c.number));
  }
}

TEST_F(FlashCutInEffectsTest, Sizes016And019) {
  // 016's cells grow from 0.17 (n < 12) through the table to 1 (n >= 28); its spark stretches by D
  EffectTrace grow = Trace(16);
  for (const auto& [frame, scale] : {std::pair{7, 0.17f}, std::pair{22, 0.23f}, std::pair{23, 0.291f}, std::pair{29, 1.0f}}) {
    const auto quads = grow.QuadsAt(frame);
    ASSERT_FALSE(quads.empty());
    ExpectCorners(quads[0], ExpectedCorners({320, 240}, {120, 32}, 240, 64, {scale, scale}), "016 frame " + std::to_string(frame));
  }
  const auto spark = grow.QuadsAt(51);
  ASSERT_EQ(spark.size(), 4u);
  ExpectCorners(spark[3], ExpectedCorners({320, 240}, {31, 31}, 62, 62, {8.551f, 11.412f}), "016 spark");
  // 019's third cell turned by -25 degrees at 7.72 times its size
  EffectTrace turned = Trace(19);
  const auto quads = turned.QuadsAt(30);
  ASSERT_EQ(quads.size(), 3u);
  ExpectCorners(quads[1], ExpectedCorners({320, 240}, {80, 60}, 160, 120, {7.72f, 7.72f}, -0.4363323f), "019");
}

TEST_F(FlashCutInEffectsTest, Zoom017UnderStrobe) {
  EffectTrace trace = Trace(17);
  ASSERT_TRUE(trace);
  // the right half white, the picture, the strobe 0, 128, 255, 128 for as long as the layer holds it
  const int strobe[4] = {0, 128, 255, 128};
  for (int frame : {0, 1, 2, 3, 4, 5, 119, 1001, 5002}) {
    EXPECT_EQ(Joined(trace.WordsAt(frame)), Joined({"fill:320,0,640,480#ffffff@255", "01_012_02:0,0,640,480@255",
                                                    kWhite + std::to_string(strobe[frame % 4])}))
        << "frame " << frame;
  }
  // the picture zooms about its bottom-right corner from (640, 0) to (578, 0) and 1.23 over 120 frames
  EffectTrace zoom = Trace(17);
  for (const auto& [frame, x, scale] : {std::tuple{0, 640.0f, 1.0f}, std::tuple{60, 609.0f, 1.115f}, std::tuple{120, 578.0f, 1.23f},
                                        std::tuple{400, 578.0f, 1.23f}}) {
    const auto quads = zoom.QuadsAt(frame);
    ASSERT_EQ(quads.size(), 1u);
    ExpectCorners(quads[0], ExpectedCorners({x, 0}, {640, 480}, 640, 480, {scale, scale}), "017 frame " + std::to_string(frame));
  }
}

}  // namespace
