#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/WindowTestSupport.h"
#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelWarningLog.h"
#include "platform/base/Clock.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Window.h"
#include "platform/win32/WindowHandle.h"
#include "shell/ZelGameApplication.h"
#include "support/TempDir.h"

using namespace ZelGame;
using ZelSDK::EditionId;
using ZelSDK::ScopedEdition;
using plat::HWND;
using plat::LPARAM;
using plat::UINT;
using plat::WPARAM;

namespace {

// Virtual time for the main loop: sleeping advances it; at given times it runs actions (post a
// message, make a pass slow), and at the end it posts the quit message.
class ScriptedClock : public plat::IClock {
 public:
  uint32_t Milliseconds() override { return now; }
  void Sleep(uint32_t ms) override {
    now += ms;
    sleeps.push_back(ms);
    for (auto& [at, action] : actions)
      if (action && now >= at) {
        auto run = std::move(action);
        action = nullptr;
        run();
      }
    if (!quitPosted && now >= quitAt) {
      quitPosted = true;
      plat::PostQuitMessage(0);
    }
  }
  uint32_t now = 0;
  uint32_t quitAt = 1000;
  bool quitPosted = false;
  std::vector<uint32_t> sleeps;
  std::vector<std::pair<uint32_t, std::function<void()>>> actions;
};

struct ClockScope {
  explicit ClockScope(plat::IClock* c) { plat::SetClock(c); }
  ~ClockScope() {
    plat::SetClock(nullptr);
    ZelSDK::SetWarningLogHandler(0, nullptr);
  }
};

// Other test programs share the X server, and their windows take the keyboard focus from ours. This
// stops the activation messages that the test did not post itself.
class OwnActivationsOnly : public ZelSDK::CWindowMessageListener {
 public:
  OwnActivationsOnly() { Register(nullptr); }
  bool OnMessage(const WindowMessage& m) override {
    if (m.message != plat::WM_ACTIVATEAPP) return true;
    if (!allowed) return false;
    --allowed;
    return true;
  }
  void Post(HWND window, WPARAM active) {
    ++allowed;
    plat::PostMessageA(window, plat::WM_ACTIVATEAPP, active, 0);
  }
  int allowed = 0;
};

WindowMessage Message(UINT id, WPARAM wParam, LPARAM lParam = 0) { return WindowMessage{nullptr, id, wParam, lParam}; }

}  // namespace

TEST(GameApplication, WindowModeStartsCentredCaptionedAndPacedAtSixty) {
  for (EditionId edition : {EditionId::Second, EditionId::First}) {
    zeltest::TempDir dir;
    auto context = zeltest::MakeWindowContext();
    ZEL_REQUIRE_WINDOWS(context);
    OwnActivationsOnly filter;
    ScopedEdition scoped(edition);
    ScriptedClock clock;
    ClockScope scope(&clock);
    CGameApplication app;
    app.Run();

    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "data"));
    EXPECT_TRUE(app.IsPacing());  // window mode paces even with frame skip off
    EXPECT_EQ(app.GetFramesDrawn(), 60);
    EXPECT_EQ(app.GetFramesDropped(), 0);
    EXPECT_TRUE(app.IsReady());

    SDL_Window* sdl = plat::SdlWindowOf(app.GetWindow().GetHandle());
    ASSERT_NE(sdl, nullptr);
    const std::string title = edition == EditionId::Second ? reinterpret_cast<const char*>(u8"Vornake体験版２")
                                                           : reinterpret_cast<const char*>(u8"Vornake体験版");
    EXPECT_EQ(SDL_GetWindowTitle(sdl), title);
    int w = 0, h = 0;
    SDL_GetWindowSize(sdl, &w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    EXPECT_FALSE(SDL_GetWindowFlags(sdl) & SDL_WINDOW_BORDERLESS);
    plat::RECT outer;
    plat::GetWindowRect(app.GetWindow().GetHandle(), &outer);
    EXPECT_EQ(outer.left, (plat::GetSystemMetrics(plat::SM_CXSCREEN) - (outer.right - outer.left)) / 2);

    // The level-0 sink writes systeminfo.txt beside the program: the start-up's own lines (the logo
    // scene that does not exist yet), then every later line.
    ZelSDK::WarningLog(ZelSDK::SourceLocation(".\\Auxiliary\\X", 9), 0, "m%d", 1);
    const std::string info = dir.Read("systeminfo.txt");
    EXPECT_EQ(info.find("Level 0 Message "), 0u);
    EXPECT_NE(info.find("(CSceneLogo)"), std::string::npos);
    const std::string last = "Level 0 Message m1 .\\Auxiliary\\X 9\r\n";
    ASSERT_GE(info.size(), last.size());
    EXPECT_EQ(info.substr(info.size() - last.size()), last);
  }
}

TEST(GameApplication, LatePassDropsDrawingAndInactiveWindowOnlySleeps) {
  zeltest::TempDir dir;
  auto context = zeltest::MakeWindowContext();
  ZEL_REQUIRE_WINDOWS(context);
  OwnActivationsOnly filter;
  ScriptedClock clock;
  ClockScope scope(&clock);
  CGameApplication app;
  app.GetWindow().SetMessageHandler(plat::WM_USER, [&](const WindowMessage&) {
    clock.now += 50;  // a pass that takes 50 ms
    return true;
  });
  clock.actions.push_back({500, [&] { plat::PostMessageA(app.GetWindow().GetHandle(), plat::WM_USER, 0, 0); }});
  app.Run();
  EXPECT_EQ(app.GetFramesDrawn() + app.GetFramesDropped(), 60);  // the schedule is kept
  EXPECT_GE(app.GetFramesDropped(), 2);
  EXPECT_LE(app.GetFramesDropped(), 3);

  zeltest::TempDir dir2;
  ScriptedClock idle;
  plat::SetClock(&idle);
  CGameApplication second;
  HWND h = nullptr;
  // The window exists once Run has created it; the loop's first sleep comes after that.
  idle.actions.push_back({0, [&] { h = second.GetWindow().GetHandle(); }});
  idle.actions.push_back({300, [&] { filter.Post(h, 0); }});
  idle.actions.push_back({600, [&] { filter.Post(h, 1); }});
  second.Run();
  int tenMs = 0;
  for (uint32_t s : idle.sleeps) tenMs += s == 10;
  EXPECT_GE(tenMs, 29);  // 300 ms inactive in 10 ms sleeps
  // 300 ms paced, 300 ms inactive, then pacing starts again from the activation.
  EXPECT_GE(second.GetFramesDrawn(), 38);
  EXPECT_LE(second.GetFramesDrawn(), 42);
  EXPECT_EQ(second.GetFramesDropped(), 0);
}

TEST(GameApplication, F1TogglesFullScreenOncePerPress) {
  zeltest::TempDir dir;
  auto context = zeltest::MakeWindowContext();
  ZEL_REQUIRE_WINDOWS(context);
  ScriptedClock clock;
  clock.quitAt = 400;
  OwnActivationsOnly filter;
  ClockScope scope(&clock);
  CGameApplication app;
  auto key = [&](LPARAM lParam) {
    return [&app, lParam] { plat::PostMessageA(app.GetWindow().GetHandle(), plat::WM_KEYDOWN, plat::VK_F1, lParam); };
  };
  clock.actions.push_back({100, key(1)});
  clock.actions.push_back({200, key(1 | (1 << 30))});  // held: no second toggle
  app.Run();
  EXPECT_EQ(app.GetScreenMode(), 1);
  EXPECT_TRUE(plat::IsFullScreen(app.GetWindow().GetHandle()));
  EXPECT_TRUE(SDL_GetWindowFlags(plat::SdlWindowOf(app.GetWindow().GetHandle())) & SDL_WINDOW_BORDERLESS);
  EXPECT_EQ(app.GetStoredScreenMode(), 1);

  app.OnKeyDown(Message(plat::WM_KEYDOWN, plat::VK_F1, 1));  // a new press returns to the window
  EXPECT_EQ(app.GetScreenMode(), 2);
  EXPECT_FALSE(plat::IsFullScreen(app.GetWindow().GetHandle()));
  EXPECT_FALSE(SDL_GetWindowFlags(plat::SdlWindowOf(app.GetWindow().GetHandle())) & SDL_WINDOW_BORDERLESS);
}

TEST(GameApplication, SystemCommandsAndOtherHandlers) {
  ClockScope scope(nullptr);
  CGameApplication app;
  EXPECT_TRUE(app.OnSysCommand(Message(plat::WM_SYSCOMMAND, plat::SC_MINIMIZE)));
  EXPECT_TRUE(app.IsMinimised());
  EXPECT_FALSE(app.IsActive());
  EXPECT_TRUE(app.OnSysCommand(Message(plat::WM_SYSCOMMAND, plat::SC_RESTORE)));
  EXPECT_FALSE(app.IsMinimised());
  EXPECT_FALSE(app.IsActive());  // restoring from the minimised state waits for the activation
  EXPECT_TRUE(app.OnSysCommand(Message(plat::WM_SYSCOMMAND, plat::SC_RESTORE | 2)));
  EXPECT_TRUE(app.IsActive());

  EXPECT_FALSE(app.OnSysCommand(Message(plat::WM_SYSCOMMAND, plat::SC_MAXIMIZE)));  // full screen instead
  EXPECT_EQ(app.GetScreenMode(), 1);
  EXPECT_FALSE(app.OnSysCommand(Message(plat::WM_SYSCOMMAND, plat::SC_MAXIMIZE)));  // already there
  EXPECT_EQ(app.GetScreenMode(), 1);
  EXPECT_TRUE(app.OnSysCommand(Message(plat::WM_SYSCOMMAND, plat::SC_CLOSE)));

  EXPECT_FALSE(app.OnNcLButtonDblClk(Message(plat::WM_NCLBUTTONDBLCLK, plat::HTCAPTION)));
  EXPECT_TRUE(app.OnNcLButtonDblClk(Message(plat::WM_NCLBUTTONDBLCLK, 1)));
  EXPECT_FALSE(app.OnClose(Message(plat::WM_CLOSE, 0)));  // the window stays

  EXPECT_TRUE(app.OnActivateApp(Message(plat::WM_ACTIVATEAPP, 0)));
  EXPECT_FALSE(app.IsActive());
  EXPECT_TRUE(app.OnActivateApp(Message(plat::WM_ACTIVATEAPP, 1)));
  EXPECT_TRUE(app.IsActive());

  // A mode outside 0..2 changes nothing and is not kept for the next start.
  EXPECT_EQ(app.SetDisplayMode(7, false), 0);
  EXPECT_EQ(app.GetScreenMode(), 1);
  EXPECT_EQ(app.GetStoredScreenMode(), 1);
  EXPECT_EQ(app.SetDisplayMode(2, false), 0);
  EXPECT_EQ(app.GetScreenMode(), 2);
  EXPECT_EQ(app.GetStoredScreenMode(), 2);
}
