// Commands of the voices, the music and the sound effects. Voices play on the voice channel player with
// the lip-sync of standing characters; music plays by row of the music table; sound effects play in the
// slots of the game's sound table, script slot s being table slot s + 10 (the slots below are the system
// sounds, which a script must not replace).
#include "Auxiliary/FileIO/ZelFileRead.h"
#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Sound/ZelSoundChannelPlayer.h"
#include "scene/adv/ZelAdvCommands.h"
#include "scene/adv/ZelSceneAdvImpl.h"
#include "scene/adv/ZelVoiceFiles.h"
#include "shell/ZelBGMChannel.h"
#include "shell/ZelGameApplication.h"
#include "shell/ZelSystemData.h"
#include "shell/ZelSystemSoundTable.h"

namespace ZelGame {
namespace {

constexpr const char* kSource = ".\\scene\\adv\\ZelAdvCommandsSound";

int VoiceNumber(CSceneAdvImpl& scene, const CommandArgs& args, size_t index) {
  return index < args.size() ? CSceneAdvImpl::ParseNumberArgument(args[index], scene.Flags()) : 0;
}

// The table slot of the command's script slot (its first argument), -1 (logged) outside 10 to 255.
int TableSlot(CSceneAdvImpl& scene, const CommandArgs& args) {
  const int scriptSlot = scene.Number(args, 1);
  const long long slot = static_cast<long long>(scriptSlot) + CSceneAdvImpl::kFirstScriptSoundSlot;
  if (slot < CSceneAdvImpl::kFirstScriptSoundSlot || slot >= CSystemSoundTable::kMaxSlots) {
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "効果音のスロットが範囲外です %s %d",
                       args[0].c_str(), scriptSlot);
    return -1;
  }
  return static_cast<int>(slot);
}

// The sound list's file of the command's sound number (its second argument).
std::string SoundName(CSceneAdvImpl& scene, const CommandArgs& args) {
  const int number = args.size() > 2 ? CSceneAdvImpl::ParseNumberArgument(args[2], scene.Flags()) : 0;
  const auto it = scene.m_soundList.find(number);
  if (it == scene.m_soundList.end()) {
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "効果音リストにない番号です %d", number);
    return std::string();
  }
  return it->second;
}

using Record = CSceneAdvImpl::SoundEffectRecord;

// Runs a sound-effect command's action on its table slot and that slot's record (a slot outside the
// script's range does nothing; it was logged). Reading goes on.
template <typename Action>
bool OnSlot(CSceneAdvImpl& scene, const CommandArgs& args, Action action) {
  const int slot = TableSlot(scene, args);
  if (slot >= 0) action(static_cast<unsigned>(slot), scene.App()->GetSoundTable(), scene.m_soundEffects[slot]);
  return false;
}

}  // namespace

// Kept in the table for old scripts: they do nothing.
bool CAdvCommands::VoiceLoad(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::VoicePlay(CSceneAdvImpl&, const CommandArgs&) { return false; }

bool CAdvCommands::Voice(CSceneAdvImpl& scene, const CommandArgs& args) {
  const bool none = args.size() > 1 && args[1] == "none";
  const int layer = none ? -1 : scene.Number(args, 1);
  const int voice = VoiceNumber(scene, args, 2);
  if (voice < 0) {
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "ボイス番号が負です %d", voice);
    return false;
  }
  const std::string path = VoiceFileName(voice);
  // A voice without a character is played only when its file lies loose beside the program.
  if (none && ZelSDK::Edition().advVoiceNoneNeedsFile && !ZelSDK::FileExists(path)) return false;
  scene.m_voiceNames.push_back(path);
  if (scene.m_skip) return false;
  ZelSDK::CSoundChannelPlayer& voices = scene.App()->GetVoicePlayer();
  voices.LoadOne(path);
  if (layer >= 0) scene.StartLipSync(layer);
  if (scene.IsVoiceEnabled(voice)) voices.Play(0);
  return false;
}

void CAdvCommands::TextVoices(CSceneAdvImpl& scene, const CommandArgs& args) {
  std::vector<std::string> files;
  std::vector<int> layers;
  for (size_t i = 1; i + 4 <= args.size(); i += 4) {
    const int voice = CSceneAdvImpl::ParseNumberArgument(args[i + 3], scene.Flags());
    if (!scene.IsVoiceEnabled(voice)) continue;
    files.push_back(VoiceFileName(voice));
    layers.push_back(scene.Number(args, i + 2));
  }
  scene.m_voiceNames = files;
  if (scene.m_skip) return;
  ZelSDK::CSoundChannelPlayer& voices = scene.App()->GetVoicePlayer();
  voices.LoadList(files);
  for (int layer : layers) scene.StartLipSync(layer);
  voices.PlayAll();
}

bool CAdvCommands::BgmPlay(CSceneAdvImpl& scene, const CommandArgs& args) {
  const int row = scene.Number(args, 1);
  const int start = scene.Number(args, 2);
  const bool loop = args.size() <= 3 || scene.Number(args, 3) == 1;
  scene.SystemData().SetBGMHeard(row);
  scene.App()->GetBGMChannel().Play(row, start, loop);
  scene.m_musicRow = row;
  return false;
}

bool CAdvCommands::BgmStop(CSceneAdvImpl& scene, const CommandArgs&) {
  scene.App()->GetBGMChannel().PlayTrack(10, -1, 0, true);
  scene.m_musicRow = -1;
  return false;
}

bool CAdvCommands::BgmFade(CSceneAdvImpl& scene, const CommandArgs& args) {
  CBGMChannel& music = scene.App()->GetBGMChannel();
  const int frames = scene.Number(args, 1);
  if (args.size() < 3) {
    music.PlayTrack(scene.IsEffectSkip() ? 10 : frames, -1, 0, true);
    scene.m_musicRow = -1;
    return false;
  }
  const int row = scene.Number(args, 2);
  const int start = scene.Number(args, 3);
  if (scene.IsEffectSkip()) {
    music.Play(row, start, true);
  } else {
    music.PlayTrack(frames, row, start, true);
  }
  scene.m_musicRow = row;
  scene.SystemData().SetBGMHeard(row);
  return false;
}

bool CAdvCommands::BgmVolume(CSceneAdvImpl& scene, const CommandArgs& args) {
  const int percent = scene.Number(args, 1);
  scene.m_musicVolume = percent;
  scene.App()->GetBGMChannel().Fade(percent, scene.Number(args, 2));
  return false;
}

bool CAdvCommands::SELoad(CSceneAdvImpl& scene, const CommandArgs& args) {
  return OnSlot(scene, args, [&](unsigned slot, CSystemSoundTable& table, Record& record) {
    record = Record{SoundName(scene, args), 0, 0, 100};
    table.Load(slot, record.fileName, false);
    scene.RestartFrameTimer();
  });
}

bool CAdvCommands::SEStream(CSceneAdvImpl& scene, const CommandArgs& args) {
  return OnSlot(scene, args, [&](unsigned slot, CSystemSoundTable& table, Record& record) {
    record.fileName = SoundName(scene, args);
    record.stream = 1;
    record.endless = 0;  // the volume stays as it was
    table.Load(slot, record.fileName, true);
    scene.RestartFrameTimer();
  });
}

bool CAdvCommands::SEPlay(CSceneAdvImpl& scene, const CommandArgs& args) {
  return OnSlot(scene, args, [&](unsigned slot, CSystemSoundTable& table, Record& record) {
    const int loops = scene.Number(args, 2);
    // The second edition's third value plays whatever the skip; the first edition has no such form.
    if (ZelSDK::Edition().sePlayHasForce && scene.Number(args, 3) != 0) {
      record.endless = 0;
      table.Play(slot, loops);
      return;
    }
    // While effects are skipped only endless loops start.
    if (loops < 0 || !scene.IsEffectSkip()) table.Play(slot, loops);
    record.endless = loops == -1;
  });
}

bool CAdvCommands::SEStop(CSceneAdvImpl& scene, const CommandArgs& args) {
  return OnSlot(scene, args, [](unsigned slot, CSystemSoundTable& table, Record& record) {
    table.Stop(slot);
    record.endless = 0;
  });
}

bool CAdvCommands::SEFadeIn(CSceneAdvImpl& scene, const CommandArgs& args) {
  return OnSlot(scene, args, [&](unsigned slot, CSystemSoundTable& table, Record& record) {
    table.FadeIn(slot, scene.Duration(args, 2));
    record.volume = 100;
  });
}

bool CAdvCommands::SEFadeOut(CSceneAdvImpl& scene, const CommandArgs& args) {
  return OnSlot(scene, args, [&](unsigned slot, CSystemSoundTable& table, Record& record) {
    table.FadeOut(slot, scene.Duration(args, 2));
    record.volume = 0;
  });
}

bool CAdvCommands::SEVolume(CSceneAdvImpl& scene, const CommandArgs& args) {
  return OnSlot(scene, args, [&](unsigned slot, CSystemSoundTable& table, Record& record) {
    const int percent = scene.Number(args, 2);
    table.Fade(slot, static_cast<float>(percent) * 0.01f, scene.Duration(args, 3));
    record.volume = percent;
  });
}

}  // namespace ZelGame
