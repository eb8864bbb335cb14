/*
 * Carries the start-up options from the stored system data through a STARTUPSETTINGS record into a
 * modal dialog and back. The model's constructor lays out the controls, and Init then asks the
 * driver which modes exist and copies the record into the model's check state. Mouse and click
 * handlers work on that state alone; OnOk writes it to the record, and End fixes the result code.
 * ShowSettingsDialog drives this sequence unless a hook is installed, in which case the hook
 * answers instead of the dialog.
 */
#include "shell/ZelSettingsDialog.h"

#include <cstdio>

#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelStringSJIS.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/Windows/DirectGraphic9/ZelVideoCardDriverD3D9.h"
#include "platform/win32/MessageBox.h"
#include "shell/ZelSystemData.h"

namespace ZelGame {
namespace {

using plat::DialogControlInfo;
using plat::DialogControlKind;
using Model = CSettingsDialogModel;

constexpr const char* kSource = ".\\shell\\ZelSettingsDialog";

// Help texts; the support file's is a format with the file's full path.
struct HelpText {
  int id;
  const char* text;
};
// In the order the help map is filled.
const HelpText kHelpTexts[] = {
    {Model::kFullScreenSpeed, "画面解像度を下げることにより描画処理を軽減させます。"},
    {Model::kFullScreenQuality, "高解像度で描画することによりきれいな画面でプレイできます。"},
    {Model::kWindowMode, "解像度を変更せずにプレイします。"},
    {Model::kHardwareTnL,
     "ほとんどの描画処理をビデオカードに処理させます\nビデオカードの性能が低い場合はチェックを外すことを推奨します\n"
     "チェックすることによってマシンの動作が安定しなくなる場合があります。"},
    {Model::kBackBuffers, "複数のフレームバッファを使用することにより描画処理を向上させます\nウィンドウモードでは反映されません。"},
    {Model::kVSync, "画面のちらつきを抑えます\nウィンドウモードでは反映されません。"},
    {Model::kNoFrameSkip,
     "処理落ちが発生しても描画をスキップさせないようにします\nマシンスペックが低い場合動作が不安定になる場合があります\n"
     "ウィンドウモードでは反映されません。"},
    {Model::kTexture16,
     "描画する画像を減色してメモリ消費量を節約します\nビデオメモリが16MB以下のマシンではチェックすることを推奨します。"},
    {Model::kStart, "この設定で起動します。"},
    {Model::kQuit, "終了します。"},
    {Model::kSupportFile,
     "ゲームを起動した直後に現在のPC情報を保存します。\n作成されたファイルはサポートの際に必要になります。\n保存先：%s"},
    {Model::kMovie,
     "ムービーを再生させる場合に通常よりも高画質になるようにします。\nマシンスペックが低い場合動作が不安定になる場合があります。\n"
     "体験版では反映されません。"},
    {Model::kExtendScreen,
     "現在使用しているディスプレイが液晶であり\nモニタの縦横比が4:3でない時(1280x1024等)にチェックすることを推奨します。\n"
     "ウィンドウモードでは反映されません。"},
    {Model::kAsyncLoading,
     "一部のデータをバックグラウンドで読み込みさせます\nプレイ中に突然停止してしまう場合はチェックをはずしてください。"},
    {Model::kSnapshotFix,
     "画面切り替え時に発生する、ピクセルのズレを解消します\nmatrox系ビデオカードを使用している場合はチェックすることを推奨します。"},
};

// Takes a width and height but stores right and bottom edges: x 133, y 76, w 94, h 16 becomes the
// rectangle 133, 76, 227, 92.
DialogControlInfo Control(int id, DialogControlKind kind, const char* caption, int x, int y, int w, int h,
                          int group = 0) {
  DialogControlInfo c{id, kind, caption, plat::RECT{x, y, x + w, y + h}};
  c.group = group;
  return c;
}

// The check boxes and the field each one sets (frame skip is inverted: checked means no frame skip).
struct CheckBinding {
  int id;
  // A member pointer lets one loop read or write whichever byte of the record belongs to the box.
  uint8_t STARTUPSETTINGS::*field;
  bool inverted;
};
// Init and OnOk both walk this table, so loading and storing stay mirror images. A check box
// without a row here could still be toggled, but its state would not reach the record.
const CheckBinding kChecks[] = {
    {Model::kHardwareTnL, &STARTUPSETTINGS::hardwareTnL, false},
    {Model::kBackBuffers, &STARTUPSETTINGS::multiBackBuffer, false},
    {Model::kVSync, &STARTUPSETTINGS::vsync, false},
    {Model::kNoFrameSkip, &STARTUPSETTINGS::frameSkip, true},
    {Model::kTexture16, &STARTUPSETTINGS::texture16, false},
    {Model::kSupportFile, &STARTUPSETTINGS::supportFile, false},
    {Model::kMovie, &STARTUPSETTINGS::highQualityMovie, false},
    {Model::kExtendScreen, &STARTUPSETTINGS::extendScreen, false},
    {Model::kAsyncLoading, &STARTUPSETTINGS::asyncLoading, false},
    {Model::kSnapshotFix, &STARTUPSETTINGS::snapshotFix, false},
};

// The index is the screen mode number (0, 1, 2) and the value is its button, so this order must
// match STARTUPSETTINGS::screenMode.
const int kRadios[3] = {Model::kFullScreenSpeed, Model::kFullScreenQuality, Model::kWindowMode};

// The static sits inside a function so that it is constructed on first use, even when a hook is
// installed during static initialisation. An empty function means that the dialog itself is shown.
SettingsDialogHook& Hook() {
  static SettingsDialogHook hook;
  return hook;
}

}  // namespace

void FillStartupSettings(const CSystemData& data, STARTUPSETTINGS& s) {
  s.hardwareTnL = data.GetHardwareTnL();
  s.multiBackBuffer = data.GetMultiBackBuffer();
  s.vsync = data.GetVSync();
  s.frameSkip = data.GetFrameSkip();
  s.texture16 = data.GetTexture16();
  s.supportFile = data.GetSupportFile();
  s.highQualityMovie = data.GetHighQualityMovie();
  s.extendScreen = data.GetExtendScreen();
  s.asyncLoading = data.GetAsyncLoading();
  s.snapshotFix = data.GetSnapShotOption();
  s.screenMode = data.GetScreenMode();
}

void StoreStartupSettings(const STARTUPSETTINGS& s, CSystemData& data) {
  data.SetHardwareTnL(s.hardwareTnL);
  data.SetMultiBackBuffer(s.multiBackBuffer);
  data.SetVSync(s.vsync);
  data.SetFrameSkip(s.frameSkip);
  data.SetTexture16(s.texture16);
  data.SetSupportFile(s.supportFile);
  data.SetHighQualityMovie(s.highQualityMovie);
  data.SetExtendScreen(s.extendScreen);
  data.SetAsyncLoading(s.asyncLoading);
  // Where the edition's dialog has no box for this option, the value in the system data stays as
  // it is.
  if (ZelSDK::Edition().settingsHasSnapshotFix) data.SetSnapShotOption(s.snapshotFix);
  data.SetScreenMode(s.screenMode);
}

// Both arguments are kept as references, so the record and the driver query must outlive the
// model. The edition decides whether the snapshot box exists, and the layout below it shifts to
// make room.
CSettingsDialogModel::CSettingsDialogModel(STARTUPSETTINGS& settings, ISettingsDisplayQuery& display)
    : m_settings(settings), m_display(display) {
  const bool snapshot = ZelSDK::Edition().settingsHasSnapshotFix;
  const DialogControlKind check = DialogControlKind::CheckBox;
  const DialogControlKind radio = DialogControlKind::RadioButton;
  m_controls = {
      Control(kStart, DialogControlKind::PushButton, "この設定で起動", 133, 76, 94, 16),
      Control(kQuit, DialogControlKind::PushButton, "Windowsに戻る", 133, 98, 94, 16),
      Control(kFullScreenSpeed, radio, "フルスクリーン（速度重視）", 12, 15, 110, 10, 1),
      Control(kFullScreenQuality, radio, "フルスクリーン（画質重視）", 12, 27, 110, 10, 1),
      Control(kWindowMode, radio, "ウィンドウモード", 12, 39, 110, 10, 1),
      Control(kVSync, check, "V-Sync同期を行う", 133, 27, 98, 10),
      Control(kNoFrameSkip, check, "フレームスキップしない", 133, 39, 98, 10),
      Control(kHardwareTnL, check, "可能ならHardwareT&&Lを使用する", 12, 69, 110, 10),
      Control(-1, DialogControlKind::GroupBox, "画面解像度", 6, 4, 118, 50),
      Control(-1, DialogControlKind::GroupBox, "オプション設定", 6, 58, 118, snapshot ? 70 : 58),
  };
  // With the snapshot box the help area spans 146 to 200, otherwise 160 to 190; it has to start
  // below the support file box, which moves as well.
  DialogControlInfo help = Control(kHelp, DialogControlKind::Static, "", 6, snapshot ? 146 : 160, 227,
                                   snapshot ? 54 : 30);
  help.sunken = true;
  m_controls.push_back(help);
  m_controls.push_back(Control(-1, DialogControlKind::GroupBox, "フルスクリーン設定", 127, 4, 106, 62));
  m_controls.push_back(Control(kBackBuffers, check, "BackBufferを複数作成", 133, 15, 98, 10));
  m_controls.push_back(Control(kTexture16, check, "省メモリモード", 12, 81, 110, 10));
  m_controls.push_back(Control(kMovie, check, "高画質ムービーを使用する", 12, 105, 110, 10));
  m_controls.push_back(
      Control(kSupportFile, check, "サポートに必要な情報を作成する", 12, snapshot ? 132 : 123, 110, 10));
  m_controls.push_back(Control(kExtendScreen, check, "画面サイズ比を維持する", 133, 51, 98, 10));
  m_controls.push_back(Control(kAsyncLoading, check, "非同期読み込みを行う", 12, 93, 110, 10));
  if (snapshot) m_controls.push_back(Control(kSnapshotFix, check, "切り替え時のズレ対策", 12, 117, 110, 10));
  // Controls with id -1 are decoration and get no entry, so IsControlEnabled reports them as
  // disabled and clicks on them are dropped.
  for (const DialogControlInfo& c : m_controls)
    if (c.id != -1) m_enabled[c.id] = true;
  m_directory = ZelSDK::GetCurrentDirectoryString();
}

// Several group boxes share the id -1, so it is refused as a search key. The pointer refers into
// m_controls and stays valid only while that vector is not changed.
const DialogControlInfo* CSettingsDialogModel::Find(int id) const {
  for (const DialogControlInfo& c : m_controls)
    if (c.id == id && id != -1) return &c;
  return nullptr;
}

std::string CSettingsDialogModel::GetCaption() const { return "起動設定"; }

int CSettingsDialogModel::GetHeightUnits() const { return ZelSDK::Edition().settingsDialogHeight; }

// An id without an entry counts as disabled; find is used because operator[] would insert one.
bool CSettingsDialogModel::IsControlEnabled(int id) const {
  const auto it = m_enabled.find(id);
  return it != m_enabled.end() && it->second;
}

bool CSettingsDialogModel::IsControlChecked(int id) const {
  const auto it = m_checked.find(id);
  return it != m_checked.end() && it->second;
}

// Changes this one entry only: checking a radio button here does not uncheck its neighbours, as
// OnClicked does.
void CSettingsDialogModel::SetChecked(int id, bool checked) {
  if (Find(id)) m_checked[id] = checked;
}

std::string CSettingsDialogModel::GetControlText(int id) const {
  if (id == kHelp) return m_helpText;
  const DialogControlInfo* c = Find(id);
  return c ? c->caption : std::string();
}

// The first end code wins. After Init has ended with kNoDirect3D (1), a later OnClose cannot turn
// the result into kClosed (16).
void CSettingsDialogModel::End(int code) {
  if (m_ended) return;
  m_ended = true;
  m_endCode = code;
}

void CSettingsDialogModel::Init() {
  // 1. The display modes; without them the program cannot go on.
  if (m_display.CreateDirect3D() != 0) {
    plat::MessageBoxA(nullptr, "DirectX9.0がインストールされていない可能性があります", "初期化エラー", plat::MB_OK);
    // End only records the code; control carries on with the steps below, and ShowSettingsDialog
    // looks at IsEnded afterwards.
    End(kNoDirect3D);
  }
  // 2. A screen mode without a display format cannot be chosen.
  for (int mode = 0; mode < 3; ++mode)
    if (m_display.GetDisplayFormat(mode) == 0) m_enabled[kRadios[mode]] = false;
  // 4. The switches.
  const bool snapshot = ZelSDK::Edition().settingsHasSnapshotFix;
  for (const CheckBinding& b : kChecks) {
    if (b.id == kSnapshotFix && !snapshot) continue;
    const bool on = m_settings.*b.field != 0;
    // For the inverted row, a stored frameSkip of 0 shows as a checked "no frame skip" box, and 1
    // as an unchecked one.
    m_checked[b.id] = b.inverted ? !on : on;
  }
  // 5. The stored screen mode. When its button is disabled the first enabled one is checked instead,
  // so that the dialog never offers a mode the card does not have; a stored mode outside 0..2 checks none.
  const int mode = m_settings.screenMode;
  if (mode >= 0 && mode < 3) {
    int chosen = kRadios[mode];
    if (!IsControlEnabled(chosen)) {
      // Zero serves as "nothing found yet", as no radio button has that id. With mode 1 stored and
      // only the window mode available, the loop ends on kWindowMode; with no mode available,
      // nothing is checked.
      chosen = 0;
      for (int id : kRadios)
        if (!chosen && IsControlEnabled(id)) chosen = id;
    }
    if (chosen) m_checked[chosen] = true;
  }
  // 6. Help texts for the controls enabled now.
  for (const HelpText& h : kHelpTexts)
    if (Find(h.id) && IsControlEnabled(h.id)) m_help[h.id] = h.text;
  // 7. The focus on "この設定で起動".
  m_focus = kStart;
}

// A control missing from the help map, including one disabled at opening, clears the text.
// Resetting m_hovered there makes a return to the previous control set its text again.
void CSettingsDialogModel::OnMouseOver(int id) {
  const auto it = m_help.find(id);
  if (it == m_help.end()) {
    m_helpText.clear();
    m_hovered = -1;
    return;
  }
  // Repeated mouse moves over the same control stop here and do not build the text again.
  if (id == m_hovered) return;
  if (id == kSupportFile) {
    const std::string path = m_directory + "/systeminfo.txt";
    // The first call only measures and returns the length without the terminator. A length of 100
    // gives a 101-byte buffer, cut back to 100 after formatting; a negative result leaves an empty
    // text.
    const int size = std::snprintf(nullptr, 0, it->second, path.c_str());
    std::string text(static_cast<size_t>(size > 0 ? size : 0) + 1, '\0');
    std::snprintf(text.data(), text.size(), it->second, path.c_str());
    text.resize(text.size() - 1);
    m_helpText = text;
  } else {
    m_helpText = it->second;
  }
  m_hovered = id;
}

void CSettingsDialogModel::OnClicked(int id) {
  if (m_ended || !IsControlEnabled(id)) return;
  const DialogControlInfo* c = Find(id);
  if (!c) return;
  switch (c->kind) {
    case DialogControlKind::CheckBox:
      m_checked[id] = !IsControlChecked(id);
      break;
    case DialogControlKind::RadioButton:
      // Writing the three entries together keeps exactly one radio button checked.
      for (int r : kRadios) m_checked[r] = r == id;
      break;
    case DialogControlKind::PushButton:
      if (id == kStart) OnOk();
      if (id == kQuit) OnCancel();
      break;
    default:
      break;
  }
}

// The guard keeps the record unchanged once the dialog has ended, whatever code it ended with.
void CSettingsDialogModel::OnOk() {
  if (m_ended) return;
  // The first checked enabled radio button gives the mode; none leaves it as it was.
  for (int mode = 0; mode < 3; ++mode)
    if (IsControlChecked(kRadios[mode]) && IsControlEnabled(kRadios[mode])) {
      m_settings.screenMode = mode;
      break;
    }
  const bool snapshot = ZelSDK::Edition().settingsHasSnapshotFix;
  for (const CheckBinding& b : kChecks) {
    // Without a box there is no check state to read, and storing the default "unchecked" would
    // wipe the record's snapshotFix.
    if (b.id == kSnapshotFix && !snapshot) continue;
    const bool checked = IsControlChecked(b.id);
    // The byte is normalised to 0 or 1, so a stored 5 is loaded as "on" and written back as 1.
    m_settings.*b.field = (b.inverted ? !checked : checked) ? 1 : 0;
  }
  End(kAccepted);
}

// Cancelling needs no undo, since the clicks so far changed m_checked and not the record.
void CSettingsDialogModel::OnCancel() { OnClose(); }

void CSettingsDialogModel::OnClose() { End(kClosed); }

int ShowSettingsDialog(STARTUPSETTINGS& settings, ISettingsDisplayQuery& display) {
  if (Hook()) return Hook()(settings, display);
  CSettingsDialogModel model(settings, display);
  model.Init();
  // Init has already shown its message box when the graphics failed, so the dialog window is not
  // opened and the code goes straight to the caller.
  if (model.IsEnded()) return model.GetEndCode();
  const int result = plat::RunModalDialog(model);
  // A negative result is not one of the dialog's end codes. It is reported as kClosed, so callers
  // handle it like a player who closed the dialog.
  if (result < 0) {
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "起動設定のウィンドウを開けません");
    return CSettingsDialogModel::kClosed;
  }
  return result;
}

// Adapts the driver to the query interface. The adapter lives on the stack and borrows the driver,
// which is enough because the call below returns only when the dialog or hook is done.
int ShowSettingsDialog(STARTUPSETTINGS& settings, ZelSDK::CVideoCardDriverD3D9& driver) {
  struct DriverQuery : ISettingsDisplayQuery {
    explicit DriverQuery(ZelSDK::CVideoCardDriverD3D9& d) : driver(d) {}
    int CreateDirect3D() override { return driver.CreateDirect3D(); }
    uint32_t GetDisplayFormat(int mode) override { return driver.GetDisplayFormat(mode); }
    ZelSDK::CVideoCardDriverD3D9& driver;
  } query(driver);
  return ShowSettingsDialog(settings, query);
}

void SetSettingsDialogHook(SettingsDialogHook hook) { Hook() = std::move(hook); }

// Has the hook's signature, so it can be passed to SetSettingsDialogHook. Any nonzero driver
// result becomes kNoDirect3D, without the message box that Init shows.
int AcceptStoredSettings(STARTUPSETTINGS& settings, ISettingsDisplayQuery& display) {
  (void)settings;
  // The driver lists its display modes here as the dialog would have made it do.
  return display.CreateDirect3D() == 0 ? CSettingsDialogModel::kAccepted : CSettingsDialogModel::kNoDirect3D;
}

}  // namespace ZelGame
