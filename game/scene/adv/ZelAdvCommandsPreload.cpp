// Commands of the picture preloading: the fixed picture lists kept in memory and the preloader's queue.
#include "scene/adv/ZelAdvCommands.h"
#include "scene/adv/ZelSceneAdvImpl.h"

namespace ZelGame {

// Until the preload commands exist these do nothing and reading goes on.
bool CAdvCommands::LoadCache(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::ThreadEffect(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::ThreadLoad(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::ThreadClear(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::ThreadWait(CSceneAdvImpl&, const CommandArgs&) { return false; }

}  // namespace ZelGame
