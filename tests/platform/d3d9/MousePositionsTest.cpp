// Mouse positions of a window that a device presents into are back-buffer pixels: the present scales
// the back buffer letterboxed into the window, and the window's mouse messages follow it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <vector>

#include "platform/d3d9/D3D9.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Window.h"
#include "platform/win32/WindowHandle.h"

using namespace plat;

namespace {

LRESULT Proc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }

class MousePositions : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSEXA wc;
    wc.lpfnWndProc = &Proc;
    wc.lpszClassName = "MousePositionsTest";
    if (!RegisterClassExA(&wc)) GTEST_SKIP() << "no display for SDL video";
    window_ = CreateWindowExA(0, "MousePositionsTest", "t", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                              nullptr, nullptr, nullptr);
    other_ = CreateWindowExA(0, "MousePositionsTest", "u", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                             nullptr, nullptr, nullptr);
    ASSERT_NE(window_, nullptr);
    ASSERT_NE(other_, nullptr);
    // A window twice as wide as it is tall showing a 640x480 back buffer: the picture is 400 pixels
    // tall and 533 wide, with 133-pixel bars left and right.
    SDL_Window* sdl = SdlWindowOf(window_);
    SDL_SetWindowSize(sdl, 800, 400);
    int w = 0, h = 0;
    SDL_GetWindowSize(sdl, &w, &h);
    if (w != 800 || h != 400) GTEST_SKIP() << "the display did not take the window size";
    d3d_ = Direct3DCreate9(D3D_SDK_VERSION);
    ASSERT_NE(d3d_, nullptr);
    D3DPRESENT_PARAMETERS pp{};
    pp.BackBufferWidth = 640;
    pp.BackBufferHeight = 480;
    pp.BackBufferFormat = D3DFMT_X8R8G8B8;
    pp.BackBufferCount = 1;
    pp.SwapEffect = D3DSWAPEFFECT_COPY;
    pp.Windowed = 1;
    pp.PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;
    ASSERT_EQ(d3d_->CreateDevice(0, D3DDEVTYPE_HAL, window_, D3DCREATE_MULTITHREADED, &pp, &dev_), D3D_OK);
    Drain();
  }
  void TearDown() override {
    if (dev_) dev_->Release();
    if (d3d_) d3d_->Release();
    if (other_) DestroyWindow(other_);
    if (window_) DestroyWindow(window_);
    DiscardQueuedMessages();
  }
  void Drain() {
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    }
  }
  // The client position that a mouse move to (x, y) in the window's own coordinates reports.
  POINT Moved(HWND window, int x, int y) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(SdlWindowOf(window));
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
    POINT p{-9999, -9999};
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE))
      if (m.message == WM_MOUSEMOVE && m.hwnd == window)
        p = POINT{int16_t(m.lParam & 0xFFFF), int16_t(uint32_t(m.lParam) >> 16)};
    return p;
  }

  HWND window_ = nullptr, other_ = nullptr;
  IDirect3D9* d3d_ = nullptr;
  IDirect3DDevice9* dev_ = nullptr;
};

TEST_F(MousePositions, AreBackBufferPixelsInTheWindowADevicePresentsInto) {
  struct Case {
    int x, y;     // in the window
    int bx, by;   // in the back buffer
  } cases[] = {
      {400, 200, 320, 240},  // the centre
      {133, 0, 0, 0},        // the picture's top-left pixel
      {665, 399, 639, 479},  // its bottom-right pixel
      {10, 200, -148, 240},  // in the left bar: outside the back buffer
  };
  for (const Case& c : cases) {
    const POINT p = Moved(window_, c.x, c.y);
    EXPECT_NEAR(p.x, c.bx, 1) << c.x << "," << c.y;
    EXPECT_NEAR(p.y, c.by, 1) << c.x << "," << c.y;
  }
  // A window without a device keeps its own coordinates.
  const POINT q = Moved(other_, 400, 200);
  EXPECT_EQ(q.x, 400);
  EXPECT_EQ(q.y, 200);
  // Once the device is gone, so is the scaling.
  dev_->Release();
  dev_ = nullptr;
  const POINT r = Moved(window_, 400, 200);
  EXPECT_EQ(r.x, 400);
  EXPECT_EQ(r.y, 200);
}

}  // namespace
