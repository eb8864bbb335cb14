// The layer and camera commands run through the scene's command table, without drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "Auxiliary/ZelEdition.h"
#include "scene/adv/ZelSceneAdvImpl.h"
#include "shell/ZelGameApplication.h"
#include "support/CapturedLog.h"

using namespace ZelGame;

namespace {

// Sends single command tokens to a scene that has an application and a command table but no
// script, then reads the layers and the camera they change. Layers are looked up by number after a
// command, and a null result means that the layer does not exist. Time passes only when a test
// steps the layers or skips to the end, so values halfway through a move can be checked exactly.
class AdvLayerCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene_.m_app = &app_;
    scene_.m_commandMap.Build();
    // With effects off, frame counts are taken as 0, so the fades and moves that are followed over
    // several steps need this setting.
    app_.GetSystemData().SetEffectsEnabled(true);
  }
  void Run(const std::string& token) { scene_.ExecuteCommand(token); }
  // Looking a layer up does not create it, so the tests can tell a missing layer from an empty
  // one.
  CLayer* Layer(int n) { return scene_.FindLayer(n); }

  CGameApplication app_;
  CSceneAdvImpl scene_;
};

TEST_F(AdvLayerCommandsTest, ExistingOnlyCommandsLeaveMissingLayersMissing) {
  for (const char* token : {"<ZanzoBegin 5 3 4>", "<ZanzoEnd 5>", "<Erase 5 1 10>", "<LayerSkip 5 3>",
                            "<LayerState 5 stop stop>", "<EyeAnim 5 0>", "<EyeBlink 5>", "<LayerReset 5>"}) {
    Run(token);
    EXPECT_EQ(Layer(5), nullptr) << token;
  }
  // A command that sets something makes the layer, empty.
  Run("<Alpha 5 50 0>");
  ASSERT_NE(Layer(5), nullptr);
  EXPECT_EQ(Layer(5)->GetKind(), kLayerEmpty);
  // Alpha is given in percent and cut to a whole number: 50 * 255 / 100 = 127.5 becomes 127.
  EXPECT_EQ(Layer(5)->Param().GetDrawParam().Alpha(), 127);
  Run("<LayerState 5 stop PLAY>");
  EXPECT_FALSE(Layer(5)->IsPlaying());
  EXPECT_TRUE(Layer(5)->IsVisible());
}

TEST_F(AdvLayerCommandsTest, AnEraseOfZeroFramesRemovesTheLayerAtOnce) {
  Run("<Create 3 10 10 255 0 0 0>");
  ASSERT_NE(Layer(3), nullptr);
  EXPECT_EQ(Layer(3)->GetKind(), kLayerColor);
  Run("<Erase 3 1 0>");
  // Gone without any layer step in between.
  EXPECT_EQ(Layer(3), nullptr);
  Run("<Alpha 3 100 0>");
  ASSERT_NE(Layer(3), nullptr);
  // The number can be used again, but the new layer starts empty and does not get the old colour
  // block back.
  EXPECT_EQ(Layer(3)->GetKind(), kLayerEmpty);

  // Over frames: the layer step removes it once the fade has arrived.
  Run("<Create 4 10 10 255 0 0 0>");
  Run("<Erase 4 1 3>");
  // Three steps bring the fade to its end with the layer still there; the fourth finds it finished
  // and removes it.
  for (int i = 0; i < 3; ++i) scene_.UpdateLayers();
  EXPECT_NE(Layer(4), nullptr);
  scene_.UpdateLayers();
  EXPECT_EQ(Layer(4), nullptr);

  // While effects are skipped the frames count as 0.
  Run("<Create 6 10 10 255 0 0 0>");
  app_.GetSystemData().SetEffectsEnabled(false);
  Run("<Erase 6 2 100>");
  EXPECT_EQ(Layer(6), nullptr);
}

TEST_F(AdvLayerCommandsTest, TheMaskGroupsGetTheirOffsets) {
  zeltest::CapturedLog log;  // no pictures here: the loads fail, the offsets are set all the same
  const struct {
    const char* token;
    float x, y;
  } rows[] = {{"<LoadBG 1 95000100>", 170, 607}, {"<LoadBG 1 95000121>", 211, 480},
              {"<LoadBG 1 95000112>", 189, 480}, {"<LoadBG 1 95000103>", 0, 480}};
  for (const auto& r : rows) {
    // Each row starts again from (0, 480), so an offset left by the row before cannot pass for a
    // result. The last picture ends at these same values.
    Run("<Offset 1 0 480>");
    Run(r.token);
    EXPECT_FLOAT_EQ(Layer(1)->Param().offsetX, r.x) << r.token;
    EXPECT_FLOAT_EQ(Layer(1)->Param().offsetY, r.y) << r.token;
  }
}

TEST_F(AdvLayerCommandsTest, ScrollExStartsFromWhereTheLayerStandsAndScaleTakesThousandths) {
  Run("<Scroll 1 100 0 10>");
  for (int i = 0; i < 5; ++i) scene_.UpdateLayers();
  // Halfway through the scroll of 100 in 10 frames the layer stands at 50, so adding 10 gives 60,
  // and y goes from 0 to -3.
  Run("<ScrollEx 1 10 -3 0>");
  EXPECT_FLOAT_EQ(Layer(1)->Param().GetDrawParam().x, 60);
  EXPECT_FLOAT_EQ(Layer(1)->Param().GetDrawParam().y, -3);
  Run("<Scale 1 1500 250 0>");
  EXPECT_FLOAT_EQ(Layer(1)->Param().GetDrawParam().scaleX, 1.5f);
  EXPECT_FLOAT_EQ(Layer(1)->Param().GetDrawParam().scaleY, 0.25f);
  Run("<Offset 1 7 8>");
  EXPECT_FLOAT_EQ(Layer(1)->Param().offsetY, 8);
  Run("<BltMode 1 1>");
  EXPECT_EQ(Layer(1)->Param().blendMode, 1);
  // Layer number -1 stands for the scene's blur here: the mode goes to the scene's own field and
  // no layer -1 is made.
  Run("<BltMode -1 1>");
  EXPECT_EQ(scene_.m_blurBlendMode, 1);
  EXPECT_EQ(Layer(-1), nullptr);
}

TEST_F(AdvLayerCommandsTest, EffectThirtySixWithAnUnknownVariantKeepsThePreviousKind) {
  Run("<Create 2 10 10 1 2 3 0>");
  Run("<Effect 2 36 2>");
  // The unknown variant is dropped before the layer is touched, so the colour block survives.
  // Without a variant the same effect turns the layer into an animation.
  EXPECT_EQ(Layer(2)->GetKind(), kLayerColor);
  Run("<Effect 2 36>");
  EXPECT_EQ(Layer(2)->GetKind(), kLayerAnimation);
  Run("<Effect 2 50>");
  EXPECT_EQ(Layer(2)->GetKind(), kLayerAnimation);
  Run("<Effect 2 7 1 2>");  // a numbered effect: the effect host, also while 007 has no class
  EXPECT_EQ(Layer(2)->GetKind(), kLayerEffect);
  Run("<LoadAnimation 2 16 0>");  // past the preset table: nothing, logged
  // The failed load still discards the effect that the layer held, so it ends up empty and not as
  // it was before.
  EXPECT_EQ(Layer(2)->GetKind(), kLayerEmpty);
}

TEST_F(AdvLayerCommandsTest, RotationsColoursAndSkipsStayInRangeForWildValues) {
  zeltest::CapturedLog log;
  // The axis is scaled to length 1: (0, 3, 4) has length 5 and gives (0, 0.6, 0.8). The angle of
  // 90 degrees is kept in radians.
  Run("<Rotate 1 0 3 4 90 0>");
  EXPECT_FLOAT_EQ(Layer(1)->Param().rotateAxisY, 0.6f);
  EXPECT_FLOAT_EQ(Layer(1)->Param().rotateAxisZ, 0.8f);
  EXPECT_NEAR(Layer(1)->Param().GetDrawParam().rotateAngle, 1.5707963f, 1e-6f);
  // An axis of length 0 cannot be scaled to 1; dividing by it would put NaN into the draw
  // parameters.
  Run("<Rotate 1 0 0 0 45 0>");  // no axis: the previous one stays
  EXPECT_FLOAT_EQ(Layer(1)->Param().rotateAxisY, 0.6f);
  EXPECT_FALSE(std::isnan(Layer(1)->Param().GetDrawParam().rotateAxisX));
  EXPECT_FALSE(log.lines.empty());

  Run("<Alpha 1 100 0>");
  EXPECT_EQ(Layer(1)->Param().alpha.end, 255);
  Run("<ColorR 1 2000000000 0>");  // 64-bit product, limited to the int range
  EXPECT_EQ(Layer(1)->Param().red.end, INT32_MAX);
  Run("<ColorG 1 -2000000000 0>");
  EXPECT_EQ(Layer(1)->Param().green.end, INT32_MIN);

  Run("<Scroll 1 1000 0 1000000>");
  // A negative skip counts as none, so the age stays at 0.
  Run("<LayerSkip 1 -5>");
  EXPECT_EQ(Layer(1)->GetAge(), 0);
  Run("<LayerSkip 1 10>");
  EXPECT_EQ(Layer(1)->GetAge(), 10);
  log.lines.clear();
  Run("<LayerSkip 1 2000000000>");
  // One skip is limited to 216000 frames and adds to the age of 10 already reached. The limit is
  // logged, once.
  EXPECT_EQ(Layer(1)->GetAge(), 10 + 216000);
  EXPECT_EQ(log.lines.size(), 1u);

  Run("<ZanzoBegin 1 2000000000 2000000000>");
  scene_.UpdateLayers();  // a fade of interval x (count - 1) frames that does not wrap
  ASSERT_EQ(Layer(1)->GetAfterimages().size(), 1u);
  // 2000000000 * 1999999999 is about 4 * 10^18, far beyond an int, so the duration stops at the
  // largest int.
  EXPECT_EQ(Layer(1)->GetAfterimages().front().alpha.duration, INT32_MAX);
}

TEST_F(AdvLayerCommandsTest, CameraOperationsNeedTheirArgumentsAndSkipToEndFinishesMoves) {
  scene_.m_camera.Reset();
  Run("<Camera 0 360 240 0>");  // too few
  // With the frame count missing the whole operation is ignored, and the end stays at the resting
  // x of 320.
  EXPECT_FLOAT_EQ(scene_.m_camera.GetMove(0).end, 320);
  Run("<Camera 0 360 240 0 60>");
  EXPECT_FLOAT_EQ(scene_.m_camera.GetMove(0).end, 360);
  EXPECT_EQ(scene_.m_camera.GetMove(0).duration, 60);
  Run("<Camera 1 90 10>");
  EXPECT_NEAR(scene_.m_camera.GetRoll().end, 1.5707963f, 1e-6f);
  Run("<Scroll 1 100 50 40>");
  // Nothing has been stepped since the moves began, so the values below come from the skip alone,
  // which finishes layers and camera together.
  scene_.SkipToEnd();
  EXPECT_FLOAT_EQ(Layer(1)->Param().GetDrawParam().x, 100);
  EXPECT_FLOAT_EQ(scene_.m_camera.GetMove(0).GetValue(), 360);
  EXPECT_NEAR(scene_.m_camera.GetRoll().GetValue(), 1.5707963f, 1e-6f);
  Run("<Camera 3 4 5 0 8>");
  // Operation numbers and modes differ: operation 3 starts a swing, which is mode 1, while
  // operation 2 starts a shake, which is mode 2. Operation -1 returns to mode 0.
  EXPECT_EQ(scene_.m_camera.GetMode(), 1);
  Run("<Camera -1>");
  EXPECT_EQ(scene_.m_camera.GetMode(), 0);
  Run("<Camera 2 4 5 0 2>");
  EXPECT_EQ(scene_.m_camera.GetMode(), 2);
}

}  // namespace
