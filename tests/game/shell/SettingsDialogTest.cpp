/*
 * Tests the settings dialog through its model, without opening a window. A test fills a startup
 * record, constructs the model over it and a fake display, calls Init, sends clicks, and reads the
 * controls and the record. The record changes when the dialog is accepted and stays as it was when
 * it is closed another way. The last test covers the passage between the record and the system
 * data, and the hook that takes the dialog's place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Auxiliary/ZelEdition.h"
#include "SettingsDialogSupport.h"
#include "platform/win32/MessageBox.h"
#include "shell/ZelSettingsDialog.h"
#include "shell/ZelSystemData.h"

using namespace ZelGame;
using Model = CSettingsDialogModel;
using ZelSDK::EditionId;
using ZelSDK::ScopedEdition;
using zeltest::FakeDisplay;

namespace {

// Takes the place of the message box while the object lives, so no test waits for a click. The
// hook captures this object, so the destructor has to remove it.
struct Boxes {
  Boxes() {
    plat::SetMessageBoxHook([this](plat::HWND, const char* text, const char* caption, plat::UINT) {
      // A missing caption becomes "(none)", because a std::string must not be built from a null
      // pointer.
      shown.push_back(std::string(text) + "|" + (caption ? caption : "(none)"));
      return plat::IDOK;
    });
  }
  ~Boxes() { plat::SetMessageBoxHook(nullptr); }
  std::vector<std::string> shown;
};

// The empty braces set the rest to zero, so each option not named here starts switched off.
STARTUPSETTINGS Stored(int mode) {
  STARTUPSETTINGS s{};
  s.vsync = 1;
  s.frameSkip = 1;
  s.supportFile = 1;
  s.asyncLoading = 1;
  s.screenMode = mode;
  return s;
}

// The ten check boxes. The three screen mode buttons are left out because a click selects one of
// them instead of flipping it.
const int kChecks[] = {Model::kHardwareTnL, Model::kBackBuffers,  Model::kVSync,         Model::kNoFrameSkip,
                       Model::kTexture16,   Model::kSupportFile, Model::kMovie,          Model::kExtendScreen,
                       Model::kAsyncLoading, Model::kSnapshotFix};

}  // namespace

TEST(SettingsDialog, TextsAreShiftJis) {
  FakeDisplay display;
  STARTUPSETTINGS s = Stored(1);
  Model m(s, display);
  // Written as byte escapes, so the expected value does not depend on the encoding of this source
  // file.
  EXPECT_EQ(m.GetCaption(), "\x8B\x4E\x93\xAE\x90\xDD\x92\xE8");  // 起動設定
  EXPECT_EQ(m.GetControlText(Model::kStart), "\x82\xB1\x82\xCC\x90\xDD\x92\xE8\x82\xC5\x8B\x4E\x93\xAE");
  // In Windows control texts a doubled ampersand shows one; a single one would underline the next
  // letter as a shortcut.
  EXPECT_EQ(m.GetControlText(Model::kHardwareTnL), "可能ならHardwareT&&Lを使用する");
  EXPECT_EQ(m.GetWidthUnits(), 239);
  EXPECT_EQ(m.GetHeightUnits(), 205);
}

TEST(SettingsDialog, OpeningReflectsTheStoredSettings) {
  FakeDisplay display;
  STARTUPSETTINGS s = Stored(2);
  Model m(s, display);
  m.Init();
  EXPECT_EQ(display.creates, 1);
  EXPECT_FALSE(m.IsEnded());
  EXPECT_EQ(m.GetFocus(), Model::kStart);
  // Frame skip on shows "フレームスキップしない" unchecked.
  const std::vector<std::pair<int, bool>> checked = {
      {Model::kHardwareTnL, false}, {Model::kBackBuffers, false}, {Model::kVSync, true},
      {Model::kNoFrameSkip, false}, {Model::kTexture16, false},   {Model::kSupportFile, true},
      {Model::kMovie, false},       {Model::kExtendScreen, false}, {Model::kAsyncLoading, true},
      {Model::kSnapshotFix, false}, {Model::kFullScreenSpeed, false}, {Model::kFullScreenQuality, false},
      {Model::kWindowMode, true}};
  for (const auto& [id, on] : checked) EXPECT_EQ(m.IsControlChecked(id), on) << id;
  for (int id : {1000, 1001, 1002, 1003, 1006, 1007, 1008, 1011, 1004, 1005, 1015, 1014, 1020, 1016, 1017})
    EXPECT_TRUE(m.IsInHelpMap(id)) << id;
  // The help field shows the texts of the other controls and has none of its own.
  EXPECT_FALSE(m.IsInHelpMap(Model::kHelp));
}

TEST(SettingsDialog, ScreenModesTheCardLacksAreDisabled) {
  struct Case {
    uint32_t formats[3];
    int stored;
    std::vector<int> checkedRadios;
    int acceptedMode;
  };
  const Case cases[] = {
      {{23, 22, 22}, 0, {1000}, 0},
      {{23, 22, 22}, 1, {1001}, 1},
      {{0, 22, 22}, 0, {1001}, 1},  // the stored mode's button is disabled: the first enabled one instead
      {{0, 22, 22}, 2, {1002}, 2},
      {{0, 0, 22}, 1, {1002}, 2},
      {{0, 0, 0}, 1, {}, 1},        // nothing to choose: the mode stays
      {{23, 22, 22}, 7, {}, 7},     // a stored mode outside 0..2 checks none and stays
      {{23, 22, 22}, -1, {}, -1},
  };
  for (const Case& c : cases) {
    FakeDisplay display;
    for (int i = 0; i < 3; ++i) display.formats[i] = c.formats[i];
    STARTUPSETTINGS s = Stored(c.stored);
    Model m(s, display);
    m.Init();
    // Collects all checked buttons, so a second one checked by mistake fails the comparison too.
    std::vector<int> radios;
    for (int id : {1000, 1001, 1002}) {
      if (m.IsControlChecked(id)) radios.push_back(id);
      // Button ids follow the modes, so id - 1000 is the index. A format of 0 means the card lacks
      // that mode.
      EXPECT_EQ(m.IsControlEnabled(id), c.formats[id - 1000] != 0);
      EXPECT_EQ(m.IsInHelpMap(id), c.formats[id - 1000] != 0);  // no help text for a disabled button
    }
    EXPECT_EQ(radios, c.checkedRadios) << c.stored;
    // A disabled button cannot be clicked.
    m.OnClicked(1000);
    m.OnOk();
    // If mode 0 exists, the click selects it whatever was stored. If not, the click is ignored:
    // with formats {0, 22, 22} and stored mode 0, opening has already moved to mode 1, and that is
    // what is accepted.
    EXPECT_EQ(s.screenMode, c.formats[0] ? 0 : c.acceptedMode) << c.stored;
  }
}

TEST(SettingsDialog, ClicksAndAcceptWriteTheRecord) {
  FakeDisplay display;
  STARTUPSETTINGS s = Stored(1);
  // The model writes to this very record when it is accepted, so the record must outlive the
  // model.
  Model m(s, display);
  m.Init();
  for (int id : kChecks) m.OnClicked(id);  // every box flips
  m.OnClicked(Model::kWindowMode);
  EXPECT_TRUE(m.IsControlChecked(Model::kWindowMode));
  EXPECT_FALSE(m.IsControlChecked(Model::kFullScreenQuality));
  m.OnClicked(Model::kHelp);  // static text: nothing
  m.OnClicked(Model::kStart);
  ASSERT_TRUE(m.IsEnded());
  EXPECT_EQ(m.GetEndCode(), Model::kAccepted);
  // Each of these ten values is the opposite of what Stored gave, which ties each box to its own
  // field.
  EXPECT_EQ(s.hardwareTnL, 1);
  EXPECT_EQ(s.multiBackBuffer, 1);
  EXPECT_EQ(s.vsync, 0);
  EXPECT_EQ(s.frameSkip, 0);  // "フレームスキップしない" became checked
  EXPECT_EQ(s.texture16, 1);
  EXPECT_EQ(s.supportFile, 0);
  EXPECT_EQ(s.highQualityMovie, 1);
  EXPECT_EQ(s.extendScreen, 1);
  EXPECT_EQ(s.asyncLoading, 0);
  EXPECT_EQ(s.snapshotFix, 1);
  EXPECT_EQ(s.screenMode, 2);
  // Ended dialogs take no more input.
  m.OnClicked(Model::kQuit);
  EXPECT_EQ(m.GetEndCode(), Model::kAccepted);
}

// The box says "no frame skip", so it shows the opposite of the field. With frameSkip 1 it opens
// unchecked, the click checks it, and accepting writes 0.
TEST(SettingsDialog, FrameSkipBoxIsInverted) {
  for (int frameSkip : {0, 1}) {
    FakeDisplay display;
    STARTUPSETTINGS s = Stored(1);
    s.frameSkip = static_cast<uint8_t>(frameSkip);
    Model m(s, display);
    m.Init();
    EXPECT_EQ(m.IsControlChecked(Model::kNoFrameSkip), frameSkip == 0);
    m.OnClicked(Model::kNoFrameSkip);
    m.OnOk();
    EXPECT_EQ(s.frameSkip, frameSkip == 0 ? 1 : 0);
  }
}

TEST(SettingsDialog, CancelEscapeAndCloseEndWithSixteenAndKeepTheRecord) {
  for (int way = 0; way < 3; ++way) {
    FakeDisplay display;
    STARTUPSETTINGS s = Stored(1);
    const STARTUPSETTINGS before = s;
    Model m(s, display);
    m.Init();
    // Two changes are made before each way of closing, so a model that wrote to the record at the
    // click would be caught.
    m.OnClicked(Model::kHardwareTnL);
    m.OnClicked(Model::kWindowMode);
    if (way == 0) m.OnClicked(Model::kQuit);
    if (way == 1) m.OnCancel();
    if (way == 2) m.OnClose();
    ASSERT_TRUE(m.IsEnded());
    EXPECT_EQ(m.GetEndCode(), Model::kClosed);
    EXPECT_EQ(s.hardwareTnL, before.hardwareTnL);
    EXPECT_EQ(s.screenMode, before.screenMode);
  }
}

TEST(SettingsDialog, MissingGraphicsShowsTheBoxAndEndsWithOne) {
  Boxes boxes;
  FakeDisplay display;
  display.createResult = 1;
  STARTUPSETTINGS s = Stored(1);
  Model m(s, display);
  // The failure surfaces during opening: Init asks for Direct3D, shows the box and ends the dialog
  // before any input.
  m.Init();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0], "DirectX9.0がインストールされていない可能性があります|初期化エラー");
  EXPECT_TRUE(m.IsEnded());
  EXPECT_EQ(m.GetEndCode(), Model::kNoDirect3D);
  // The other opening steps still ran.
  EXPECT_TRUE(m.IsControlChecked(Model::kFullScreenQuality));
  EXPECT_EQ(m.GetFocus(), Model::kStart);
  // ShowSettingsDialog ends there without opening a window.
  EXPECT_EQ(ShowSettingsDialog(s, display), Model::kNoDirect3D);
  // One box came from the Init above and one from ShowSettingsDialog.
  EXPECT_EQ(boxes.shown.size(), 2u);
}

TEST(SettingsDialog, HoverShowsHelpTexts) {
  FakeDisplay display;
  // Cleared before Init, because opening decides which buttons are disabled and therefore without
  // help.
  display.formats[0] = 0;
  STARTUPSETTINGS s = Stored(1);
  Model m(s, display);
  // The directory becomes part of the support file's help text, so the test gives a known one.
  m.SetCurrentDirectory("/games/vornake");
  m.Init();
  m.OnMouseOver(Model::kWindowMode);
  EXPECT_EQ(m.GetHelpText(), "解像度を変更せずにプレイします。");
  EXPECT_EQ(m.GetControlText(Model::kHelp), m.GetHelpText());
  m.OnMouseOver(Model::kSupportFile);
  EXPECT_EQ(m.GetHelpText(),
            "ゲームを起動した直後に現在のPC情報を保存します。\n作成されたファイルはサポートの際に必要になります。\n"
            "保存先：/games/vornake/systeminfo.txt");
  // -1 stands for no control under the pointer and empties the help field.
  m.OnMouseOver(-1);
  EXPECT_EQ(m.GetHelpText(), "");
  m.OnMouseOver(Model::kFullScreenSpeed);  // disabled at opening: no help
  EXPECT_EQ(m.GetHelpText(), "");
  m.OnMouseOver(Model::kStart);
  EXPECT_EQ(m.GetHelpText(), "この設定で起動します。");
}

TEST(SettingsDialog, FirstEditionHasNoSnapshotFix) {
  ScopedEdition first(EditionId::First);
  FakeDisplay display;
  STARTUPSETTINGS s = Stored(1);
  s.snapshotFix = 1;
  Model m(s, display);
  m.Init();
  // Eight units less than the 205 of the second edition, which has the snapshot box as well.
  EXPECT_EQ(m.GetHeightUnits(), 197);
  int controls = 0;
  for (const auto& c : m.GetControls()) {
    EXPECT_NE(c.id, Model::kSnapshotFix);
    if (c.id == Model::kHelp) {
      EXPECT_EQ(c.rect.top, 160);
      EXPECT_EQ(c.rect.bottom - c.rect.top, 30);
    }
    if (c.id == Model::kSupportFile) {
      EXPECT_EQ(c.rect.top, 123);
    }
    ++controls;
  }
  EXPECT_EQ(controls, 18);
  EXPECT_FALSE(m.IsInHelpMap(Model::kSnapshotFix));
  // There is no control with this id here, so the click is ignored and accepting leaves the stored
  // 1 alone.
  m.OnClicked(Model::kSnapshotFix);
  m.OnOk();
  EXPECT_EQ(s.snapshotFix, 1);  // untouched

  // Its record has no byte for the fix either.
  CSystemData data;
  data.SetDefaults();
  // In this edition the setter has no effect: the getter stays false and byte 19 stays 0. Storing
  // a record with the option set, further down, must not change that either.
  data.SetSnapShotOption(true);
  EXPECT_FALSE(data.GetSnapShotOption());
  EXPECT_EQ(data.Data()[19], 0);
  s.snapshotFix = 1;
  StoreStartupSettings(s, data);
  EXPECT_FALSE(data.GetSnapShotOption());
  EXPECT_EQ(data.Data()[19], 0);
}

TEST(SettingsDialog, SystemDataRoundTripAndTheHook) {
  CSystemData data;
  data.SetDefaults();
  data.SetExtendScreen(true);
  data.SetSnapShotOption(true);
  // Starts zeroed, so the ones below must come from the system data: the defaults and the two
  // options set above.
  STARTUPSETTINGS s{};
  FillStartupSettings(data, s);
  EXPECT_EQ(s.screenMode, 1);
  EXPECT_EQ(s.vsync, 1);
  EXPECT_EQ(s.frameSkip, 1);
  EXPECT_EQ(s.supportFile, 1);
  EXPECT_EQ(s.extendScreen, 1);
  EXPECT_EQ(s.snapshotFix, 1);
  EXPECT_EQ(s.hardwareTnL, 0);
  s.hardwareTnL = 1;
  s.screenMode = 2;
  s.vsync = 0;
  // The way back: the three fields changed in the record must appear in the system data.
  StoreStartupSettings(s, data);
  EXPECT_TRUE(data.GetHardwareTnL());
  EXPECT_FALSE(data.GetVSync());
  EXPECT_EQ(data.GetScreenMode(), 2);

  FakeDisplay display;
  // The hook runs instead of the dialog. It gets the record by reference, and its return value is
  // what ShowSettingsDialog returns.
  SetSettingsDialogHook([](STARTUPSETTINGS& settings, ISettingsDisplayQuery&) {
    settings.screenMode = 0;
    return 0;
  });
  EXPECT_EQ(ShowSettingsDialog(s, display), 0);
  EXPECT_EQ(s.screenMode, 0);
  SetSettingsDialogHook(&AcceptStoredSettings);
  EXPECT_EQ(ShowSettingsDialog(s, display), 0);
  // The first hook never used the display, so this single call comes from AcceptStoredSettings.
  EXPECT_EQ(display.creates, 1);  // the driver still lists its modes
  display.createResult = 1;
  // Accepting the stored settings without a window still reports a failed Direct3D start as 1.
  EXPECT_EQ(ShowSettingsDialog(s, display), 1);
  // The hook outlives the test unless it is removed, and other tests here call ShowSettingsDialog
  // without one.
  SetSettingsDialogHook(nullptr);
}
