#pragma once
// The start-up settings dialog (the program's dialog 101, "起動設定"): before the game window exists, the
// player picks the screen mode and the display and performance options. The dialog asks the video card
// driver which screen modes exist, disables the ones it cannot offer, shows a help text for the control
// under the mouse, and hands the choices back in a STARTUPSETTINGS record.
//
// CSettingsDialogModel holds all of the dialog's logic; platform/dialog draws it in a window of its own.
// ShowSettingsDialog runs the two through a hook that tests and non-interactive starts replace.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/dialog/Dialog.h"

namespace ZelSDK {
class CVideoCardDriverD3D9;
}

namespace ZelGame {

class CSystemData;

// Ten switches and the screen mode, handed between the game application and the dialog.
struct STARTUPSETTINGS {
  uint8_t hardwareTnL;
  uint8_t multiBackBuffer;
  uint8_t vsync;
  uint8_t frameSkip;
  uint8_t texture16;
  uint8_t supportFile;
  uint8_t highQualityMovie;
  uint8_t extendScreen;
  uint8_t asyncLoading;
  uint8_t snapshotFix;  // not in the first edition's dialog
  int32_t screenMode;   // 0 full screen 16-bit, 1 full screen 32-bit, 2 window
};

void FillStartupSettings(const CSystemData& data, STARTUPSETTINGS& settings);
// Writes the eleven fields back (the first edition keeps its snapshot byte).
void StoreStartupSettings(const STARTUPSETTINGS& settings, CSystemData& data);

// What the dialog needs of the video card driver.
class ISettingsDisplayQuery {
 public:
  virtual ~ISettingsDisplayQuery() = default;
  // Loads the graphics and lists the display modes: 0 success, anything else failure.
  virtual int CreateDirect3D() = 0;
  // The display format of screen mode 0 (16-bit full screen), 1 (32-bit full screen) or 2 (the desktop);
  // 0 when there is none.
  virtual uint32_t GetDisplayFormat(int mode) = 0;
};

class CSettingsDialogModel : public plat::IDialogModel {
 public:
  // End codes.
  enum { kAccepted = 0, kNoDirect3D = 1, kClosed = 16 };
  // Control ids.
  enum {
    kFullScreenSpeed = 1000, kFullScreenQuality = 1001, kWindowMode = 1002, kHardwareTnL = 1003,
    kStart = 1004, kQuit = 1005, kBackBuffers = 1006, kVSync = 1007, kNoFrameSkip = 1008,
    kTexture16 = 1011, kHelp = 1013, kMovie = 1014, kSupportFile = 1015, kAsyncLoading = 1016,
    kSnapshotFix = 1017, kExtendScreen = 1020,
  };

  // The record is read when the dialog opens and written when it is accepted.
  CSettingsDialogModel(STARTUPSETTINGS& settings, ISettingsDisplayQuery& display);

  // The folder shown in the support file's help text (Shift-JIS); the current directory by default.
  void SetCurrentDirectory(const std::string& directory) { m_directory = directory; }

  // The opening steps: ask the driver for the display modes (on failure a message box and end code 1;
  // the other steps still run), disable the screen modes it cannot offer, check the boxes and the
  // stored mode's radio button, fill the help map and focus "この設定で起動".
  void Init();

  bool IsInHelpMap(int id) const { return m_help.count(id) != 0; }
  const std::string& GetHelpText() const { return m_helpText; }
  void SetChecked(int id, bool checked);

  // plat::IDialogModel
  std::string GetCaption() const override;
  int GetWidthUnits() const override { return 239; }
  int GetHeightUnits() const override;
  const std::vector<plat::DialogControlInfo>& GetControls() const override { return m_controls; }
  bool IsControlEnabled(int id) const override;
  bool IsControlChecked(int id) const override;
  std::string GetControlText(int id) const override;
  int GetFocus() const override { return m_focus; }
  void SetFocus(int id) override { m_focus = id; }
  void OnMouseOver(int id) override;
  void OnClicked(int id) override;
  void OnOk() override;
  void OnCancel() override;
  void OnClose() override;
  bool IsEnded() const override { return m_ended; }
  int GetEndCode() const override { return m_endCode; }

 private:
  const plat::DialogControlInfo* Find(int id) const;
  void End(int code);

  STARTUPSETTINGS& m_settings;
  ISettingsDisplayQuery& m_display;
  std::vector<plat::DialogControlInfo> m_controls;
  std::map<int, bool> m_enabled;
  std::map<int, bool> m_checked;
  std::map<int, const char*> m_help;  // control -> help text, only for the controls enabled at opening
  int m_hovered = -1;                 // the control whose help is shown
  std::string m_helpText;
  std::string m_directory;
  int m_focus = 0;
  bool m_ended = false;
  int m_endCode = kClosed;
};

// Runs the dialog modally: 0 accepted, 1 the graphics could not be loaded, 16 closed or cancelled. Goes
// through the hook when one is set.
int ShowSettingsDialog(STARTUPSETTINGS& settings, ISettingsDisplayQuery& display);
// The same over the game's video card driver.
int ShowSettingsDialog(STARTUPSETTINGS& settings, ZelSDK::CVideoCardDriverD3D9& driver);

using SettingsDialogHook = std::function<int(STARTUPSETTINGS& settings, ISettingsDisplayQuery& display)>;
// Installs a hook (empty restores the dialog).
void SetSettingsDialogHook(SettingsDialogHook hook);
// A hook for starts without the dialog: accepts the settings as they are stored.
int AcceptStoredSettings(STARTUPSETTINGS& settings, ISettingsDisplayQuery& display);

}  // namespace ZelGame
