/*
 * Holds the process-wide clock pointer, which starts at the real clock and can be swapped from any
 * thread.
 */
#include "platform/base/Clock.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace plat {
namespace {

class RealClock : public IClock {
 public:
  uint32_t Milliseconds() override {
    using namespace std::chrono;
    return static_cast<uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
  }
  void Sleep(uint32_t ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

RealClock g_real;
std::atomic<IClock*> g_clock{&g_real};

}  // namespace

// Acquire pairs with the release in SetClock, so a thread that sees a new clock also sees it fully
// built.
IClock& Clock() { return *g_clock.load(std::memory_order_acquire); }

void SetClock(IClock* clock) { g_clock.store(clock ? clock : &g_real, std::memory_order_release); }

uint32_t FrameClock::Milliseconds() {
  // Computed from the whole frame count, so rounding never accumulates: frames 1, 2 and 3 add 16,
  // 33 and 50 ms.
  return kStart + static_cast<uint32_t>(static_cast<uint64_t>(frame_.load()) * 1000 / 60);
}

void FrameClock::Sleep(uint32_t ms) { g_real.Sleep(ms); }

void FrameClock::StepFrame() { frame_.fetch_add(1); }

void StepFrameClock() {
  if (auto* frames = dynamic_cast<FrameClock*>(&Clock())) frames->StepFrame();
}

}  // namespace plat
