/*
 * Drives CWindow first without a system window, through its message handlers alone, and then with
 * real windows. Those later tests set up a window context, call Create, and check the outcome from
 * outside CWindow by passing its handle to the plat functions or by looking up the SDL window
 * behind it. Position, style, visibility and full-screen state are each changed and read back, so
 * the order of calls within a test matters.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "Auxiliary/Windows/ZelWindow.h"
#include "support/WindowTestSupport.h"
#include "platform/win32/WindowHandle.h"

using namespace ZelSDK;

TEST(Window, HandlersDecideWhetherMessagesPassOn) {
  CWindow window;  // no system window needed: the handler map alone
  const WindowMessage m{nullptr, 0x10, 0, 0};
  EXPECT_TRUE(window.OnMessage(m));  // no handler: pass on
  int calls = 0;
  window.SetMessageHandler(0x10, [&](const WindowMessage&) {
    ++calls;
    return false;
  });
  EXPECT_FALSE(window.OnMessage(m));
  window.SetMessageHandler(0x10, [&](const WindowMessage&) {  // replaces the first
    calls += 10;
    return true;
  });
  EXPECT_TRUE(window.OnMessage(m));
  // 1 from the first handler plus 10 from the second. Had the second been added beside the first,
  // the last message would have run both and given 12.
  EXPECT_EQ(calls, 11);
}

TEST(Window, PositionBeforeCreateIsKeptForCreate) {
  auto context = zeltest::MakeWindowContext();
  ZEL_REQUIRE_WINDOWS(context);
  CWindow window;
  EXPECT_EQ(window.SetPosition(40, 30), 0);  // no window yet: fails, but remembers the place
  ASSERT_EQ(window.Create(0, "pos", 200, 100), 0);
  plat::RECT outer;
  ASSERT_TRUE(plat::GetWindowRect(window.GetHandle(), &outer));
  EXPECT_EQ(outer.left, 40);
  EXPECT_EQ(outer.top, 30);
  plat::RECT client;
  plat::GetClientRect(window.GetHandle(), &client);
  // The requested size is that of the client area, while the remembered position is that of the
  // outer frame. A client rectangle starts at 0, 0, so right and bottom are its width and height.
  EXPECT_EQ(client.right, 200);
  EXPECT_EQ(client.bottom, 100);
  EXPECT_TRUE(window.IsRegistered());
  EXPECT_EQ(window.GetRegisteredWindow(), window.GetHandle());
}

TEST(Window, StylesTitleAndShowOnce) {
  auto context = zeltest::MakeWindowContext();
  ZEL_REQUIRE_WINDOWS(context);
  CWindow window;
  ASSERT_EQ(window.Create(0, "Vornake体験版２", 640, 480), 0);
  SDL_Window* sdl = plat::SdlWindowOf(window.GetHandle());
  ASSERT_NE(sdl, nullptr);
  // SDL keeps titles in UTF-8, so the narrow title given to Create has to arrive converted.
  EXPECT_STREQ(SDL_GetWindowTitle(sdl), reinterpret_cast<const char*>(u8"Vornake体験版２"));
  EXPECT_FALSE(SDL_GetWindowFlags(sdl) & SDL_WINDOW_BORDERLESS);
  EXPECT_FALSE(SDL_GetWindowFlags(sdl) & SDL_WINDOW_RESIZABLE);

  window.Show();
  EXPECT_TRUE(plat::IsWindowVisible(window.GetHandle()));
  window.SetStyle(2);
  EXPECT_TRUE(SDL_GetWindowFlags(sdl) & SDL_WINDOW_BORDERLESS);
  window.SetStyle(3);  // the list-box style has no stand-in: nothing changes
  EXPECT_TRUE(SDL_GetWindowFlags(sdl) & SDL_WINDOW_BORDERLESS);
  window.SetStyle(1);
  EXPECT_TRUE(SDL_GetWindowFlags(sdl) & SDL_WINDOW_RESIZABLE);

  // Re-creating destroys the old window; the shown flag stays set, so Show does nothing now.
  HWND old = window.GetHandle();
  ASSERT_EQ(window.Create(2, "again", 320, 240), 0);
  EXPECT_FALSE(plat::IsWindow(old));
  window.Show();
  EXPECT_FALSE(plat::IsWindowVisible(window.GetHandle()));
  // The SDL window is looked up again because sdl belonged to the destroyed window.
  EXPECT_TRUE(SDL_GetWindowFlags(plat::SdlWindowOf(window.GetHandle())) & SDL_WINDOW_BORDERLESS);

  EXPECT_EQ(window.Create(3, "list", 100, 100), 2);  // the list-box style cannot be created
  EXPECT_EQ(window.GetHandle(), nullptr);
  EXPECT_FALSE(window.IsRegistered());
}

TEST(Window, FullScreenPlacementAndBack) {
  auto context = zeltest::MakeWindowContext();
  ZEL_REQUIRE_WINDOWS(context);
  CWindow window;
  ASSERT_EQ(window.Create(0, "fs", 640, 480), 0);
  window.Show();
  HWND h = window.GetHandle();
  const int w = plat::GetSystemMetrics(plat::SM_CXSCREEN), hgt = plat::GetSystemMetrics(plat::SM_CYSCREEN);
  ASSERT_GT(w, 0);
  window.SetStyle(0);
  plat::SetWindowPos(h, plat::HWND_TOPMOST, 0, 0, w, hgt, plat::SWP_SHOWWINDOW);
  EXPECT_FALSE(plat::IsFullScreen(h));  // a captioned window is never made full screen
  window.SetStyle(2);
  // Same rectangle as before, but style 2 has no caption, so now it counts as full screen.
  plat::SetWindowPos(h, plat::HWND_TOPMOST, 0, 0, w, hgt, plat::SWP_SHOWWINDOW | plat::SWP_FRAMECHANGED);
  EXPECT_TRUE(plat::IsFullScreen(h));
  window.SetStyle(0);
  plat::RECT outer{0, 0, 640, 480};
  // Grows the 640x480 client area to the outer size for style 0, without a menu. Left and top may
  // become negative, hence the subtractions below.
  plat::AdjustWindowRect(&outer, CWindow::StyleOf(0), 0);
  plat::SetWindowPos(h, plat::HWND_NOTOPMOST, 10, 20, outer.right - outer.left, outer.bottom - outer.top,
                     plat::SWP_SHOWWINDOW | plat::SWP_FRAMECHANGED);
  EXPECT_FALSE(plat::IsFullScreen(h));
  plat::RECT client;
  plat::GetClientRect(h, &client);
  EXPECT_EQ(client.right, 640);
  EXPECT_EQ(client.bottom, 480);
}
