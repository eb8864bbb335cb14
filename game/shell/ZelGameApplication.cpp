#include "shell/ZelGameApplication.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "Auxiliary/FileIO/ZelFileWrite.h"
#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelSystemInfo.h"
#include "Graphic/Windows/DirectGraphic9/ZelVideoCardDriverD3D9.h"
#include "Auxiliary/ZelRandom.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Input/ZelInputDriverWindowsMSG.h"
#include "Sound/ZelSoundCardDriver.h"
#include "platform/base/Clock.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/Replay.h"
#include "platform/win32/Window.h"
#include "scene/adv/ZelSceneAdv.h"
#include "scene/menu/ZelSceneMenuRecords.h"
#include "shell/ZelGameSound.h"
#include "shell/ZelPackMount.h"
#include "shell/ZelSettingsDialog.h"
#include "shell/ZelTestStart.h"

namespace ZelGame {
namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kWindowStyle = 0;
constexpr int kFullScreenStyle = 2;
constexpr uint32_t kWasDownBit = 1u << 30;
constexpr const char* kSource = ".\\shell\\ZelGameApplication";

// What the start-up settings dialog asks of the video card driver.
class DisplayQuery : public ISettingsDisplayQuery {
 public:
  explicit DisplayQuery(ZelSDK::CVideoCardDriverD3D9& driver) : m_driver(driver) {}
  int CreateDirect3D() override { return m_driver.CreateDirect3D(); }
  uint32_t GetDisplayFormat(int mode) override { return static_cast<uint32_t>(m_driver.GetDisplayFormat(mode)); }

 private:
  ZelSDK::CVideoCardDriverD3D9& m_driver;
};

}  // namespace

CGameApplication::CGameApplication() { m_sceneManager.SetRenderTarget(&m_sceneTarget); }

CGameApplication::~CGameApplication() {
  if (s_running == this) {
    plat::SetScreenshotHook(nullptr);
    s_running = nullptr;
  }
}

std::unique_ptr<std::vector<CGameApplication::HeldLogLine>> CGameApplication::s_heldLogLines;
CGameApplication* CGameApplication::s_running = nullptr;

ZelSDK::CVideoCardDriverD3D9* CGameApplication::VideoDriver() const {
  return dynamic_cast<ZelSDK::CVideoCardDriverD3D9*>(m_renderDevice.device.GetDriver().get());
}

bool CGameApplication::WriteScreenshot(const std::string& path) {
  return s_running && WriteBackBufferPicture(s_running->m_renderDevice.device, path);
}

int CGameApplication::LogToSystemInfo(const char* sourceFile, int line, int level, const char* message) {
  if (s_heldLogLines) {
    s_heldLogLines->push_back({sourceFile, line, level, message});
    return 0;
  }
  return ZelSDK::AppendLogLine("systeminfo.txt", level, message, sourceFile, line);
}

void CGameApplication::FlushHeldLogLines() {
  if (!s_heldLogLines) return;
  auto held = std::move(s_heldLogLines);
  for (const HeldLogLine& l : *held)
    ZelSDK::AppendLogLine("systeminfo.txt", l.level, l.message.c_str(), l.source.c_str(), l.line);
}

std::string CGameApplication::MakeConfigCaps(bool hardwareTnL, bool multiBuffering, bool vSync, bool frameSkip,
                                             bool texture16Bit, bool extendScreen) {
  std::string text = "Config Caps" + std::string(64, '-') + "\r\n";
  const std::pair<const char*, bool> lines[] = {
      {"IsHardwareTnL    ", hardwareTnL}, {"IsMultiBuffering ", multiBuffering}, {"IsVSyncWait      ", vSync},
      {"IsFrameSkip      ", frameSkip},   {"Is16BitTextuer   ", texture16Bit},   {"ExtendScreen     ", extendScreen},
  };
  for (const auto& [label, on] : lines) {
    text += label;
    text += on ? "ON" : "OFF";
    text += "\r\n";
  }
  return text;
}

int CGameApplication::WriteSystemInfo(const std::string& videoCaps, const std::string& soundCaps,
                                      const std::string& configCaps) {
  std::string text;
  ZelSDK::AppendWindowsCaps(text);
  ZelSDK::AppendCpuCaps(text);
  text += videoCaps;
  text += soundCaps;
  text += configCaps;
  return ZelSDK::WriteWholeFile("systeminfo.txt", text.data(), static_cast<int>(text.size()));
}

void CGameApplication::DecideNextScene(int& next, std::shared_ptr<CSceneInputBase>& input) {
  StoryNextInput decided;
  m_storyProgress.DecideNext(next, decided);
  switch (decided.kind) {
    case StoryNextInput::kAdventure: input = std::make_shared<CSceneAdvInput>(decided.number); break;
    case StoryNextInput::kMovie: input = std::make_shared<CSceneMoveInput>(decided.number); break;
    default: input.reset(); break;
  }
}

void CGameApplication::ShowNotice(int type) { m_banner.Show(type); }

void CGameApplication::WaitForTexturePreloader() {
  m_texturePreloader.RequestClear();
  int step = 0;
  for (; step < 50 && !m_texturePreloader.IsIdle(); ++step) plat::Sleep(100);
  if (step == 50 && !m_texturePreloader.IsIdle())
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "テクスチャの先読みが終わりません");
}

void CGameApplication::WaitForSlotZero() {
  for (int waited = 0; m_soundTable.IsPlaying(0) && waited < 5000; waited += 100) plat::Sleep(100);
}

void CGameApplication::RegisterWindowHandlers() {
  m_window.SetMessageHandler(plat::WM_CLOSE, [this](const WindowMessage& m) { return OnClose(m); });
  m_window.SetMessageHandler(plat::WM_ACTIVATEAPP, [this](const WindowMessage& m) { return OnActivateApp(m); });
  m_window.SetMessageHandler(plat::WM_NCLBUTTONDBLCLK,
                             [this](const WindowMessage& m) { return OnNcLButtonDblClk(m); });
  m_window.SetMessageHandler(plat::WM_SYSCOMMAND, [this](const WindowMessage& m) { return OnSysCommand(m); });
  m_window.SetMessageHandler(plat::WM_KEYDOWN, [this](const WindowMessage& m) { return OnKeyDown(m); });
  m_window.SetMessageHandler(plat::WM_PAINT, [this](const WindowMessage& m) { return OnPaint(m); });
}

bool CGameApplication::CreateGameWindow(int screenMode) {
  const bool windowed = screenMode == 2;
  if (m_window.Create(windowed ? kWindowStyle : kFullScreenStyle, ZelSDK::Edition().windowTitle, kScreenWidth,
                      kScreenHeight) != 0)
    return false;
  const int screenW = plat::GetSystemMetrics(plat::SM_CXSCREEN);
  const int screenH = plat::GetSystemMetrics(plat::SM_CYSCREEN);
  if (windowed) {
    plat::RECT outer{0, 0, 0, 0};
    plat::GetWindowRect(m_window.GetHandle(), &outer);
    m_window.SetPosition((screenW - (outer.right - outer.left)) / 2, (screenH - (outer.bottom - outer.top)) / 2);
  } else {
    // A full-screen start: the pop-up covers the desktop, which stands for the display mode that a
    // full-screen device would set.
    plat::SetWindowPos(m_window.GetHandle(), plat::HWND_TOPMOST, 0, 0, screenW, screenH, plat::SWP_FRAMECHANGED);
  }
  // The big icon (program resource 117) is set here once the program has icon pictures of its own.
  m_window.Show();
  return true;
}

void CGameApplication::Run() {
  // 1. Not ready until the devices and the game are set up; the data folder beside the program.
  m_ready = false;
  std::error_code ec;
  std::filesystem::create_directory("data", ec);
  if (ec) std::fprintf(stderr, "data folder: %s\n", ec.message().c_str());  // settings and saves cannot be kept

  // 2. The level-0 log lines go to systeminfo.txt. Until the start-up has (or has not) rewritten that
  //    file they are held back, so that the report does not wipe out the start-up's own failures.
  s_heldLogLines = std::make_unique<std::vector<HeldLogLine>>();
  ZelSDK::SetWarningLogHandler(0, &CGameApplication::LogToSystemInfo);
  // What writes that a kill interrupted left behind; this copy holds the single-instance lock and has
  // written nothing yet.
  ZelSDK::RemoveStaleTemporaries("data");

  // 3. The edition's pack archives; a missing one is no error.
  MountPackArchives();

  // 4. The settings and unlocks (defaults for a missing or wrong-sized file).
  m_systemData.Load();

  // 5. The Direct3D 9 video card driver; the dialog loads Direct3D through it and lists the modes.
  auto driver = std::make_shared<ZelSDK::CVideoCardDriverD3D9>(nullptr);

  // 6. The start-up settings dialog; cancelled, closed or without Direct3D the program ends.
  STARTUPSETTINGS settings{};
  FillStartupSettings(m_systemData, settings);
  DisplayQuery display(*driver);
  if (ShowSettingsDialog(settings, display) != 0) {
    driver->Release();
    FlushHeldLogLines();
    return;
  }
  // A stored mode the game does not know (a damaged settings file) would reach the device: the window.
  if (settings.screenMode < 0 || settings.screenMode > 2) settings.screenMode = 2;

  // 7. The dialog's fields go back into the system data.
  StoreStartupSettings(settings, m_systemData);
  const int screenMode = settings.screenMode;

  // 8. Pacing is decided once, here; later screen-mode changes leave it alone.
  m_pacing = screenMode == 2 || settings.frameSkip;
  m_minimised = false;
  m_active = true;

  // 9. The six window-message handlers.
  RegisterWindowHandlers();

  // 10. The 640x480 window, centred when windowed.
  if (!CreateGameWindow(screenMode)) {
    std::fprintf(stderr, "the game window could not be created\n");
    driver->Release();
    FlushHeldLogLines();
    return;
  }
  m_screenMode = screenMode;

  // 11. The render device on the driver, for the window: hardware vertex processing with hardware T&L
  //     (else software), 640x480 at 60 Hz, V-Sync, the flip chain of multiple back buffers, and with the
  //     extend-screen setting a full-screen back buffer of the desktop's shape. A failure is logged by the
  //     render device; the game goes on and draws nothing.
  ZelSDK::SCREENSETTINGS screen;
  screen.mode = screenMode;
  screen.vertexProcessing = settings.hardwareTnL ? 2 : 1;
  screen.width = kScreenWidth;
  screen.height = kScreenHeight;
  screen.refreshRate = 60;
  screen.vsync = settings.vsync;
  screen.flip = settings.multiBackBuffer;
  screen.extendScreen = settings.extendScreen;
  screen.aspectWidth = settings.extendScreen ? plat::GetSystemMetrics(plat::SM_CXSCREEN) : kScreenWidth;
  screen.aspectHeight = settings.extendScreen ? plat::GetSystemMetrics(plat::SM_CYSCREEN) : kScreenHeight;
  driver->SetWindow(m_window.GetHandle());
  // The memory-saving setting: textures prefer 16-bit formats.
  driver->Set16BitTexture(settings.texture16 != 0);
  m_renderDevice.device.Create(driver, screen);
  s_running = this;
  plat::SetScreenshotHook(&CGameApplication::WriteScreenshot);

  // 12. DirectSound at 44100 Hz, 16 bits, stereo; without a sound card the game ends here.
  if (CreateGameSoundDevice(m_soundDevice, m_window.GetHandle()) != 0) {
    plat::MessageBoxA(m_window.GetHandle(), "サウンドカードが見つかりませんでした", nullptr, plat::MB_OK);
    FlushHeldLogLines();
    return;
  }

  // 13. The music table (without it the game runs without music), then the voices, on a worker of
  //     their own with asynchronous loading.
  m_bgm.LoadTable();
  m_voicePlayer.Start(settings.asyncLoading != 0);

  // 14. Keyboard and mouse read the window's messages; the cursor's sprite file, cursor kind 0. The
  //     mouse's hot spot is the screen viewport's top-left corner in the back buffer.
  auto input = std::make_shared<ZelSDK::CInputDriverWindowsMSG>(m_window.GetHandle());
  m_mouse.Init(input);
  m_keyboard.Init(input);
  m_mouse.LoadCursorFile("system\\mouse.txt");
  m_mouse.SetCursorKind(0);
  SetMouseHotspot();

  // 15. The support file, when asked for: report sections, then the start-up's log lines.
  if (settings.supportFile) {
    std::string videoCaps;
    driver->GetCapsText(videoCaps);
    std::string soundCaps;
    if (ZelSDK::ISoundCardDriver* sound = ZelSDK::GetCurrentSoundCardDriver()) {
      std::vector<char> text;
      sound->GetCapsText(text);
      soundCaps.assign(text.begin(), text.end());
      while (!soundCaps.empty() && soundCaps.back() == '\0') soundCaps.pop_back();
    }
    WriteSystemInfo(videoCaps, soundCaps,
                    MakeConfigCaps(settings.hardwareTnL, settings.multiBackBuffer, settings.vsync, settings.frameSkip,
                                   settings.texture16, settings.extendScreen));
  }
  FlushHeldLogLines();

  // 16. The render device keeps the video card driver. Then the game itself.
  driver.reset();
  InitGame();

  // 17. The camera over the 640x480 screen; pacing starts from now.
  m_camera.Init(kScreenWidth, kScreenHeight, 1.0f, 1000.0f);
  m_frameTimer.Reset();

  for (;;) {
    // Scripted input of an end-to-end run (nothing otherwise), posted before the pass takes its messages;
    // the frame clock of a test run moves one frame per pass.
    plat::StepFrameClock();
    plat::ReplayFrame(m_window.GetHandle());
    if (!PumpMessages(false)) break;
    // The mouse cursor, then the keyboard.
    m_mouse.Update();
    m_keyboard.Update();
    if (!m_active) {
      plat::Sleep(10);
      continue;
    }
    if (ZelSDK::Edition().hasNoticeBanner) m_banner.Update();
    m_sceneManager.Update();
    m_soundTable.Update();
    if (m_pacing && m_frameTimer.IsBehind()) {
      ++m_framesDropped;  // late: this pass draws nothing
    } else {
      DrawFrame();
    }
    if (m_pacing) m_frameTimer.Wait();
  }

  // Shutdown: the settings and unlocks, the save index.
  m_systemData.Save();
  m_saveIndex.Save();
  // The game end's confirmation sound plays to its end.
  WaitForSlotZero();
  WaitForTexturePreloader();
  m_texturePreloader.Stop();
  m_voicePlayer.FadeOutAll();
  if (ZelSDK::Edition().detachImeAtShutdown) m_imeDriver.Detach();
}

void CGameApplication::DrawFrame() {
  ZelSDK::CRenderDevice& device = m_renderDevice.device;
  device.RenderBegin();
  if (const std::shared_ptr<ZelSDK::IVideoCardDriver>& driver = device.GetDriver()) {
    // The whole back buffer is cleared (the borders around a centred screen too), or in the first
    // edition the screen viewport only: black, depth 1.
    const bool whole = ZelSDK::Edition().clearWholeBackBuffer;
    ZelSDK::Viewport screen;
    device.GetScreenViewport(screen);
    if (whole) {
      int width = 0, height = 0;
      device.GetScreenSize(width, height);
      driver->SetViewport(ZelSDK::Viewport{0, 0, width, height, 0.0f, 1.0f});
    }
    driver->ClearTarget(ZelSDK::Color{0, 0, 0, 0}, nullptr, 0);
    driver->ClearDepth(1.0f, nullptr, 0);
    if (whole) driver->SetViewport(screen);
  }
  device.SetCamera(m_camera);
  m_sceneManager.Draw(&device);
  if (ZelSDK::Edition().hasNoticeBanner) m_banner.Draw(device);
  m_mouse.Draw(&device);
  device.Flip();
  ++m_framesDrawn;
}

void CGameApplication::SetMouseHotspot() {
  ZelSDK::Viewport screen;
  m_renderDevice.device.GetScreenViewport(screen);
  m_mouse.SetHotspot(screen.left, screen.top);
}

void CGameApplication::InitGame() {
  const ZelSDK::EditionProfile& edition = ZelSDK::Edition();
  // 1. Japanese text input for the window.
  m_imeDriver.Attach(m_window.GetHandle());
  // 2. The scene manager starts with the logo scene (a scripted test run may name another).
  if (TestStart start; ReadTestStart(start))
    m_sceneManager.StartWith(this, this, start.sceneId, MakeTestStartInput(start, m_storyProgress));
  else
    m_sceneManager.Start(this);
  // 3. The master volumes (the program's own mixer lines).
  m_mixerVolume.Open();
  // 4. The save slots.
  m_saveIndex.Load();
  // 5. The texture preloader, with its worker only when asynchronous loading is on.
  m_texturePreloader.Start(m_systemData.GetAsyncLoading());
  // 6. The notice banner's picture (second edition).
  if (edition.hasNoticeBanner) m_banner.Load();
  // 7. Picture number -> gallery bit (second edition).
  if (edition.hasCGUnlockMap) m_cgUnlockMap.Fill();
  // 8. The random generator from the millisecond tick count.
  ZelSDK::RandomSeed(plat::timeGetTime());
  // 9. The story progress writes its unlocks into the system data (second edition).
  if (edition.storyUnlocksSystemData) m_storyProgress.SetSystemData(&m_systemData);
  // 10. Volumes: the speakers' line, the music, the sound effects, the voices.
  m_mixerVolume.SetVolume(0, m_systemData.GetVolume(0));
  m_bgm.SetVolume(m_systemData.GetVolume(1));
  m_soundTable.SetVolume(m_systemData.GetVolume(2));
  m_voicePlayer.SetVolume(m_systemData.GetVolume(3));
  // 11. Channel 0 switches all sound; channels 1 to 3 the music, the sound effects and the voices.
  const bool all = m_systemData.IsChannelEnabled(0);
  m_bgm.SetMute(!all || !m_systemData.IsChannelEnabled(1));
  m_soundTable.SetMute(!all || !m_systemData.IsChannelEnabled(2));
  m_voicePlayer.SetPause(!all || !m_systemData.IsChannelEnabled(3));
  // 12. The system sounds, not streamed: the confirmation and the cancel sound (a missing file is
  //     logged by the sound and leaves its slot empty).
  m_soundTable.Load(0, "se\\system\\sys00.wav", false);
  m_soundTable.Load(1, "se\\system\\sys01.wav", false);
  if (edition.systemSoundInSlot3) m_soundTable.Load(3, "se\\system\\sys00.wav", false);
  // 13. Ready.
  m_ready = true;
}

int CGameApplication::FullScreenTarget() const {
  // A 32-bit full-screen format, else a 16-bit one. The raw display format is asked, 0 meaning none:
  // its engine code would read 0 for A8R8G8B8 and could not tell a missing format.
  const ZelSDK::CVideoCardDriverD3D9* driver = VideoDriver();
  if (!driver) return 1;  // no render device (tests of the handlers): the desktop full screen
  if (driver->GetDisplayFormat(1) != 0) return 1;
  if (driver->GetDisplayFormat(0) != 0) return 0;
  return -1;
}

void CGameApplication::ChangeScreenMode(int mode) {
  // No texture may be created while the device changes.
  WaitForTexturePreloader();
  m_ready = false;
  plat::HWND window = m_window.GetHandle();
  const int screenW = plat::GetSystemMetrics(plat::SM_CXSCREEN);
  const int screenH = plat::GetSystemMetrics(plat::SM_CYSCREEN);
  if (mode == 0 || mode == 1) {
    m_window.SetStyle(kFullScreenStyle);
    m_renderDevice.device.ChangeScreenMode(mode);  // a refusal is logged by the device
    m_screenMode = mode;
    plat::SetWindowPos(window, plat::HWND_TOPMOST, 0, 0, screenW, screenH,
                       plat::SWP_SHOWWINDOW | plat::SWP_FRAMECHANGED);
  } else if (mode == 2) {
    m_window.SetStyle(kWindowStyle);
    m_renderDevice.device.ChangeScreenMode(mode);
    // The device leaves full screen itself; the style set while it was full screen takes effect now.
    m_window.SetStyle(kWindowStyle);
    m_screenMode = mode;
    plat::RECT outer{0, 0, kScreenWidth, kScreenHeight};
    plat::AdjustWindowRect(&outer, ZelSDK::CWindow::StyleOf(kWindowStyle), 0);
    const int outerW = outer.right - outer.left;
    const int outerH = outer.bottom - outer.top;
    plat::SetWindowPos(window, plat::HWND_NOTOPMOST, (screenW - outerW) / 2, (screenH - outerH) / 2, outerW, outerH,
                       plat::SWP_SHOWWINDOW | plat::SWP_FRAMECHANGED);
    m_window.SetPosition((screenW - kScreenWidth) / 2, (screenH - kScreenHeight) / 2);
  }
  // The mouse's hot spot follows the new screen viewport. A mode outside 0..2 changes nothing and is not
  // stored, so it cannot come back at the next start.
  SetMouseHotspot();
  if (mode >= 0 && mode <= 2) m_systemData.SetScreenMode(mode);
  m_ready = true;
  m_frameTimer.Reset();
}

int CGameApplication::SetDisplayMode(int mode, bool force) {
  if (!force && m_screenMode == mode) return 0;
  ChangeScreenMode(mode);
  return 0;
}

bool CGameApplication::OnClose(const WindowMessage&) {
  // The game-end scene decides; the window stays open.
  m_sceneManager.OpenOverlay();
  return false;
}

bool CGameApplication::OnActivateApp(const WindowMessage& message) {
  m_active = message.wParam == 1;
  const int stored = m_systemData.GetScreenMode();
  if (m_ready && m_active && stored != 2) SetDisplayMode(stored, true);
  m_frameTimer.Reset();
  return true;
}

bool CGameApplication::OnNcLButtonDblClk(const WindowMessage& message) {
  // A double click on the title bar would maximise the window: swallowed.
  return message.wParam != plat::HTCAPTION;
}

bool CGameApplication::OnSysCommand(const WindowMessage& message) {
  switch (message.wParam & 0xFFF0) {
    case plat::SC_MINIMIZE:
      m_minimised = true;
      m_active = false;
      return true;
    case plat::SC_RESTORE:
      if (m_minimised) m_minimised = false;
      else m_active = true;
      return true;
    case plat::SC_MAXIMIZE: {
      // Maximising means full screen.
      const int target = FullScreenTarget();
      if (target >= 0 && m_screenMode != target) ChangeScreenMode(target);
      return false;
    }
    default:
      return true;
  }
}

bool CGameApplication::OnKeyDown(const WindowMessage& message) {
  if (message.wParam != plat::VK_F1 || (static_cast<uint32_t>(message.lParam) & kWasDownBit)) return true;
  // F1, first press only: full screen <-> window.
  if (m_screenMode == 0 || m_screenMode == 1) {
    ChangeScreenMode(2);
  } else if (m_screenMode == 2) {
    const int target = FullScreenTarget();
    if (target >= 0) ChangeScreenMode(target);
  }
  return true;
}

bool CGameApplication::OnPaint(const WindowMessage& message) {
  plat::PAINTSTRUCT paint;
  plat::BeginPaint(message.hwnd, &paint);
  const bool invalid = paint.rcPaint.right > paint.rcPaint.left && paint.rcPaint.bottom > paint.rcPaint.top;
  if (invalid && m_ready) m_renderDevice.device.Flip();  // the last frame again
  plat::EndPaint(message.hwnd, &paint);
  return true;
}

}  // namespace ZelGame
