// Commands of the voices, the music and the sound effects.
#include "scene/adv/ZelAdvCommands.h"
#include "scene/adv/ZelSceneAdvImpl.h"

namespace ZelGame {

// Kept in the table for old scripts: they do nothing.
bool CAdvCommands::VoiceLoad(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::VoicePlay(CSceneAdvImpl&, const CommandArgs&) { return false; }

// Until the sound commands exist these do nothing and reading goes on.
bool CAdvCommands::Voice(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::BgmPlay(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::BgmStop(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::BgmFade(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::BgmVolume(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::SELoad(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::SEStream(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::SEPlay(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::SEStop(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::SEFadeIn(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::SEFadeOut(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::SEVolume(CSceneAdvImpl&, const CommandArgs&) { return false; }

}  // namespace ZelGame
