/*
 * Runs an adventure scene as a script that is carried on from one wait to the next. Init prepares
 * flags, lists and windows and runs the script up to its first wait, or restores all this from a
 * resume file. Each Update then performs the step of the current m_mode; a step whose wait is over
 * calls Continue, which runs the script on or finishes the scene. Draw chooses what to show by the
 * same m_mode. The skip and auto settings cut across the steps, and MakeOutput hands them and the
 * story flags on at the end.
 */
#include "scene/adv/ZelSceneAdvImpl.h"

#include <algorithm>
#include <cstdint>

#include "Auxiliary/FileIO/ZelFileRead.h"
#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelStringSJIS.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/ZelAdvExpression.h"
#include "scene/adv/ZelAdvListFile.h"
#include "shell/ZelGameApplication.h"

namespace ZelGame {
namespace {

constexpr int kKeyEnter = 13;
constexpr int kKeySpace = 32;
// The picture or sound number of an argument without digits.
constexpr int kNoPictureNumber = 90100101;

}  // namespace

CSceneAdvImpl::CSceneAdvImpl() = default;
CSceneAdvImpl::~CSceneAdvImpl() = default;

// Usable only once Init has set m_app.
CSystemData& CSceneAdvImpl::SystemData() const { return m_app->GetSystemData(); }

void CSceneAdvImpl::SetFinished() {
  if (m_owner) m_owner->SetFinished();
}

bool CSceneAdvImpl::IsFinished() const { return m_owner && m_owner->IsFinished(); }

// Input that is null or of another type counts as a fresh start of scenario 0. The result is 0
// even when the script or the resume data cannot be read; a failed resume shows itself by the
// finished scene.
int CSceneAdvImpl::Init(CGameApplication* application, ZelSDK::IScene* owner,
                        const std::shared_ptr<CSceneInputBase>& input) {
  const ZelSDK::EditionProfile& edition = ZelSDK::Edition();
  m_app = application;
  m_owner = owner;
  auto advInput = std::dynamic_pointer_cast<CSceneAdvInput>(input);
  const CSceneAdvInput defaults;
  const CSceneAdvInput& in = advInput ? *advInput : defaults;

  // 1. The wait state and the carried-over bytes.
  m_autoTimer = -1;
  m_musicRow = m_app->GetBGMChannel().GetCurrentIndex();
  m_musicVolume = 100;
  m_request = kRequestNone;
  m_skip = in.skip;
  m_skipMode = in.skipMode;
  m_auto = in.autoMode;
  m_choiceShown = 0;
  m_screen.SetBlurBlendMode(0);
  m_endingMode = 0;
  m_app->GetMouse().SetCursorKind(-1);

  // 2. The command map.
  m_commandMap.Build();

  // 3. The fixed flags, the list files, the story flags.
  m_flags.SetNumber(3, 1);
  m_flags.SetNumber(4, in.replayIndex);
  m_replayMode = in.replayIndex != 0;
  LoadListFile("system\\imagelist.txt", m_imageList);
  LoadListFile("system\\Soundlist.txt", m_soundList);
  CStoryProgress& story = m_app->GetStoryProgress();
  // Story flag i lives at number 100 + i, so story flag 5 is flag 105. MakeOutput copies the same
  // range back, and both places must keep the same base.
  for (int i = 0; i < story.GetFlagCount(); ++i) m_flags.SetNumber(100 + i, story.GetFlag(i));

  // 4. A new scene starts its script; a resumed one is restored from its resume file.
  if (in.resumePath.empty()) {
    m_scriptNumber = in.scenario;
    if (edition.advFadesMusicOnChapter && m_scriptNumber % 10 == 0)
      m_app->GetBGMChannel().PlayTrack(60, -1, 0, false);
    m_tokenCounter = 0;
    // A missing script leaves the reader without text: the first text step finds its end.
    if (m_reader.Load(ScriptFileName(static_cast<unsigned>(m_scriptNumber))) != 0)
      ZelSDK::WarningLog(ZelSDK::SourceLocation(".\\scene\\adv\\ZelSceneAdvImpl", __LINE__), 0,
                         "スクリプトが開けません %s", ScriptFileName(static_cast<unsigned>(m_scriptNumber)).c_str());
    // The windows come before the script, whose first commands may already write text.
    SetUpWindows();
    RunScript();
    m_app->ResetFrameTimer();
  } else {
    std::vector<unsigned char> bytes;
    // Load is tried only when the whole file could be read.
    if (ZelSDK::ReadWholeFile(in.resumePath, bytes) != 0 || Load(bytes) != 0) {
      // Without its sections the scene has nothing to play: it finishes (with its windows made, so that
      // the frame before the next scene draws as usual) and the story flow decides what follows.
      ZelSDK::WarningLog(ZelSDK::SourceLocation(".\\scene\\adv\\ZelSceneAdvImpl", __LINE__), 0,
                         "再開データを読めません %s", in.resumePath.c_str());
      SetUpWindows();
      SetFinished();
    }
  }

  // 5. Flags of the chapters already played.
  if (edition.advSetsChapterFlags) {
    // Placed after both ways of starting, so that a resumed scene gets these flags too. They lie
    // in the story range (155 is story flag 55), so MakeOutput passes them on as far as the
    // story's flag count reaches.
    const CSystemData& data = SystemData();
    if (data.GetChapterFlag(16) || data.GetChapterFlag(17)) m_flags.SetNumber(155, 1);
    if (data.GetChapterFlag(7) || data.GetChapterFlag(8)) m_flags.SetNumber(158, 1);
    if (data.GetChapterFlag(22)) m_flags.SetNumber(159, 1);
    if (data.GetChapterFlag(12)) m_flags.SetNumber(162, 1);
  }
  return 0;
}

// Reads font, text speed and window opacity from the player's settings. Init calls it for a fresh
// start and after a failed resume, but not after a successful Load.
void CSceneAdvImpl::SetUpWindows() {
  const CSystemData& data = SystemData();
  m_camera.Reset();
  m_textWindow.Init(&m_app->GetRenderDevice());
  m_textWindow.SetCenter(320, 430);
  m_textWindow.CreateFonts(data.GetFontName(), 12, 24);
  m_textWindow.SetSpeed(data.GetTextSpeed());
  m_textWindow.SetAlpha(data.GetWindowAlpha());
  SetUpMenus();
  m_screen.EndScreenMode();
}

// ---------------------------------------------------------------------------------------------------------
// Input of this frame.

bool CSceneAdvImpl::KeyPressed(int key) const { return m_app->GetKeyboard().IsPressed(key); }

// Asks for the held state, so skipping by Ctrl lasts as long as the key is down.
bool CSceneAdvImpl::ControlHeld() const { return m_app->GetKeyboard().IsDown(kVirtualKeyControl); }

bool CSceneAdvImpl::Clicked() const { return m_app->GetMouse().IsLeftPressed(); }

// ---------------------------------------------------------------------------------------------------------

void CSceneAdvImpl::Continue() {
  // A false result from RunScript means that there is nothing left to wait for or play.
  if (!RunScript()) SetFinished();
}

// The order of the checks matters: several of them end the frame, so that one key press or click
// has one effect.
void CSceneAdvImpl::Update() {
  ZelSDK::CKeyboard& keyboard = m_app->GetKeyboard();
  ZelSDK::CMouseCursor& mouse = m_app->GetMouse();

  // 1. Waiting for the texture preloader.
  if (m_mode == kModePreload) {
    // Layers go on moving during the wait. Once the preloader is idle the script runs on, and the
    // mode it sets is handled by the rest of this same frame.
    UpdateLayers();
    if (!m_app->GetTexturePreloader().IsIdle()) return;
    if (!RunScript()) {
      SetFinished();
      return;
    }
  }

  // 2. Skipping ends with a click or when Ctrl is let go.
  if (m_skip) {
    // Both values are cleared, since m_skipMode alone would keep CanSkipLine true. The return uses
    // up the click, which would otherwise also advance the text.
    if (mouse.IsLeftPressed() || mouse.IsRightPressed() || keyboard.IsReleased(kVirtualKeyControl)) {
      m_skip = 0;
      m_skipMode = 0;
      return;
    }
  }

  // 3. The player's shortcuts (not in ending mode).
  if (!m_endingMode && m_mode >= kModeText && m_mode <= kModeChoice) {
    if (HandleShortcuts()) return;
  }

  // 4. Space hides the window.
  if ((m_mode == kModeText || m_mode == kModeLineWait || m_mode == kModePageWait) && keyboard.IsPressed(kKeySpace)) {
    // StepHidden goes back to this mode. Without the return it would see the same press of Space
    // in this frame and show the window again at once.
    m_previousMode = m_mode;
    m_mode = kModeHidden;
    return;
  }

  // 5. The mode's step; a runner stopped on its token limit goes on first.
  if (m_runnerPaused) {
    // Cleared before Continue, because the runner may reach its token limit again and set it anew.
    m_runnerPaused = false;
    Continue();
    return;
  }
  switch (m_mode) {
    case kModeText:
      StepText();
      break;
    case kModeWait:
      StepWait();
      break;
    case kModeLineWait:
      StepClickWait(false);
      break;
    case kModePageWait:
      StepClickWait(true);
      break;
    case kModeChoice:
      StepChoice();
      break;
    case kModeSystemMenu:
      StepSystemMenu();
      break;
    case kModePicture:
      StepPicture();
      break;
    case kModeHidden:
      StepHidden();
      break;
    case kModeBacklog:
      StepBacklog();
      break;
    default:
      break;
  }
}

void CSceneAdvImpl::StepText() {
  UpdateLayers();
  // A click or Enter completes the line and also ends auto mode; the voice plays on. Skipping a
  // line below cuts the voice and the layer movements short as well.
  if (Clicked() || KeyPressed(kKeyEnter) || m_skip) {
    m_auto = 0;
    m_textWindow.FinishReveal();
  } else if (CanSkipLine()) {
    FadeOutVoices();
    SkipToEnd();
    m_textWindow.FinishReveal();
  }
  // Asked after the branches, so that a text completed above can go on in the same frame.
  if (m_textWindow.IsDone()) Continue();
}

void CSceneAdvImpl::StepWait() {
  UpdateLayers();
  // A click ends auto mode but does not shorten the wait.
  if (Clicked() || KeyPressed(kKeyEnter)) m_auto = 0;
  if (m_skip) {
    m_waitCounter = 0;
  } else if (CanSkipLine()) {
    FadeOutVoices();
    SkipToEnd();
    m_waitCounter = 0;
  } else {
    // A counter of 30 reaches 0 on the 30th step, which continues the script; 0 or less continues
    // on the first.
    --m_waitCounter;
  }
  if (m_waitCounter <= 0) Continue();
}

void CSceneAdvImpl::StepClickWait(bool page) {
  UpdateLayers();
  // A timer of -1 is never counted and so never reaches the 0 that auto mode waits for.
  if (m_autoTimer > 0) --m_autoTimer;
  bool advance = false;
  if (Clicked() || KeyPressed(kKeyEnter) || m_skip) {
    m_auto = 0;
    // Auto mode needs both the timer run out and the voice at its end, so a long voice holds the
    // page.
    advance = true;
  } else if (m_auto && m_autoTimer == 0 && m_app->GetVoicePlayer().IsIdle()) {
    advance = true;
  } else if (CanSkipLine()) {
    FadeOutVoices();
    SkipToEnd();
    advance = true;
  }
  if (!advance) return;
  FadeOutVoices();
  StopLipSync();
  // Must come before Continue, as the script may put new text into the window. A line wait leaves
  // the page standing and adds to it.
  if (page) FlushPage();
  Continue();
}

void CSceneAdvImpl::StepHidden() {
  UpdateLayers();
  ZelSDK::CMouseCursor& mouse = m_app->GetMouse();
  // This press only brings the window back; the waiting step sees input again from the next frame.
  if (KeyPressed(kKeyEnter) || KeyPressed(kKeySpace) || mouse.IsLeftPressed() || mouse.IsRightPressed())
    m_mode = m_previousMode;
}

// ---------------------------------------------------------------------------------------------------------

void CSceneAdvImpl::Draw(ZelSDK::CRenderDevice* device) {
  if (!device) return;
  DrawScreen(device, 0);
  // Hidden, preload and choice modes have no case here: the first two show the bare screen, and
  // the choice menu comes from DrawScreen.
  switch (m_mode) {
    case kModeText:
    case kModeWait:
    case kModeLineWait:
    case kModePageWait:
      m_textWindow.Draw(device);
      break;
    case kModeSystemMenu:
    case kModePicture:
    case kModeBacklog:
      DrawMenus(device);
      break;
    default:
      break;
  }
}

void CSceneAdvImpl::DrawScreen(ZelSDK::CRenderDevice* device, int pass) {
  if (!device) return;
  // The layers are drawn from inside the screen's own Draw through the callback, while the choice
  // menu goes on top afterwards. It follows m_choiceShown and not the mode, so it stays visible
  // under an open system menu.
  m_screen.Draw(*device, m_mode == kModeSystemMenu || m_mode == kModeBacklog, [&] { DrawLayers(device, pass); });
  if (m_choiceShown) m_selectMenu.Draw(device);
}

void CSceneAdvImpl::MakeOutput(std::shared_ptr<CSceneOutputBase>& output) {
  FadeOutVoices();
  if (ZelSDK::Edition().advEndResetsMusicVolume) m_app->GetBGMChannel().Fade(100, 0);
  // The story flags go back to the story progress.
  CStoryProgress& story = m_app->GetStoryProgress();
  for (int i = 0; i < story.GetFlagCount(); ++i) story.SetFlag(i, m_flags.GetNumber(100 + i));
  auto out = std::make_shared<CSceneAdvOutput>();
  out->type = m_request == kRequestQuickLoad ? 1 : 0;
  out->skip = m_skip;
  out->skipMode = m_skipMode;
  out->autoMode = m_auto;
  out->replay = m_replayMode;
  output = out;
  m_app->GetMouse().PopCursorKind();
  // A scene that ends during a choice has one more cursor kind to give back.
  if (m_mode == kModeChoice) m_app->GetMouse().PopCursorKind();
  m_app->GetSoundTable().StopAll(true);
}

// Load, Save and RenderThumbnail are with the resume sections (ZelSceneAdvSave.cpp).

// HasRequest, GetRequest and Resume are with the menus (ZelSceneAdvMenus.cpp).

// ---------------------------------------------------------------------------------------------------------
// Skipping.

bool CSceneAdvImpl::CanSkipLine() const {
  const CSystemData& data = SystemData();
  // Skipping must be both wanted (skip mode or Ctrl) and allowed (unread text may be skipped, or
  // this line has been read). A line is known by its script number and token counter.
  return (m_skipMode || ControlHeld()) && (data.GetSkipUnread() || data.IsLineRead(m_scriptNumber, m_tokenCounter));
}

bool CSceneAdvImpl::IsEffectSkip() const { return !SystemData().GetEffectsEnabled() || m_skip; }

void CSceneAdvImpl::SkipToEnd() {
  SkipLayersToEnd();
  StopOneShotEffects();
}

// ---------------------------------------------------------------------------------------------------------

void CSceneAdvImpl::FlushPage() {
  // The backlog takes names, texts and voices before they are cleared; afterwards they would be
  // lost.
  m_backlog.Append(m_textWindow.GetBacklogNames(), m_textWindow.GetBacklogTexts(), m_voiceNames);
  m_textWindow.Clear();
  m_voiceNames.clear();
}

void CSceneAdvImpl::StartAutoTimer(int characters) {
  if (!m_auto) {
    m_autoTimer = -1;
    return;
  }
  const CSystemData& data = SystemData();
  // Computed wide and held to the int range: the speeds come from the settings record.
  const int64_t frames = static_cast<int64_t>(characters) * data.GetTextSpeed() + data.GetAutoSpeed() + 30;
  m_autoTimer = static_cast<int>(std::clamp<int64_t>(frames, 0, INT32_MAX));
}

void CSceneAdvImpl::ToggleAuto() {
  const bool banner = ZelSDK::Edition().advAutoShowsNotice;
  if (m_auto) {
    m_auto = 0;
    m_autoTimer = 0;
    if (banner) m_app->ShowNotice(4);
  } else {
    m_auto = 1;
    if (banner) m_app->ShowNotice(3);
    // Switching on gives a fixed 60 steps, whatever the length of the text already shown. The 0
    // set when switching off advances nothing, because StepClickWait asks for m_auto first.
    m_autoTimer = 60;
  }
}

void CSceneAdvImpl::RestartFrameTimer() {
  if (m_app) m_app->ResetFrameTimer();
}

// ---------------------------------------------------------------------------------------------------------
// Arguments.

int CSceneAdvImpl::Number(const CommandArgs& args, size_t index) {
  // A missing argument counts as 0, unlike in PictureNumber, where it gives kNoPictureNumber.
  if (index >= args.size()) return 0;
  return EvalExpression(args[index], m_flags, &m_commandErrorLogged);
}

int CSceneAdvImpl::Duration(const CommandArgs& args, size_t index) {
  const int frames = Number(args, index);
  // The argument is evaluated even when effects are skipped; only its result is replaced by 0.
  return IsEffectSkip() ? 0 : frames;
}

int CSceneAdvImpl::ParseNumberArgument(const std::string& text, const CAdvFlagTable& flags, bool* errorLogged) {
  // Steps over whole Shift-JIS characters to the first single-byte digit or minus and evaluates
  // everything from there: "bg0012" is evaluated as "0012".
  for (size_t i = 0; i < text.size(); i += SjisCharLength(text, i)) {
    const char c = text[i];
    if (SjisCharLength(text, i) == 1 && ((c >= '0' && c <= '9') || c == '-'))
      return EvalExpression(text.substr(i), flags, errorLogged);
  }
  return kNoPictureNumber;
}

int CSceneAdvImpl::PictureNumber(const CommandArgs& args, size_t index) {
  if (index >= args.size()) return kNoPictureNumber;
  return ParseNumberArgument(args[index], m_flags, &m_commandErrorLogged);
}

std::string CSceneAdvImpl::Word(const CommandArgs& args, size_t index) {
  // Lower case lets commands compare words without regard to how the script writes them; a missing
  // argument gives an empty word.
  return index < args.size() ? ZelSDK::ToLowerSJIS(args[index]) : std::string();
}

}  // namespace ZelGame
