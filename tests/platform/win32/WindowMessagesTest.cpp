/*
 * Checks how SDL events become Win32 messages for a window of the test's own class. The fixture
 * creates the window, and its helpers push hand-made SDL events carrying that window's id; Take
 * then peeks the queue, which translates them, and keeps the message ids asked for. Tests of what
 * a message does to the window dispatch it as well, so that it reaches TestProc, which records it
 * and may hold it back from the default processing. The message queue and the recording globals
 * are shared between tests, so SetUp and TearDown clear what an earlier test could leave.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "platform/win32/Messages.h"
#include "platform/win32/Window.h"
#include "platform/win32/WindowHandle.h"

using namespace plat;

namespace {

// A window of our own class whose procedure records what it gets and may refuse system commands.
struct Recorded {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};
std::vector<Recorded> g_got;
bool g_refuseSysCommand = false;

// Records first, so that a refused command still shows up in g_got. Refusing is done the Win32
// way, by returning without calling DefWindowProcA.
LRESULT TestProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
  g_got.push_back({message, wParam, lParam});
  if (message == WM_SYSCOMMAND && g_refuseSysCommand) return 0;  // no default processing
  return DefWindowProcA(w, message, wParam, lParam);
}

class WindowMessages : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSEXA wc;
    wc.lpfnWndProc = &TestProc;
    wc.lpszClassName = "PlatformTestClass";
    // Registration is the first step that needs SDL video, so a machine without a display skips
    // the test here instead of failing it.
    if (!RegisterClassExA(&wc)) GTEST_SKIP() << "no display for SDL video";
    // The class name is in lower case here but in mixed case at registration: class names match
    // without regard to case.
    window_ = CreateWindowExA(0, "platformtestclass", "t", WS_CAPTION | WS_SYSMENU, 0, 0, 100, 100, nullptr,
                              nullptr, nullptr, nullptr);
    ASSERT_NE(window_, nullptr);
    // Pushed events must carry this id, as it is what ties an SDL event to the window.
    id_ = SDL_GetWindowID(SdlWindowOf(window_));
    // Creating the window can leave messages both in the queue and in g_got. Both are emptied so
    // that tests can count from zero.
    Drain();
    g_got.clear();
    g_refuseSysCommand = false;
  }
  void TearDown() override {
    // This also runs after a skipped SetUp, when window_ is still null, and after a test that has
    // destroyed the window itself.
    if (IsWindow(window_)) DestroyWindow(window_);
    DiscardQueuedMessages();
  }
  // Takes the waiting messages (SDL's translated first) that have one of the ids asked for.
  std::vector<MSG> Take(std::initializer_list<UINT> ids, bool translate = false) {
    std::vector<MSG> out;
    MSG m;
    // Messages with other ids are removed too and lost, so one call must ask for everything a test
    // wants to compare. With translate set, the WM_CHAR messages that TranslateMessage posts are
    // picked up by later turns of this same loop.
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      if (translate) TranslateMessage(&m);
      for (UINT id : ids)
        if (m.message == id) out.push_back(m);
    }
    return out;
  }
  // An empty id list matches nothing, so everything waiting is thrown away.
  void Drain() { Take({}); }
  void PushWindowEvent(Uint8 event) {
    SDL_Event e;
    // SDL_Event is a union; clearing all of it keeps stray bytes out of the fields not set below.
    std::memset(&e, 0, sizeof e);
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = id_;
    e.window.event = event;
    SDL_PushEvent(&e);
  }
  void PushKey(Uint32 type, SDL_Scancode scancode, SDL_Keycode sym, Uint8 repeat = 0, Uint16 mod = 0) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = type;
    e.key.windowID = id_;
    e.key.repeat = repeat;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
  }
  void PushText(const char* utf8) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_TEXTINPUT;
    e.text.windowID = id_;
    // Copying one byte less than the array holds keeps the final zero from the memset as
    // terminator. Longer text would be cut; the longest used here, four Japanese characters and a
    // letter, takes 13 bytes of UTF-8.
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    SDL_PushEvent(&e);
  }
  HWND window_ = nullptr;
  Uint32 id_ = 0;
};

// Each WM_CHAR carries one byte, so a double-byte character arrives as two messages, lead byte
// first, and joining them gives the Shift-JIS text.
std::string Bytes(const std::vector<MSG>& chars) {
  std::string s;
  for (const MSG& m : chars) s += static_cast<char>(m.wParam);
  return s;
}

}  // namespace

TEST_F(WindowMessages, KeysGiveVirtualKeysWithRepeatAndReleaseBits) {
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_F1, SDLK_F1);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_F1, SDLK_F1, 1);
  PushKey(SDL_KEYUP, SDL_SCANCODE_F1, SDLK_F1);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_RCTRL, SDLK_RCTRL);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER);
  // The modifier travels in the event itself, so no press of the Alt key has to come first.
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_X, SDLK_x, 0, KMOD_LALT);  // Alt+X is a system key
  const auto keys = Take({WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN});
  ASSERT_EQ(keys.size(), 7u);
  // Bit 30 of lParam tells whether the key was already down and bit 31 whether it is being
  // released. A first press has neither, a repeat has bit 30 and a release has both.
  const uint32_t bit30 = 1u << 30, bit31 = 1u << 31;
  EXPECT_EQ(keys[0].message, WM_KEYDOWN);
  EXPECT_EQ(keys[0].wParam, VK_F1);
  EXPECT_EQ(static_cast<uint32_t>(keys[0].lParam) & bit30, 0u);  // first press
  EXPECT_EQ(static_cast<uint32_t>(keys[1].lParam) & bit30, bit30);  // held: the key was down
  EXPECT_EQ(keys[2].message, WM_KEYUP);
  EXPECT_EQ(static_cast<uint32_t>(keys[2].lParam) & (bit30 | bit31), bit30 | bit31);
  // Virtual keys for letters are the capital's code: SDLK_a is 0x61 but the message carries 0x41.
  EXPECT_EQ(keys[3].wParam, static_cast<WPARAM>('A'));
  // Left and right variants share one code, and so do the keypad's Enter and the main one.
  EXPECT_EQ(keys[4].wParam, VK_CONTROL);
  EXPECT_EQ(keys[5].wParam, VK_RETURN);
  EXPECT_EQ(keys[6].message, WM_SYSKEYDOWN);
  EXPECT_EQ(keys[6].wParam, static_cast<WPARAM>('X'));
}

TEST_F(WindowMessages, TypedTextArrivesAsShiftJisBytesAndControlKeysAsCharacters) {
  PushText(reinterpret_cast<const char*>(u8"漢字かなA"));
  PushText(reinterpret_cast<const char*>(u8"ｱ😀"));  // half-width katakana is one byte; the emoji has no form
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 1);  // repeats type again
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_TAB, SDLK_TAB);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_B, SDLK_b);  // letters come as text, not from the key
  const auto chars = Take({WM_CHAR}, true);
  // Four double-byte characters, "A", one katakana byte and five control characters make 15 bytes;
  // the emoji and the B key add none. "A" is a literal of its own because it is also a hex digit
  // and would be read as part of the \xC8 escape before it.
  EXPECT_EQ(Bytes(chars), std::string("\x8A\xBF\x8E\x9A\x82\xA9\x82\xC8" "A" "\xB1" "\x08\x08\x09\x0D\x1B"));
}

TEST_F(WindowMessages, MouseButtonsMoveAndWheel) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.windowID = id_;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 12;
  e.button.y = 34;
  SDL_PushEvent(&e);
  // Only the type changes; button, position and window id stay as set for the press.
  e.type = SDL_MOUSEBUTTONUP;
  SDL_PushEvent(&e);
  std::memset(&e, 0, sizeof e);
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = id_;
  e.motion.x = 5;
  e.motion.y = 6;
  SDL_PushEvent(&e);
  std::memset(&e, 0, sizeof e);
  e.type = SDL_MOUSEWHEEL;
  e.wheel.windowID = id_;
  e.wheel.y = -1;
  e.wheel.preciseY = -1.0f;
  SDL_PushEvent(&e);
  // 0.005 of a notch is 0.6 units and two of them are 1.2, so a whole unit is reached only with
  // the second event. The y field still holds -1 here, which shows that preciseY is what counts.
  e.wheel.preciseY = 0.005f;  // less than 1/120 of a notch: nothing yet
  SDL_PushEvent(&e);
  SDL_PushEvent(&e);          // the two together make one unit of the 120 per notch
  const auto got = Take({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSEMOVE, WM_MOUSEWHEEL});
  ASSERT_EQ(got.size(), 5u);
  EXPECT_EQ(got[0].message, WM_LBUTTONDOWN);
  EXPECT_EQ(got[0].wParam & MK_LBUTTON, MK_LBUTTON);
  // MakeLParam packs x into the low word and y into the high word.
  EXPECT_EQ(got[0].lParam, MakeLParam(12, 34));
  EXPECT_EQ(got[1].message, WM_LBUTTONUP);
  EXPECT_EQ(got[1].wParam & MK_LBUTTON, 0u);
  EXPECT_EQ(got[2].lParam, MakeLParam(5, 6));
  EXPECT_EQ(HiWordSigned(got[3].wParam), -WHEEL_DELTA);
  EXPECT_EQ(HiWordSigned(got[4].wParam), 1);  // finer than a notch, as high-resolution wheels report
}

TEST_F(WindowMessages, CloseActivationAndQuit) {
  ShowWindow(window_, SW_SHOW);  // showing activates: what follows are changes from active
  Drain();
  PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);  // no change: no second message
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  SDL_Event quit;
  std::memset(&quit, 0, sizeof quit);
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // One call takes all three kinds, so the indexes below also check that the order of the events
  // is kept.
  const auto got = Take({WM_CLOSE, WM_ACTIVATEAPP, WM_QUIT});
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0].message, WM_CLOSE);
  EXPECT_EQ(got[0].hwnd, window_);
  EXPECT_EQ(got[1].message, WM_ACTIVATEAPP);
  EXPECT_EQ(got[1].wParam, 0u);
  EXPECT_EQ(got[2].wParam, 1u);
  EXPECT_EQ(got[3].message, WM_QUIT);

  // Closing through the default processing destroys the window.
  EXPECT_EQ(SendMessageA(window_, WM_CLOSE, 0, 0), 0);
  // The earlier close event was only taken off the queue, never dispatched, so the window was
  // still there. SendMessageA calls TestProc directly, and that passes WM_CLOSE on to
  // DefWindowProcA.
  EXPECT_FALSE(IsWindow(window_));
}

TEST_F(WindowMessages, TerminationSignalPostsQuit) {
  // Without SDL's handler in place the signal's default action would end the test process.
  std::raise(SIGTERM);  // SDL's handler turns it into its quit event
  EXPECT_EQ(Take({WM_QUIT}).size(), 1u);
  // A second signal must give a quit of its own, even though one has already been taken.
  std::raise(SIGINT);
  EXPECT_EQ(Take({WM_QUIT}).size(), 1u);
}

TEST_F(WindowMessages, RefusedSystemCommandIsUndone) {
  struct Case {
    Uint8 event;
    WPARAM command;
    bool refuse;
    bool zoomedAfter, iconicAfter;
  };
  // The event reports a change as already made, so a refusal has to set the window back. With
  // refuse true both flags must end false; with refuse false the reported state must remain.
  for (const Case& c : {Case{SDL_WINDOWEVENT_MAXIMIZED, SC_MAXIMIZE, true, false, false},
                        Case{SDL_WINDOWEVENT_MAXIMIZED, SC_MAXIMIZE, false, true, false},
                        Case{SDL_WINDOWEVENT_MINIMIZED, SC_MINIMIZE, true, false, false},
                        Case{SDL_WINDOWEVENT_MINIMIZED, SC_MINIMIZE, false, false, true}}) {
    // Each case starts from a normal window, and the messages this causes are dropped before the
    // recording begins.
    ShowWindow(window_, SW_RESTORE);
    Drain();
    g_got.clear();
    g_refuseSysCommand = c.refuse;
    PushWindowEvent(c.event);
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
    int commands = 0;
    for (const Recorded& r : g_got)
      if (r.message == WM_SYSCOMMAND) {
        ++commands;
        // Win32 keeps the low four bits of this wParam for its own use, so they are masked off
        // before comparing.
        EXPECT_EQ(r.wParam & 0xFFF0, c.command);
      }
    EXPECT_EQ(commands, 1) << "the undo itself reports nothing";
    EXPECT_EQ(IsZoomed(window_) != 0, c.zoomedAfter) << c.command << " refused " << c.refuse;
    EXPECT_EQ(IsIconic(window_) != 0, c.iconicAfter) << c.command << " refused " << c.refuse;
  }
}

TEST_F(WindowMessages, FullScreenBookkeepingIsNoCommand) {
  // A borderless popup laid over the whole screen is what counts as full screen here; the style is
  // set first, then the size.
  SetWindowLongA(window_, GWL_STYLE, static_cast<int32_t>(WS_POPUP));
  ASSERT_TRUE(SetWindowPos(window_, HWND_TOPMOST, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                           SWP_SHOWWINDOW));
  ASSERT_TRUE(IsFullScreen(window_));
  Drain();
  PushWindowEvent(SDL_WINDOWEVENT_MAXIMIZED);  // what some desktops report for a full-screen window
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  EXPECT_TRUE(Take({WM_SYSCOMMAND}).empty());
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);  // the player can still minimise and restore it
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  const auto commands = Take({WM_SYSCOMMAND});
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].wParam, SC_MINIMIZE);
  EXPECT_EQ(commands[1].wParam, SC_RESTORE);
}

TEST_F(WindowMessages, TitleBarDoubleClickMaximisesByDefault) {
  // The window was created without a maximise box, which Win32 wants before a double click on the
  // title bar maximises.
  SetWindowLongA(window_, GWL_STYLE, static_cast<int32_t>(WS_CAPTION | WS_SYSMENU | WS_MAXIMIZEBOX));
  PostMessageA(window_, WM_NCLBUTTONDBLCLK, HTCAPTION, 0);
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
  // This relies on g_refuseSysCommand being false since SetUp, so TestProc hands every message to
  // DefWindowProcA, which does the maximising.
  EXPECT_TRUE(IsZoomed(window_));
}
