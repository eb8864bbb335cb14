// The adventure scene's resume sections: what a save inside the scene keeps (script position, flags, wait
// state, screen mode, text window, layers, music, sound effects, camera), written as a packed tagged data
// file, and a new scene rebuilt from those bytes; and the thumbnail of the screen that goes with a save.
#include <cstring>

#include "Auxiliary/ZelDataFileParser.h"
#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/Blit/ZelSurfaceStretchCopy.h"
#include "Graphic/ImageFile/ZelImageFileBMP.h"
#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/ZelAdvSaveValues.h"
#include "scene/adv/ZelSceneAdvImpl.h"
#include "shell/ZelGameApplication.h"
#include "shell/ZelGameApplicationDevices.h"
#include "shell/ZelSystemSoundTable.h"

namespace ZelGame {
namespace {

const char* const kSource = ".\\scene\\adv\\ZelSceneAdvSave";
constexpr int kScreenModeCount = 6;  // 0 plain, 1 to 3 blur, 4 Yugami, 5 Wave
constexpr int kSavedVoiceNames = 4;
constexpr int kMusicFadeFrames = 60;

std::shared_ptr<ZelSDK::CDataTag> NewSection(const char* name) {
  auto tag = std::make_shared<ZelSDK::CDataTag>();
  tag->SetName(name);
  return tag;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Save.

int CSceneAdvImpl::Save(std::vector<unsigned char>& bytes) {
  ZelSDK::CDataFileParser file;
  file.AddTag(SaveScriptData());

  auto flags = NewSection("flagtable");
  for (int i = 0; i < CAdvFlagTable::kCount; ++i) {
    const ZelSDK::CDataValue& value = m_flags.Get(i);
    if (value.GetKind() == ZelSDK::CDataValue::kString && value.GetText().empty()) continue;  // never set
    flags->AddNumber(i);
    flags->AddValue(value);
  }
  file.AddTag(flags);

  auto window = NewSection("textwindow");
  m_textWindow.Save(*window);
  file.AddTag(window);

  // The choice that is open, also under the system menu.
  if (m_mode == kModeChoice || (m_mode == kModeSystemMenu && m_previousMode == kModeChoice)) {
    auto menu = NewSection("selectmenu");
    m_selectMenu.Save(*menu);
    file.AddTag(menu);
  }

  for (auto& [number, layer] : m_layers) {
    auto section = NewSection("layer");
    section->AddNumber(number);
    layer.Save(*section);
    file.AddTag(section);
  }

  if (m_musicRow >= 0) {
    auto music = NewSection("playbgm");
    music->AddNumber(m_musicRow);
    music->AddNumber(m_musicVolume);
    file.AddTag(music);
  }

  for (const auto& [slot, record] : m_soundEffects) {
    auto sound = NewSection("playse");
    sound->AddNumber(slot);
    sound->AddString(record.fileName);
    sound->AddNumber(record.stream ? 1 : 0);
    sound->AddNumber(record.endless ? 1 : 0);
    sound->AddNumber(record.volume);
    file.AddTag(sound);
  }

  auto camera = NewSection("camera");
  m_camera.Save(*camera);
  file.AddTag(camera);

  bytes.clear();
  file.WriteToBuffer(bytes, true);
  return 0;
}

std::shared_ptr<ZelSDK::CDataTag> CSceneAdvImpl::SaveScriptData() const {
  auto tag = NewSection("scriptdata");
  tag->AddNumber(m_scriptNumber);
  tag->AddNumber(m_reader.GetPosition());
  // While the system menu is open, the mode it was opened from: the menu is closed in the resumed scene.
  tag->AddNumber(m_mode == kModeSystemMenu ? m_previousMode : m_mode);
  tag->AddNumber(m_tokenCounter);
  int32_t firstWord = 0;
  std::memcpy(&firstWord, SystemData().Data(), sizeof firstWord);
  tag->AddNumber(firstWord);
  tag->AddNumber(m_waitCounter);
  // The screen mode and its own values: Yugami counter, angle, speed and amplitude targets; blur alpha
  // target, blend mode and centre; Wave value and alpha tween.
  const AdvScreenModeState screen = m_screen.GetState();
  tag->AddNumber(screen.screenMode);
  tag->AddNumber(screen.yugamiCounter);
  // The first edition keeps the Yugami floats as thousandths and ends the section with the blur's centre.
  const bool integers = ZelSDK::Edition().resumeIntegerValues;
  for (float value : {screen.yugamiAngle, screen.yugamiSpeed, screen.yugamiAmplitude}) {
    if (integers) tag->AddNumber(ToScaledInt(value, 1000.0f));
    else AddSaveFloat(*tag, value);
  }
  tag->AddNumber(screen.blurAlpha);
  tag->AddNumber(screen.blurBlendMode);
  tag->AddNumber(screen.blurCentreX);
  tag->AddNumber(screen.blurCentreY);
  if (integers) return tag;
  AddSaveFloat(*tag, screen.waveValue);
  ZelSDK::CTweenInt waveAlpha;
  waveAlpha.Set(screen.waveAlphaStart, screen.waveAlphaEnd, screen.waveAlphaDuration);
  waveAlpha.elapsed = screen.waveAlphaElapsed;
  AddSaveTween(*tag, waveAlpha);
  for (int i = 0; i < kSavedVoiceNames; ++i)
    tag->AddString(i < static_cast<int>(m_voiceNames.size()) ? m_voiceNames[static_cast<size_t>(i)] : std::string());
  return tag;
}

// ---------------------------------------------------------------------------------------------------------
// Load.

int CSceneAdvImpl::Load(const std::vector<unsigned char>& bytes) {
  ZelSDK::CDataFileParser file;
  if (file.Parse(bytes) != 0) return 1;
  SetUpWindows();
  m_musicLoaded = false;
  while (std::shared_ptr<ZelSDK::CDataTag> tag = file.GetNextTag()) LoadSection(*tag);

  // The music the scene had, or none.
  CBGMChannel& music = m_app->GetBGMChannel();
  if (m_musicLoaded) {
    music.PlayTrack(kMusicFadeFrames, m_musicRow, 0, true);
    music.Fade(m_musicVolume, 0);
  } else {
    m_musicRow = -1;
    music.PlayTrack(kMusicFadeFrames, -1, 0, false);
  }
  // A choice that was open takes the pointer again, as the choice's start does.
  if (m_mode == kModeChoice) m_app->GetMouse().PushCursorKind(0);
  m_app->ResetFrameTimer();
  return 0;
}

int CSceneAdvImpl::LoadSection(const ZelSDK::CDataTag& tag) {
  const std::string& name = tag.GetName();
  if (name == "scriptdata") {
    LoadScriptData(tag);
  } else if (name == "flagtable") {
    const CSaveSectionReader in(tag, "flagtable");
    for (int i = 0; i + 1 < tag.GetValueCount(); i += 2) {
      const int flag = in.Number(i, -1);
      if (!CAdvFlagTable::IsValid(flag)) {
        in.Reject("flag", tag.GetValue(i).GetText());
        continue;
      }
      m_flags.Set(flag, tag.GetValue(i + 1));
    }
  } else if (name == "textwindow") {
    const CSystemData& data = SystemData();
    m_textWindow.Init(&m_app->GetRenderDevice());
    m_textWindow.SetSpeed(data.GetTextSpeed());
    m_textWindow.SetAlpha(data.GetWindowAlpha());
    m_textWindow.Load(tag, 0);
  } else if (name == "selectmenu") {
    m_selectMenu.Load(tag, 0);
  } else if (name == "layer") {
    LayerAt(tag.GetNumber(0, 0)).Load(tag);
  } else if (name == "playbgm") {
    const CSaveSectionReader in(tag, "playbgm");
    const int rows = static_cast<int>(m_app->GetBGMChannel().GetTable().size());
    const int row = in.Checked(0, 0, rows - 1, -1, "row");
    if (row >= 0) {
      m_musicRow = row;
      m_musicVolume = in.Checked(1, 0, 100, 100, "volume");
      m_musicLoaded = true;
    }
  } else if (name == "playse") {
    LoadSoundEffect(tag);
  } else if (name == "camera") {
    const CSaveSectionReader in(tag, "camera");
    in.Checked(0, CAdvCamera::kStill, CAdvCamera::kShake, CAdvCamera::kStill, "mode");
    if (!ZelSDK::Edition().resumeIntegerValues)
      for (int axis = 0; axis < 3; ++axis) {
        in.Float(1 + 4 * axis);  // the camera reads a float that is no number as 0; the log is here
        in.Float(2 + 4 * axis);
      }
    m_camera.Load(tag);
  }
  // Other names are passed over.
  return 0;
}

void CSceneAdvImpl::LoadSoundEffect(const ZelSDK::CDataTag& tag) {
  const CSaveSectionReader in(tag, "playse");
  const int slot = in.Checked(0, kFirstScriptSoundSlot, CSystemSoundTable::kMaxSlots - 1, -1, "slot");
  if (slot < 0) return;
  SoundEffectRecord record;
  record.fileName = in.String(1);
  record.stream = in.Number(2) == 1 ? 1 : 0;
  record.endless = in.Number(3) == 1 ? 1 : 0;
  record.volume = in.Checked(4, 0, 100, 100, "volume");
  CSystemSoundTable& table = m_app->GetSoundTable();
  const unsigned tableSlot = static_cast<unsigned>(slot);
  table.Load(tableSlot, record.fileName, record.stream != 0);
  table.Fade(tableSlot, static_cast<float>(record.volume) * 0.01f, 0);
  // An endless loop plays again; a sound played once stays loaded and silent.
  if (record.endless) table.Play(tableSlot, -1);
  m_soundEffects[slot] = record;
}

void CSceneAdvImpl::LoadScriptData(const ZelSDK::CDataTag& tag) {
  const CSaveSectionReader in(tag, "scriptdata");
  m_scriptNumber = in.Number(0);
  if (m_reader.Load(ScriptFileName(static_cast<unsigned>(m_scriptNumber))) != 0)
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "スクリプトが開けません %s",
                       ScriptFileName(static_cast<unsigned>(m_scriptNumber)).c_str());
  const int position = in.Number(1);
  m_reader.SetPosition(position);
  if (m_reader.GetPosition() != position) {
    in.Reject("position", std::to_string(position));
    m_reader.SetPosition(0);
  }
  m_tokenCounter = in.Number(3);
  m_waitCounter = in.Checked(5, 0, INT32_MAX, 0, "wait");
  // The screen mode starts again with its values (the scene's windows are set up, so the mode's render
  // targets can be made; one that cannot be made leaves the screen plain, logged).
  AdvScreenModeState screen;
  screen.screenMode = in.Checked(6, 0, kScreenModeCount - 1, 0, "screen mode");
  screen.yugamiCounter = in.Number(7);
  if (ZelSDK::Edition().resumeIntegerValues) {
    screen.yugamiAngle = in.Scaled(8, 0.001f);
    screen.yugamiSpeed = in.Scaled(9, 0.001f);
    screen.yugamiAmplitude = in.Scaled(10, 0.001f);
  } else {
    screen.yugamiAngle = in.Float(8);
    screen.yugamiSpeed = in.Float(9);
    screen.yugamiAmplitude = in.Float(10);
  }
  screen.blurAlpha = in.Checked(11, 0, 255, 127, "blur alpha");
  screen.blurBlendMode = in.Number(12);
  screen.blurCentreX = in.Number(13);
  screen.blurCentreY = in.Number(14);
  screen.waveValue = in.Float(15);
  ZelSDK::CTweenInt waveAlpha;
  in.Tween(16, waveAlpha);
  screen.waveAlphaStart = waveAlpha.start;
  screen.waveAlphaEnd = waveAlpha.end;
  screen.waveAlphaDuration = waveAlpha.duration;
  screen.waveAlphaElapsed = waveAlpha.elapsed;
  m_screen.Restore(screen);
  for (int i = 0; i < kSavedVoiceNames; ++i) {
    std::string voice = in.String(20 + i);
    if (!voice.empty()) m_voiceNames.push_back(std::move(voice));
  }
  m_mode = in.Checked(2, kModeText, kModeChoice, kModeText, "mode");
  m_choiceShown = m_mode == kModeChoice ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------------------
// Thumbnail.

int CSceneAdvImpl::RenderThumbnail(ZelSDK::CImageFileBMP& picture) {
  ZelSDK::CRenderDevice& device = m_app->GetRenderDevice();
  device.RenderBegin();
  if (const std::shared_ptr<ZelSDK::IVideoCardDriver>& driver = device.GetDriver()) {
    driver->ClearTarget(ZelSDK::Color{0, 0, 0, 0}, nullptr, 0);
    driver->ClearDepth(1.0f, nullptr, 0);
  }
  // The screen as the player sees it, its blur standing still (a drawn blur frame would move it on).
  m_screen.Draw(device, true, [&] { DrawLayers(&device, 0); });
  if (m_choiceShown) m_selectMenu.Draw(&device);
  device.RenderEnd();
  std::shared_ptr<ZelSDK::ISurfaceBuffer> surface = BackBufferSurface(device);
  ZelSDK::Viewport screen;
  device.GetScreenViewport(screen);
  const plat::RECT source{screen.left, screen.top, screen.left + 640, screen.top + 480};
  return ZelSDK::SurfaceStretchCopy(&picture, nullptr, surface.get(), &source);
}

}  // namespace ZelGame
