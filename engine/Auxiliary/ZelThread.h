#pragma once
// The engine's worker thread. Its body is a function object that receives the quit flag and returns the
// thread's exit code; the body must poll the flag often, since Stop waits for the body to return.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace ZelSDK {

class CThread {
 public:
  using Body = std::function<int(const std::atomic<bool>* quit)>;

  CThread() = default;
  ~CThread();
  CThread(const CThread&) = delete;
  CThread& operator=(const CThread&) = delete;

  // Replaces the body; only while no thread runs.
  void SetBody(Body body);
  // Starts the body on a new thread with priority level 0 (highest) to 4 (lowest); a thread that still
  // runs is stopped first. Returns 0, or 1 when the system could not create the thread.
  int Start(int level);
  // Sets the thread's priority for a level (0..4; any other value is taken as a system priority).
  // Returns non-zero when the priority was applied.
  int SetPriority(int level);
  // Sets the quit flag and waits, in 100 ms steps, until the body has returned; then forgets the thread.
  void Stop();

  bool IsRunning() const { return m_running.load(); }
  bool IsQuitRequested() const { return m_quit.load(); }
  // The body's result of the last thread that ended (0 before any).
  int GetExitCode() const { return m_exitCode.load(); }

 private:
  void Entry(int level);

  Body m_body;
  std::thread m_thread;
  std::atomic<bool> m_quit{false};
  std::atomic<bool> m_running{false};
  std::atomic<long> m_threadId{0};
  std::atomic<int> m_exitCode{0};
  std::mutex m_endLock;
  std::condition_variable m_ended;
};

}  // namespace ZelSDK
