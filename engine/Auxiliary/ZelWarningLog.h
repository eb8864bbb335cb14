#pragma once
// The engine's one reporting call: every failure is logged with the source location that reports it,
// a level and a printf-style message. Each level 0..4 may have a handler; a level without one appends a
// line to warning_log.txt in the current directory (the program's folder).
#include <functional>

namespace ZelSDK {

struct SourceLocation {
  SourceLocation(const char* path, unsigned int line) : line(line), path(path) {}
  unsigned int line;
  const char* path;  // engine-relative source path with backslashes, never copied or freed
};

using WarningLogHandler = std::function<int(const char* path, int line, int level, const char* message)>;

int WarningLog(const SourceLocation& where, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Replaces the handler of one level (0..4); other levels are ignored; an empty function removes it.
void SetWarningLogHandler(int level, WarningLogHandler handler);

// Appends "Level %d Message %s %s %d" with CR LF to a file opened for every line, as warning_log.txt is
// written; the game's level-0 sink uses it for systeminfo.txt. Returns 0 when the file cannot be opened,
// else the result of closing it.
int AppendLogLine(const char* fileName, int level, const char* message, const char* path, int line);

}  // namespace ZelSDK
