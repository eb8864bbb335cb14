// Pixels of two timeline effects on the GL stand-in under Xvfb with the demo's pictures: 049's black and
// white screens fill the whole canvas, and 059's light covers the same canvas pixels in window mode and on
// an extended screen (whose canvas is a viewport inside a larger back buffer).
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Graphic/RenderDeviceFixture.h"
#include "tests/game/scene/adv/LayerEffect/EffectPixelSupport.h"
#include "tests/game/scene/adv/LayerEffect/EffectTestSupport.h"

namespace {

using namespace zeltest;

class TimelinePixelTest : public EffectPixelFixture {
 protected:
  // The canvas pixels of the effect's frame (the draw after `frame` updates).
  std::vector<uint32_t> DrawCanvas(int number, std::initializer_list<int> args, int frame) {
    auto effect = BuildEffect(number, EffectArgs(args));
    EXPECT_TRUE(effect);
    if (!effect) return {};
    for (int i = 0; i < frame; ++i) effect->Update();
    int w = 0, h = 0;
    const std::vector<uint32_t> px = DrawEffectFrame(*effect, Color{0, 0, 0, 255}, &w, &h);
    ZelSDK::Viewport vp;
    device_.GetScreenViewport(vp);
    std::vector<uint32_t> canvas;
    for (int y = vp.top; y < vp.bottom; ++y)
      for (int x = vp.left; x < vp.right; ++x) canvas.push_back(px[size_t(y) * size_t(w) + size_t(x)]);
    EXPECT_EQ(canvas.size(), 640u * 480u);
    return canvas;
  }
};

int Channels(uint32_t a, uint32_t b) {
  return std::max({std::abs(Red(a) - Red(b)), std::abs(Green(a) - Green(b)), std::abs(Blue(a) - Blue(b))});
}

TEST_F(TimelinePixelTest, BlackAndWhiteScreens049) {
  CreateWindowed();
  DemoPacks packs;
  ASSERT_TRUE(packs.Mounted());
  const struct {
    int frame;
    uint32_t colour;
  } frames[] = {{14, 0x000000}, {15, 0x000000}, {16, 0xFFFFFF}, {17, 0xFFFFFF}, {52, 0xFFFFFF}, {80, 0xFFFFFF}};
  for (const auto& f : frames) {
    ZelSDK::RandomSeed(49);
    const auto canvas = DrawCanvas(49, {}, f.frame);
    int off = 0;
    for (uint32_t p : canvas) off += Channels(p, f.colour) > 2;
    EXPECT_EQ(off, 0) << "frame " << f.frame;
  }
}

TEST_F(TimelinePixelTest, TheLightCoversTheSameCanvasPixelsOnAnExtendedScreen059) {
  DemoPacks packs;
  ASSERT_TRUE(packs.Mounted());
  SCREENSETTINGS window;
  window.mode = 2;
  window.vsync = 0;
  ASSERT_EQ(device_.Create(driver_, window), 0);
  const auto windowed = DrawCanvas(59, {4, 320, 240}, 100);
  device_.Release();
  SCREENSETTINGS extended = ExtendedScreen(1);
  extended.vsync = 0;
  ASSERT_EQ(device_.Create(driver_, extended), 0);
  ZelSDK::Viewport vp;
  device_.GetScreenViewport(vp);
  EXPECT_EQ(vp.left, 320);
  EXPECT_EQ(vp.top, 272);
  const auto onExtended = DrawCanvas(59, {4, 320, 240}, 100);
  ASSERT_EQ(windowed.size(), onExtended.size());
  int lit = 0, off = 0;
  for (size_t i = 0; i < windowed.size(); ++i) {
    lit += (windowed[i] & 0xFFFFFF) != 0;
    off += Channels(windowed[i], onExtended[i]) > 2;
  }
  EXPECT_GT(lit, 100000);
  EXPECT_EQ(off, 0);
}

}  // namespace
