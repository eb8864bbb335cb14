#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/WindowTestSupport.h"
#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelWarningLog.h"
#include "platform/base/Clock.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Window.h"
#include "platform/win32/WindowHandle.h"
#include "shell/ZelGameApplication.h"
#include "shell/ZelSettingsDialog.h"
#include "scene/adv/ZelSceneAdv.h"
#include "support/TempDir.h"
#include "engine/Sound/SoundTestSupport.h"
#include "Sound/ZelBGMPlayer.h"
#include "engine/Graphic/RenderDeviceFixture.h"
#include "platform/win32/Replay.h"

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
      sleepsAtQuit = sleeps.size();
      plat::PostQuitMessage(0);
    }
  }
  // The sleeps of the given length after the quit message was posted (the shutdown's waits).
  int SleepsAfterQuit(uint32_t ms) const {
    int n = 0;
    for (size_t i = sleepsAtQuit; i < sleeps.size(); ++i) n += sleeps[i] == ms;
    return n;
  }
  uint32_t now = 0;
  uint32_t quitAt = 1000;
  bool quitPosted = false;
  size_t sleepsAtQuit = 0;
  std::vector<uint32_t> sleeps;
  std::vector<std::pair<uint32_t, std::function<void()>>> actions;
};

// The settings the start-up dialog hands back in these tests: window mode, frame skip off, no support
// file, no asynchronous loading (the dialog itself is not shown).
STARTUPSETTINGS g_settings{};
int AcceptTestSettings(STARTUPSETTINGS& settings, ISettingsDisplayQuery& display) {
  settings = g_settings;
  return display.CreateDirect3D() == 0 ? 0 : 1;
}

struct ClockScope {
  explicit ClockScope(plat::IClock* c) {
    plat::SetClock(c);
    g_settings = STARTUPSETTINGS{};
    g_settings.vsync = 1;
    g_settings.screenMode = 2;
    SetSettingsDialogHook(&AcceptTestSettings);
  }
  ~ClockScope() {
    plat::SetClock(nullptr);
    ZelSDK::SetWarningLogHandler(0, nullptr);
    SetSettingsDialogHook(nullptr);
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

    // The level-0 sink writes systeminfo.txt beside the program: the start-up's own lines (the mouse
    // cursor's missing sprite file), then every later line.
    ZelSDK::WarningLog(ZelSDK::SourceLocation(".\\Auxiliary\\X", 9), 0, "m%d", 1);
    const std::string info = dir.Read("systeminfo.txt");
    EXPECT_EQ(info.find("Level 0 Message "), 0u);
    EXPECT_NE(info.find("マウスカーソルを読み込めませんでした"), std::string::npos);
    const std::string last = "Level 0 Message m1 .\\Auxiliary\\X 9\r\n";
    ASSERT_GE(info.size(), last.size());
    EXPECT_EQ(info.substr(info.size() - last.size()), last);
  }
}

TEST(GameApplication, FullScreenWithoutFrameSkipSleepsWhenThePresentDoesNotBlock) {
  zeltest::TempDir dir;
  auto context = zeltest::MakeWindowContext();
  ZEL_REQUIRE_WINDOWS(context);
  OwnActivationsOnly filter;
  ScriptedClock clock;  // presents take no time on it: V-Sync does not block
  ClockScope scope(&clock);
  g_settings.screenMode = 1;
  g_settings.frameSkip = 0;
  CGameApplication app;
  app.Run();
  EXPECT_FALSE(app.IsPacing());
  // The frame timer's sleeps hold the loop to sixty passes a second, as in window mode; none is dropped.
  EXPECT_GE(app.GetFramesDrawn(), 59);
  EXPECT_LE(app.GetFramesDrawn(), 61);
  EXPECT_EQ(app.GetFramesDropped(), 0);
  ASSERT_GT(clock.sleepsAtQuit, 50u);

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
  EXPECT_EQ(app.GetRenderDevice().GetScreenSettings().mode, 1);  // the device changed with the window
  EXPECT_TRUE(plat::IsFullScreen(app.GetWindow().GetHandle()));
  EXPECT_TRUE(SDL_GetWindowFlags(plat::SdlWindowOf(app.GetWindow().GetHandle())) & SDL_WINDOW_BORDERLESS);
  EXPECT_EQ(app.GetStoredScreenMode(), 1);

  app.OnKeyDown(Message(plat::WM_KEYDOWN, plat::VK_F1, 1));  // a new press returns to the window
  EXPECT_EQ(app.GetScreenMode(), 2);
  EXPECT_EQ(app.GetRenderDevice().GetScreenSettings().mode, 2);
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
  EXPECT_EQ(app.GetSceneManager().GetState(), 3);          // the game end opens over everything
  auto gameEnd = app.GetSceneManager().GetScene(CSceneManager::kOverlaySlot);
  ASSERT_NE(gameEnd, nullptr);
  app.GetSceneManager().Update();                           // and waits for an answer
  EXPECT_FALSE(app.OnClose(Message(plat::WM_CLOSE, 0)));   // a second close opens no second one
  EXPECT_EQ(app.GetSceneManager().GetState(), 3);
  EXPECT_EQ(app.GetSceneManager().GetScene(CSceneManager::kOverlaySlot), gameEnd);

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

TEST(GameApplication, WithoutASoundCardTheGameEndsAfterAMessageBox) {
  zeltest::TempDir dir;
  auto context = zeltest::MakeWindowContext();
  ZEL_REQUIRE_WINDOWS(context);
  OwnActivationsOnly filter;
  const char* before = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  struct Box {
    HWND owner;
    std::string text;
    bool caption;
  };
  std::vector<Box> boxes;
  plat::SetMessageBoxHook([&](HWND owner, const char* text, const char* caption, UINT) {
    boxes.push_back({owner, text, caption != nullptr});
    return plat::IDOK;
  });
  ScriptedClock clock;
  ClockScope scope(&clock);
  {
    CGameApplication app;
    app.Run();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "サウンドカードが見つかりませんでした");
    EXPECT_FALSE(boxes[0].caption);
    EXPECT_EQ(boxes[0].owner, app.GetWindow().GetHandle());
    EXPECT_FALSE(app.IsReady());  // the game was never set up
    EXPECT_EQ(app.GetFramesDrawn(), 0);
    EXPECT_TRUE(clock.sleeps.empty());
  }
  plat::SetMessageBoxHook(nullptr);
  if (before) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else unsetenv("SDL_AUDIODRIVER");
}

TEST(GameApplication, ConfigCapsSectionAndTheSupportFile) {
  zeltest::TempDir dir;
  const std::string caps = CGameApplication::MakeConfigCaps(true, false, true, false, false, true);
  EXPECT_EQ(caps, "Config Caps" + std::string(64, '-') +
                      "\r\n"
                      "IsHardwareTnL    ON\r\n"
                      "IsMultiBuffering OFF\r\n"
                      "IsVSyncWait      ON\r\n"
                      "IsFrameSkip      OFF\r\n"
                      "Is16BitTextuer   OFF\r\n"
                      "ExtendScreen     ON\r\n");
  ASSERT_EQ(CGameApplication::WriteSystemInfo("video\r\n", "sound\r\n", caps), 0);
  CGameApplication::LogToSystemInfo(".\\shell\\X", 3, 0, "later");
  const std::string text = dir.Read("systeminfo.txt");
  EXPECT_EQ(text.rfind("Windows  Caps", 0), 0u);
  EXPECT_NE(text.find("CPU  Caps"), std::string::npos);
  const std::string tail = "video\r\nsound\r\n" + caps + "Level 0 Message later .\\shell\\X 3\r\n";
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST(GameApplication, ScreenModeChangesWaitUntilTheTexturePreloaderIsIdle) {
  struct SlowLoader : ZelGame::CTexturePreloader::ILoader {
    std::shared_ptr<void> Load(const std::string& name) override {
      names.push_back(name);
      return nullptr;
    }
    std::vector<std::string> names;
  } loader;
  ClockScope scope(nullptr);
  CGameApplication app;
  CTexturePreloader& preloader = app.GetTexturePreloader();
  preloader.SetLoader(&loader);
  ASSERT_EQ(preloader.Start(true), 0);
  preloader.RequestLoad("a.png");
  preloader.RequestLoad("b.png");
  EXPECT_FALSE(preloader.IsIdle());
  EXPECT_EQ(app.SetDisplayMode(2, false), 0);  // the mode in use: nothing to wait for
  EXPECT_FALSE(preloader.IsIdle());
  EXPECT_EQ(app.SetDisplayMode(2, true), 0);
  EXPECT_TRUE(preloader.IsIdle());  // both loads and the clear were carried out first
  EXPECT_EQ(loader.names, (std::vector<std::string>{"a.png", "b.png"}));
  EXPECT_EQ(preloader.GetLoadedCount(), 0u);
  preloader.Stop();
}

TEST(GameApplication, CancellingTheSettingsDialogEndsBeforeTheWindow) {
  zeltest::TempDir dir;
  auto context = zeltest::MakeWindowContext();
  ZEL_REQUIRE_WINDOWS(context);
  ScriptedClock clock;
  ClockScope scope(&clock);
  SetSettingsDialogHook([](STARTUPSETTINGS&, ISettingsDisplayQuery&) { return 16; });
  CGameApplication app;
  app.Run();
  EXPECT_EQ(app.GetWindow().GetHandle(), nullptr);
  EXPECT_FALSE(app.IsReady());
  EXPECT_TRUE(clock.sleeps.empty());
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "data/system.dat"));  // nothing saved
}

TEST(GameApplication, StartUpTakesTheDialogsSettingsAndTheShutdownSavesTheRecords) {
  for (EditionId edition : {EditionId::Second, EditionId::First}) {
    SCOPED_TRACE(static_cast<int>(edition));
    zeltest::TempDir dir;
    auto context = zeltest::MakeWindowContext();
    ZEL_REQUIRE_WINDOWS(context);
    OwnActivationsOnly filter;
    ScopedEdition scoped(edition);
    ScriptedClock clock;
    clock.quitAt = 300;
    ClockScope scope(&clock);
    g_settings.supportFile = 1;
    g_settings.hardwareTnL = 1;
    g_settings.screenMode = 7;  // a damaged settings file: the game takes the window
    SetSettingsDialogHook([](STARTUPSETTINGS& settings, ISettingsDisplayQuery& display) {
      EXPECT_EQ(settings.screenMode, 1);  // the defaults of a missing data/system.dat
      EXPECT_EQ(settings.frameSkip, 1);
      // A line logged before the support file is written must survive its writing.
      ZelSDK::WarningLog(ZelSDK::SourceLocation(".\\shell\\Test", 1), 0, "before the report");
      return AcceptTestSettings(settings, display);
    });
    CGameApplication app;
    app.Run();
    EXPECT_TRUE(app.IsPacing());
    EXPECT_EQ(app.GetScreenMode(), 2);
    EXPECT_EQ(app.GetStoredScreenMode(), 2);
    EXPECT_TRUE(app.GetSystemData().GetHardwareTnL());
    EXPECT_FALSE(app.GetSystemData().GetFrameSkip());
    EXPECT_TRUE(app.GetMixerVolume().IsOpen());
    EXPECT_EQ(app.GetSceneManager().GetMainId(), edition == EditionId::Second ? 11 : 14);

    // The report's sections in order (the Windows and processor sections, the video driver's adapter
    // and device capabilities, the sound driver's, the game's settings), then the log lines held back
    // during the start-up, then the later ones.
    const std::string info = dir.Read("systeminfo.txt");
    const std::string marks[] = {"Windows  Caps", "\r\nCPU  Caps", "\r\nAdapter Caps", "\r\nDevice Caps",
                                 "\r\nSound Caps", "\r\nConfig Caps" + std::string(64, '-') + "\r\nIsHardwareTnL    ON\r\n",
                                 "\r\nLevel 0 Message before the report .\\shell\\Test 1\r\n",
                                 "マウスカーソルを読み込めませんでした"};
    size_t at = 0;
    for (const std::string& mark : marks) {
      const size_t found = info.find(mark, at);
      ASSERT_NE(found, std::string::npos) << mark;
      if (at == 0) {
        EXPECT_EQ(found, 0u);
      }
      at = found + 1;
    }
    EXPECT_EQ(info.find("Level 0 Message"), info.find("Level 0 Message before the report"));

    // The shutdown wrote the settings record and the save index.
    const auto size = std::filesystem::file_size(dir.path() / "data/system.dat");
    EXPECT_EQ(size, edition == EditionId::Second ? 259616u : 206560u);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "data/comm.dat"));
    const std::string record = dir.Read("data/system.dat");
    EXPECT_EQ(record[12], 2);  // the screen mode
    EXPECT_EQ(record[4], 1);   // hardware T&L
  }
}

namespace {

// An adventure scene made for the test: it draws a thumbnail and has a saved state.
class SavingScene : public CSceneBase {
 public:
  int Start(const std::shared_ptr<CSceneInputBase>& in) override {
    input = in;
    return 0;
  }
  int Save(std::vector<unsigned char>& bytes) override {
    bytes.assign({'s', 't', 'a', 't', 'e'});
    return 0;
  }
  std::shared_ptr<CSceneInputBase> input;
};

}  // namespace

TEST(GameApplication, SavingAndLoadingASlotGoThroughTheSceneManager) {
  zeltest::TempDir dir;
  std::filesystem::create_directory(dir.path() / "data");
  ClockScope scope(nullptr);
  CGameApplication app;
  CSceneManager& manager = app.GetSceneManager();
  manager.SetFactory([](int) { return std::make_shared<SavingScene>(); });
  manager.Start(&app);
  manager.ChangeScene(1, std::make_shared<CSceneAdvInput>(10), 0);
  app.GetStoryProgress().SetPosition(10);
  ASSERT_EQ(app.SaveToSlot(5, "コメント", -1), 0);
  EXPECT_EQ(std::filesystem::file_size(dir.path() / "data/thumb005.dat"), 15930u);
  EXPECT_EQ(dir.Read("data/resume005.dat"), "state");
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "data/SaveData005.dat"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "data/comm.dat"));
  EXPECT_TRUE(app.GetSaveIndex().Exists(5));

  // Loading the slot restarts the adventure scene from its resume file, cross-fading.
  ASSERT_EQ(app.LoadGame(5), 0);
  EXPECT_EQ(manager.GetMainId(), 1);
  EXPECT_EQ(manager.GetState(), 0);
  auto* scene = dynamic_cast<SavingScene*>(manager.GetScene(CSceneManager::kMainSlot).get());
  ASSERT_NE(scene, nullptr);
  auto input = std::dynamic_pointer_cast<CSceneAdvInput>(scene->input);
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->resumePath, "data/resume005.dat");
}

TEST(GameApplication, SoundMembersTakeTheStoredVolumesAndTheShutdownWaitsForSlotZero) {
  struct Case {
    EditionId edition;
    bool channels[4];      // all sound, music, sound effects, voices
    bool playSlotZero;     // an endless play of slot 0 starts before the quit
    int stopAfterQuit;     // ms after the quit at which slot 0 is stopped; -1 never
    int waits;             // 100 ms sleeps of the shutdown
  };
  const Case cases[] = {
      {EditionId::Second, {true, true, true, false}, true, 300, 3},
      {EditionId::Second, {true, true, true, true}, true, -1, 50},  // never ends: the wait gives up after 5 s
      {EditionId::First, {false, true, true, true}, true, -1, 0},   // all sound off: slot 0 never started
  };
  ZelSDK::CSoundBGMPlayer::SetWorkerThreadForTests(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.edition));
    SCOPED_TRACE(c.waits);
    zeltest::TempDir dir;
    auto context = zeltest::MakeWindowContext();
    ZEL_REQUIRE_WINDOWS(context);
    OwnActivationsOnly filter;
    ScopedEdition scoped(c.edition);
    dir.Write("se/system/sys00.wav", soundtest::RampWave(4410, 44100, 1));
    dir.Write("se/system/sys01.wav", soundtest::RampWave(4410, 44100, 1));
    dir.Write("system/BGMDATA.txt", "#bgm 0 0 0 \"a.wav\"\n");
    std::filesystem::create_directory(dir.path() / "data");
    {
      CSystemData stored;
      stored.SetDefaults();
      for (int ch = 0; ch < 4; ++ch) {
        stored.SetVolume(ch, 9000 - 1000 * ch);
        stored.SetChannelEnabled(ch, c.channels[ch]);
      }
      ASSERT_EQ(stored.Save(), 0);
    }
    ScriptedClock clock;
    clock.quitAt = 400;
    ClockScope scope(&clock);
    CGameApplication app;
    if (c.playSlotZero) clock.actions.push_back({200, [&] { app.GetSoundTable().Play(0, -1); }});
    if (c.stopAfterQuit >= 0)
      clock.actions.push_back({clock.quitAt + static_cast<uint32_t>(c.stopAfterQuit), [&] { app.GetSoundTable().Stop(0); }});
    app.Run();

    const bool all = c.channels[0];
    CSystemSoundTable& table = app.GetSoundTable();
    EXPECT_EQ(table.GetVolume(), 7000);
    EXPECT_EQ(table.IsMuted(), !all || !c.channels[2]);
    ASSERT_NE(table.GetSlot(0), nullptr);
    EXPECT_NE(table.GetSlot(0)->sound, nullptr);
    EXPECT_NE(table.GetSlot(1)->sound, nullptr);
    const bool slot3 = c.edition == EditionId::Second;
    EXPECT_EQ(table.GetSlot(3) != nullptr && table.GetSlot(3)->sound != nullptr, slot3);
    EXPECT_EQ(app.GetVoicePlayer().GetVolume(), 6000);
    EXPECT_EQ(app.GetVoicePlayer().IsPaused(), !all || !c.channels[3]);
    // The music table was read and the player started; its volume (half scale) waits in its queue.
    CBGMChannel& bgm = app.GetBGMChannel();
    ASSERT_EQ(bgm.GetTable().size(), 1u);
    bgm.Tick();
    EXPECT_EQ(bgm.GetVolume(), all && c.channels[1] ? 4000 : 0);
    EXPECT_EQ(clock.SleepsAfterQuit(100), c.waits);
    table.StopAll(false);
  }
  ZelSDK::CSoundBGMPlayer::SetWorkerThreadForTests(true);
}

namespace {

// The red pixels of a 24-bit BMP: their bounding box (left, top, right, bottom inclusive), or -1s.
std::vector<int> RedBox(const std::string& bmp) {
  std::vector<int> box{-1, -1, -1, -1};
  if (bmp.size() < 54 || bmp.compare(0, 2, "BM") != 0) return box;
  auto u32 = [&](size_t at) { return uint32_t(uint8_t(bmp[at])) | uint32_t(uint8_t(bmp[at + 1])) << 8 |
                                     uint32_t(uint8_t(bmp[at + 2])) << 16 | uint32_t(uint8_t(bmp[at + 3])) << 24; };
  const size_t offset = u32(10);
  const int w = int(u32(18)), h = int(u32(22));
  const size_t pitch = (size_t(w) * 3 + 3) / 4 * 4;
  if (bmp.size() < offset + pitch * size_t(h)) return box;
  for (int row = 0; row < h; ++row)
    for (int x = 0; x < w; ++x) {
      const size_t at = offset + size_t(row) * pitch + size_t(x) * 3;
      if (uint8_t(bmp[at + 2]) < 200 || uint8_t(bmp[at + 1]) > 50) continue;
      const int y = h - 1 - row;  // bottom-up rows
      if (box[0] < 0 || x < box[0]) box[0] = x;
      if (box[1] < 0 || y < box[1]) box[1] = y;
      box[2] = std::max(box[2], x);
      box[3] = std::max(box[3], y);
    }
  return box;
}

}  // namespace

TEST(GameApplication, TheRenderDeviceTakesTheStartUpSettingsAndEveryFrameEndsWithTheCursor) {
  for (EditionId edition : {EditionId::Second, EditionId::First}) {
    SCOPED_TRACE(static_cast<int>(edition));
    zeltest::TempDir dir;
    auto context = zeltest::MakeWindowContext();
    ZEL_REQUIRE_WINDOWS(context);
    OwnActivationsOnly filter;
    ScopedEdition scoped(edition);
    // A 16x16 red cursor whose top-left corner is the hot spot.
    dir.Write("system/mouse.txt", "#FileName \"arrow.png\"\n#rect 0 0 0 16 16\n#sprite 0 0 0 0 0 0\n"
                                  "#animation 0 0 1 \"loop\" 0\n");
    ASSERT_TRUE(zeltest::WritePng((dir.path() / "system/arrow.png").string(), 16, 16,
                                  std::vector<uint32_t>(256, 0xFFFF0000u)));
    ScriptedClock clock;
    clock.quitAt = 300;
    ClockScope scope(&clock);
    g_settings.hardwareTnL = 1;
    g_settings.multiBackBuffer = 1;
    g_settings.texture16 = 1;
    // The mouse reads the pointer of the display: it is put over the window at (100, 120) early on.
    plat::ResetReplay("8 screenshot shot.bmp\n");
    CGameApplication app;
    // No scenes: the logo would hide the cursor.
    app.GetSceneManager().SetFactory([](int) { return std::shared_ptr<CSceneBase>(); });
    clock.actions.push_back({20, [&] { SDL_WarpMouseInWindow(plat::SdlWindowOf(app.GetWindow().GetHandle()), 100, 120); }});
    // A quick-save notice at the start: shown for 60 frames, faded out over the next 60 (second edition).
    clock.actions.push_back({20, [&] { app.ShowNotice(1); }});
    clock.quitAt = 2500;
    app.Run();
    plat::ResetReplay();

    ZelSDK::CRenderDevice& device = app.GetRenderDevice();
    ASSERT_NE(device.GetDriver(), nullptr);
    const ZelSDK::SCREENSETTINGS& screen = device.GetScreenSettings();
    EXPECT_EQ(screen.mode, 2);
    EXPECT_EQ(screen.vertexProcessing, 2);  // hardware T&L
    EXPECT_EQ(screen.width, 640);
    EXPECT_EQ(screen.height, 480);
    EXPECT_EQ(screen.refreshRate, 60);
    EXPECT_EQ(screen.vsync, 1);
    EXPECT_EQ(screen.flip, 1);
    EXPECT_EQ(screen.extendScreen, 0);
    EXPECT_EQ(screen.aspectWidth, 640);
    EXPECT_EQ(screen.aspectHeight, 480);
    auto* driver = dynamic_cast<ZelSDK::CVideoCardDriverD3D9*>(device.GetDriver().get());
    ASSERT_NE(driver, nullptr);
    EXPECT_TRUE(driver->Is16BitTexture());  // the memory-saving setting
    EXPECT_EQ(driver->GetWindow(), app.GetWindow().GetHandle());
    // The camera looks at the 640x480 screen from in front of its centre.
    EXPECT_FLOAT_EQ(app.GetCamera().GetLookAt().x, 320.0f);
    EXPECT_FLOAT_EQ(app.GetCamera().GetLookAt().y, 240.0f);

    // The replayed screenshot: the frame drawn last, black but for the cursor at the mouse.
    EXPECT_TRUE(app.GetMouse().GetSprite().IsLoaded());
    const std::string shot = dir.Read("shot.bmp");
    ASSERT_GE(shot.size(), 54u);
    EXPECT_EQ(shot.compare(0, 2, "BM"), 0);
    EXPECT_EQ(RedBox(shot), (std::vector<int>{100, 120, 115, 135}));
    EXPECT_EQ(app.GetMouse().GetX(), 100);
    EXPECT_EQ(app.GetMouse().GetY(), 120);

    // Only the second edition has the banner in its main loop.
    const ZelSDK::CNoticeBanner& banner = app.GetNoticeBanner();
    if (edition == EditionId::Second) {
      EXPECT_TRUE(banner.GetTrack().IsFinished());
      EXPECT_EQ(banner.GetType(), 0);
    } else {
      EXPECT_FALSE(banner.GetTrack().IsFinished());
      EXPECT_EQ(banner.GetType(), 1);
    }

    // The scene manager's capture of the back buffer for its cross-fade.
    CGameRenderTarget& target = app.GetSceneRenderTarget();
    EXPECT_EQ(target.CaptureBackBuffer(), 0);
    EXPECT_TRUE(target.HasCapture());
    EXPECT_EQ(target.GetScreenViewportOrigin().x, 0);
    target.ReleaseCapture();
    EXPECT_FALSE(target.HasCapture());
  }
}
