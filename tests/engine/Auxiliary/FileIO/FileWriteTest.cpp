/*
 * Checks that files are written whole or not at all. In create mode the bytes go to a temporary in
 * the target's folder, which takes the target's place on Close; append mode adds to the file
 * itself. The tests look at the target before, during and after a write, count leftovers with
 * OtherFiles, and finally check the removal of temporaries that interrupted writes left behind.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "Auxiliary/FileIO/ZelFileRead.h"
#include "Auxiliary/FileIO/ZelFileWrite.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"

using namespace ZelSDK;

namespace {

const char* const kSource = ".\\Auxiliary\\FileIO\\ZelFileWrite";

// Files left in the folder other than the named ones (a temporary that was not cleaned up).
int OtherFiles(const std::filesystem::path& folder, std::initializer_list<const char*> names) {
  // Looks at this folder only, not below it, and counts dot files too, which is how the
  // temporaries are named.
  int count = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    bool known = false;
    for (const char* n : names) known = known || e.path().filename() == n;
    if (!known) ++count;
  }
  return count;
}

TEST(FileWrite, WholeFileCreatesReplacesAndTruncates) {
  zeltest::TempDir dir;
  std::filesystem::create_directory(dir.path() / "data");
  EXPECT_EQ(WriteWholeFile("data\\system.dat", "abcdef", 6), 0);
  EXPECT_EQ(dir.Read("data/system.dat"), "abcdef");
  EXPECT_EQ(WriteWholeFile("data/system.dat", "xy", 2), 0);
  EXPECT_EQ(dir.Read("data/system.dat"), "xy");
  EXPECT_EQ(WriteWholeFile("data\\system.dat", "", 0), 0);  // a count of 0 truncates
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "data/system.dat"));
  EXPECT_EQ(std::filesystem::file_size(dir.path() / "data/system.dat"), 0u);
  EXPECT_EQ(OtherFiles(dir.path() / "data", {"system.dat"}), 0);
  // A file just written is found by the readers at once (and in another case, as on Windows).
  EXPECT_EQ(WriteWholeFile("data\\comm.dat", "c", 1), 0);
  EXPECT_TRUE(FileExists("DATA\\Comm.dat"));
  // Must replace the existing comm.dat. On a case-sensitive file system a second file would
  // otherwise appear beside it and the read below would still see the old c.
  EXPECT_EQ(WriteWholeFile("Data\\COMM.DAT", "d", 1), 0);
  EXPECT_EQ(dir.Read("data/comm.dat"), "d");
}

TEST(FileWrite, MissingFolderAndBadModeFailWithTheOpenText) {
  zeltest::TempDir dir;
  zeltest::CapturedLog log;
  EXPECT_EQ(WriteWholeFile("nofolder\\x.dat", "a", 1), 1);
  EXPECT_TRUE(log.Has(kSource, 58, "ファイルのオープンに失敗 nofolder\\x.dat"));
  CFileWrite file;
  // A mode that Open does not accept is reported like a file that cannot be opened.
  EXPECT_EQ(file.Open("y.dat", 2), 1);
  EXPECT_TRUE(log.Has(kSource, 58, "ファイルのオープンに失敗 y.dat"));
  std::filesystem::create_directory(dir.path() / "folder");
  EXPECT_EQ(WriteWholeFile("folder", "a", 1), 1);
  EXPECT_TRUE(log.Has(kSource, 58, "ファイルのオープンに失敗 folder"));
  EXPECT_EQ(file.Open("..\\escape.dat", 0), 1);
  EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "escape.dat"));
}

TEST(FileWrite, AppendAddsBytesAsGiven) {
  zeltest::TempDir dir;
  dir.Write("log.txt", "one\r\n");
  CFileWrite file;
  ASSERT_EQ(file.Open("log.txt", CFileWrite::kAppend), 0);
  // Line ends are not translated: this \n stays a single byte although the line before it ends in
  // \r\n.
  EXPECT_EQ(file.Write("two\n", 4), 4);
  EXPECT_EQ(file.Write("x", 0), 0);
  file.Close();
  EXPECT_EQ(dir.Read("log.txt"), "one\r\ntwo\n");
  ASSERT_EQ(file.Open("new.txt", CFileWrite::kAppend), 0);
  EXPECT_EQ(file.Write("n", 1), 1);
  file.Close();
  EXPECT_EQ(dir.Read("new.txt"), "n");
}

TEST(FileWrite, CreatedFileReplacesTheTargetOnlyWhenClosed) {
  zeltest::TempDir dir;
  dir.Write("save.dat", "old");
  {
    CFileWrite file;
    ASSERT_EQ(file.Open("save.dat", CFileWrite::kCreate), 0);
    EXPECT_EQ(file.Write("new contents", 12), 12);
    // The new bytes are not visible under the real name until Close, so a reader in between gets
    // the complete old file.
    EXPECT_EQ(dir.Read("save.dat"), "old");
  }  // closed by the destructor
  EXPECT_EQ(dir.Read("save.dat"), "new contents");
  EXPECT_EQ(OtherFiles(dir.path(), {"save.dat"}), 0);
}

// A file-size limit makes the write fail for real: the old file must survive untouched.
TEST(FileWrite, FailedWriteKeepsTheOldFile) {
  zeltest::TempDir dir;
  const std::string old(50, 'o');
  dir.Write("system.dat", old);
  // By default this signal ends the process. Ignored, it lets the oversized write return an error
  // that the code under test can handle.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Only the soft limit is lowered; the hard limit stays, so the old value can be set again
  // afterwards.
  rlimit small = saved;
  small.rlim_cur = 100;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

  zeltest::CapturedLog log;
  const std::string big(20000, 'n');
  // Results are kept in variables and checked after the limit is restored. An ASSERT in between
  // would leave the test early, with the 100-byte limit still in force for everything that
  // follows.
  const int wholeResult = WriteWholeFile("system.dat", big.data(), static_cast<int>(big.size()));
  CFileWrite file;
  int writeResult = -1;
  if (file.Open("system.dat", CFileWrite::kCreate) == 0) {
    writeResult = file.Write(big.data(), static_cast<int>(big.size()));
    // Closing after a failed Write must discard the temporary instead of moving it over the
    // target.
    file.Close();
  }
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, SIG_DFL);

  EXPECT_EQ(wholeResult, 1);
  EXPECT_EQ(writeResult, 0);
  EXPECT_TRUE(log.Has(kSource, 109, "書き込んだ項目数が違います 戻り値 0 "));
  EXPECT_EQ(dir.Read("system.dat"), old);
  EXPECT_EQ(OtherFiles(dir.path(), {"system.dat"}), 0);
}

}  // namespace

// Temporaries of writes a kill interrupted are removed; those of a running process, and every other
// file, stay.
TEST(FileWrite, StaleTemporariesAreRemoved) {
  zeltest::TempDir dir;
  std::filesystem::create_directory("data");
  // A pid no process has: beyond the kernel's largest.
  const std::string dead = ".system.dat.tmp2147483646-0";
  // The caller's own pid does not protect a file, although this process is running; only that of
  // another live process does.
  const std::string own = ".comm.dat.tmp" + std::to_string(getpid()) + "-3";
  const std::string parent = ".comm.dat.tmp" + std::to_string(getppid()) + "-1";  // still runs
  // Each of these misses the pattern of a dot, a target name, .tmp, a pid, a dash and a number:
  // .x.tmp12- has no number, .x.tmp-1 no pid and .tmp5-1 no target name. The last one fits but its
  // process still runs.
  const std::string keep[] = {"system.dat", ".hidden", ".x.tmp12-", ".x.tmp-1", "a.tmp5-1x", ".tmp5-1", parent};
  for (const std::string& name : keep) dir.Write("data/" + name, "k");
  dir.Write("data/" + dead, "partial");
  dir.Write("data/" + own, "partial");
  zeltest::CapturedLog log;
  EXPECT_EQ(RemoveStaleTemporaries("data"), 2);
  EXPECT_FALSE(std::filesystem::exists("data/" + dead));
  EXPECT_FALSE(std::filesystem::exists("data/" + own));
  for (const std::string& name : keep) EXPECT_TRUE(std::filesystem::exists("data/" + name)) << name;
  // Nothing stale is left for a second pass, and a missing folder counts as 0 rather than as an
  // error.
  EXPECT_EQ(RemoveStaleTemporaries("data"), 0);
  EXPECT_EQ(RemoveStaleTemporaries("missing"), 0);
}
