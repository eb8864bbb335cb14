// Commands of the text window: the frame, the speed, the waits for a click, the page, the speaker's name
// and the font.
#include <algorithm>

#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelStringSJIS.h"
#include "scene/adv/ZelAdvCommands.h"
#include "scene/adv/ZelAdvMessageText.h"
#include "scene/adv/ZelSceneAdvImpl.h"
#include "shell/ZelGameApplication.h"

namespace ZelGame {

bool CAdvCommands::TextWindow(CSceneAdvImpl& scene, const CommandArgs& args) {
  // 0 no frame, then the frame pictures the edition has; other values are ignored.
  const int type = scene.Number(args, 1);
  if (type >= 0 && type <= ZelSDK::Edition().textWindowFrameTypes) scene.TextWindow().SetFrameType(type);
  return false;
}

bool CAdvCommands::TextSpeed(CSceneAdvImpl& scene, const CommandArgs& args) {
  const int speed = scene.Number(args, 1);
  scene.TextWindow().SetSpeed(speed < 0 ? scene.SystemData().GetTextSpeed() : speed);
  return false;
}

bool CAdvCommands::LW(CSceneAdvImpl& scene, const CommandArgs&) {
  scene.m_mode = CSceneAdvImpl::kModeLineWait;
  return true;
}

bool CAdvCommands::PW(CSceneAdvImpl& scene, const CommandArgs&) {
  scene.m_mode = CSceneAdvImpl::kModePageWait;
  return true;
}

bool CAdvCommands::NW(CSceneAdvImpl& scene, const CommandArgs&) {
  scene.FlushPage();
  return false;
}

bool CAdvCommands::Text(CSceneAdvImpl& scene, const CommandArgs& args) {
  // Whole groups of name, text, layer and voice.
  std::vector<MultiTextLine> lines;
  int longest = 0;
  for (size_t i = 1; i + 4 <= args.size(); i += 4) {
    lines.push_back({args[i], args[i + 1]});
    longest = std::max(longest, ZelSDK::CountCharsSJIS(args[i + 1]));
  }
  scene.TextWindow().SetMultiText(lines);
  TextVoices(scene, args);
  scene.m_mode = CSceneAdvImpl::kModeText;
  scene.StartAutoTimer(longest);
  return true;
}

bool CAdvCommands::Name(CSceneAdvImpl& scene, const CommandArgs& args) {
  scene.TextWindow().SetName(args.size() > 1 ? FormatMessageText(args[1], scene.Flags()) : std::string());
  return false;
}

bool CAdvCommands::Font(CSceneAdvImpl& scene, const CommandArgs& args) {
  scene.TextWindow().SetFontSize(scene.Number(args, 1), scene.Number(args, 2));
  return false;
}

}  // namespace ZelGame
