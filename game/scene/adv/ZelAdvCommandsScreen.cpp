// Commands of the screen modes (blur, Yugami, Wave).
#include "scene/adv/ZelAdvCommands.h"
#include "scene/adv/ZelSceneAdvImpl.h"

namespace ZelGame {

// Until the screen modes exist these commands do nothing and reading goes on.
bool CAdvCommands::Blur(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::BlurAlpha(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::Yugami(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::YugamiEnd(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::YugamiSpeed(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::WaveBegin(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::WavePos(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::WaveAlpha(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::WaveEnd(CSceneAdvImpl&, const CommandArgs&) { return false; }

}  // namespace ZelGame
