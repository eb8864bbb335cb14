#pragma once
// The game's application object: it owns everything game-wide, runs the start-up sequence, the main
// loop and the shutdown, and answers the window messages that change the screen mode or close the game.
#include <memory>
#include <string>
#include <vector>

#include "Auxiliary/Windows/ZelApplication.h"
#include "Auxiliary/Windows/ZelWindow.h"
#include "Auxiliary/ZelFrameTimer.h"
#include "Graphic/ZelCamera.h"
#include "Graphic/ZelRenderDevice.h"
#include "Input/ZelImeDriverWindows.h"
#include "Input/ZelKeyboard.h"
#include "Input/ZelMouseCursor.h"
#include "Sound/ZelMixerVolume.h"
#include "Sound/ZelSoundChannelPlayer.h"
#include "Sound/ZelSoundDevice.h"
#include "shell/ZelBGMChannel.h"
#include "shell/ZelGameApplicationDevices.h"
#include "shell/ZelNoticeBanner.h"
#include "shell/ZelSaveData.h"
#include "shell/ZelSceneManager.h"
#include "shell/ZelStoryProgress.h"
#include "shell/ZelSystemData.h"
#include "shell/ZelSystemSoundTable.h"
#include "shell/ZelTexturePreloader.h"

namespace ZelSDK {
class CVideoCardDriverD3D9;
}

namespace ZelGame {

using ZelSDK::WindowMessage;

class CGameApplication : public ZelSDK::CApplication, public ISceneManagerHost, public ISaveGameHost {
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
  // Appends the lines held back during the start-up to systeminfo.txt and stops holding them.
  static void FlushHeldLogLines();
  // The game's section of systeminfo.txt: "Config Caps" and six ON/OFF lines, CR LF each.
  static std::string MakeConfigCaps(bool hardwareTnL, bool multiBuffering, bool vSync, bool frameSkip,
                                    bool texture16Bit, bool extendScreen);
  // Replaces systeminfo.txt with the Windows and processor sections, the video and sound drivers'
  // capability texts and the game's section, written at once. Returns the whole-file writer's result.
  static int WriteSystemInfo(const std::string& videoCaps, const std::string& soundCaps,
                             const std::string& configCaps);

  // Save slots.
  int SaveToSlot(int slot, const std::string& comment, int resume) { return m_saveGame.SaveToSlot(slot, comment, resume); }
  int QuickSave(const std::string& comment) { return m_saveGame.QuickSave(comment); }
  bool HasQuickSave() const { return m_saveGame.HasQuickSave(); }
  int LoadGame(int slot) override { return m_saveGame.LoadGame(slot); }
  int LoadQuickSave() override { return m_saveGame.LoadQuickSave(); }
  // A numbered picture was shown: its gallery unlock bits.
  void MarkPictureSeen(int picture) { ZelGame::MarkPictureSeen(m_systemData, m_cgUnlockMap, picture); }

  // The scene manager's view of the application.
  void QuitGame() override { Quit(); }
  void ResetFrameTimer() override { m_frameTimer.Reset(); }
  void StartStoryFromChartEntry(int entry) override { m_storyProgress.StartFromChartEntry(entry); }
  void StartNewStory() override { m_storyProgress.Reset(); }
  void DecideNextScene(int& next, std::shared_ptr<CSceneInputBase>& input) override;
  int GetStoryPosition() override { return m_storyProgress.GetPosition(); }

  // The save operations' view of the application.
  void SaveResume(int slot) override { m_sceneManager.SaveResume(slot); }
  void StartAdventure(int slot, bool fromResume) override { m_sceneManager.StartAdventure(slot, fromResume); }
  void ShowNotice(int type) override;

  // Asks the texture preloader to clear and waits in 100 ms steps until it is idle (at most 5 s, so a
  // stuck worker cannot freeze a screen-mode change or the shutdown).
  void WaitForTexturePreloader();
  // Waits in 100 ms steps while sound-effect slot 0 (the game end's confirmation sound) plays, at most
  // 5 s: a looping or stuck sound must not keep the program from ending.
  void WaitForSlotZero();

  CSceneManager& GetSceneManager() { return m_sceneManager; }
  CSystemData& GetSystemData() { return m_systemData; }
  CStoryProgress& GetStoryProgress() { return m_storyProgress; }
  CSaveDataIndex& GetSaveIndex() { return m_saveIndex; }
  ZelSDK::CKeyboard& GetKeyboard() { return m_keyboard; }
  ZelSDK::CMouseCursor& GetMouse() { return m_mouse; }
  ZelSDK::CImeDriverWindows& GetImeDriver() { return m_imeDriver; }
  ZelSDK::CMixerVolume& GetMixerVolume() { return m_mixerVolume; }
  CTexturePreloader& GetTexturePreloader() { return m_texturePreloader; }
  ZelSDK::CSoundChannelPlayer& GetVoicePlayer() { return m_voicePlayer; }
  CBGMChannel& GetBGMChannel() { return m_bgm; }
  CSystemSoundTable& GetSoundTable() { return m_soundTable; }

  ZelSDK::CWindow& GetWindow() { return m_window; }
  ZelSDK::CRenderDevice& GetRenderDevice() { return m_renderDevice.device; }
  ZelSDK::CCamera& GetCamera() { return m_camera; }
  ZelSDK::CNoticeBanner& GetNoticeBanner() { return m_banner; }
  CGameRenderTarget& GetSceneRenderTarget() { return m_sceneTarget; }
  ZelSDK::CFrameTimer& GetFrameTimer() { return m_frameTimer; }
  bool IsActive() const { return m_active; }
  bool IsMinimised() const { return m_minimised; }
  bool IsReady() const { return m_ready; }
  bool IsPacing() const { return m_pacing; }
  int GetScreenMode() const { return m_screenMode; }
  int GetStoredScreenMode() const { return m_systemData.GetScreenMode(); }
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
  // The mouse's hot spot: the screen viewport's top-left corner in the back buffer.
  void SetMouseHotspot();

  // The video card driver: the render device's once it exists (null without one).
  ZelSDK::CVideoCardDriverD3D9* VideoDriver() const;
  // Written by the replay's screenshot event: the back buffer of the running application.
  static bool WriteScreenshot(const std::string& path);

  // The render device releases its driver when the application goes away, after every other member.
  struct RenderDeviceHolder {
    ZelSDK::CRenderDevice device;
    ~RenderDeviceHolder() { device.Release(); }
  };

  // Members in construction order; destroyed in the reverse order, so the render device goes last.
  RenderDeviceHolder m_renderDevice;
  ZelSDK::CWindow m_window;
  ZelSDK::CMouseCursor m_mouse;
  ZelSDK::CKeyboard m_keyboard;
  ZelSDK::CFrameTimer m_frameTimer;
  ZelSDK::CCamera m_camera;
  ZelSDK::CSoundDevice m_soundDevice;
  ZelSDK::CMixerVolume m_mixerVolume;
  // Declared after the sound device, so they are released before it.
  ZelSDK::CSoundChannelPlayer m_voicePlayer;
  CBGMChannel m_bgm;
  CSystemSoundTable m_soundTable;
  ZelSDK::CImeDriverWindows m_imeDriver;
  CTexturePreloader m_texturePreloader;
  CGUnlockMap m_cgUnlockMap;
  bool m_pacing = false;
  bool m_minimised = false;
  bool m_active = false;
  bool m_ready = false;
  // The scene manager keeps a pointer to it up to its own end.
  CGameRenderTarget m_sceneTarget{m_renderDevice.device};
  CSceneManager m_sceneManager;
  CSystemData m_systemData;
  ZelSDK::CNoticeBanner m_banner;
  CStoryProgress m_storyProgress;
  CSaveDataIndex m_saveIndex;
  CSaveGame m_saveGame{m_systemData, m_storyProgress, m_saveIndex, *this};

  // The screen mode in use (the render device's, also while it has no driver).
  int m_screenMode = 2;
  int m_framesDrawn = 0;
  int m_framesDropped = 0;
  // Level-0 lines logged before the start-up has written the support file.
  struct HeldLogLine {
    std::string source;
    int line;
    int level;
    std::string message;
  };
  static std::unique_ptr<std::vector<HeldLogLine>> s_heldLogLines;
  static CGameApplication* s_running;
};

}  // namespace ZelGame
