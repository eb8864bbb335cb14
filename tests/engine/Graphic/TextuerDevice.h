#pragma once
// A window and a Direct3D 9 video card driver on the OpenGL stand-in (Xvfb, Mesa), registered as the
// current driver, with the picture-reader factory set: what textures need to be made for real.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "Auxiliary/ZelCurrentVideoCardDriver.h"
#include "Graphic/ImageFile/ZelImageFileFactory.h"
#include "Graphic/Windows/DirectGraphic9/ZelVideoCardDriverD3D9.h"
#include "Graphic/ZelDeviceResource.h"
#include "Graphic/ZelSurfaceBuffer.h"
#include "Graphic/ZelTextuerBuffer.h"
#include "Graphic/ZelTextuerBase.h"
#include "platform/win32/Window.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"

namespace textest {

inline plat::LRESULT TextuerTestWindowProc(plat::HWND w, plat::UINT m, plat::WPARAM wp, plat::LPARAM lp) {
  return plat::DefWindowProcA(w, m, wp, lp);
}

class TextuerDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::WNDCLASSEXA wc;
    wc.lpfnWndProc = TextuerTestWindowProc;
    wc.lpszClassName = "ZelTextuerTest";
    wc.hInstance = plat::GetModuleHandleA(nullptr);
    plat::RegisterClassExA(&wc);
    window_ = plat::CreateWindowExA(0, "ZelTextuerTest", "test", plat::WS_OVERLAPPEDWINDOW, 0, 0, 660, 500,
                                    nullptr, nullptr, wc.hInstance, nullptr);
    driver_ = std::make_unique<ZelSDK::CVideoCardDriverD3D9>(window_);
    ASSERT_EQ(driver_->CreateDirect3D(), 0);
    ASSERT_EQ(driver_->SetScreenMode(640, 480, 2, 0, 0, false, false), 0);
    ZelSDK::SetCurrentVideoCardDriver(driver_.get());
    ZelSDK::SetImageFileFactory(std::make_shared<ZelSDK::CImageFileFactory>());
  }
  void TearDown() override {
    ZelSDK::SetImageFileFactory(nullptr);
    ZelSDK::SetCurrentVideoCardDriver(nullptr);
    driver_.reset();
    if (window_) plat::DestroyWindow(window_);
  }

  // A screen-mode change as the render device makes it: resources told of the loss, the reset, then told
  // that the device is back.
  void ChangeScreenMode(int width, int height) {
    ZelSDK::CDeviceResource::NotifyDeviceLost();
    ASSERT_EQ(driver_->SetScreenMode(width, height, 2, 0, 0, false, false), 0);
    ZelSDK::CDeviceResource::NotifyDeviceReset();
  }

  // The 32-bit words of the texture's top level, rows of `width` words (empty when it cannot be locked).
  static std::vector<uint32_t> Pixels32(ZelSDK::ITextuerBuffer* texture, int width, int height) {
    std::vector<uint32_t> out;
    std::shared_ptr<ZelSDK::ISurfaceBuffer> top;
    if (ZelSDK::GetTopSurface(texture, top) != 0) return out;
    std::shared_ptr<ZelSDK::ISurfaceBufferInfo> info;
    if (top->Lock(info) != 0) return out;
    out.resize(size_t(width) * height);
    for (int y = 0; y < height; ++y) std::memcpy(&out[size_t(y) * width], info->GetRow(y), size_t(width) * 4);
    top->Unlock();
    return out;
  }

  zeltest::TempDir dir_;
  plat::HWND window_ = nullptr;
  std::unique_ptr<ZelSDK::CVideoCardDriverD3D9> driver_;
};

}  // namespace textest
