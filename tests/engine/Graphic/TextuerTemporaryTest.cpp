// Render-target textures and temporary surfaces on the Direct3D 9 stand-in: made once per set of values,
// made again after a screen-mode change, format fallbacks, failures, and the screen capture.
#include <gtest/gtest.h>

#include <vector>

#include "Graphic/ZelBackBuffer.h"
#include "Graphic/ZelTextuerTemporary.h"
#include "TextuerDevice.h"
#include "platform/d3d9/D3D9.h"

using namespace ZelSDK;

namespace {

class TextuerTemporaryTest : public textest::TextuerDeviceTest {
 protected:
  void SetUp() override {
    TextuerDeviceTest::SetUp();
    plat::d3d9::SetTextureRequestHookForTests([this](plat::UINT, plat::UINT, plat::D3DFORMAT, plat::DWORD) {
      ++requests_;
      return !refuseAll_;
    });
  }
  void TearDown() override {
    plat::d3d9::SetTextureRequestHookForTests(nullptr);
    TextuerDeviceTest::TearDown();
  }
  int requests_ = 0;
  bool refuseAll_ = false;
  zeltest::CapturedLog log_;
};

TEST_F(TextuerTemporaryTest, ARenderTargetIsMadeOncePerSetOfValuesAndAgainAfterAScreenModeChange) {
  CTextuerTemporary target;
  EXPECT_FALSE(target.IsCreated());
  EXPECT_EQ(target.GetWidth(), 0);
  ASSERT_EQ(target.CreateRenderTarget(640, 480, 1), 0);
  const int made = requests_;
  ITextuerBuffer* first = target.GetTextuerBuffer().get();
  ASSERT_EQ(target.CreateRenderTarget(640, 480, 1), 0);
  EXPECT_EQ(requests_, made);
  EXPECT_EQ(target.GetTextuerBuffer().get(), first);
  EXPECT_EQ(target.GetWidth(), 1024);
  EXPECT_EQ(target.GetHeight(), 512);
  EXPECT_EQ(target.GetTextuerBuffer()->GetFormat(), 1);

  ChangeScreenMode(800, 600);
  EXPECT_TRUE(target.IsCreated());
  EXPECT_GT(requests_, made);
  ASSERT_NE(target.GetTextuerBuffer(), nullptr);
  EXPECT_EQ(target.GetTextuerBuffer()->GetFormat(), 1);
  const int afterReset = requests_;
  ASSERT_EQ(target.CreateRenderTarget(640, 480, 1), 0);  // the remade texture is the one asked for
  EXPECT_EQ(requests_, afterReset);
  // Any other value makes a new texture: here one that is no render target.
  ASSERT_EQ(target.Create(640, 480, 1), 0);
  EXPECT_GT(requests_, afterReset);
  target.Release();
  EXPECT_FALSE(target.IsCreated());
  EXPECT_EQ(target.GetTextuerBuffer(), nullptr);
  ChangeScreenMode(640, 480);
  EXPECT_EQ(target.GetTextuerBuffer(), nullptr);  // released textures stay released
}

TEST_F(TextuerTemporaryTest, FormatsFallBackUnlessExactAndFailuresAreLoggedAndLeaveNothing) {
  // R8G8B8 is neither a render target nor a texture here: targets fall back to X8R8G8B8, plain textures
  // (no X8R8G8B8 either) to A8R8G8B8.
  CTextuerTemporary blur, frame, exact;
  ASSERT_EQ(blur.CreateRenderTarget(640, 480, 2), 0);
  EXPECT_EQ(blur.GetTextuerBuffer()->GetFormat(), 1);
  ASSERT_EQ(frame.Create(320, 240, 2), 0);
  EXPECT_EQ(frame.GetTextuerBuffer()->GetFormat(), 0);
  EXPECT_EQ(exact.CreateTexture(64, 32, 2, true, 0, true), 1);
  EXPECT_FALSE(exact.IsCreated());
  ASSERT_FALSE(log_.lines.empty());
  EXPECT_EQ(log_.lines.back().path, ".\\Graphic\\ZelTextuerTemporary");
  EXPECT_EQ(log_.lines.back().message, "64x32 mode 2 のレンダリングテクスチャの作成に失敗");
  EXPECT_EQ(exact.CreateTexture(0, 32, 0, true, 0, false), 1);

  // A texture that cannot be made again after a reset leaves its object not created.
  refuseAll_ = true;
  ChangeScreenMode(640, 480);
  EXPECT_FALSE(blur.IsCreated());
  EXPECT_EQ(blur.GetTextuerBuffer(), nullptr);
  EXPECT_EQ(blur.GetWidth(), 0);
  refuseAll_ = false;
  EXPECT_EQ(blur.CreateRenderTarget(640, 480, 2), 0);
}

TEST_F(TextuerTemporaryTest, TheScreenIsCapturedIntoATextureOfItsFormatAtTheTopLeft) {
  ASSERT_EQ(driver_->SetScreenMode(1280, 1024, 2, 0, 0, false, false), 0);
  const Rect band{0, 1000, 1280, 1024};
  driver_->ClearTarget(Color{0x10, 0x20, 0x30, 255}, nullptr, 0);
  driver_->ClearTarget(Color{0x60, 0x50, 0x40, 255}, &band, 1);
  std::shared_ptr<ISurfaceBuffer> bb;
  ASSERT_EQ(driver_->GetBackBuffer()->GetSurface(bb, 0), 0);
  CTextuerTemporary capture;
  ASSERT_EQ(capture.CopyFromSurface(bb.get()), 0);
  EXPECT_EQ(capture.GetWidth(), 2048);
  EXPECT_EQ(capture.GetHeight(), 1024);
  EXPECT_EQ(capture.GetTextuerBuffer()->GetFormat(), bb->GetFormat());
  const std::vector<uint32_t> px = Pixels32(capture.GetTextuerBuffer().get(), 1280, 1024);
  ASSERT_EQ(px.size(), 1280u * 1024u);
  EXPECT_EQ(px[0] & 0xFFFFFF, 0x302010u);
  EXPECT_EQ(px[999 * 1280 + 1279] & 0xFFFFFF, 0x302010u);
  EXPECT_EQ(px[1000 * 1280] & 0xFFFFFF, 0x405060u);
  EXPECT_EQ(px[1023 * 1280 + 1279] & 0xFFFFFF, 0x405060u);
  // A surface of a format no texture has fails to make its texture.
  CSurfaceTemporary depth;
  ASSERT_EQ(depth.Create(64, 64, 100), 0);
  EXPECT_EQ(capture.CopyFromSurface(depth.GetSurface().get()), 1);
  EXPECT_FALSE(capture.IsCreated());
}

TEST_F(TextuerTemporaryTest, TemporarySurfacesAreRemadeAfterAResetAndStayEmptyWhenNeverMade) {
  CSurfaceTemporary never, depth, refused;
  EXPECT_EQ(never.GetFormat(), 103);
  ASSERT_EQ(depth.Create(320, 240, 100), 0);
  ASSERT_NE(depth.GetSurface(), nullptr);
  EXPECT_EQ(depth.GetSurface()->GetFormat(), 100);
  EXPECT_EQ(depth.GetSurface()->GetWidth(), 320);
  // R8G8B8 is no render-target format here: the failure is reported and nothing is kept.
  EXPECT_EQ(refused.Create(64, 64, 2), 1);
  EXPECT_EQ(refused.GetSurface(), nullptr);
  EXPECT_EQ(refused.GetFormat(), 103);
  ISurfaceBuffer* before = depth.GetSurface().get();
  CDeviceResource::NotifyDeviceLost();
  EXPECT_EQ(depth.GetSurface(), nullptr);
  EXPECT_EQ(depth.GetFormat(), 100);
  ASSERT_EQ(driver_->SetScreenMode(800, 600, 2, 0, 0, false, false), 0);
  CDeviceResource::NotifyDeviceReset();
  ASSERT_NE(depth.GetSurface(), nullptr);
  EXPECT_NE(depth.GetSurface().get(), before);
  EXPECT_EQ(depth.GetSurface()->GetHeight(), 240);
  EXPECT_EQ(depth.GetSurface()->GetFormat(), 100);
  EXPECT_EQ(never.GetSurface(), nullptr);
  EXPECT_EQ(never.GetFormat(), 103);
  EXPECT_EQ(refused.GetSurface(), nullptr);
  depth.Release();
  EXPECT_EQ(depth.GetSurface(), nullptr);
  EXPECT_EQ(depth.GetFormat(), 103);
}

}  // namespace
