/*
 * Sends messages through WarningLog and checks where each one ends up: in the handler set for its
 * level, or as a line in warning_log.txt when there is none. Handlers are shared by the whole
 * process, so each test clears them through HandlerReset.
 */
#include <gtest/gtest.h>

#include <string>

#include "Auxiliary/ZelWarningLog.h"
#include "support/TempDir.h"

using namespace ZelSDK;

namespace {

// Clears levels 0 to 4 on scope exit, since a handler left behind would hold references to locals
// of a finished test.
struct HandlerReset {
  ~HandlerReset() {
    for (int i = 0; i < 5; ++i) SetWarningLogHandler(i, nullptr);
  }
};

TEST(WarningLog, UnhandledLevelAppendsLineWithCrLf) {
  zeltest::TempDir dir;
  HandlerReset reset;
  WarningLog(SourceLocation(".\\Auxiliary\\FileIO\\ZelFileRead", 81), 0, "%s ファイルが開けません", "a.txt");
  WarningLog(SourceLocation(".\\X", 7), 3, "two");
  EXPECT_EQ(dir.Read("warning_log.txt"),
            std::string("Level 0 Message a.txt ファイルが開けません .\\Auxiliary\\FileIO\\ZelFileRead 81\r\n"
                        "Level 3 Message two .\\X 7\r\n"));
}

TEST(WarningLog, HandlerTakesItsLevelOnly) {
  zeltest::TempDir dir;
  HandlerReset reset;
  std::string seen;
  SetWarningLogHandler(0, [&](const char* path, int line, int level, const char* message) {
    seen = std::string(path) + "|" + std::to_string(line) + "|" + std::to_string(level) + "|" + message;
    return 42;
  });
  SetWarningLogHandler(5, [](const char*, int, int, const char*) { return 1; });  // ignored
  // The handler's result becomes WarningLog's own result, and the handled message is not written
  // to the file as well.
  EXPECT_EQ(WarningLog(SourceLocation(".\\A", 3), 0, "m%d", 1), 42);
  EXPECT_EQ(seen, ".\\A|3|0|m1");
  EXPECT_EQ(dir.Read("warning_log.txt"), "");
  // Level 5 lies outside the handler range, yet its message is still logged.
  WarningLog(SourceLocation(".\\A", 4), 5, "five");
  EXPECT_EQ(dir.Read("warning_log.txt"), "Level 5 Message five .\\A 4\r\n");
}

TEST(WarningLog, LongMessageIsCutTo1023) {
  zeltest::TempDir dir;
  HandlerReset reset;
  std::string got;
  SetWarningLogHandler(1, [&](const char*, int, int, const char* message) {
    got = message;
    return 0;
  });
  std::string huge(5000, 'x');
  WarningLog(SourceLocation(".\\A", 1), 1, "%s", huge.c_str());
  EXPECT_EQ(got.size(), 1023u);
}

TEST(WarningLog, UnopenableFileDropsMessage) {
  zeltest::TempDir dir;
  HandlerReset reset;
  std::filesystem::create_directory(dir.path() / "warning_log.txt");  // a folder cannot be appended to
  // The result is 0 even though nothing could be written.
  EXPECT_EQ(WarningLog(SourceLocation(".\\A", 1), 0, "lost"), 0);
}

}  // namespace
