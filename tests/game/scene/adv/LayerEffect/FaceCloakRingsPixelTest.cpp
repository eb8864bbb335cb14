// Effect 024's half bands on the GL stand-in under Xvfb. With only the band picture of bands 1 and 4
// written, every other piece stays invisible (the black panels on the black background), and band 1 is
// alone on screen until band 4 starts at frame 50. Drawn with clockwise culling, the half band shows its
// outer side while it swings in front of its centre, and nothing of its inner side while it is behind.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/Graphic/RenderDeviceFixture.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect024.h"
#include "tests/game/scene/adv/LayerEffect/EffectPixelSupport.h"
#include "tests/game/scene/adv/LayerEffect/EffectTestSupport.h"
#include "tests/game/scene/adv/LayerEffect/TimelineTestSupport.h"

namespace {

using namespace zeltest;
using ZelGame::CLayerDrawEffect024;

class FaceCloakRingsPixelTest : public EffectPixelFixture {
 protected:
  // The screen pixel of a point of the band's unit cylinder, through the band's world matrix and the camera.
  Vector2 OnScreen(const CLayerDrawEffect024::RingBand& band, float x, float y, float z) {
    const Matrix world = CLayerDrawEffect024::BandWorld(band);
    Matrix m;
    plat::D3DXMatrixMultiply(&m, &world, &camera_.GetViewMatrix());
    plat::D3DXMatrixMultiply(&m, &m, &camera_.GetProjectionMatrix());
    const float cx = x * m._11 + y * m._21 + z * m._31 + m._41, cy = x * m._12 + y * m._22 + z * m._32 + m._42;
    const float cw = x * m._14 + y * m._24 + z * m._34 + m._44;
    return {(cx / cw + 1.0f) * 320.0f, (1.0f - cy / cw) * 240.0f};
  }
  void SavePng(const std::vector<uint32_t>& px, const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(ZEL_BINARY_DIR) / "test-output" / "effects";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(WritePng((folder / name).string(), 640, 480, px));
  }
  TempDir dir_;
  CapturedLog log_;
};

int LitCount(const std::vector<uint32_t>& px) {
  int n = 0;
  for (uint32_t p : px) n += (p & 0xFFFFFFu) != 0;
  return n;
}

TEST_F(FaceCloakRingsPixelTest, HalfBandShowsItsOuterSideInFrontAndIsCulledBehind) {
  CreateWindowed();
  // (48, 200, 80); the loose file has its name in UTF-8
  WriteNamedPicture(u8"adv\\effect\\024\\テ２.png", 256, 16, 0xFF30C850u);
  auto effect = BuildEffect(24, EffectArgs({}));
  ASSERT_TRUE(effect);
  auto& e = static_cast<CLayerDrawEffect024&>(*effect);
  // band 1 starts at frame 10: one step into its turn there (its half circle behind its centre, but for a
  // 6-degree sliver at one end), half a turn at frame 39 (the half circle in front)
  int frame = 0;
  struct Shot {
    int frame;
    bool inFront;
  } shots[] = {{10, false}, {39, true}};
  int lit[2] = {};
  for (size_t s = 0; s < 2; ++s) {
    for (; frame < shots[s].frame; ++frame) effect->Update();
    const std::vector<uint32_t> px = DrawEffectFrame(*effect);
    SavePng(px, "024_band_f" + std::to_string(frame) + ".png");
    lit[s] = LitCount(px);
    // the band's middle line (half-way up) at the steps away from its ends, where they are on screen (in
    // front, close to the eye, only a few of them)
    int checked = 0;
    for (int step = 4; step <= 27; ++step) {
      const float a = float(step) / 64.0f * 2.0f * kPi;
      const Vector2 at = OnScreen(e.Band(0), std::cos(a), 0.0f, std::sin(a));
      const int x = int(at.x), y = int(at.y);
      if (x < 2 || y < 2 || x >= 638 || y >= 478) continue;
      ++checked;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const uint32_t p = At(px, x + dx, y + dy);
          if (shots[s].inFront) {
            EXPECT_NEAR(Red(p), 48, 2) << frame << " step " << step << " at " << x + dx << "," << y + dy;
            EXPECT_NEAR(Green(p), 200, 2) << frame << " step " << step;
            EXPECT_NEAR(Blue(p), 80, 2) << frame << " step " << step;
          } else {
            EXPECT_EQ(p & 0xFFFFFFu, 0u) << frame << " step " << step << " at " << x + dx << "," << y + dy;
          }
        }
    }
    EXPECT_GE(checked, 3) << frame;
  }
  // behind, only the sliver at its end is left of the band
  EXPECT_GT(lit[1], 20 * lit[0] + 1000);
  for (const LogLine& line : log_.lines) EXPECT_EQ(line.message.find("描画失敗"), std::string::npos) << line.message;
}

}  // namespace
