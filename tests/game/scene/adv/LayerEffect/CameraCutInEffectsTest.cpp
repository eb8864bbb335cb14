// The camera cut-in 013 and the slash 014 frame by frame on the recording driver: 013's viewpoints, its
// camera in every frame, its schedule, panels and flash in both editions; 014's pieces, flash and sides.
#include <gtest/gtest.h>

#include "Auxiliary/ZelEdition.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectCamera.h"
#include "tests/game/scene/adv/LayerEffect/EffectTraceSignature.h"

namespace {

using namespace zeltest;
using ZelSDK::EditionId;
using ZelSDK::ScopedEdition;

class CameraCutInEffectsTest : public EffectTraceTest {
 protected:
  void SetUp() override {
    WriteEffectPicture("adv\\effect\\013\\Parts01.png", 512, 512);
    WriteEffectPicture("adv\\effect\\013\\parts02.png", 128, 64);
    dir_.Write("adv/effect/013/parts02.txt",
               "#filename \"parts02.png\"\n#rect 0 0 0 64 32\n#rect 1 64 0 128 32\n"
               "#sprite 0 32 16 0 0 0\n#sprite 1 32 16 0 0 1\n#animation 0 0 2 1 2 \"loop\" 0\n");
    WriteEffectPicture("adv\\effect\\014\\Parts01.png", 512, 256);
    rig_.Device().SetBlendMode(0);
  }
};

const std::string kPanel = "strip:x2@0";
const std::string kWhite = "fill:0,0,640,480#ffffff@";

TEST_F(CameraCutInEffectsTest, CutIn013Schedule) {
  const std::string big = "parts01:250,0,475,225@255", swing = "parts01:261,65,401,340@255",
                    back = "parts01:1,251,225,475@255";
  for (EditionId id : {EditionId::Second, EditionId::First}) {
    ScopedEdition edition(id);
    // The two sprites, drawn from vertex lists; the first edition draws them from the vertex buffers made
    // with the sprite file, which the recorder does not record.
    auto sprites = [](std::vector<std::string> words) {
      if (!ZelSDK::Edition().spritesInVertexBuffers) words.insert(words.end(), 2, "+list:parts02x2@255");
      return words;
    };
    EffectTrace trace(rig_, BuildEffect(13, EffectArgs({0})));
    ASSERT_TRUE(trace);
    ExpectFrames(trace,
                 {{1, {big, swing, back, kPanel, kPanel, kPanel, kPanel}},
                  {3, {big, swing, back, kPanel, kPanel, kPanel, kPanel, kWhite + "204"}},
                  {4, {big, swing, back, kPanel, kPanel, kPanel, kPanel, kWhite + "153"}},
                  // the swing piece is gone from frame 5
                  {5, {big, back, kPanel, kPanel, kPanel, kPanel, kWhite + "102"}},
                  {7, {big, "+parts01:250,0,475,225@102", back, kPanel, kPanel, kPanel, kPanel,
                       "+parts01:0,0,225,225@128"}},
                  // the sprites from n = 10 on
                  {12, sprites({big, "+parts01:250,0,475,225@176", back, kPanel, kPanel, kPanel, kPanel,
                                "+parts01:0,0,225,225@176"})},
                  {20, sprites({"parts01:250,0,475,225@224", "+parts01:250,0,475,225@108", back, kPanel, kPanel,
                                kPanel, kPanel})},
                  {31, sprites({"+parts01:250,0,475,225@17", back, kPanel, kPanel, kPanel, kPanel})}},
                 "013");
  }
}

TEST_F(CameraCutInEffectsTest, CutIn013ViewpointsCameraAndPanels) {
  struct Case {
    EditionId edition;
    int viewpoint;
    float eyeX, eyeZ;
    float secondPanelY;
  } cases[] = {
      {EditionId::Second, 0, 562.99921f, -334.45969f, -203.0f}, {EditionId::Second, 1, 585.98096f, 400.6926f, -203.0f},
      {EditionId::Second, 2, 320.0f, 415.69211f, -203.0f},       {EditionId::Second, 3, 320.0f, -406.66824f, -203.0f},
      // outside the rows: row 0; the first edition knows rows 0 to 2 only
      {EditionId::Second, 4, 562.99921f, -334.45969f, -203.0f}, {EditionId::Second, -1, 562.99921f, -334.45969f, -203.0f},
      {EditionId::First, 2, 320.0f, 415.69211f, -205.0f},       {EditionId::First, 3, 562.99921f, -334.45969f, -205.0f},
  };
  ZelSDK::CCamera scene;
  scene.Init(640, 480, 1.0f, 1000.0f);
  for (const Case& c : cases) {
    ScopedEdition edition(c.edition);
    auto effect = BuildEffect(13, EffectArgs({c.viewpoint}));
    ASSERT_TRUE(effect);
    auto& cutIn = static_cast<ZelGame::CLayerDrawEffect013&>(*effect);
    EXPECT_FLOAT_EQ(cutIn.Camera().GetEye().x, c.eyeX) << c.viewpoint;
    EXPECT_FLOAT_EQ(cutIn.Camera().GetEye().z, c.eyeZ) << c.viewpoint;
    EffectTrace trace(rig_, effect);
    // its camera in every frame, whatever the scene set before
    for (int frame : {0, 1, 20, 60}) {
      rig_.Device().SetCamera(scene);
      const auto records = trace.RecordsAt(frame);
      EXPECT_TRUE(ViewIs(rig_.Driver(), cutIn.Camera())) << "frame " << frame;
      // the black panels: top, bottom (the edition's height), left and right, opaque black
      std::vector<Vector3> panels;
      for (const DrawRecord& r : records)
        if (r.kind == DrawRecord::kPrimitive && r.textureName.empty()) panels.push_back(PlanePoint(r, 0));
      ASSERT_EQ(panels.size(), 4u);
      EXPECT_FLOAT_EQ(panels[0].y, 1085.5f);
      EXPECT_FLOAT_EQ(panels[1].y, c.secondPanelY + 0.5f);
      EXPECT_FLOAT_EQ(panels[2].x, -525.5f);
      EXPECT_FLOAT_EQ(panels[3].x, 764.5f);
    }
  }
}

TEST_F(CameraCutInEffectsTest, Slash014) {
  for (int side : {0, 1, 5}) {
    EffectTrace trace(rig_, BuildEffect(14, EffectArgs({side})));
    ASSERT_TRUE(trace);
    ExpectFrames(trace,
                 {{0, {}},
                  {3, {}},
                  {4, {"+parts01:0,0,160,120@255"}},
                  {8, {"+parts01:340,0,500,120@255", "+parts01:175,0,335,120@255", "+parts01:0,0,160,120@128"}},
                  {9, {"+parts01:340,0,500,120@255", "+parts01:175,0,335,120@160", "+parts01:0,0,160,120@64",
                       "+" + kWhite + "48"}},
                  {14, {"+parts01:175,125,335,245@255", "+parts01:0,125,160,245@170", "+" + kWhite + "255"}},
                  {25, {"+" + kWhite + "255"}},
                  {26, {"+" + kWhite + "220"}},
                  {37, {"+" + kWhite + "16"}},
                  {38, {}},
                  {40, {}},
                  {300, {}}},
                 "014 side " + std::to_string(side));
  }
  // the flash is opaque for n = 13 to 24 (frames 14 to 25) only
  EffectTrace flash(rig_, BuildEffect(14, EffectArgs({0})));
  for (int frame = 8; frame <= 38; ++frame) {
    const auto words = flash.WordsAt(frame);
    const bool opaque = !words.empty() && words.back() == "+" + kWhite + "255";
    EXPECT_EQ(opaque, frame >= 14 && frame <= 25) << frame;
  }
  // side 0 at (640, 0); side 1 at (0, 0), turned half a turn about the vertical axis (mirrored)
  for (const auto& [side, x, sx] : {std::tuple{0, 640.0f, 4.01f}, std::tuple{1, 0.0f, -4.01f}, std::tuple{9, 640.0f, 4.01f}}) {
    EffectTrace trace(rig_, BuildEffect(14, EffectArgs({side})));
    const auto quads = trace.QuadsAt(4);
    ASSERT_EQ(quads.size(), 1u);
    ExpectCorners(quads[0], ExpectedCorners({x, 0}, {160, 120}, 160, 120, {sx, 4.01f}), "side " + std::to_string(side));
  }
}

}  // namespace
