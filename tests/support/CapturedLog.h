#pragma once
// Captures the level-0 warning log for the life of the object.
#include <string>
#include <vector>

#include "Auxiliary/ZelWarningLog.h"

namespace zeltest {

struct LogLine {
  std::string path;
  int line;
  std::string message;
};

class CapturedLog {
 public:
  CapturedLog() {
    ZelSDK::SetWarningLogHandler(0, [this](const char* path, int line, int, const char* message) {
      lines.push_back({path, line, message});
      return 0;
    });
  }
  ~CapturedLog() { ZelSDK::SetWarningLogHandler(0, nullptr); }
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;

  bool Has(const std::string& path, int line, const std::string& message) const {
    for (const LogLine& l : lines)
      if (l.path == path && l.line == line && l.message == message) return true;
    return false;
  }
  // True when some line's message starts with the text.
  bool HasPrefix(const std::string& prefix) const {
    for (const LogLine& l : lines)
      if (l.message.compare(0, prefix.size(), prefix) == 0) return true;
    return false;
  }

  std::vector<LogLine> lines;
};

}  // namespace zeltest
