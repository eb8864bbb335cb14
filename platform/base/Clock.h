#pragma once
// The millisecond clock and sleep of the whole program (timeGetTime and Sleep on Windows), behind a hook so
// that tests can run frame pacing, waits and dates on an injected clock.
#include <atomic>
#include <cstdint>

namespace plat {

class IClock {
 public:
  virtual ~IClock() = default;
  virtual uint32_t Milliseconds() = 0;  // wraps as timeGetTime does
  virtual void Sleep(uint32_t ms) = 0;
};

// The clock in use: the real monotonic clock unless a test has installed its own.
IClock& Clock();
// Installs a clock (null restores the real one). Not owned.
void SetClock(IClock* clock);

inline uint32_t timeGetTime() { return Clock().Milliseconds(); }
inline void Sleep(uint32_t ms) { Clock().Sleep(ms); }

// A clock for tests: time moves only by Advance and by Sleep.
class ManualClock : public IClock {
 public:
  uint32_t Milliseconds() override { return now; }
  void Sleep(uint32_t ms) override {
    now += ms;
    slept += ms;
    ++sleeps;
  }
  void Advance(uint32_t ms) { now += ms; }
  uint32_t now = 0;
  uint64_t slept = 0;
  int sleeps = 0;
};

// The clock of scripted runs of the program: it starts at a fixed value and moves only when the main
// loop steps it, by one frame of 60 per second, so that frames, input and screenshots line up with the
// main-loop passes and nothing that is seeded or timed from the clock changes from one run to the next.
// Sleep really sleeps (threads that wait still give way) but does not move the time.
class FrameClock : public IClock {
 public:
  static constexpr uint32_t kStart = 0x10000;
  uint32_t Milliseconds() override;
  void Sleep(uint32_t ms) override;
  // One frame on: the time of frame n is kStart + n * 1000 / 60.
  void StepFrame();
  uint32_t GetFrame() const { return frame_.load(); }

 private:
  std::atomic<uint32_t> frame_{0};
};

// Steps the installed clock by a frame when it is a FrameClock; nothing otherwise.
void StepFrameClock();

}  // namespace plat
