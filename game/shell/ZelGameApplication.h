#pragma once
// The game's application object: it owns everything game-wide, runs the start-up sequence, the main
// loop and the shutdown, and answers the window messages that change the screen mode or close the game.
#include "Auxiliary/Windows/ZelApplication.h"
#include "Auxiliary/Windows/ZelWindow.h"
#include "Auxiliary/ZelFrameTimer.h"

namespace ZelGame {

using ZelSDK::WindowMessage;

class CGameApplication : public ZelSDK::CApplication {
 public:
  CGameApplication();
  ~CGameApplication() override;
  CGameApplication(const CGameApplication&) = delete;
  CGameApplication& operator=(const CGameApplication&) = delete;

  void Run() override;
  void InitGame();
  // Switches between full screen (modes 0 and 1) and the window (2); with force false a mode already
  // in use changes nothing. Returns 0.
  int SetDisplayMode(int mode, bool force);

  bool OnClose(const WindowMessage& message);
  bool OnActivateApp(const WindowMessage& message);
  bool OnNcLButtonDblClk(const WindowMessage& message);
  bool OnSysCommand(const WindowMessage& message);
  bool OnKeyDown(const WindowMessage& message);
  bool OnPaint(const WindowMessage& message);

  // The warning log's level-0 sink: appends the log line to systeminfo.txt.
  static int LogToSystemInfo(const char* sourceFile, int line, int level, const char* message);

  ZelSDK::CWindow& GetWindow() { return m_window; }
  ZelSDK::CFrameTimer& GetFrameTimer() { return m_frameTimer; }
  bool IsActive() const { return m_active; }
  bool IsMinimised() const { return m_minimised; }
  bool IsReady() const { return m_ready; }
  bool IsPacing() const { return m_pacing; }
  int GetScreenMode() const { return m_screenMode; }
  int GetStoredScreenMode() const { return m_storedScreenMode; }
  // Main-loop passes that drew a frame, and passes whose drawing was dropped because the loop was late.
  int GetFramesDrawn() const { return m_framesDrawn; }
  int GetFramesDropped() const { return m_framesDropped; }

 private:
  void RegisterWindowHandlers();
  bool CreateGameWindow(int screenMode);
  // Steps 2 to 5 of a screen-mode change.
  void ChangeScreenMode(int mode);
  // The full-screen mode that maximise and F1 switch to, or -1 when there is none.
  int FullScreenTarget() const;
  void DrawFrame();

  // Members in construction order. The render device comes first (it is released last, after the
  // window) when the graphics are wired in.
  ZelSDK::CWindow m_window;
  // The mouse cursor and the keyboard come here.
  ZelSDK::CFrameTimer m_frameTimer;
  // The camera, sound device, mixer volumes, voice player, BGM channel, sound-effect slots, IME driver,
  // texture preloader and CG unlock map come here.
  bool m_pacing = false;
  bool m_minimised = false;
  bool m_active = false;
  bool m_ready = false;
  // The scene manager, system data, notice banner, story progress and save index come here.

  // Until the render device and the system data exist, these two stand for the device's current screen
  // mode and the mode stored in the settings.
  int m_screenMode = 2;
  int m_storedScreenMode = 2;
  int m_framesDrawn = 0;
  int m_framesDropped = 0;
};

}  // namespace ZelGame
