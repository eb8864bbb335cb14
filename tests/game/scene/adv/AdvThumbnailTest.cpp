// The thumbnail of a save: the adventure scene's screen without its text window, stretched upright into
// the 84x63 picture, from the screen viewport of the back buffer in window mode and in an extended screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Graphic/ImageFile/ZelImageFileBMP.h"
#include "engine/Graphic/RenderDeviceFixture.h"
#include "scene/adv/ZelSceneAdvImpl.h"
#include "shell/ZelGameApplication.h"

using namespace ZelGame;
using namespace zeltest;

namespace {

class AdvThumbnailTest : public RenderDeviceTest {
 protected:
  void TearDown() override {
    scene_.reset();
    if (app_) app_->GetRenderDevice().Release();
    app_.reset();
    RenderDeviceTest::TearDown();
  }
  // A scene on the application's device: a blue screen with a red quarter at its top left, and a page
  // in the text window.
  void StartScene(const SCREENSETTINGS& settings) {
    app_ = std::make_unique<CGameApplication>();
    app_->GetSystemData().SetDefaults();
    ASSERT_EQ(app_->GetRenderDevice().Create(driver_, settings), 0);
    app_->GetRenderDevice().SetDefaultRenderStates();
    scene_ = std::make_unique<CSceneAdvImpl>();
    scene_->m_app = app_.get();
    scene_->m_commandMap.Build();
    scene_->SetUpWindows();
    for (const char* token : {"<Create 2 640 480 0 0 255 0>", "<Create 1 320 240 255 0 0 0>"})
      scene_->ExecuteCommand(token);
    scene_->m_layers[1].Param().SetOffset(0.0f, 0.0f);
    scene_->m_layers[1].Param().MoveTo(0.0f, 480.0f, 0);
  }
  // The thumbnail's pixel (x, y) as 0xRRGGBB.
  static uint32_t Pixel(ZelSDK::CImageFileBMP& picture, int x, int y) {
    std::shared_ptr<ZelSDK::ISurfaceBufferInfo> info;
    EXPECT_EQ(picture.Lock(info), 0);
    const uint8_t* p = static_cast<const uint8_t*>(info->GetRow(y)) + 3 * x;
    const uint32_t rgb = uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    picture.Unlock();
    return rgb;
  }

  // Each channel within 2 (the box filter's rounding at the quads' edges).
  static bool Near(uint32_t a, uint32_t b) {
    for (int shift : {0, 8, 16})
      if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > 2) return false;
    return true;
  }

  std::unique_ptr<CGameApplication> app_;
  std::unique_ptr<CSceneAdvImpl> scene_;
};

TEST_F(AdvThumbnailTest, TheScreenIsStretchedUprightFromTheScreenViewport) {
  SCREENSETTINGS window;
  window.mode = 2;
  window.vsync = 0;
  const SCREENSETTINGS extended = ExtendedScreen(2);
  for (const SCREENSETTINGS& settings : {window, extended}) {
    SCOPED_TRACE(settings.extendScreen ? "extended screen" : "window");
    StartScene(settings);
    ZelSDK::CImageFileBMP picture;
    ASSERT_EQ(picture.Create(84, 63, ZelSDK::R8G8B8), 0);
    EXPECT_EQ(scene_->RenderThumbnail(picture), 0);
    // The red quarter at the top left, blue elsewhere, also where the text window would be.
    EXPECT_TRUE(Near(Pixel(picture, 5, 5), 0xFF0000u)) << 5 << "," << 5;
    EXPECT_TRUE(Near(Pixel(picture, 36, 26), 0xFF0000u)) << 36 << "," << 26;
    EXPECT_TRUE(Near(Pixel(picture, 46, 5), 0x0000FFu)) << 46 << "," << 5;
    EXPECT_TRUE(Near(Pixel(picture, 5, 36), 0x0000FFu)) << 5 << "," << 36;
    EXPECT_TRUE(Near(Pixel(picture, 78, 58), 0x0000FFu)) << 78 << "," << 58;
    EXPECT_TRUE(Near(Pixel(picture, 42, 56), 0x0000FFu)) << 42 << "," << 56;
    TearDown();
    SetUp();
  }
}

}  // namespace
