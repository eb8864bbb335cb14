// Commands of the layers and the camera.
#include "scene/adv/ZelAdvCommands.h"
#include "scene/adv/ZelSceneAdvImpl.h"

namespace ZelGame {

// Until the layers exist these commands do nothing and reading goes on.
bool CAdvCommands::LoadBG(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::LoadBG2(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::LoadAnimation(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::Create(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::SnapShot(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::SpriteLoad(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::SpriteChange(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::SetBGMask(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::ZanzoBegin(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::ZanzoEnd(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::Effect(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::Erase(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::Offset(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::Scroll(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::ScrollEx(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::Scale(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::ColorR(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::ColorG(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::ColorB(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::Alpha(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::Rotate(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::DefaultRotate(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::BltMode(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::LayerReset(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::LayerSkip(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::LayerState(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::EyeAnim(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::EyeBlink(CSceneAdvImpl&, const CommandArgs&) { return false; }
bool CAdvCommands::Camera(CSceneAdvImpl&, const CommandArgs&) { return false; }

}  // namespace ZelGame
