#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Auxiliary/Windows/ZelSingleInstanceMutex.h"
#include "support/TempDir.h"

using namespace ZelSDK;

namespace {

// Points the lock folder somewhere for one test.
class LockDir {
 public:
  explicit LockDir(const std::string& dir) {
    if (const char* old = std::getenv("ZEL_LOCK_DIR")) previous_ = old, had_ = true;
    setenv("ZEL_LOCK_DIR", dir.c_str(), 1);
  }
  ~LockDir() {
    if (had_) setenv("ZEL_LOCK_DIR", previous_.c_str(), 1);
    else unsetenv("ZEL_LOCK_DIR");
  }

 private:
  std::string previous_;
  bool had_ = false;
};

}  // namespace

TEST(SingleInstanceMutex, SecondHolderIsRefusedUntilTheFirstCloses) {
  zeltest::TempDir dir;
  LockDir lock((dir.path() / "locks").string());  // made when missing
  CSingleInstanceMutex first, second;
  EXPECT_EQ(first.Create("Game.Demo", true), 0);
  EXPECT_TRUE(first.IsHeld());
  EXPECT_EQ(second.Create("Game.Demo", true), 2);
  EXPECT_FALSE(second.IsHeld());
  second.Close();  // nothing held: nothing happens
  EXPECT_EQ(second.Create("Other.Name", true), 0);  // other names are independent
  first.Close();
  CSingleInstanceMutex third;
  EXPECT_EQ(third.Create("Game.Demo", true), 0);
  EXPECT_EQ(first.Create("Game.Demo", false), 0);  // without the flag an existing one is opened
}

TEST(SingleInstanceMutex, UnusableLockFolderGivesOne) {
  zeltest::TempDir dir;
  dir.Write("file", "x");
  LockDir lock((dir.path() / "file" / "sub").string());  // below a plain file: cannot exist
  CSingleInstanceMutex m;
  EXPECT_EQ(m.Create("Game.Demo", true), 1);
  EXPECT_FALSE(m.IsHeld());
}

TEST(SingleInstanceMutex, NamesBecomeSafeFileNames) {
  LockDir lock("/tmp/zel-locks");
  EXPECT_EQ(plat::MutexLockPath("Global\\Game/../x"), "/tmp/zel-locks/Global_Game_.._x.lock");
}
