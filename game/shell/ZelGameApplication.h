#pragma once
// The game's application object: it owns everything game-wide, runs the start-up sequence, the main
// loop and the shutdown, and answers the window messages that change the screen mode or close the game.
#include <memory>
#include <string>

#include "Auxiliary/Windows/ZelApplication.h"
#include "Auxiliary/Windows/ZelWindow.h"
#include "Auxiliary/ZelFrameTimer.h"
#include "shell/ZelSceneManager.h"
#include "shell/ZelTexturePreloader.h"

namespace ZelGame {

using ZelSDK::WindowMessage;

class CGameApplication : public ZelSDK::CApplication, public ISceneManagerHost {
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
  // The game's section of systeminfo.txt: "Config Caps" and six ON/OFF lines, CR LF each.
  static std::string MakeConfigCaps(bool hardwareTnL, bool multiBuffering, bool vSync, bool frameSkip,
                                    bool texture16Bit, bool extendScreen);
  // Replaces systeminfo.txt with the Windows and processor sections, the video and sound drivers'
  // capability texts and the game's section, written at once. Returns the whole-file writer's result.
  static int WriteSystemInfo(const std::string& videoCaps, const std::string& soundCaps,
                             const std::string& configCaps);

  // Save slots (the save index and the story record come with the save files).
  int LoadGame(int slot) override;
  int LoadQuickSave() override;

  // The scene manager's view of the application.
  void QuitGame() override { Quit(); }
  void ResetFrameTimer() override { m_frameTimer.Reset(); }
  void StartStoryFromChartEntry(int entry) override;
  void DecideNextScene(int& next, std::shared_ptr<CSceneInputBase>& input) override;
  int GetStoryPosition() override;

  // Asks the texture preloader to clear and waits in 100 ms steps until it is idle (at most 5 s, so a
  // stuck worker cannot freeze a screen-mode change or the shutdown).
  void WaitForTexturePreloader();

  CSceneManager& GetSceneManager() { return m_sceneManager; }
  CTexturePreloader& GetTexturePreloader() { return m_texturePreloader; }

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
  // The camera, sound device, mixer volumes, voice player, BGM channel, sound-effect slots and IME driver
  // come here.
  CTexturePreloader m_texturePreloader;
  // The CG unlock map comes here.
  bool m_pacing = false;
  bool m_minimised = false;
  bool m_active = false;
  bool m_ready = false;
  CSceneManager m_sceneManager;
  // The system data, notice banner, story progress and save index come here.

  // Until the render device and the system data exist, these two stand for the device's current screen
  // mode and the mode stored in the settings.
  int m_screenMode = 2;
  int m_storedScreenMode = 2;
  int m_framesDrawn = 0;
  int m_framesDropped = 0;
};

}  // namespace ZelGame
