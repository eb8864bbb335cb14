#pragma once
// The adventure scene's implementation: the script reader and runner, the flag table, the text window,
// the wait state (mode) and the screen, with the parts that later arrive (layers and camera, menus,
// backlog, sound bookkeeping, screen modes) plugged in through the command handlers and the mode steps.
//
// Modes (the wait state): 0 text being revealed, 1 wait, 2 line wait, 3 page wait, 4 choice, 5 system
// menu, 6 picture, 7 window hidden, 8 backlog, 9 preload wait.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Auxiliary/ZelTween.h"
#include "scene/adv/ZelAdvCamera.h"
#include "scene/adv/ZelAdvCommandTable.h"
#include "scene/adv/ZelAdvCommands.h"
#include "scene/adv/ZelAdvFlagTable.h"
#include "scene/adv/ZelAdvScreenMode.h"
#include "scene/adv/ZelLayer.h"
#include "scene/adv/ZelSceneAdv.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/adv/ZelBackLog.h"
#include "scene/adv/ZelScriptReader.h"
#include "scene/adv/ZelSelectMenu.h"
#include "scene/adv/ZelSystemMenuWindow.h"
#include "scene/adv/ZelTextWindow.h"

namespace ZelSDK {
class CRenderDevice;
class CDataTag;
class CImageFileBMP;
class CKeyboard;
class CMouseCursor;
class IFont;
}  // namespace ZelSDK

namespace ZelGame {

class CGameApplication;
class CSystemData;

class CSceneAdvImpl {
 public:
  enum Mode {
    kModeText = 0, kModeWait = 1, kModeLineWait = 2, kModePageWait = 3, kModeChoice = 4, kModeSystemMenu = 5,
    kModePicture = 6, kModeHidden = 7, kModeBacklog = 8, kModePreload = 9,
  };
  enum Request { kRequestSave = 0, kRequestLoad = 1, kRequestConfig = 2, kRequestQuickLoad = 3, kRequestNone = 4 };
  // A runner call that has read this many tokens without stopping stops (a script loop without a wait);
  // the next frame calls it again. The tokens that "<If>" passes over and "<Jump>" searches through count.
  static constexpr int kTokensPerCall = 100000;
  static constexpr int kVirtualKeyControl = 17;

  CSceneAdvImpl();
  virtual ~CSceneAdvImpl();
  CSceneAdvImpl(const CSceneAdvImpl&) = delete;
  CSceneAdvImpl& operator=(const CSceneAdvImpl&) = delete;

  // The scene's seven operations.
  virtual int Init(CGameApplication* application, ZelSDK::IScene* owner, const std::shared_ptr<CSceneInputBase>& input);
  virtual void MakeOutput(std::shared_ptr<CSceneOutputBase>& output);
  virtual void Update();
  virtual void Draw(ZelSDK::CRenderDevice* device);
  // The resume sections (ZelSceneAdvSave.cpp). Load: 0, or 1 when the bytes are not a readable data file
  // (nothing is set up then). Save fills the buffer with the packed sections; 0.
  virtual int Load(const std::vector<unsigned char>& bytes);
  virtual int Save(std::vector<unsigned char>& bytes);
  // The screen without the text window, stretched into the picture (a save slot's thumbnail).
  virtual int RenderThumbnail(ZelSDK::CImageFileBMP& picture);
  // Restores one resume section by its name (the scene interface's Load of one data tag); 0.
  int LoadSection(const ZelSDK::CDataTag& tag);

  // The text window and the screen mode at the start of a scene.
  void SetUpWindows();

  bool HasRequest();
  void GetRequest(std::shared_ptr<CSceneOutputBase>& request);
  void Resume();

  // --- script runner
  // Runs tokens until one asks to wait; false when the script has ended.
  bool RunScript(bool unused = false);
  // Runs one command token; true when reading stops for this frame.
  bool ExecuteCommand(const std::string& token);
  int LookupCommandCode(const std::string& tag) const { return m_commandMap.LookupCommandCode(tag); }

  // --- argument helpers for the handlers
  // The argument's value as an expression (0 for a missing argument).
  int Number(const CommandArgs& args, size_t index);
  // A duration in frames: 0 while effects are skipped.
  int Duration(const CommandArgs& args, size_t index);
  // A picture or sound number: the text from its first digit or "-" evaluated; 90100101 without either.
  int PictureNumber(const CommandArgs& args, size_t index);
  static int ParseNumberArgument(const std::string& text, const CAdvFlagTable& flags, bool* errorLogged = nullptr);
  // The argument lower-cased ("" when missing), for word comparisons.
  static std::string Word(const CommandArgs& args, size_t index);

  // --- skipping
  bool CanSkipLine() const;
  bool IsEffectSkip() const;
  void SkipToEnd();

  // --- the page and the backlog
  // Hands the page to the backlog (once it exists) and clears the window.
  void FlushPage();
  // Fades the voices of the page out.
  void FadeOutVoices();
  // The auto timer for a page text of that many characters (-1 when auto mode is off).
  void StartAutoTimer(int characters);
  // Toggles auto mode as the R key does (notice banners 3 and 4 in the second edition).
  void ToggleAuto();
  void RestartFrameTimer();

  // --- choices, system menu, backlog and the player's shortcuts (ZelSceneAdvMenus.cpp)
  // "<MenuEnd>": the choice menu opens and the scene waits in the choice mode.
  void OpenChoice();
  // SetUpWindows' part: the choice menu, the system menu and the backlog.
  void SetUpMenus();
  // The system menu opens over the scene from the mode it is in (the sound and the cursor push only when
  // the player opens it, not when it opens again after a scene it asked for).
  void OpenSystemMenu(bool byPlayer);
  // The shortcuts of the reading modes; true when one acted and the frame ends.
  bool HandleShortcuts();
  void StepChoice();
  void StepSystemMenu();
  void StepPicture();
  void StepBacklog();
  // The menus over the screen in modes 5, 6 and 8.
  void DrawMenus(ZelSDK::CRenderDevice* device);
  CSelectMenu& SelectMenu() { return m_selectMenu; }
  CSystemMenuWindow& SystemMenu() { return m_systemMenu; }
  CBackLog& BackLog() { return m_backlog; }

  // --- voices and sound effects (ZelSceneAdvSound.cpp)
  // Script sound slot s is slot s + 10 of the sound table; the slots below hold the system sounds.
  static constexpr int kFirstScriptSoundSlot = 10;
  // What the scene knows of a script sound slot, to skip and save its sound.
  struct SoundEffectRecord {
    std::string fileName;
    uint8_t stream = 0;
    uint8_t endless = 0;  // started as an endless loop
    int volume = 0;       // percent
  };
  // False for a negative voice number; else whether the voice group of its character is switched on.
  bool IsVoiceEnabled(int voice) const;
  // The layer's standing character follows the next voice channel (a negative layer: nothing).
  void StartLipSync(int layer);
  // Every standing character that followed a voice rests again.
  void StopLipSync();
  // Stops every script sound slot not started as an endless loop.
  void StopOneShotEffects();

  // --- layers, camera and screen: the layer step and the layers' drawing (ZelSceneAdvLayers.cpp); the
  // screen as the screen mode draws it
  void UpdateLayers();
  void DrawLayers(ZelSDK::CRenderDevice* device, int pass);
  void DrawScreen(ZelSDK::CRenderDevice* device, int pass);

  // --- access
  CGameApplication* App() const { return m_app; }
  CSystemData& SystemData() const;
  CTextWindow& TextWindow() { return m_textWindow; }
  CAdvFlagTable& Flags() { return m_flags; }
  CScriptReader& Reader() { return m_reader; }
  void SetFinished();
  bool IsFinished() const;

  // --- members: the application and the script
  CGameApplication* m_app = nullptr;
  ZelSDK::IScene* m_owner = nullptr;
  CScriptReader m_reader;
  CAdvFlagTable m_flags;
  uint8_t m_replayMode = 0;
  std::map<int, std::string> m_imageList;
  std::map<int, std::string> m_soundList;
  CAdvCommandMap m_commandMap;

  // --- layers and camera
  // The layers by number, drawn from the highest number to the lowest, and the camera they are seen through.
  std::map<int, CLayer> m_layers;
  CAdvCamera m_camera;
  // The layer of that number; a command that sets something makes it (empty) when it is not there yet.
  CLayer& LayerAt(int number) { return m_layers[number]; }
  // The layer of that number, or none (the commands that act only on layers that exist).
  CLayer* FindLayer(int number);
  // Every layer's tweens and the camera's moves at their ends (the skip to the end of the effects).
  void SkipLayersToEnd();

  // --- text and wait state
  CTextWindow m_textWindow;
  int m_mode = kModeText;
  int m_previousMode = kModeText;
  uint8_t m_choiceShown = 0;
  int m_request = kRequestNone;
  int m_waitCounter = 0;
  int m_scriptNumber = 0;
  int m_tokenCounter = 0;
  uint8_t m_skip = 0;
  uint8_t m_skipMode = 0;
  uint8_t m_endingMode = 0;
  uint8_t m_auto = 0;
  int m_autoTimer = -1;
  // The runner stopped on its token limit: the next frame calls it again in place of the mode's step.
  bool m_runnerPaused = false;
  bool m_tokenLimitLogged = false;
  // Tokens read in the current runner call.
  int m_tokensThisCall = 0;
  // Set while one command runs: its first expression error is the only one logged.
  bool m_commandErrorLogged = false;

  // --- choices, system menu, backlog
  CSelectMenu m_selectMenu;
  CSystemMenuWindow m_systemMenu;
  CBackLog m_backlog;
  std::shared_ptr<ZelSDK::IFont> m_menuFont;
  // The full-screen picture of mode 6.
  ZelSDK::CTextuerImage m_picture;

  // --- preloading: the pictures "<LoadCache>" keeps in the texture cache
  std::list<ZelSDK::CTextuerImage> m_cachedPictures;

  // --- voices and sound
  std::map<int, SoundEffectRecord> m_soundEffects;  // by table slot
  std::vector<int> m_lipSyncLayers;
  std::vector<std::string> m_voiceNames;
  int m_musicRow = -1;
  int m_musicVolume = 100;
  // A resume file's "playbgm" section was read: its music starts again.
  bool m_musicLoaded = false;

  // --- screen modes (blur, Yugami, Wave) with the blur's blend mode and centre
  CAdvScreenMode m_screen;

 private:
  // The step of each mode this frame.
  void StepText();
  void StepWait();
  void StepClickWait(bool page);
  void StepHidden();
  // Keys and clicks of this frame.
  bool Clicked() const;
  bool KeyPressed(int key) const;
  bool ControlHeld() const;
  // Goes on with the script from a wait; finishes the scene at its end.
  void Continue();
  // Page look-ahead for a message token that opens a page.
  void MeasureNewPage(const std::string& token);
  void UpdateSkipFlag();
  // The "scriptdata" resume section.
  std::shared_ptr<ZelSDK::CDataTag> SaveScriptData() const;
  void LoadScriptData(const ZelSDK::CDataTag& tag);
  // A "playse" section: the record, its sound loaded at its volume, an endless loop playing again.
  void LoadSoundEffect(const ZelSDK::CDataTag& tag);
};

}  // namespace ZelGame
