// The adventure scene's screen modes through its commands and layer step, drawn through the real render
// device and read back from the back buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelFastTrig.h"
#include "LayerKindTestSupport.h"
#include "scene/adv/ZelAdvCommandTable.h"
#include "scene/adv/ZelSceneAdvImpl.h"
#include "shell/ZelGameApplication.h"
#include "support/CapturedLog.h"

using namespace ZelGame;
using namespace zeltest;

namespace {

constexpr float kRad = 0.017453292f;

bool Near(uint32_t got, uint32_t want, int tolerance = 8) {
  return std::abs(Red(got) - Red(want)) <= tolerance && std::abs(Green(got) - Green(want)) <= tolerance &&
         std::abs(Blue(got) - Blue(want)) <= tolerance;
}

class ScreenModeTest : public LayerKindTest {
 protected:
  void SetUp() override {
    LayerKindTest::SetUp();
    scene_.m_app = &app_;
    scene_.m_commandMap.Build();
    scene_.m_camera.Reset();
    app_.GetSystemData().SetEffectsEnabled(true);
  }
  void Run(const std::string& token) { scene_.ExecuteCommand(token); }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) scene_.UpdateLayers();
  }
  CAdvScreenMode& Screen() { return scene_.m_screen; }
  // One frame of the scene's screen; the pixels.
  std::vector<uint32_t> Frame() {
    device_.RenderBegin();
    Clear();
    scene_.DrawScreen(&device_, 0);
    device_.RenderEnd();
    return ReadBack();
  }
  // A 640x480 gradient with a dark 40-pixel grid, as layer 10.
  std::vector<uint32_t> GridBackground() {
    std::vector<uint32_t> px(640 * 480);
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) {
        uint32_t c = 0xFF000000u | uint32_t(40 + x * 200 / 639) << 16 | uint32_t(40 + y * 200 / 479) << 8 | 0xC0;
        if (x % 40 == 20 || y % 40 == 20) c = 0xFF000000u;
        px[size_t(y * 640 + x)] = c;
      }
    Picture("adv/bg/grid.png", 640, 480, px);
    EXPECT_EQ(scene_.LayerAt(10).CreateBG("adv\\bg\\grid.png"), 0);
    return px;
  }
  // The column of the darkest pixel of row y between x0 and x1 (a vertical grid line), or the row of the
  // darkest pixel of column x (a horizontal one).
  int DarkestInRow(const std::vector<uint32_t>& px, int y, int x0, int x1) {
    int best = x0, least = 1 << 30;
    for (int x = x0; x <= x1; ++x) {
      const uint32_t c = At(px, x, y);
      const int v = Red(c) + Green(c) + Blue(c);
      if (v < least) least = v, best = x;
    }
    return best;
  }
  int DarkestInColumn(const std::vector<uint32_t>& px, int x, int y0, int y1) {
    int best = y0, least = 1 << 30;
    for (int y = y0; y <= y1; ++y) {
      const uint32_t c = At(px, x, y);
      const int v = Red(c) + Green(c) + Blue(c);
      if (v < least) least = v, best = y;
    }
    return best;
  }

  CGameApplication app_;
  CSceneAdvImpl scene_;
};

TEST_F(ScreenModeTest, BlurKindsCentresAndAlpha) {
  const struct {
    const char* token;
    int mode, x, y;
  } rows[] = {{"<Blur 1>", 1, 320, 240},     {"<Blur 1 10 20>", 1, 320, 240}, {"<Blur 2 100 200>", 2, 100, 200},
              {"<Blur 3 50 60>", 3, 50, 60}, {"<Blur 2>", 2, 320, 240},       {"<Blur 3 7>", 3, 320, 240},
              {"<Blur 0>", 0, 320, 240},     {"<Blur 4 1 1>", 0, 320, 240},   {"<Blur -1>", 0, 320, 240}};
  for (const auto& r : rows) {
    Run("<Blur 3 5 5>");
    Run("<BlurAlpha 10 0>");
    Run(r.token);
    EXPECT_EQ(Screen().GetMode(), r.mode) << r.token;
    EXPECT_EQ(Screen().BlurCentreX(), r.x) << r.token;
    EXPECT_EQ(Screen().BlurCentreY(), r.y) << r.token;
    EXPECT_EQ(Screen().BlurAlpha().GetValue(), 127) << r.token;
    EXPECT_EQ(Screen().BlurFrameCounter(), 0);
    EXPECT_EQ(Screen().BlurTexture(0).IsCreated(), r.mode != 0) << r.token;
  }

  // The depth surface is made at the rounded size of the texture.
  Run("<Blur 1>");
  EXPECT_EQ(Screen().BlurTexture(0).GetWidth(), 1024);
  EXPECT_EQ(Screen().BlurTexture(0).GetHeight(), 512);
  EXPECT_EQ(Screen().DepthSurface().GetWidth(), 1024);
  EXPECT_EQ(Screen().DepthSurface().GetHeight(), 512);

  // <BlurAlpha> moves from the value it has now; percent x 255 / 100 in 64 bits, held to a byte.
  Run("<BlurAlpha 100 10>");
  Steps(5);
  EXPECT_EQ(Screen().BlurAlpha().GetValue(), 191);
  Run("<BlurAlpha 0 10>");
  EXPECT_EQ(Screen().BlurAlpha().start, 191);
  Steps(10);
  EXPECT_EQ(Screen().BlurAlpha().GetValue(), 0);
  Run("<BlurAlpha 2000000000 0>");
  EXPECT_EQ(Screen().BlurAlpha().GetValue(), 255);
  Run("<BlurAlpha -2000000000 0>");
  EXPECT_EQ(Screen().BlurAlpha().GetValue(), 0);
  // While effects are skipped the frames count as 0.
  app_.GetSystemData().SetEffectsEnabled(false);
  Run("<BlurAlpha 50 100>");
  EXPECT_EQ(Screen().BlurAlpha().GetValue(), 127);
  app_.GetSystemData().SetEffectsEnabled(true);

  Run("<BltMode -1 1>");
  EXPECT_EQ(Screen().BlurBlendMode(), 1);
  EXPECT_EQ(scene_.FindLayer(-1), nullptr);
}

TEST_F(ScreenModeTest, StartingAModeEndsTheRunningOne) {
  Run("<Blur 2>");
  Run("<Yugami 30 1000 5000 10>");
  EXPECT_EQ(Screen().GetMode(), 4);
  EXPECT_FALSE(Screen().BlurTexture(0).IsCreated());
  EXPECT_FALSE(Screen().BlurTexture(1).IsCreated());
  EXPECT_TRUE(Screen().Yugami().Picture().IsCreated());
  EXPECT_EQ(Screen().DepthSurface().GetWidth(), Screen().Yugami().Picture().GetWidth());
  Run("<WaveBegin 20000>");
  EXPECT_EQ(Screen().GetMode(), 5);
  EXPECT_FALSE(Screen().Yugami().Picture().IsCreated());
  EXPECT_TRUE(Screen().Yugami().Vertices().empty());
  EXPECT_TRUE(Screen().Wave().IsActive());
  EXPECT_FLOAT_EQ(Screen().WaveValue(), 20);
  EXPECT_EQ(Screen().DepthSurface().GetHeight(), Screen().Wave().Picture().GetHeight());
  Run("<Blur 1>");
  EXPECT_EQ(Screen().GetMode(), 1);
  EXPECT_FALSE(Screen().Wave().IsActive());
  Run("<WaveEnd>");  // not in the Wave mode: the blur goes on
  EXPECT_EQ(Screen().GetMode(), 1);
  Run("<Yugami 0 0 1000 0>");
  Run("<Blur 0>");  // ends any mode
  EXPECT_EQ(Screen().GetMode(), 0);
  EXPECT_FALSE(Screen().Yugami().Picture().IsCreated());
}

TEST_F(ScreenModeTest, TheYugamiCounterSpeedAndEnd) {
  // The angle, speed and amplitude in the script's units.
  Run("<Yugami 90 2000 10000 10>");
  EXPECT_NEAR(Screen().YugamiAngle(), 90 * kRad, 1e-6);
  EXPECT_NEAR(Screen().YugamiSpeed().GetValue(), 2 * kRad, 1e-7);
  EXPECT_FLOAT_EQ(Screen().YugamiAmplitude().end, 10);
  EXPECT_FLOAT_EQ(Screen().YugamiAmplitude().GetValue(), 0);
  EXPECT_EQ(Screen().YugamiFrames(), 10);

  // The counter rises only while the speed is above 0; <YugamiSpeed> moves the speed from where it is.
  Run("<Yugami 0 0 10000 10>");
  Steps(5);
  EXPECT_EQ(Screen().YugamiCounter(), 0);
  Run("<YugamiSpeed 1000 4>");
  Steps(1);  // the value at the start of the move is still 0
  EXPECT_EQ(Screen().YugamiCounter(), 0);
  Steps(3);
  EXPECT_EQ(Screen().YugamiCounter(), 3);
  EXPECT_NEAR(Screen().YugamiSpeed().GetValue(), kRad, 1e-7);
  Run("<YugamiSpeed -1000 0>");
  Steps(3);
  EXPECT_EQ(Screen().YugamiCounter(), 3);

  // <YugamiEnd> shorter than the first frames: the mode ends in the step the amplitude arrives at 0.
  Run("<Yugami 0 1000 10000 10>");
  Steps(10);
  EXPECT_FLOAT_EQ(Screen().YugamiAmplitude().GetValue(), 10);
  Run("<YugamiEnd 4>");
  Steps(3);
  EXPECT_EQ(Screen().GetMode(), 4);
  EXPECT_NEAR(Screen().YugamiAmplitude().GetValue(), 2.5f, 1e-5);
  Steps(1);
  EXPECT_EQ(Screen().GetMode(), 0);
  EXPECT_FALSE(Screen().Yugami().Picture().IsCreated());

  // Longer than the first frames: it keeps moving past them and ends when it has arrived.
  Run("<Yugami 0 1000 10000 5>");
  Steps(5);
  Run("<YugamiEnd 20>");
  Steps(10);
  EXPECT_EQ(Screen().GetMode(), 4);
  EXPECT_NEAR(Screen().YugamiAmplitude().GetValue(), 5, 1e-5);
  Steps(9);
  EXPECT_EQ(Screen().GetMode(), 4);
  Steps(1);
  EXPECT_EQ(Screen().GetMode(), 0);

  // After a resume-style restart over 0 frames, <YugamiEnd> still runs its own frames.
  AdvScreenModeState saved;
  saved.screenMode = 4;
  saved.yugamiAngle = 30 * kRad;
  saved.yugamiSpeed = kRad;
  saved.yugamiAmplitude = 8;
  saved.yugamiCounter = 33;
  Screen().Restore(saved);
  EXPECT_EQ(Screen().GetMode(), 4);
  EXPECT_EQ(Screen().YugamiCounter(), 33);
  EXPECT_FLOAT_EQ(Screen().YugamiAmplitude().GetValue(), 8);
  Steps(2);
  EXPECT_EQ(Screen().GetMode(), 4);
  Run("<YugamiEnd 6>");
  Steps(5);
  EXPECT_EQ(Screen().GetMode(), 4);
  Steps(1);
  EXPECT_EQ(Screen().GetMode(), 0);
  // A saved amplitude of 0 restores a plain screen; an angle that is not finite counts as 0.
  saved.yugamiAmplitude = 0;
  Screen().Restore(saved);
  EXPECT_EQ(Screen().GetMode(), 0);
  saved.yugamiAmplitude = 3;
  saved.yugamiAngle = NAN;
  Screen().Restore(saved);
  EXPECT_EQ(Screen().GetMode(), 4);
  EXPECT_EQ(Screen().YugamiAngle(), 0.0f);
}

TEST_F(ScreenModeTest, WaveAlphaDropsEndAndTheSavedState) {
  zeltest::CapturedLog log;
  Run("<WavePos 330 250 1000>");  // no Wave mode: nothing
  Run("<WaveBegin 20000>");
  EXPECT_EQ(Screen().WaveAlpha().GetValue(), 255);
  Run("<WavePos 330 250 30000>");
  EXPECT_FLOAT_EQ(Screen().Wave().Heights()[12 * 33 + 16], 30);
  log.lines.clear();
  Run("<WavePos 3300 250 30000>");
  Run("<WavePos -330 -250 30000>");
  EXPECT_EQ(log.lines.size(), 2u);
  Run("<WaveAlpha 0 10>");
  Steps(5);
  EXPECT_EQ(Screen().WaveAlpha().GetValue(), 127);
  EXPECT_EQ(Screen().WaveCounter(), 5);
  // The state to save, and a restore of it with the elapsed frames held to the duration.
  AdvScreenModeState s = Screen().GetState();
  EXPECT_EQ(s.screenMode, 5);
  EXPECT_FLOAT_EQ(s.waveValue, 20);
  EXPECT_EQ(s.waveAlphaStart, 255);
  EXPECT_EQ(s.waveAlphaEnd, 0);
  EXPECT_EQ(s.waveAlphaDuration, 10);
  EXPECT_EQ(s.waveAlphaElapsed, 5);
  s.waveAlphaElapsed = 99;
  s.blurAlpha = 400;
  s.blurCentreX = 11;
  Screen().Restore(s);
  EXPECT_EQ(Screen().GetMode(), 5);
  EXPECT_EQ(Screen().WaveAlpha().elapsed, 10);
  EXPECT_EQ(Screen().WaveAlpha().GetValue(), 0);
  EXPECT_EQ(Screen().BlurAlpha().GetValue(), 255);
  EXPECT_EQ(Screen().BlurCentreX(), 11);
  Run("<WaveAlpha 2000000000 0>");
  EXPECT_EQ(Screen().WaveAlpha().GetValue(), 255);
  Run("<WaveEnd>");
  EXPECT_EQ(Screen().GetMode(), 0);
  EXPECT_FALSE(Screen().Wave().IsActive());
  EXPECT_FALSE(Screen().Wave().Picture().IsCreated());
  EXPECT_EQ(Screen().DepthSurface().GetSurface(), nullptr);
}

TEST_F(ScreenModeTest, YugamiVerticesSlideBySineOfTheirPairsPhaseAndZoomAboutTheCentre) {
  CYugamiMesh mesh;
  for (float angle : {0.0f, 30 * kRad, 100 * kRad}) {
    ASSERT_EQ(mesh.Build(640, 480, 10, angle), 0);
    std::vector<ZelSDK::Vector2> base;
    std::vector<int> steps;
    CYugamiMesh::BuildPoints(640, 480, 10, angle, base, steps);
    ASSERT_EQ(mesh.Vertices().size(), base.size());
    // Texture coordinates from the undisturbed points over the rounded texture.
    EXPECT_FLOAT_EQ(mesh.Vertices()[3].u, base[3].x / 1024);
    EXPECT_FLOAT_EQ(mesh.Vertices()[3].v, base[3].y / 512);
    const float b = 0.3f, c = 12.0f, zoom = 480.0f / (480.0f - 2 * c), a = 40 * kRad;
    mesh.Displace(40, b, c, {7, 9});
    for (size_t i = 0; i < base.size(); i += 7) {
      const float slide = c * ZelSDK::FastSin(a + float(steps[i]) * b);
      const float x = base[i].x + slide * std::cos(mesh.Angle()), y = base[i].y + slide * std::sin(mesh.Angle());
      EXPECT_NEAR(mesh.Vertices()[i].x, 320 + zoom * (x - 320) - 0.5f + 7, 2e-2) << i;
      EXPECT_NEAR(mesh.Vertices()[i].y, 240 + zoom * (y - 240) - 0.5f + 9, 2e-2) << i;
    }
    // Amplitude 0: undisturbed and unzoomed, half a pixel up and left.
    mesh.Displace(40, b, 0, {0, 0});
    for (size_t i = 0; i < base.size(); ++i) {
      ASSERT_NEAR(mesh.Vertices()[i].x, base[i].x - 0.5f, 1e-4);
      ASSERT_NEAR(mesh.Vertices()[i].y, base[i].y - 0.5f, 1e-4);
    }
    // An amplitude of half the height or more would divide by 0 or mirror the picture: it stops at 0.45 of it.
    mesh.Displace(40, b, 240, {0, 0});
    for (const auto& v : mesh.Vertices()) ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    EXPECT_NEAR(mesh.Vertices()[0].y, 240 + 10 * (base[0].y + 216 * ZelSDK::FastSin(a) * std::sin(mesh.Angle()) - 240) - 0.5f,
                0.5f);
  }
}

TEST_F(ScreenModeTest, BothEditionsRunTheModeCommands) {
  for (ZelSDK::EditionId e : {ZelSDK::EditionId::Second, ZelSDK::EditionId::First}) {
    ZelSDK::ScopedEdition edition(e);
    scene_.m_commandMap.Build();
    Run("<Blur 2 10 20>");
    EXPECT_EQ(Screen().GetMode(), 2);
    EXPECT_EQ(Screen().BlurCentreX(), 10);
    Run("<Yugami 45 1000 5000 0>");
    EXPECT_EQ(Screen().GetMode(), 4);
    Run("<YugamiEnd 0>");
    Steps(1);
    EXPECT_EQ(Screen().GetMode(), 0);
    Run("<WaveBegin 20000>");
    Run("<WavePos 330 250 5000>");
    EXPECT_FLOAT_EQ(Screen().Wave().Heights()[12 * 33 + 16], 5);
    Run("<WaveEnd>");
    EXPECT_EQ(Screen().GetMode(), 0);
  }
}

TEST_F(ScreenModeTest, TheModeCommandsThatLoadRestartTheFrameTimer) {
  int count = 0;
  const AdvCommandRow* rows = AdvCommandRows(count);
  for (int i = 0; i < count; ++i) {
    const std::string tag = rows[i].tag;
    const bool loads = tag == "<Blur>" || tag == "<Yugami>" || tag == "<WaveBegin>";
    const bool other = tag == "<BlurAlpha>" || tag == "<YugamiEnd>" || tag == "<YugamiSpeed>" || tag == "<WavePos>" ||
                       tag == "<WaveAlpha>" || tag == "<WaveEnd>";
    if (loads || other) {
      EXPECT_EQ(rows[i].restartsTimer, loads) << tag;
    }
  }
}

TEST_F(ScreenModeTest, RefusedRenderTargetsLeaveThePlainScreen) {
  const std::vector<uint32_t> bg = GridBackground();
  zeltest::CapturedLog log;
  driver_->refuseRenderTargets = true;
  for (const char* token : {"<Blur 1>", "<Blur 3 10 10>", "<Yugami 0 1000 5000 0>", "<WaveBegin 20000>"}) {
    log.lines.clear();
    Run(token);
    EXPECT_EQ(Screen().GetMode(), 0) << token;
    EXPECT_FALSE(log.lines.empty()) << token;
    EXPECT_EQ(Screen().DepthSurface().GetSurface(), nullptr) << token;
    const std::vector<uint32_t> px = Frame();
    EXPECT_TRUE(Near(At(px, 100, 100), bg[100 * 640 + 100])) << token;
    EXPECT_TRUE(Near(At(px, 600, 400), bg[400 * 640 + 600])) << token;
  }
  driver_->refuseRenderTargets = false;
  Run("<Blur 1>");
  EXPECT_EQ(Screen().GetMode(), 1);
}

TEST_F(ScreenModeTest, BlurOneLeavesATrailAndBlurTwoZoomsThePreviousPicture) {
  Run("<Create 5 40 40 255 255 255 0>");
  Run("<Scroll 5 100 100 0>");
  Run("<Blur 1>");
  Frame();
  Run("<Scroll 5 300 100 0>");
  std::vector<uint32_t> px = Frame();
  // The previous picture over the new one at alpha 127: the old place half lit, the new one half dark.
  EXPECT_NEAR(Red(At(px, 120, 360)), 127, 4);
  EXPECT_NEAR(Red(At(px, 320, 360)), 128, 4);
  EXPECT_EQ(Red(At(px, 200, 360)), 0);
  px = Frame();  // the trail fades
  EXPECT_NEAR(Red(At(px, 120, 360)), 63, 4);
  EXPECT_NEAR(Red(At(px, 320, 360)), 191, 4);

  // Mode 2: the previous picture scaled 1.1 about the blur centre.
  Run("<Blur 2 320 240>");
  Run("<Scroll 5 400 140 0>");  // the square from (400, 300) to (440, 340) (layers stand y up)
  Frame();
  Run("<LayerReset 5>");
  px = Frame();
  const Box b = LitBox(px, 640, 480);
  EXPECT_NEAR(b.left, 408, 1);
  EXPECT_NEAR(b.top, 306, 1);
  EXPECT_NEAR(b.right, 452, 1);
  EXPECT_NEAR(b.bottom, 350, 1);
  EXPECT_NEAR(Red(At(px, 430, 328)), 127, 4);
}

TEST_F(ScreenModeTest, TheBlurStandsStillUnderTheSystemMenuAndTheBacklog) {
  Run("<Create 5 40 40 255 255 255 0>");
  Run("<Scroll 5 100 100 0>");
  Run("<Blur 1>");
  Frame();
  const std::vector<uint32_t> shown = Frame();
  for (int mode : {CSceneAdvImpl::kModeSystemMenu, CSceneAdvImpl::kModeBacklog}) {
    scene_.m_mode = mode;
    const int counter = Screen().BlurFrameCounter();
    Run("<Scroll 5 500 300 0>");
    const std::vector<uint32_t> px = Frame();
    EXPECT_EQ(Screen().BlurFrameCounter(), counter) << mode;
    for (const auto& p : {std::pair{120, 360}, std::pair{520, 160}, std::pair{10, 10}})
      EXPECT_TRUE(Near(At(px, p.first, p.second), At(shown, p.first, p.second), 2)) << mode;
    Run("<Scroll 5 100 100 0>");
  }
  // Back in a reading mode the blur draws again.
  scene_.m_mode = CSceneAdvImpl::kModeText;
  Run("<Scroll 5 500 300 0>");
  const std::vector<uint32_t> px = Frame();
  EXPECT_GT(Red(At(px, 520, 160)), 100);
}

TEST_F(ScreenModeTest, YugamiBreaksGridLinesIntoShiftedSegmentsAndIsPlainAtAmplitudeZero) {
  const std::vector<uint32_t> bg = GridBackground();
  // Amplitude 0 (the start of its tween): the picture undistorted and unzoomed.
  Run("<Yugami 0 20000 10000 60>");
  std::vector<uint32_t> px = Frame();
  for (const auto& p : {std::pair{5, 5}, std::pair{100, 100}, std::pair{333, 211}, std::pair{634, 474},
                        std::pair{20, 300}, std::pair{460, 20}})
    EXPECT_TRUE(Near(At(px, p.first, p.second), bg[size_t(p.second * 640 + p.first)], 4)) << p.first << "," << p.second;

  // Angle 0, amplitude 10: the vertical line at x = 300 moves sideways from band to band.
  Run("<Yugami 0 20000 10000 0>");
  px = Frame();
  int least = 1000, most = -1000;
  for (int y = 105; y < 380; y += 10) {
    const int x = DarkestInRow(px, y, 285, 315);
    least = std::min(least, x), most = std::max(most, x);
  }
  EXPECT_GE(most - least, 6);
  // The horizontal lines stay level: the line at y = 260 (zoomed about the centre) is one row wide across.
  const int row = DarkestInColumn(px, 150, 250, 270);
  EXPECT_EQ(DarkestInColumn(px, 450, 250, 270), row);

  // Angle 90: the horizontal line at y = 260 moves up and down from band to band.
  Run("<Yugami 90 20000 10000 0>");
  px = Frame();
  least = 1000, most = -1000;
  for (int x = 105; x < 540; x += 10) {
    const int y = DarkestInColumn(px, x, 245, 275);
    least = std::min(least, y), most = std::max(most, y);
  }
  EXPECT_GE(most - least, 6);
  const int column = DarkestInRow(px, 150, 290, 310);
  EXPECT_EQ(DarkestInRow(px, 350, 290, 310), column);
}

TEST_F(ScreenModeTest, AWaveDropBendsThePictureAroundItAndTheEdgesStay) {
  const std::vector<uint32_t> bg = GridBackground();
  Run("<WaveBegin 20000>");
  // No drops: the picture as it is (the surface's half-pixel offset lands texel on pixel).
  std::vector<uint32_t> px = Frame();
  int differ = 0;
  for (int y = 3; y < 480; y += 7)
    for (int x = 3; x < 640; x += 7)
      if (!Near(At(px, x, y), bg[size_t(y * 640 + x)], 6)) ++differ;
  EXPECT_EQ(differ, 0);

  Run("<WavePos 330 250 30000>");
  Steps(20);
  px = Frame();
  int bent = 0;
  for (int y = 150; y < 350; y += 3)
    for (int x = 230; x < 430; x += 3)
      if (!Near(At(px, x, y), bg[size_t(y * 640 + x)], 6)) ++bent;
  EXPECT_GT(bent, 100);
  for (const auto& p : {std::pair{1, 1}, std::pair{320, 1}, std::pair{638, 240}, std::pair{1, 300}, std::pair{400, 478},
                        std::pair{638, 478}})
    EXPECT_TRUE(Near(At(px, p.first, p.second), bg[size_t(p.second * 640 + p.first)], 6)) << p.first << "," << p.second;

  // <WaveAlpha 0> lays the plain picture over the surface: the picture is plain again.
  Run("<WaveAlpha 0 0>");
  px = Frame();
  EXPECT_TRUE(Near(At(px, 330, 250), bg[250 * 640 + 330], 6));
  Run("<WaveEnd>");
  px = Frame();
  EXPECT_TRUE(Near(At(px, 330, 250), bg[250 * 640 + 330], 6));
}

TEST_F(ScreenModeTest, TheFirstEditionsWaveDrawnFromItsBuffersIsTheSecondEditionsPicture) {
  GridBackground();
  std::vector<uint32_t> pictures[2];
  const ZelSDK::EditionId editions[2] = {ZelSDK::EditionId::Second, ZelSDK::EditionId::First};
  for (int e = 0; e < 2; ++e) {
    ZelSDK::ScopedEdition scoped(editions[e]);
    Run("<WaveBegin 20000>");
    const CWaveRipple& wave = Screen().Wave();
    if (e == 1) {
      ASSERT_NE(wave.VertexBuffer(), nullptr);
      EXPECT_EQ(wave.VertexBuffer()->GetCount(), CWaveRipple::kVertexCount);
      ASSERT_EQ(wave.StripBuffers().size(), size_t(CWaveRipple::kStripCount));
      EXPECT_EQ(wave.StripBuffers()[5]->GetCount(), CWaveRipple::kStripIndices);
    } else {
      EXPECT_EQ(wave.VertexBuffer(), nullptr);
    }
    Run("<WavePos 330 250 30000>");
    Run("<WavePos 150 120 -20000>");
    Steps(20);
    pictures[e] = Frame();
    Run("<WaveEnd>");
    EXPECT_EQ(Screen().Wave().VertexBuffer(), nullptr);
  }
  int differ = 0;
  for (size_t i = 0; i < pictures[0].size(); ++i)
    if (!Near(pictures[0][i], pictures[1][i], 2)) ++differ;
  EXPECT_EQ(differ, 0);
}

}  // namespace
