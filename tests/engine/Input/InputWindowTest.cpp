// The drivers on a real window: SDL's events go through the window layer's translation and the message
// loop, as in the game.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <memory>
#include <string>

#include "support/WindowTestSupport.h"
#include "Auxiliary/Windows/ZelWindow.h"
#include "Input/ZelImeDriverWindows.h"
#include "Input/ZelInputDriverWindowsMSG.h"
#include "Input/ZelKeyboard.h"
#include "Input/ZelMouse.h"
#include "platform/imm/Imm.h"
#include "platform/win32/WindowHandle.h"
#include "platform/win32/Messages.h"

using namespace ZelSDK;

namespace {

const char* U8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

void RunMessageLoop() {
  plat::MSG m;
  while (plat::PeekMessageA(&m, nullptr, 0, 0, plat::PM_REMOVE)) {
    plat::TranslateMessage(&m);
    plat::DispatchMessageA(&m);
  }
}

void PushEditing(uint32_t windowId, const char* utf8, int start) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = SDL_TEXTEDITING_EXT;
  e.editExt.windowID = windowId;
  e.editExt.text = SDL_strdup(utf8);
  e.editExt.start = start;
  SDL_PushEvent(&e);
}

void PushText(uint32_t windowId, const char* utf8) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = SDL_TEXTINPUT;
  e.text.windowID = windowId;
  std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
  SDL_PushEvent(&e);
}

void PushKey(uint32_t windowId, SDL_Scancode code, SDL_Keycode sym) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = SDL_KEYDOWN;
  e.key.windowID = windowId;
  e.key.state = SDL_PRESSED;
  e.key.keysym.scancode = code;
  e.key.keysym.sym = sym;
  SDL_PushEvent(&e);
}

}  // namespace

TEST(InputOnAWindow, TypedTextAndCompositionReachTheDrivers) {
  auto context = zeltest::MakeWindowContext();
  ZEL_REQUIRE_WINDOWS(context);
  plat::ResetImeState();
  CWindow window;
  ASSERT_EQ(window.Create(0, "input", 320, 240), 0);
  const uint32_t id = SDL_GetWindowID(plat::SdlWindowOf(window.GetHandle()));
  RunMessageLoop();

  CKeyboard keyboard;
  ASSERT_EQ(keyboard.Init(std::make_shared<CInputDriverWindowsMSG>(window.GetHandle())), 0);
  CImeDriverWindows ime;
  ime.Attach(window.GetHandle());

  // Plain typing: UTF-8 becomes Shift-JIS bytes; Backspace also arrives as the character 8.
  PushText(id, U8(u8"aあ"));
  PushKey(id, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE);
  RunMessageLoop();
  keyboard.Update();
  EXPECT_EQ(keyboard.GetInputText(), "aあ\b");
  EXPECT_TRUE(keyboard.IsPressed(plat::VK_BACK));

  // A composition: the IME driver follows it; the confirming Enter belongs to the input method and
  // neither presses Enter nor types 13; the result arrives as characters.
  PushEditing(id, U8(u8"きょうはいいてんきですね"), 12);
  RunMessageLoop();
  EXPECT_TRUE(ime.IsComposing());
  EXPECT_EQ(ime.GetCompositionString(), "きょうはいいてんきですね");
  EXPECT_EQ(ime.GetCursorPos(), 24);
  PushKey(id, SDL_SCANCODE_RETURN, SDLK_RETURN);
  PushText(id, U8(u8"今日はいい天気ですね"));
  RunMessageLoop();
  keyboard.Update();
  EXPECT_FALSE(ime.IsComposing());
  EXPECT_EQ(keyboard.GetInputText(), "今日はいい天気ですね");
  EXPECT_FALSE(keyboard.IsDown(plat::VK_RETURN));
  plat::ResetImeState();
}

TEST(InputOnAWindow, ThePointerIsReadLiveFromTheDesktop) {
  auto context = zeltest::MakeWindowContext();
  ZEL_REQUIRE_WINDOWS(context);
  CWindow window;
  ASSERT_EQ(window.Create(0, "pointer", 320, 240), 0);
  window.Show();
  RunMessageLoop();
  CMouse mouse;
  ASSERT_EQ(mouse.Init(std::make_shared<CInputDriverWindowsMSG>(window.GetHandle())), 0);
  int wx = 0, wy = 0;
  SDL_GetWindowPosition(plat::SdlWindowOf(window.GetHandle()), &wx, &wy);
  // Inside the window, then right of it: the position is not clamped to the client area.
  for (const plat::POINT client : {plat::POINT{30, 40}, plat::POINT{335, 12}}) {
    if (SDL_WarpMouseGlobal(wx + client.x, wy + client.y) != 0) GTEST_SKIP() << "the desktop cannot move the pointer";
    SDL_PumpEvents();
    mouse.Update();
    EXPECT_EQ(mouse.GetX(), client.x);
    EXPECT_EQ(mouse.GetY(), client.y);
  }
  EXPECT_FALSE(mouse.IsLeftPressed());
}
