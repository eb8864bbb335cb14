// Commands of the script's control: flags, branches and jumps, waits, the end, unlocks, ending mode,
// choices and preloading.
#include "Auxiliary/ZelStringSJIS.h"
#include "Auxiliary/ZelWarningLog.h"
#include "scene/adv/ZelAdvCommands.h"
#include "scene/adv/ZelSceneAdvImpl.h"
#include "shell/ZelGameApplication.h"

namespace ZelGame {
namespace {

constexpr const char* kSource = ".\\scene\\adv\\ZelAdvCommandsControl";

// The handler of a command token's tag (null for text and tags not in the table).
AdvCommandHandler HandlerOf(const CSceneAdvImpl& scene, const std::string& token) {
  if (token.empty() || token[0] != '<') return nullptr;
  const AdvCommandRow* row = scene.m_commandMap.Row(scene.LookupCommandCode(GetCommandTag(token)));
  return row ? row->handler : nullptr;
}

// Reads on to the end of the script for a "<Label>" of that name; every token read counts. True when
// found (the reader stands after it).
bool FindLabel(CSceneAdvImpl& scene, const std::string& label) {
  CScriptReader& reader = scene.Reader();
  while (!reader.IsEnd()) {
    const std::string token = reader.NextToken();
    if (token.empty()) break;
    ++scene.m_tokenCounter;
    if (HandlerOf(scene, token) != &CAdvCommands::Label) continue;
    CommandArgs args;
    SplitCommandLine(token, args);
    if (args.size() > 1 && args[1] == label) return true;
  }
  return false;
}

}  // namespace

bool CAdvCommands::Nothing(CSceneAdvImpl&, const CommandArgs&) { return false; }

bool CAdvCommands::Calc(CSceneAdvImpl& scene, const CommandArgs& args) {
  const int flag = scene.Number(args, 1);
  const int value = scene.Number(args, 2);
  scene.Flags().SetNumber(flag, value);  // a flag outside the table is logged and left alone
  return false;
}

bool CAdvCommands::If(CSceneAdvImpl& scene, const CommandArgs& args) {
  if (scene.Number(args, 1) != 0) return false;
  // Skip to the matching "<EndIf>": the skipped tokens count but get no read marks.
  CScriptReader& reader = scene.Reader();
  int depth = 1;
  while (!reader.IsEnd()) {
    const std::string token = reader.NextToken();
    if (token.empty()) break;
    ++scene.m_tokenCounter;
    const AdvCommandHandler handler = HandlerOf(scene, token);
    if (handler == &CAdvCommands::If) {
      ++depth;
    } else if (handler == &CAdvCommands::EndIf && --depth == 0) {
      return false;
    }
  }
  return true;  // the script ended inside the block: the next runner call finds the end
}

bool CAdvCommands::EndIf(CSceneAdvImpl&, const CommandArgs&) { return false; }

bool CAdvCommands::Label(CSceneAdvImpl&, const CommandArgs&) { return false; }

bool CAdvCommands::Jump(CSceneAdvImpl& scene, const CommandArgs& args) {
  const std::string& label = args[1];
  if (ZelSDK::ToLowerSJIS(label.substr(0, 5)) == "debug") return false;
  CScriptReader& reader = scene.Reader();
  const int position = reader.GetPosition();
  const int counter = scene.m_tokenCounter;
  if (FindLabel(scene, label)) return false;
  // From the start of the script, once.
  reader.Rewind();
  scene.m_tokenCounter = 0;
  if (FindLabel(scene, label)) return false;
  ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "ラベルが見つかりません %s", label.c_str());
  reader.SetPosition(position);
  scene.m_tokenCounter = counter;
  return false;
}

bool CAdvCommands::Exit(CSceneAdvImpl& scene, const CommandArgs&) {
  scene.SetFinished();
  return true;
}

bool CAdvCommands::Wait(CSceneAdvImpl& scene, const CommandArgs& args) {
  const int frames = scene.Number(args, 1);
  if (frames == 0 || scene.IsEffectSkip()) return false;
  scene.m_waitCounter = frames;
  scene.m_mode = CSceneAdvImpl::kModeWait;
  return true;
}

bool CAdvCommands::MemoryFlag(CSceneAdvImpl& scene, const CommandArgs& args) {
  const int entry = scene.Number(args, 1);
  if (entry < 0 || entry >= CSystemData::kMemoryCount)
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "回想番号が範囲外です %d", entry);
  scene.SystemData().UnlockMemory(entry);  // writes nothing outside the entries
  return false;
}

bool CAdvCommands::EndingMode(CSceneAdvImpl& scene, const CommandArgs& args) {
  scene.m_endingMode = CSceneAdvImpl::Word(args, 1) == "on" ? 1 : 0;
  return false;
}

// The choice commands are in ZelAdvCommandsMenu.cpp, the preload commands in ZelAdvCommandsPreload.cpp.

}  // namespace ZelGame
