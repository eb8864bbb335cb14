#pragma once
// The main loop's pacer: frame n after a reset is due at start + n * 1000 / rate milliseconds. Wait
// sleeps until the frame's due time when at least 5 ms remain and reports the loop as behind while it
// finds the time worth as many frames as it has counted, or more. Runs on the program's clock
// (plat::timeGetTime / plat::Sleep), so tests pace it on a manual clock.
#include <cstdint>

namespace ZelSDK {

class CFrameTimer {
 public:
  CFrameTimer();
  ~CFrameTimer();
  CFrameTimer(const CFrameTimer&) = delete;
  CFrameTimer& operator=(const CFrameTimer&) = delete;

  void Reset();
  void Wait();
  bool IsBehind() const { return m_behind != 0; }

  int GetBehindCount() const { return m_behind; }
  int GetFrameCount() const { return m_frames; }
  uint32_t GetRate() const { return m_rate; }

 private:
  uint32_t m_start;
  int32_t m_behind;
  int32_t m_frames;
  uint32_t m_rate;
};

}  // namespace ZelSDK
