// The light strips 010 and the cut-ins 011 and 012 frame by frame on the recording driver: the strips'
// fades by their timing tables, the cut-ins' windows, zoom, mirroring, white-out and camera.
#include <gtest/gtest.h>

#include "scene/adv/LayerEffect/ZelLayerDrawEffectCutIn.h"
#include "tests/game/scene/adv/LayerEffect/EffectTraceSignature.h"

namespace {

using namespace zeltest;
using ZelSDK::EditionId;
using ZelSDK::ScopedEdition;

class CutInEffectsTest : public EffectTraceTest {
 protected:
  void SetUp() override {
    WriteEffectPicture("adv\\effect\\010\\parts01.png", 256, 128);
    WriteEffectPicture("adv\\effect\\011\\Parts01.png", 512, 512);
    WriteEffectPicture("adv\\effect\\012\\Parts01.png", 512, 512);
    rig_.Device().SetBlendMode(0);
  }
};

TEST_F(CutInEffectsTest, LightStrips010) {
  ZelSDK::RandomSeed(10);
  auto effect = BuildEffect(10, EffectArgs({}));
  ASSERT_TRUE(effect);
  auto& strips = static_cast<ZelGame::CLayerDrawEffect010&>(*effect);
  EffectTrace trace(rig_, effect);
  // strip 4: an 8-frame fade-in, then 75 frames out (50 x 3 / 2), 63 in (42 x 3 / 2) ...; each turn takes
  // one update more than its fade; at the table's end the strip restarts with its unscaled first value
  struct Step {
    int frame;
    int alpha, state, index;
  } steps[] = {{0, 0, 2, 0},    {1, 31, 2, 0},   {4, 127, 2, 0},  {8, 255, 2, 0},  {9, 255, 1, 1},
               {10, 251, 1, 1}, {84, 0, 1, 1},   {85, 0, 2, 2},   {86, 4, 2, 2},   {148, 255, 2, 2},
               {838, 0, 1, 11}, {839, 0, 2, 0},  {840, 31, 2, 0}, {847, 255, 2, 0}, {848, 255, 1, 1}};
  for (const Step& s : steps) {
    const auto words = trace.WordsAt(s.frame);
    const auto& strip = strips.Strips()[4];
    EXPECT_EQ(strip.alpha.GetValue(), s.alpha) << "frame " << s.frame;
    EXPECT_EQ(strip.state, s.state) << "frame " << s.frame;
    EXPECT_EQ(strip.index, uint32_t(s.index)) << "frame " << s.frame;
    // eight additive strips in table order, strip 4 with its cell and alpha
    ASSERT_EQ(words.size(), 8u);
    EXPECT_EQ(words[4], "+parts01:0,25,256,50@" + std::to_string(s.alpha)) << "frame " << s.frame;
    EXPECT_EQ(words[0].substr(0, 20), "+parts01:0,0,256,25@");
    EXPECT_EQ(words[7].substr(0, 20), "+parts01:0,50,256,75");
  }
  // the strips lean by their own tilt and stand at (x, y - 250): the quad's middle (the hot spot sits half a
  // row above it) is near that point
  const auto records = trace.RecordsAt(900);
  const int expected[8][2] = {{700, 110}, {600, 110}, {600, 260}, {600, 150},
                              {620, 210}, {660, 100}, {660, 10},  {680, -90}};
  for (size_t i = 0; i < 8; ++i) {
    DecodedQuad q;
    ASSERT_TRUE(DecodeQuad(records[i], q));
    float x = 0, y = 0;
    for (const auto& c : q.corners) x += c.x / 4, y += c.y / 4;
    EXPECT_NEAR(x, float(expected[i][0]), 3.0f) << i;
    EXPECT_NEAR(y, float(expected[i][1]), 3.0f) << i;
    EXPECT_LE(std::fabs(strips.Strips()[i].tilt), 10.0f * 0.017453292f + 1e-6f);
  }
  // the frame counter wraps at 600
  EffectTrace counter(rig_, BuildEffect(10, EffectArgs({})));
  auto& c = static_cast<ZelGame::CLayerDrawEffect010&>(counter.Effect());
  counter.RecordsAt(599);
  EXPECT_EQ(c.Frame(), 599);
  counter.RecordsAt(601);
  EXPECT_EQ(c.Frame(), 1);
}

TEST_F(CutInEffectsTest, CutIn011Timeline) {
  const std::string kZoomed = "parts01:340,0,510,120@255";
  ExpectEditionFrames(rig_, 11, {
      {EditionId::Second, {0},
       {{0, {}},
        {1, {}},
        {2, {}},
        {3, {"+parts01:0,260,160,380@40"}},
        {4, {"parts01:170,0,330,120@255", "+parts01:0,260,160,380@85"}},
        {6, {"parts01:0,0,160,120@64", "parts01:170,0,330,120@255", "+parts01:0,260,160,380@170"}},
        {10, {kZoomed, "+parts01:0,130,160,250@255", "parts01:340,130,500,250@255", "+parts01:0,260,160,380@255",
              "+parts01:170,260,330,380@85"}},
        {12, {kZoomed, "+parts01:170,130,330,250@255", "parts01:340,130,500,250@128",
              "+parts01:170,130,330,250@255", "+parts01:0,260,160,380@255", "+parts01:170,260,330,380@208"}},
        // the white-out starts at frame 40 from 0 and is whole from frame 68 on
        {40, {kZoomed, "+parts01:170,130,330,250@255", "parts01:340,130,500,250@255", "+parts01:170,130,330,250@255",
              "+parts01:0,260,160,380@255", "+parts01:170,260,330,380@160", "fill:0,0,640,480#ffffff@0"}},
        {41, {kZoomed, "+parts01:0,130,160,250@255", "parts01:340,130,500,250@128", "+parts01:0,260,160,380@255",
              "+parts01:170,260,330,380@255", "fill:0,0,640,480#ffffff@9"}},
        {68, {kZoomed, "+parts01:170,130,330,250@255", "+parts01:170,130,330,250@255", "+parts01:0,260,160,380@255",
              "fill:0,0,640,480#ffffff@255"}},
        {500, {kZoomed, "+parts01:170,130,330,250@255", "+parts01:170,130,330,250@255",
               "+parts01:0,260,160,380@255", "fill:0,0,640,480#ffffff@255"}}}},
  });
  // the zoom from 1.0 to 5.16 over 30 frames from frame 40 (times 4.05), the slide-in's path, both mirrored
  // by argument 1 and never in the first edition
  struct Mirror {
    EditionId edition;
    std::initializer_list<int> args;
    bool mirrored;
  } mirrors[] = {{EditionId::Second, {0}, false}, {EditionId::Second, {1}, true}, {EditionId::Second, {2}, false},
                 {EditionId::First, {}, false},   {EditionId::First, {1}, false}};
  for (const Mirror& m : mirrors) {
    ScopedEdition edition(m.edition);
    EffectTrace trace(rig_, BuildEffect(11, EffectArgs(m.args)));
    ASSERT_TRUE(trace);
    const float sign = m.mirrored ? -1.0f : 1.0f;
    auto swing = trace.QuadsAt(4);
    ASSERT_EQ(swing.size(), 2u);
    ExpectCorners(swing[0],
                  ExpectedCorners({m.mirrored ? 640.0f - 729.2f : 729.2f, 324.8f}, {80, 60}, 160, 120, {4.05f, 4.05f},
                                  sign * -0.19198622f),
                  "swing");
    for (const auto& [frame, zoom] : {std::pair{39, 1.0f}, std::pair{55, 1.0f + 4.16f * 15 / 30}, std::pair{70, 5.16f}}) {
      const auto quads = trace.QuadsAt(frame);
      ASSERT_FALSE(quads.empty());
      const float z = zoom * 4.05f;
      ExpectCorners(quads[0], ExpectedCorners({320, 240}, {80, 60}, 170, 120, {sign * z, z}), "zoom");
    }
  }
}

TEST_F(CutInEffectsTest, CutIn012WindowsAndCamera) {
  EffectTrace trace(rig_, BuildEffect(12, EffectArgs({0})));
  ASSERT_TRUE(trace);
  ExpectFrames(trace,
               {{0, {}},
                {3, {"+parts01:350,0,510,120@128"}},
                {9, {"+parts01:0,130,160,250@255", "+parts01:170,390,330,510@255", "+parts01:170,390,330,510@204"}},
                {21, {"+parts01:0,260,160,380@255", "parts01:0,390,160,510@255", "+parts01:170,260,330,380@255"}},
                {38, {}},
                {200, {}}},
               "012");
  // the slide-in: (29, 349), (126, 313), (223, 276), (320, 240) for n = 1 to 4, then the centre
  EffectTrace slide(rig_, BuildEffect(12, EffectArgs({0})));
  for (const auto& [frame, x, y] : {std::tuple{4, 223.0f, 276.0f}, std::tuple{5, 320.0f, 240.0f}, std::tuple{7, 320.0f, 240.0f}}) {
    const auto quads = slide.QuadsAt(frame);
    ASSERT_FALSE(quads.empty());
    ExpectCorners(quads.back(), ExpectedCorners({x, y}, {80, 60}, 160, 120, {4, 4}), "slide-in");
  }
  // modes 0 and 1 draw under the effect's camera (1 from behind the picture plane); 2 and more under the
  // scene's
  ZelSDK::CCamera scene;
  scene.Init(640, 480, 1.0f, 1000.0f);
  for (int mode : {0, 1, 2, 7}) {
    auto effect = BuildEffect(12, EffectArgs({mode}));
    ASSERT_TRUE(effect);
    auto& cutIn = static_cast<ZelGame::CLayerDrawEffect012&>(*effect);
    EXPECT_FLOAT_EQ(cutIn.Camera().GetEye().z, (mode == 1 ? -1.0f : 1.0f) * scene.GetEye().z) << mode;
    rig_.Device().SetCamera(scene);
    effect->Update();
    effect->Draw(rig_.Device());
    EXPECT_TRUE(ViewIs(rig_.Driver(), mode < 2 ? cutIn.Camera() : scene)) << mode;
  }
  // without an argument nothing is created
  EXPECT_FALSE(BuildEffect(12, EffectArgs({})));
}

}  // namespace
