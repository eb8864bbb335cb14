// The render device: screen sizes and the centred canvas, frame control, blend modes, screen-mode changes,
// and where its drawing calls put their pixels in the back buffer.
#include <gtest/gtest.h>

#include <cmath>

#include "Auxiliary/ZelCurrentVideoCardDriver.h"
#include "Auxiliary/ZelEdition.h"
#include "Graphic/ZelDeviceResource.h"
#include "Graphic/ZelFont.h"
#include "support/CapturedLog.h"
#include "RenderDeviceFixture.h"

using namespace ZelSDK;
using namespace zeltest;

namespace {

// --- creation, screen sizes and viewports ---------------------------------------------------------------

TEST_F(RenderDeviceTest, ExtendScreenOnTheDesktopCentresTheCanvasInABackBufferOfTheDesktopsShape) {
  std::vector<DisplayMode> modes;
  {
    // The probe lives in its own block, so it is destroyed before the loop below creates the
    // device on driver_.
    RecordingDriver probe(window_);
    ASSERT_EQ(probe.CreateDirect3D(), 0);
    probe.GetDisplayModes(modes);
  }
  // The last listed mode is taken as the desktop's, so the two asserts after this guard every
  // number further down.
  const DisplayMode& desktop = modes.back();
  ASSERT_EQ(desktop.width, 1280) << "the tests run on a 1280x1024 Xvfb screen";
  ASSERT_EQ(desktop.height, 1024);
  bool has16 = false, has32 = false;
  for (const DisplayMode& m : modes) {
    if (m.width == 1280 && m.height == 1024 && GetFormatBitsPerPixel(m.format) == 16) has16 = true;
    if (m.width == 1280 && m.height == 1024 && GetFormatBitsPerPixel(m.format) == 32) has32 = true;
  }
  EXPECT_TRUE(has16 && has32) << "the desktop size is listed in both depths";

  for (int mode : {1, 0}) {
    SCREENSETTINGS s = ExtendedScreen(mode);
    ASSERT_EQ(device_.Create(driver_, s), 0) << mode;
    int w, h;
    // The reported size is that of the whole back buffer, not of the 640x480 canvas.
    device_.GetScreenSize(w, h);
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 1024);
    Viewport vp;
    device_.GetScreenViewport(vp);
    // The canvas is centred: (1280 - 640) / 2 = 320 and (1024 - 480) / 2 = 272, and the far edges
    // are 320 + 640 = 960 and 272 + 480 = 752.
    EXPECT_EQ(vp.left, 320);
    EXPECT_EQ(vp.top, 272);
    EXPECT_EQ(vp.right, 960);
    EXPECT_EQ(vp.bottom, 752);
    EXPECT_EQ(driver_->GetViewport().left, 320);
    EXPECT_EQ(driver_->GetBackBuffer()->GetWidth(), 1280);
    EXPECT_EQ(driver_->GetBackBuffer()->GetHeight(), 1024);
    EXPECT_EQ(driver_->modeCalls.back().mode, mode);
  }

  // A picture drawn at (10, 20) with hot spot (0, 0) has its top-left texel on back-buffer pixel (330, 292).
  SetUpFrame();
  device_.RenderBegin();
  Clear();
  auto tex = MakeTexture(3, 2, Gradient(3, 2));
  ASSERT_EQ(device_.DrawTexture({10, 20}, *tex, Rect{0, 0, 3, 2}, {0, 0}, 255), 0);
  device_.Flip();
  int w, h;
  auto px = ReadBack(&w, &h);
  EXPECT_EQ(At(px, 330, 292), Gradient(3, 2)[0]);
  // Texel 5 is row 1, column 2 of the 3x2 picture, so it lands at 330 + 2, 292 + 1. The right and
  // bottom edges of the lit box are exclusive, hence 333 and 294.
  EXPECT_EQ(At(px, 332, 293), Gradient(3, 2)[5]);
  Box b = LitBox(px, w, h);
  EXPECT_EQ(b.left, 330);
  EXPECT_EQ(b.top, 292);
  EXPECT_EQ(b.right, 333);
  EXPECT_EQ(b.bottom, 294);
}

TEST_F(RenderDeviceTest, ExtendScreenPicksTheSmallestModeOfTheShapeInEachDepthAndWindowModeIgnoresIt) {
  // The desktop's shape is 5:4. Among the 16-bit modes 600x480 has that shape but is narrower than
  // the 640-pixel canvas, which leaves 640x512 as the smallest. Among the 32-bit modes 1024x768 is
  // 4:3, which leaves 1280x1024.
  driver_->fakeModes = {{1600, 1280, R5G6B5, 60},   {1280, 1024, R5G6B5, 60},   {640, 512, R5G6B5, 60},
                        {600, 480, R5G6B5, 60},     {1600, 1280, X8R8G8B8, 60}, {1280, 1024, X8R8G8B8, 60},
                        {1024, 768, X8R8G8B8, 60},  {1280, 1024, X8R8G8B8, 75}};
  SCREENSETTINGS s = ExtendedScreen(0);
  s.vsync = 0;
  ASSERT_EQ(device_.Create(driver_, s), 0);
  int w, h;
  device_.GetScreenSize(w, h);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 512);
  Viewport vp;
  device_.GetScreenViewport(vp);
  EXPECT_EQ(vp.left, 0);
  // The 512 lines leave 32 over the canvas height, 16 above and 16 below, so the viewport runs
  // from 16 to 496.
  EXPECT_EQ(vp.top, 16);
  EXPECT_EQ(vp.bottom, 496);

  // Mode 1 takes its size from the 32-bit entries, where mode 0 took it from the 16-bit ones, so
  // the same settings now give a larger back buffer.
  ASSERT_EQ(device_.ChangeScreenMode(1), 0);
  device_.GetScreenSize(w, h);
  EXPECT_EQ(w, 1280);
  EXPECT_EQ(h, 1024);
  EXPECT_EQ(driver_->GetBackBuffer()->GetWidth(), 1280);
  EXPECT_EQ(driver_->GetViewport().top, 272);

  ASSERT_EQ(device_.ChangeScreenMode(2), 0);
  device_.GetScreenViewport(vp);
  EXPECT_EQ(vp.left, 0);
  EXPECT_EQ(vp.top, 0);
  EXPECT_EQ(vp.right, 640);
  EXPECT_EQ(vp.bottom, 480);
  EXPECT_EQ(driver_->GetBackBuffer()->GetWidth(), 640);
  EXPECT_EQ(driver_->GetViewport().right, 640);
}

TEST_F(RenderDeviceTest, NoModeOfTheShapeFailsCreationWithTheModeMessageAndLeavesADeadDevice) {
  CapturedLog log;
  // Both entries are 4:3, so neither matches the 5:4 desktop.
  driver_->fakeModes = {{1024, 768, X8R8G8B8, 60}, {1024, 768, R5G6B5, 60}};
  driver_->failScreenMode = true;  // the real driver would refuse 32000x24000 as well
  SCREENSETTINGS s = ExtendedScreen(1);
  EXPECT_EQ(device_.Create(driver_, s), 1);
  ASSERT_FALSE(driver_->modeCalls.empty());
  // The device still asks the driver for a mode when none fits, and the size it asks for is the
  // one in the logged message.
  EXPECT_EQ(driver_->modeCalls.back().width, 32000);
  EXPECT_EQ(driver_->modeCalls.back().height, 24000);
  EXPECT_TRUE(log.Has(".\\Graphic\\ZelRenderDevice", 90, "スクリーンモードの変更に失敗 32000 24000"));
  // Nothing to draw on: frame and drawing calls do nothing.
  device_.RenderBegin();
  device_.Flip();
  EXPECT_EQ(device_.FillRect({0, 0}, {10, 10}, {}, {}, {}, {}), 0);
  // A mode change reports failure, while the drawing call above returns 0 without a device to draw
  // on.
  EXPECT_EQ(device_.ChangeScreenMode(2), 1);
  EXPECT_FALSE(device_.IsInScene());
}

TEST_F(RenderDeviceTest, FrameControlBlendModesAndAFailedModeChange) {
  CreateWindowed();
  device_.RenderBegin();
  EXPECT_TRUE(device_.IsInScene());
  // The count is compared with its value before the flip, so scenes ended earlier do not matter.
  const int ends = driver_->endScenes;
  device_.Flip();  // ends the scene itself
  EXPECT_EQ(driver_->endScenes, ends + 1);
  EXPECT_FALSE(device_.IsInScene());

  // The recorded calls are compared in order, destination factor before source factor. Modes 2 and
  // 5 send the driver nothing, yet GetBlendMode still returns them.
  const struct {
    int mode;
    std::vector<std::string> calls;
  } blends[] = {{0, {"dest5", "src4"}}, {1, {"dest9", "src4"}}, {2, {}},
                {3, {"dest0", "src8"}}, {4, {"dest5", "src1"}}, {5, {}}};
  for (const auto& b : blends) {
    driver_->blendCalls.clear();
    device_.SetBlendMode(b.mode);
    EXPECT_EQ(driver_->blendCalls, b.calls) << b.mode;
    EXPECT_EQ(device_.GetBlendMode(), b.mode);
  }

  CapturedLog log;
  driver_->failScreenMode = true;
  EXPECT_EQ(device_.ChangeScreenMode(1), 1);
  // A refused change leaves the old mode in the settings; the new one is stored only once the
  // driver accepts it, as the retry below shows.
  EXPECT_EQ(device_.GetScreenSettings().mode, 2);
  EXPECT_TRUE(log.Has(".\\Graphic\\ZelRenderDevice", 130, "スクリーンモードの変更に失敗 640 480"));
  driver_->failScreenMode = false;
  EXPECT_EQ(device_.ChangeScreenMode(1), 0);
  EXPECT_EQ(device_.GetScreenSettings().mode, 1);
}

TEST_F(RenderDeviceTest, AModeChangeKeepsTexturesRecreatesDeviceResourcesAndEmptiesTheGlyphCache) {
  CreateWindowed();
  // Target is never handed to the device, so its notifications come through the CDeviceResource
  // base. It lets go of its texture on loss and makes another on reset, passing on the result of
  // Create.
  struct Target : CDeviceResource {
    std::shared_ptr<ITextuerBuffer> texture;
    int lost = 0, reset = 0;
    void OnDeviceLost() override {
      ++lost;
      texture.reset();
    }
    int OnDeviceReset() override {
      ++reset;
      // A local struct cannot reach the fixture's driver_, so the driver is fetched through the
      // global accessor.
      texture = GetCurrentVideoCardDriver()->CreateTextuerBuffer();
      return texture->Create(64, 64, A8R8G8B8, true, 1);
    }
    void Release() override { texture.reset(); }
  };
  Target target;
  target.texture = driver_->CreateTextuerBuffer();
  ASSERT_EQ(target.texture->Create(64, 64, A8R8G8B8, true, 1), 0);
  // The picture is made once and drawn after every change below without being loaded again.
  auto picture = MakeTexture(4, 3, Gradient(4, 3));
  std::shared_ptr<IFont> font;
  ASSERT_EQ(device_.CreateFontByIndex(font, 0, 12, 24), 0);
  CTextuerFontChar held = device_.GetCharCache().Get(font, 'A');
  ASSERT_TRUE(held.GetTextuerBuffer());
  EXPECT_EQ(device_.GetCharCache().Size(), 1u);

  // The device starts in mode 2, so each of the three steps is a real change.
  for (int mode : {1, 0, 2}) {
    const int lost = target.lost;
    ASSERT_EQ(device_.ChangeScreenMode(mode), 0);
    EXPECT_EQ(target.lost, lost + 1);
    // Both counters start at 0, so equal counts after every round mean exactly one reset for each
    // loss: 1 and 1, then 2 and 2, then 3 and 3.
    EXPECT_EQ(target.reset, lost + 1);
    ASSERT_TRUE(target.texture);
    EXPECT_EQ(device_.GetCharCache().Size(), 0u);
    EXPECT_TRUE(held.GetTextuerBuffer()) << "a glyph held outside the cache makes its texture again";
    Viewport vp;
    device_.GetScreenViewport(vp);
    EXPECT_EQ(vp.left, 0);
    EXPECT_EQ(vp.right, 640);

    device_.RenderBegin();
    Clear();
    ASSERT_EQ(device_.DrawTexture({5, 6}, *picture, Rect{0, 0, 4, 3}, {0, 0}, 255), 0);
    device_.Flip();
    auto px = ReadBack();
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x) EXPECT_EQ(At(px, 5 + x, 6 + y), Gradient(4, 3)[size_t(y * 4 + x)]) << mode;
    // The glyph goes back into the cache so that the next mode change has something to empty;
    // without it the size check would pass trivially from the second round on.
    device_.GetCharCache().Get(font, 'A');
  }
}

}  // namespace

