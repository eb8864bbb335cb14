#include "Auxiliary/ZelFrameTimer.h"

#include "platform/base/Clock.h"

namespace ZelSDK {

// The Linux clock already has sub-millisecond sleeps, so there is no timer period to raise and restore.
CFrameTimer::CFrameTimer() : m_start(plat::timeGetTime()), m_behind(0), m_frames(0), m_rate(60) {}

CFrameTimer::~CFrameTimer() = default;

void CFrameTimer::Reset() {
  m_start = plat::timeGetTime();
  m_behind = 0;
  m_frames = 0;
}

void CFrameTimer::Wait() {
  const uint32_t now = plat::timeGetTime();
  ++m_frames;
  const uint32_t elapsed = now - m_start;
  // 64-bit products: the same results as 32-bit ones while they fit, and no wrap after about 20 hours
  // without a reset (a wrapped product would make every later frame look early).
  const uint64_t worth = static_cast<uint64_t>(m_rate) * elapsed / 1000;
  const uint64_t frames = static_cast<uint32_t>(m_frames);
  if (worth < frames) {
    const uint64_t due = frames * 1000 / m_rate;
    const uint64_t wait = due > elapsed ? due - elapsed : 0;
    if (wait > 4) plat::Sleep(static_cast<uint32_t>(wait));
    m_behind = 0;
  } else {
    ++m_behind;
  }
}

}  // namespace ZelSDK
