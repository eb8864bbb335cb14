/*
 * Formats a report and hands it to the handler of its level, or appends it to warning_log.txt when
 * the level has none or lies outside 0..4. SetWarningLogHandler changes the same table, so it
 * takes effect from the next report of that level.
 */
#include "Auxiliary/ZelWarningLog.h"

#include <cstdarg>
#include <cstdio>

#include "platform/base/Files.h"

namespace ZelSDK {
namespace {

constexpr int kLevels = 5;
constexpr int kMessageSize = 1024;

// The index is unchecked, so callers test the level first. As a local static, the table is built
// on first use, even by another file's static initialiser.
WarningLogHandler& Handler(int level) {
  static WarningLogHandler handlers[kLevels];
  return handlers[level];
}

}  // namespace

int AppendLogLine(const char* fileName, int level, const char* message, const char* path, int line) {
  // The files are text files of a Windows program: every line ends in CR LF.
  FILE* file = plat::OpenFile(fileName, "ab");
  if (!file) return 0;
  std::fprintf(file, "Level %d Message %s %s %d\r\n", level, message, path, line);
  return std::fclose(file);
}

int WarningLog(const SourceLocation& where, int level, const char* format, ...) {
  char message[kMessageSize];
  va_list args;
  va_start(args, format);
  // Longer text is cut to 1023 characters plus the terminator.
  std::vsnprintf(message, sizeof message, format, args);
  va_end(args);

  if (level >= 0 && level < kLevels && Handler(level))
    return Handler(level)(where.path, static_cast<int>(where.line), level, message);
  return AppendLogLine("warning_log.txt", level, message, where.path, static_cast<int>(where.line));
}

void SetWarningLogHandler(int level, WarningLogHandler handler) {
  if (level < 0 || level >= kLevels) return;
  Handler(level) = std::move(handler);
}

}  // namespace ZelSDK
