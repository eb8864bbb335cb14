#pragma once
// A 640x480 window-mode render device on the GL stand-in for the benchmarks that draw through the real
// device (run under a display with OpenGL 3.3).
#include <memory>

#include "Graphic/Windows/DirectGraphic9/ZelVideoCardDriverD3D9.h"
#include "Graphic/ZelRenderDevice.h"
#include "platform/win32/Window.h"

namespace zelbench {

struct BenchWindow {
  plat::HWND window = nullptr;
  std::shared_ptr<ZelSDK::CVideoCardDriverD3D9> driver;

  // Opens the window under the class name and creates the device on it without V-Sync; false on failure.
  bool Open(const char* className, ZelSDK::CRenderDevice& device) {
    plat::WNDCLASSEXA wc;
    wc.lpfnWndProc = [](plat::HWND w, plat::UINT m, plat::WPARAM wp, plat::LPARAM lp) -> plat::LRESULT {
      return plat::DefWindowProcA(w, m, wp, lp);
    };
    wc.lpszClassName = className;
    wc.hInstance = plat::GetModuleHandleA(nullptr);
    plat::RegisterClassExA(&wc);
    window = plat::CreateWindowExA(0, className, "bench", plat::WS_OVERLAPPEDWINDOW, 0, 0, 660, 500, nullptr, nullptr,
                                   wc.hInstance, nullptr);
    driver = std::make_shared<ZelSDK::CVideoCardDriverD3D9>(window);
    ZelSDK::SCREENSETTINGS s;
    s.mode = 2;
    s.vsync = 0;
    return device.Create(driver, s) == 0;
  }
  // Releases the device, then the driver and the window.
  void Close(ZelSDK::CRenderDevice& device) {
    device.Release();
    driver.reset();
    if (window) plat::DestroyWindow(window);
    window = nullptr;
  }
};

}  // namespace zelbench
