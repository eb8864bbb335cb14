/*
 * Keeps four volume levels in atomics; every write passes through SetLineValue, which clamps the
 * level and forwards only the speakers line to the audio gain.
 */
#include "platform/mixer/MasterVolume.h"

#include <atomic>

#include "platform/dsound/MixerCore.h"

namespace plat::mixer {
namespace {

// A line added to kLineCount needs its own entry here, or it starts at 0 instead of full level.
std::atomic<uint32_t> g_lines[kLineCount] = {kFullLevel, kFullLevel, kFullLevel, kFullLevel};

}  // namespace

void SetLineValue(int line, uint32_t value) {
  if (line < 0 || line >= kLineCount) return;
  // Clamping first caps the gain below at 0xFFFF * 65536 / 0xFFFF = 65536.
  if (value > kFullLevel) value = kFullLevel;
  g_lines[line].store(value, std::memory_order_relaxed);
  // The control's 0..0xFFFF is a linear amplitude scale; 0xFFFF is unity gain.
  if (line == kLineSpeakers)
    audio::SetMasterGainQ16(static_cast<int32_t>((static_cast<uint64_t>(value) * 65536) / kFullLevel));
}

uint32_t LineValue(int line) {
  if (line < 0 || line >= kLineCount) return 0;
  return g_lines[line].load(std::memory_order_relaxed);
}

void RestoreLines() {
  for (int line = 0; line < kLineCount; ++line) SetLineValue(line, kFullLevel);
}

}  // namespace plat::mixer
