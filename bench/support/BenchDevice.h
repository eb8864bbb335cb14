#pragma once
// The window and render device that the drawing benchmarks draw into: a window of its own class with a
// 640x480 client area, as the game's window has (the present shows the back buffer 1:1), and a windowed
// device without V-Sync, so that a frame takes as long as its drawing.
#include <memory>

#include "Graphic/Windows/DirectGraphic9/ZelVideoCardDriverD3D9.h"
#include "Graphic/ZelRenderDevice.h"
#include "platform/win32/Window.h"

namespace zelbench {

inline plat::LRESULT BenchWindowProc(plat::HWND w, plat::UINT m, plat::WPARAM wp, plat::LPARAM lp) {
  return plat::DefWindowProcA(w, m, wp, lp);
}

// Opens the window (class `className`) and creates the device on it; false when either fails.
inline bool OpenBenchDevice(const char* className, plat::HWND& window,
                            std::shared_ptr<ZelSDK::CVideoCardDriverD3D9>& driver, ZelSDK::CRenderDevice& device) {
  plat::WNDCLASSEXA wc;
  wc.lpfnWndProc = BenchWindowProc;
  wc.lpszClassName = className;
  wc.hInstance = plat::GetModuleHandleA(nullptr);
  plat::RegisterClassExA(&wc);
  plat::RECT outer{0, 0, 640, 480};
  plat::AdjustWindowRect(&outer, plat::WS_OVERLAPPEDWINDOW, 0);
  window = plat::CreateWindowExA(0, className, "bench", plat::WS_OVERLAPPEDWINDOW, 0, 0, outer.right - outer.left,
                                 outer.bottom - outer.top, nullptr, nullptr, wc.hInstance, nullptr);
  if (!window) return false;
  driver = std::make_shared<ZelSDK::CVideoCardDriverD3D9>(window);
  ZelSDK::SCREENSETTINGS s;
  s.mode = 2;
  s.vsync = 0;
  return device.Create(driver, s) == 0;
}

}  // namespace zelbench
