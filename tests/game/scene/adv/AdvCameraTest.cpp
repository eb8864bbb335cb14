// The adventure camera: what the engine camera gets at rest and under roll, moves, swings, shakes and its
// save section.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>

#include "Auxiliary/ZelDataFileParser.h"
#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelRandom.h"
#include "scene/adv/ZelAdvCamera.h"

using namespace ZelGame;

namespace {

TEST(AdvCameraTest, AtRestItLooksAtTheCentreFromInFrontAndRollTurnsTheUpVector) {
  CAdvCamera cam;
  cam.Reset();
  ZelSDK::CCamera& c = cam.GetCamera();
  EXPECT_FLOAT_EQ(c.GetLookAt().x, 320);
  EXPECT_FLOAT_EQ(c.GetLookAt().y, 240);
  EXPECT_NEAR(c.GetEye().z, -415.69f, 0.01f);
  EXPECT_FLOAT_EQ(c.GetEye().x, 320);
  EXPECT_NEAR(c.GetUp().x, 0.0f, 1e-3f);
  EXPECT_NEAR(c.GetUp().y, 1.0f, 1e-3f);
  cam.Roll(1.5707964f, 0);
  cam.Update();
  // The engine's fast sine and cosine are good to about 0.01.
  EXPECT_NEAR(cam.GetCamera().GetUp().x, -1.0f, 0.01f);
  EXPECT_NEAR(cam.GetCamera().GetUp().y, 0.0f, 0.01f);
}

TEST(AdvCameraTest, MovesJumpAtZeroFramesAndRunTwiceAsFastWhileSwinging) {
  CAdvCamera cam;
  cam.Reset();
  cam.MoveTo(360, 240, 0, 0);
  EXPECT_FLOAT_EQ(cam.GetCamera().GetLookAt().x, 360);
  cam.SetSwing(0, 0, 0, 10);
  cam.MoveTo(420, 240, 0, 60);
  for (int i = 0; i < 29; ++i) cam.Update();
  EXPECT_LT(cam.GetMove(0).GetValue(), 420.0f);
  cam.Update();
  EXPECT_FLOAT_EQ(cam.GetMove(0).GetValue(), 420.0f);
  EXPECT_FLOAT_EQ(cam.GetCamera().GetLookAt().x, 420);  // amplitude 0: no swing on any axis
  cam.FinishMoves();
  EXPECT_EQ(cam.GetMove(0).duration, 0);
}

TEST(AdvCameraTest, SwingLegsAlternateSidesAndStopSwingKeepsTheDisplacement) {
  ZelSDK::RandomSeed(99);
  CAdvCamera cam;
  cam.Reset();
  cam.SetSwing(8, 0, 0, 4);
  std::vector<float> targets;
  for (int i = 0; i < 40; ++i) {
    cam.Update();
    const ZelSDK::CTweenFloat& leg = cam.GetSwing(0);
    if (leg.elapsed == 0) targets.push_back(leg.end);
    EXPECT_EQ(cam.GetSwing(1).GetValue(), 0.0f);
  }
  ASSERT_GE(targets.size(), 6u);
  for (size_t i = 0; i < targets.size(); ++i) {
    SCOPED_TRACE(i);
    if (i % 2 == 0) {
      EXPECT_GE(targets[i], -8.0f);  // from 0 or more: -A to 0
      EXPECT_LE(targets[i], 0.0f);
    } else {
      EXPECT_GE(targets[i], -1.0f);  // from below 0: -1 to A - 1
      EXPECT_LE(targets[i], 7.0f);
    }
  }
  cam.Update();
  cam.Update();  // mid-leg
  const float shown = cam.GetCamera().GetLookAt().x;
  cam.StopSwing();
  EXPECT_EQ(cam.GetMode(), 0);
  EXPECT_FLOAT_EQ(cam.GetCamera().GetLookAt().x, shown);
  cam.MoveTo(0, 240, 0, 10);
  EXPECT_FLOAT_EQ(cam.GetMove(0).start, shown);
}

TEST(AdvCameraTest, ShakesJumpEveryIntervalFrames) {
  for (int interval : {1, 3}) {
    SCOPED_TRACE(interval);
    ZelSDK::RandomSeed(5);
    CAdvCamera cam;
    cam.Reset();
    cam.SetShake(50, 50, 0, interval);
    std::vector<int> jumps;
    float lastX = 0, lastY = 0, z;
    for (int t = 0; t < 12; ++t) {
      cam.Update();
      float x, y;
      cam.GetShakeOffset(x, y, z);
      EXPECT_LE(std::fabs(x), 50.0f);
      if (x != lastX || y != lastY) jumps.push_back(t);
      lastX = x;
      lastY = y;
    }
    for (size_t i = 1; i < jumps.size(); ++i) EXPECT_EQ((jumps[i] - jumps[i - 1]) % interval, 0);
    EXPECT_GE(jumps.size(), size_t(12 / interval - 1));
    cam.StopSwing();
    cam.GetShakeOffset(lastX, lastY, z);
    EXPECT_EQ(lastX, 0.0f);
  }
}

TEST(AdvCameraTest, TheFirstEditionsShakeHoldsTheMovesAndJumpsToTheOtherSide) {
  ZelSDK::ScopedEdition first(ZelSDK::EditionId::First);
  ZelSDK::RandomSeed(7);
  CAdvCamera cam;
  cam.Reset();
  cam.MoveTo(420, 240, 0, 20);
  cam.Roll(1.0f, 20);
  for (int i = 0; i < 5; ++i) cam.Update();
  ASSERT_EQ(cam.GetMove(0).elapsed, 5);
  cam.SetShake(4, 5, 6, 3);
  std::vector<float> xs, ys, zs;
  for (int t = 0; t < 30; ++t) {
    cam.Update();
    float x, y, z;
    cam.GetShakeOffset(x, y, z);
    if (t % 3 == 0) {
      xs.push_back(x);
      ys.push_back(y);
      zs.push_back(z);
    } else {
      EXPECT_EQ(x, xs.back()) << t;  // a new offset only every third update
    }
  }
  // The move and the roll stood still while shaking.
  EXPECT_EQ(cam.GetMove(0).elapsed, 5);
  EXPECT_EQ(cam.GetRoll().elapsed, 5);
  // From 0 or more to -a..-1, from below 0 to 0..a: each offset on the other side of zero or at it.
  const struct {
    std::vector<float>* offsets;
    float a;
  } axes[] = {{&xs, 4}, {&ys, 5}, {&zs, 6}};
  for (const auto& axis : axes) {
    float previous = 0.0f;
    for (float v : *axis.offsets) {
      if (previous >= 0.0f) {
        EXPECT_TRUE(v <= -1.0f && v >= -axis.a) << v;
      } else {
        EXPECT_TRUE(v >= 0.0f && v <= axis.a) << v;
      }
      previous = v;
    }
  }
  // Once the shake stops the move goes on, once per update.
  cam.StopSwing();
  cam.Update();
  EXPECT_EQ(cam.GetMove(0).elapsed, 6);
  // A swing advances the moves once per update in this edition (twice in the second).
  cam.SetSwing(0, 0, 0, 10);
  cam.Update();
  EXPECT_EQ(cam.GetMove(0).elapsed, 7);
  ZelSDK::ScopedEdition second(ZelSDK::EditionId::Second);
  cam.SetShake(4, 5, 6, 3);
  cam.Update();
  EXPECT_EQ(cam.GetMove(0).elapsed, 8);
}

TEST(AdvCameraTest, ExtremeAmplitudesStayInTheIntRange) {
  for (ZelSDK::EditionId edition : {ZelSDK::EditionId::Second, ZelSDK::EditionId::First}) {
    ZelSDK::ScopedEdition scoped(edition);
    CAdvCamera cam;
    cam.Reset();
    cam.SetShake(INT32_MIN, INT32_MAX, 0, 1);
    for (int i = 0; i < 3; ++i) cam.Update();
    cam.SetSwing(INT32_MIN, INT32_MAX, 0, 1);
    for (int i = 0; i < 4; ++i) cam.Update();
    EXPECT_TRUE(std::isfinite(cam.GetCamera().GetLookAt().x));
  }
}

TEST(AdvCameraTest, TheSectionRoundTripsInAnyLocale) {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  const std::string keep = previous ? previous : "C";
  // A locale with a decimal comma when the machine has one; the text stays "%f" with a point.
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  for (int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    CAdvCamera cam;
    cam.Reset();
    cam.MoveTo(123.5f, -7.25f, 2.0f, 40);
    for (int i = 0; i < 3; ++i) cam.Update();
    if (mode == 1) cam.SetSwing(3, 4, 5, 6);
    if (mode == 2) cam.SetShake(7, 8, 9, 2);
    ZelSDK::CDataTag tag;
    cam.Save(tag);
    EXPECT_EQ(tag.GetValueCount(), mode == 0 ? 13 : 17);
    std::string text;
    tag.GetString(text, 2, "");
    EXPECT_EQ(text, "123.500000");
    CAdvCamera back;
    back.Load(tag);
    EXPECT_EQ(back.GetMode(), mode);
    EXPECT_FLOAT_EQ(back.GetMove(0).end, 123.5f);
    EXPECT_FLOAT_EQ(back.GetMove(1).end, -7.25f);
    EXPECT_EQ(back.GetMove(0).duration, 40);
    EXPECT_EQ(back.GetMove(0).elapsed, cam.GetMove(0).elapsed);
    if (mode == 1) {
      EXPECT_EQ(back.GetSwingFrames(), 6);
    }
    if (mode == 2) {
      EXPECT_EQ(back.GetShakeInterval(), 2);
    }
  }
  std::setlocale(LC_NUMERIC, keep.c_str());
  EXPECT_FLOAT_EQ(CAdvCamera::ParseFloat("garbage"), 0.0f);
  EXPECT_FLOAT_EQ(CAdvCamera::ParseFloat("-1.5"), -1.5f);
}

}  // namespace
