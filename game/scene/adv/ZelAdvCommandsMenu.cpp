// Commands of the choice menu: "<MenuStart>" empties it, "<MenuAdd>" adds an item (a locked one without
// arguments), "<MenuEnd>" opens it and waits in the choice mode for the player's pick.
#include "scene/adv/ZelAdvCommands.h"
#include "scene/adv/ZelSceneAdvImpl.h"

namespace ZelGame {

bool CAdvCommands::MenuStart(CSceneAdvImpl& scene, const CommandArgs&) {
  scene.SelectMenu().Clear();
  return false;
}

bool CAdvCommands::MenuAdd(CSceneAdvImpl& scene, const CommandArgs& args) {
  if (args.size() < 2) {
    scene.SelectMenu().AddLockedItem();
  } else {
    scene.SelectMenu().AddItem(scene.Number(args, 1), args.size() > 2 ? args[2] : std::string());
  }
  return false;
}

bool CAdvCommands::MenuEnd(CSceneAdvImpl& scene, const CommandArgs&) {
  scene.OpenChoice();
  return true;
}

}  // namespace ZelGame
