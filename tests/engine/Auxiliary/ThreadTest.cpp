/*
 * Runs real threads through CThread and CCriticalSection and checks what the caller can observe
 * from outside. Bodies report back through atomics captured by reference, and WaitFor polls those
 * atomics so that a test goes on only once the thread has reached a known point. Stop is then the
 * point of synchronisation: what a body wrote before returning is checked right after it, without
 * further waiting.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "Auxiliary/ZelCriticalSection.h"
#include "Auxiliary/ZelThread.h"

using namespace ZelSDK;

namespace {

// Waits up to five seconds for a condition another thread makes true.
template <typename F>
bool WaitFor(F condition) {
  for (int i = 0; i < 500; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // One last check after the final sleep, so a condition that turned true during those 10 ms still
  // counts.
  return condition();
}

}  // namespace

TEST(Thread, StopWithoutStartLeavesFlagsClear) {
  CThread thread;
  thread.Stop();
  EXPECT_FALSE(thread.IsRunning());
  EXPECT_FALSE(thread.IsQuitRequested());
}

TEST(Thread, BodyPollsQuitFlagAndStopWaitsForIt) {
  CThread thread;
  std::atomic<int> passes{0};
  std::atomic<bool> sawQuit{false};
  thread.SetBody([&](const std::atomic<bool>* quit) {
    while (!quit->load()) {
      ++passes;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    sawQuit = true;
    return 7;
  });
  EXPECT_EQ(thread.Start(2), 0);
  EXPECT_TRUE(thread.IsRunning());
  // Without this wait, Stop could raise the quit flag before the loop's first test and passes
  // might stay 0.
  ASSERT_TRUE(WaitFor([&] { return passes > 0; }));
  thread.Stop();
  // The body sets this after leaving its loop, so seeing it here shows that Stop returned only
  // after the body had finished.
  EXPECT_TRUE(sawQuit);
  EXPECT_FALSE(thread.IsRunning());
  EXPECT_FALSE(thread.IsQuitRequested());
  EXPECT_EQ(thread.GetExitCode(), 7);
}

TEST(Thread, StartWhileRunningStopsTheOldThreadFirst) {
  CThread thread;
  std::atomic<int> started{0};
  std::atomic<int> ended{0};
  thread.SetBody([&](const std::atomic<bool>* quit) {
    ++started;
    while (!quit->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ++ended;
    return 0;
  });
  thread.Start(2);
  ASSERT_TRUE(WaitFor([&] { return started == 1; }));
  thread.Start(2);
  EXPECT_EQ(ended, 1);  // the first run saw its quit flag before the second began
  ASSERT_TRUE(WaitFor([&] { return started == 2; }));
  thread.Stop();
  EXPECT_EQ(ended, 2);
}

TEST(Thread, BodyThatReturnsAtOnceClearsRunning) {
  CThread thread;
  thread.SetBody([](const std::atomic<bool>*) { return 3; });
  thread.Start(2);
  EXPECT_TRUE(WaitFor([&] { return !thread.IsRunning(); }));
  thread.Stop();  // only forgets the finished thread
  EXPECT_EQ(thread.GetExitCode(), 3);

  CThread empty;  // no body: the thread ends at once instead of failing inside the call
  empty.Start(2);
  EXPECT_TRUE(WaitFor([&] { return !empty.IsRunning(); }));
  empty.Stop();
  EXPECT_EQ(empty.GetExitCode(), -1);
}

TEST(Thread, LowerLevelsRunNicer) {
  // The expected nice values are absolute, so they hold only when the process itself starts at 0.
  if (getpriority(PRIO_PROCESS, 0) != 0) GTEST_SKIP() << "the test process is already niced";
  struct Case { int level; int nice; };
  for (Case k : {Case{2, 0}, Case{3, 2}, Case{4, 5}}) {
    CThread thread;
    // Nice values run from -20 to 19, so -100 can only mean that the body has not stored its
    // reading yet.
    std::atomic<int> seen{-100};
    thread.SetBody([&](const std::atomic<bool>*) {
      seen = getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)));
      return 0;
    });
    thread.Start(k.level);
    ASSERT_TRUE(WaitFor([&] { return seen != -100; }));
    thread.Stop();
    EXPECT_EQ(seen, k.nice) << "level " << k.level;
  }
}

TEST(CriticalSection, RecursiveAndReleasedByUnwinding) {
  CCriticalSection section;
  section.Enter();
  section.Enter();  // the owner may enter again
  section.Leave();
  section.Leave();
  try {
    CScopedLock lock(section);
    CScopedLock again(&section);
    throw std::runtime_error("unwind");
  } catch (const std::runtime_error&) {
  }
  std::atomic<bool> took{false};
  // A second thread is needed, because the owner could enter again even if a lock had been left
  // held.
  std::thread other([&] {
    CScopedLock lock(section);
    took = true;
  });
  other.join();  // would never return if the unwinding had left the section held
  EXPECT_TRUE(took);
}
