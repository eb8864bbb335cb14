// The two-texture effects on the GL stand-in under Xvfb, with pictures written for the test: 021's
// dissolve pixel by pixel along its mask's ramp, and 058's fragments on the same pixels as the whole
// picture, in window mode and on the extended screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "engine/Graphic/RenderDeviceFixture.h"
#include "scene/adv/LayerEffect/CLayerDrawEffect058.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect021.h"
#include "tests/game/scene/adv/LayerEffect/EffectPixelSupport.h"
#include "tests/game/scene/adv/LayerEffect/EffectTestSupport.h"

namespace {

using namespace zeltest;

void SavePng(const std::vector<uint32_t>& px, int width, const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(ZEL_BINARY_DIR) / "test-output" / "effects";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(WritePng((folder / name).string(), width, int(px.size()) / width, px));
}

class DissolvePixelTest : public EffectPixelFixture {
 protected:
  TempDir dir_;
  CapturedLog log_;
};

int MaskAlpha(int x) { return x * 255 / 639; }

TEST_F(DissolvePixelTest, MaskDissolve021AlongTheRamp) {
  CreateWindowed();
  WriteEffectPicture("adv\\effect\\021\\hoge.bmp", 640, 480, 0xFFC86432u);  // (200, 100, 50)
  std::vector<uint32_t> mask(640 * 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) mask[size_t(y) * 640 + size_t(x)] = uint32_t(MaskAlpha(x)) << 24 | 0xFFFFFFu;
  std::filesystem::create_directories("adv/effect/021");
  ASSERT_TRUE(WritePng("adv/effect/021/mask.png", 640, 480, mask));
  auto effect = BuildEffect(21, EffectArgs({}));
  ASSERT_TRUE(effect);
  const Color background{40, 80, 20, 255};  // B, G, R: (20, 80, 40)
  int frame = 0;
  for (int target : {0, 30, 59, 60, 90, 120}) {
    for (; frame < target; ++frame) effect->Update();
    const int v = ZelGame::CLayerDrawEffect021::Threshold().GetValue();
    const std::vector<uint32_t> px = DrawEffectFrame(*effect, background);
    SavePng(px, 640, "021_pixels_f" + std::to_string(frame) + ".png");
    for (int x = 2; x < 638; x += 7) {
      // raised by the low byte of v + 1 (0 at 511, before the first update), lowered by 255 - v
      const int a = std::clamp(v >= 256 ? MaskAlpha(x) + ((v + 1) & 255) : MaskAlpha(x) - (255 - v), 0, 255);
      const auto blend = [a](int src, int dst) { return (src * a + dst * (255 - a)) / 255; };
      for (int y : {10, 240, 470}) {
        const uint32_t p = At(px, x, y);
        EXPECT_NEAR(Red(p), blend(200, 20), 2) << "frame " << frame << " x " << x << " y " << y;
        EXPECT_NEAR(Green(p), blend(100, 80), 2) << "frame " << frame << " x " << x;
        EXPECT_NEAR(Blue(p), blend(50, 40), 2) << "frame " << frame << " x " << x;
      }
    }
  }
  for (const LogLine& line : log_.lines) EXPECT_EQ(line.message.find("描画失敗"), std::string::npos) << line.message;
}

// A 61x45 character: each whole block a colour of its own, two blocks empty, the partial column and row
// opaque (they belong to no block and are drawn only by the whole picture).
std::vector<uint32_t> Chara(int w, int h) {
  std::vector<uint32_t> px(size_t(w) * size_t(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int c = x / 8, r = y / 8;
      const bool empty = (r == 1 && c == 2) || (r == 3 && c == 5);
      px[size_t(y) * size_t(w) + size_t(x)] =
          empty ? 0u : 0xFF000000u | uint32_t(40 + 25 * c) << 16 | uint32_t(40 + 35 * r) << 8 | 128u;
    }
  return px;
}

bool Lit(uint32_t p) { return (p & 0xFFFFFFu) != 0; }

void ShatterCoversThePicture(int originX, int originY,
                             const std::function<std::vector<uint32_t>(ZelGame::ILayerDrawEffect&)>& draw,
                             const std::function<uint32_t(const std::vector<uint32_t>&, int, int)>& at,
                             const std::string& name) {
  const int w = 61, h = 45;
  std::filesystem::create_directories("adv/effect/058");
  ASSERT_TRUE(WritePng("adv/effect/058/chara.png", w, h, Chara(w, h)));
  ASSERT_TRUE(WritePng("adv/effect/058/mask.png", w, h, std::vector<uint32_t>(size_t(w) * h, 0x40FFFFFFu)));
  auto effect = BuildEffect(58, EffectArgs({}));
  ASSERT_TRUE(effect);
  const std::vector<uint32_t> whole = draw(*effect);
  for (int i = 0; i < 120; ++i) effect->Update();
  const std::vector<uint32_t> pieces = draw(*effect);
  const int screenW = int(whole.size()) == 640 * 480 ? 640 : 1280;
  SavePng(whole, screenW, "058_pixels_" + name + "_whole.png");
  SavePng(pieces, screenW, "058_pixels_" + name + "_pieces.png");
  const std::vector<uint32_t> want = Chara(w, h);
  for (int y = -4; y < h + 4; ++y)
    for (int x = -4; x < w + 4; ++x) {
      const bool inPicture = x >= 0 && y >= 0 && x < w && y < h;
      const uint32_t expected = inPicture ? want[size_t(y) * w + size_t(x)] & 0xFFFFFFu : 0u;
      const uint32_t a = at(whole, originX + x, originY + y), b = at(pieces, originX + x, originY + y);
      // the whole picture at its own size from the top-left corner
      EXPECT_NEAR(Red(a), Red(expected), 2) << name << " whole " << x << "," << y;
      EXPECT_NEAR(Green(a), Green(expected), 2) << name << " whole " << x << "," << y;
      // the fragments on the pixels of the whole blocks only
      const bool inBlocks = x >= 0 && y >= 0 && x < 56 && y < 40;
      EXPECT_EQ(Lit(b), inBlocks && Lit(expected)) << name << " pieces " << x << "," << y;
      // each pixel of a fragment shows its own texel, also at the block edges
      if (inBlocks) {
        EXPECT_NEAR(Red(b), Red(expected), 2) << name << " pieces " << x << "," << y;
        EXPECT_NEAR(Green(b), Green(expected), 2) << name << " pieces " << x << "," << y;
        EXPECT_NEAR(Blue(b), Blue(expected), 2) << name << " pieces " << x << "," << y;
      }
    }
}

TEST_F(DissolvePixelTest, Shatter058FragmentsCoverThePicturesPixels) {
  CreateWindowed();
  auto draw = [this](ZelGame::ILayerDrawEffect& e) { return DrawEffectFrame(e, Color{0, 0, 0, 255}); };
  auto at = [this](const std::vector<uint32_t>& px, int x, int y) {
    return x < 0 || y < 0 ? 0u : At(px, x, y);
  };
  ShatterCoversThePicture(0, 0, draw, at, "window");
}

TEST_F(DissolvePixelTest, Shatter058OnTheExtendedScreen) {
  SCREENSETTINGS s = ExtendedScreen(1);
  s.vsync = 0;
  ASSERT_EQ(device_.Create(driver_, s), 0);
  Viewport vp;
  device_.GetScreenViewport(vp);
  ASSERT_GT(vp.left, 0);
  auto draw = [this](ZelGame::ILayerDrawEffect& e) {
    driver_->ClearTarget(Color{0, 0, 0, 255}, nullptr, 0);
    return DrawEffectFrame(e, Color{0, 0, 0, 255});
  };
  auto at = [this](const std::vector<uint32_t>& px, int x, int y) { return At(px, x, y); };
  ShatterCoversThePicture(vp.left, vp.top, draw, at, "extended");
}

}  // namespace
