// Sends the input through the script reader (every token, each command split), the message expansion,
// the expression evaluator and the list-file reader, with a few flags set so that references resolve.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Auxiliary/ZelWarningLog.h"
#include "scene/adv/ZelAdvExpression.h"
#include "scene/adv/ZelAdvFlagTable.h"
#include "scene/adv/ZelAdvListFile.h"
#include "scene/adv/ZelAdvMessageText.h"
#include "scene/adv/ZelScriptReader.h"
#include "scene/adv/ZelTextWindow.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    ZelSDK::SetWarningLogHandler(0, [](const char*, int, int, const char*) { return 0; });
    return true;
  }();
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  ZelGame::CAdvFlagTable flags;
  flags.SetNumber(1, -2147483647 - 1);
  flags.SetNumber(2, 7);
  flags.Set(3, ZelSDK::CDataValue(std::string("[1]")));

  ZelGame::CScriptReader reader;
  reader.SetText(text);
  std::vector<std::string> parts;
  ZelGame::CTextWindow window;
  for (int guard = 0; guard < 100000; ++guard) {
    const std::string token = reader.NextToken();
    if (token.empty()) break;
    if (token[0] == '<') {
      ZelGame::SplitCommandLine(token, parts);
      for (size_t i = 1; i < parts.size(); ++i) ZelGame::EvalExpression(parts[i], flags);
    } else {
      // The page layout and the reveal over the expanded and the raw text.
      window.MeasurePage(ZelGame::FormatMessageText(token, flags), "name");
      window.AddText(token);
      window.Update();
      window.GetSummary();
    }
  }
  ZelGame::EvalExpression(text, flags);
  ZelGame::FormatMessageText(text, flags);
  std::map<int, std::string> list;
  ZelGame::ParseListFile(std::vector<unsigned char>(data, data + size), list);
  return 0;
}
