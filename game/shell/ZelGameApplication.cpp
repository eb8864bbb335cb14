#include "shell/ZelGameApplication.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "Auxiliary/FileIO/ZelFileWrite.h"
#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelSystemInfo.h"
#include "Auxiliary/ZelRandom.h"
#include "Auxiliary/ZelWarningLog.h"
#include "platform/base/Clock.h"
#include "platform/win32/Replay.h"
#include "platform/win32/Window.h"
#include "shell/ZelPackMount.h"

namespace ZelGame {
namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kWindowStyle = 0;
constexpr int kFullScreenStyle = 2;
constexpr uint32_t kWasDownBit = 1u << 30;

}  // namespace

CGameApplication::CGameApplication() = default;

CGameApplication::~CGameApplication() = default;

int CGameApplication::LogToSystemInfo(const char* sourceFile, int line, int level, const char* message) {
  return ZelSDK::AppendLogLine("systeminfo.txt", level, message, sourceFile, line);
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

int CGameApplication::LoadGame(int slot) {
  // The story record of the slot is loaded and the slot's index entry says whether it has a resume file
  // here, once the save files exist; until then the adventure scene starts from the story position.
  m_sceneManager.StartAdventure(slot, false);
  return 0;
}

int CGameApplication::LoadQuickSave() {
  // Notice banner 2 (second edition) is shown here.
  return LoadGame(999);
}

void CGameApplication::StartStoryFromChartEntry(int entry) {
  // The story progress restarts at the chart entry here.
  (void)entry;
}

void CGameApplication::DecideNextScene(int& next, std::shared_ptr<CSceneInputBase>& input) {
  // The story progress decides here; until it exists nothing changes.
  (void)next;
  (void)input;
}

int CGameApplication::GetStoryPosition() {
  // The story progress's position comes here.
  return 0;
}

void CGameApplication::WaitForTexturePreloader() {
  m_texturePreloader.RequestClear();
  for (int step = 0; step < 50 && !m_texturePreloader.IsIdle(); ++step) plat::Sleep(100);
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

  // 2. The level-0 log lines go to systeminfo.txt.
  ZelSDK::SetWarningLogHandler(0, &CGameApplication::LogToSystemInfo);

  // 3. The edition's pack archives; a missing one is no error.
  MountPackArchives();

  // 4. Load the system data record here.
  // 5. Create the Direct3D 9 video card driver here.
  // 6. Show the start-up settings dialog here; a result other than 0 releases the driver and returns.
  //    Until then the game starts in window mode (screen mode 2) with frame skip off.
  const int screenMode = 2;
  const bool frameSkip = false;
  // 7. Write the dialog's fields back into the system data here.
  m_storedScreenMode = screenMode;

  // 8. Pacing is decided once, here; later screen-mode changes leave it alone.
  m_pacing = screenMode == 2 || frameSkip;
  m_minimised = false;
  m_active = true;

  // 9. The six window-message handlers.
  RegisterWindowHandlers();

  // 10. The 640x480 window, centred when windowed.
  if (!CreateGameWindow(screenMode)) {
    std::fprintf(stderr, "the game window could not be created\n");
    return;
  }
  m_screenMode = screenMode;

  // 11. Fill the screen settings and create the render device here.
  // 12. Create the sound device (44100 Hz, 16 bits, stereo) here; without a sound card show
  //     "サウンドカードが見つかりませんでした" and return.
  // 13. Load the music table and start the voice player here.
  // 14. Create the input driver, the mouse and the keyboard, and load the cursor here.
  // 15. Write systeminfo.txt here when the support-file byte is on.
  // 16. Release the local driver pointer here, then set up the game.
  InitGame();

  // 17. Initialise the camera here, then start pacing from now.
  m_frameTimer.Reset();

  for (;;) {
    // Scripted input of an end-to-end run (nothing otherwise), posted before the pass takes its messages.
    plat::ReplayFrame(m_window.GetHandle());
    if (!PumpMessages(false)) break;
    // Update the mouse cursor, then the keyboard, here.
    if (!m_active) {
      plat::Sleep(10);
      continue;
    }
    // The notice banner (second edition) is updated here.
    m_sceneManager.Update();
    // The sound-effect slots are updated here.
    if (m_pacing && m_frameTimer.IsBehind()) {
      ++m_framesDropped;  // late: this pass draws nothing
    } else {
      DrawFrame();
    }
    if (m_pacing) m_frameTimer.Wait();
  }

  // Shutdown: save the system data and the save index; wait in 100 ms steps while sound-effect slot 0
  // plays -- here.
  WaitForTexturePreloader();
  // Fade out the voices; detach the IME (second edition only, Edition().detachImeAtShutdown) -- here.
}

void CGameApplication::DrawFrame() {
  // Begin the frame on the render device. The second edition clears the whole back buffer (viewport
  // set to all of it, then back to the screen viewport), the first only the screen viewport
  // (Edition().clearWholeBackBuffer); the target to black and the depth to 1.0. Then set the camera,
  // draw the scene manager, the notice banner (second edition) and the mouse cursor, and flip.
  m_sceneManager.Draw(nullptr);  // the render device comes here
  ++m_framesDrawn;
}

void CGameApplication::InitGame() {
  // 1. Attach the IME driver here.
  // 2. The scene manager starts with the logo scene.
  m_sceneManager.Start(this);
  // 3. Open the mixer volumes; 4. load the save index -- here.
  // 5. The texture preloader, with its worker only when asynchronous loading is on (a setting of the
  // system data; off until that record exists).
  m_texturePreloader.Start(false);
  // 6. Load the notice banner's picture (second edition); 7. fill the CG unlock map (second edition) --
  // here.
  // 8. Seed the random generator with the millisecond tick count.
  ZelSDK::RandomSeed(plat::timeGetTime());
  // 9. Link the story progress to the system data (second edition); 10. the volumes; 11. the mute flags;
  // 12. the system sounds -- here.
  // 13. Ready.
  m_ready = true;
}

int CGameApplication::FullScreenTarget() const {
  // Asks the video card driver for a 32-bit, else a 16-bit, full-screen display format once the
  // driver exists; the desktop full screen that stands for both is always there.
  return 1;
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
    // Change the render device's screen mode here.
    m_screenMode = mode;
    plat::SetWindowPos(window, plat::HWND_TOPMOST, 0, 0, screenW, screenH,
                       plat::SWP_SHOWWINDOW | plat::SWP_FRAMECHANGED);
  } else if (mode == 2) {
    m_window.SetStyle(kWindowStyle);
    // Change the render device's screen mode here.
    m_screenMode = mode;
    plat::RECT outer{0, 0, kScreenWidth, kScreenHeight};
    plat::AdjustWindowRect(&outer, ZelSDK::CWindow::StyleOf(kWindowStyle), 0);
    const int outerW = outer.right - outer.left;
    const int outerH = outer.bottom - outer.top;
    plat::SetWindowPos(window, plat::HWND_NOTOPMOST, (screenW - outerW) / 2, (screenH - outerH) / 2, outerW, outerH,
                       plat::SWP_SHOWWINDOW | plat::SWP_FRAMECHANGED);
    m_window.SetPosition((screenW - kScreenWidth) / 2, (screenH - kScreenHeight) / 2);
  }
  // Give the mouse the new screen viewport's top-left corner as hot-spot offset here.
  // A mode outside 0..2 changes nothing and is not stored, so it cannot come back at the next start.
  if (mode >= 0 && mode <= 2) m_storedScreenMode = mode;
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
  if (m_ready && m_active && m_storedScreenMode != 2) SetDisplayMode(m_storedScreenMode, true);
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
  if (invalid && m_ready) {
    // Flip the render device here: the last frame is shown again.
  }
  plat::EndPaint(message.hwnd, &paint);
  return true;
}

}  // namespace ZelGame
