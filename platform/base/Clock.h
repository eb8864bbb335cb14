#pragma once
// The millisecond clock and sleep of the whole program (timeGetTime and Sleep on Windows), behind a hook so
// that tests can run frame pacing, waits and dates on an injected clock.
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

}  // namespace plat
