// The line runner: it takes tokens from the script reader until one asks to wait, sets the read marks
// and the skip flag, gives message tokens to the text window and command tokens to their handlers.
#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelStringSJIS.h"
#include "Auxiliary/ZelWarningLog.h"
#include "scene/adv/ZelAdvMessageText.h"
#include "scene/adv/ZelSceneAdvImpl.h"
#include "shell/ZelGameApplication.h"

namespace ZelGame {
namespace {

constexpr const char* kSource = ".\\scene\\adv\\ZelSceneAdvRunner";

bool IsCommandToken(const std::string& token) { return !token.empty() && token[0] == '<'; }

}  // namespace

void CSceneAdvImpl::UpdateSkipFlag() {
  const CSystemData& data = SystemData();
  const int n = m_tokenCounter;
  if (data.GetSkipUnread()) {
    if (ControlHeld() || m_skipMode) {
      m_skip = 1;
    } else {
      m_skip = 0;
      m_skipMode = 0;
    }
  } else if (data.GetSkipReadText()) {
    m_skip = data.IsLineRead(m_scriptNumber, n);
  } else if (ControlHeld() || m_skipMode) {
    m_skip = data.IsLineRead(m_scriptNumber, n);
  } else {
    m_skip = 0;
    m_skipMode = 0;
  }
}

bool CSceneAdvImpl::RunScript(bool) {
  for (int taken = 0;; ++taken) {
    if (taken >= kTokensPerCall) {
      // A script that loops without stopping: go on next frame, so that the window stays responsive.
      if (!m_tokenLimitLogged) {
        ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0,
                           "スクリプトが止まらずに %d 個のトークンを実行しました %s", kTokensPerCall,
                           m_reader.GetName().c_str());
        m_tokenLimitLogged = true;
      }
      m_runnerPaused = true;
      return true;
    }
    if (m_reader.IsEnd()) return false;
    const std::string token = m_reader.NextToken();
    if (token.empty()) return false;
    // Read marks outside the record's range are not kept (the record ignores them).
    SystemData().SetLineRead(m_scriptNumber, m_tokenCounter);
    ++m_tokenCounter;
    UpdateSkipFlag();

    if (IsCommandToken(token)) {
      if (ExecuteCommand(token)) return true;
      continue;
    }

    // Message text.
    if (m_textWindow.IsEmpty()) MeasureNewPage(token);
    m_textWindow.AddText(token);
    m_mode = kModeText;
    StartAutoTimer(ZelSDK::CountCharsSJIS(token));
    return true;
  }
}

void CSceneAdvImpl::MeasureNewPage(const std::string& token) {
  const bool endsAtNW = ZelSDK::Edition().advLookAheadEndsAtNW;
  const int position = m_reader.GetPosition();
  std::string name = m_textWindow.GetName();
  std::string page = token;
  for (;;) {
    const std::string next = m_reader.NextToken();
    if (next.empty()) break;
    if (!IsCommandToken(next)) {
      page += next;
      continue;
    }
    const std::string tag = GetCommandTag(next);
    const int code = LookupCommandCode(tag);
    const AdvCommandRow* row = m_commandMap.Row(code);
    if (!row) continue;
    if (row->handler == &CAdvCommands::PW || (endsAtNW && row->handler == &CAdvCommands::NW)) break;
    if (row->handler == &CAdvCommands::Name) {
      CommandArgs args;
      SplitCommandLine(next, args);
      name = args.size() > 1 ? FormatMessageText(args[1], m_flags) : std::string();
    }
  }
  m_reader.SetPosition(position);
  m_textWindow.MeasurePage(FormatMessageText(page, m_flags), name);
}

bool CSceneAdvImpl::ExecuteCommand(const std::string& token) {
  CommandArgs args;
  SplitCommandLine(token, args);
  const AdvCommandRow* row = m_commandMap.Row(LookupCommandCode(args[0]));
  if (!row) return false;  // not a command of the table
  if (static_cast<int>(args.size()) - 1 < row->requiredArgs) return false;
  m_commandErrorLogged = false;
  const bool stops = row->handler(*this, args);
  if (row->restartsTimer) RestartFrameTimer();
  return stops;
}

}  // namespace ZelGame
