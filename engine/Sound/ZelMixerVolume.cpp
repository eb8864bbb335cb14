/*
 * Sets the program's mixer lines and puts their remembered values back on Restore.
 */
#include "Sound/ZelMixerVolume.h"

#include "platform/mixer/MasterVolume.h"

namespace ZelSDK {

int CMixerVolume::Open() {
  // Opening twice restores first, so the original values are remembered and not those set
  // meanwhile.
  Restore();
  m_remembered.clear();
  for (int line = 0; line < plat::mixer::kLineCount; ++line) m_remembered.push_back(plat::mixer::LineValue(line));
  m_open = true;
  return 0;
}

void CMixerVolume::SetVolume(int line, int volume) {
  if (!m_open || line < 0 || line >= plat::mixer::kLineCount) return;
  if (volume < 0) volume = 0;
  if (volume > 10000) volume = 10000;
  // 5000 gives 32767, the half cut off; the largest product, 10000 * 65535, still fits 32 bits.
  plat::mixer::SetLineValue(line, static_cast<uint32_t>(volume) * 0xFFFFu / 10000u);
}

void CMixerVolume::Restore() {
  if (!m_open) return;
  for (int line = 0; line < static_cast<int>(m_remembered.size()); ++line)
    plat::mixer::SetLineValue(line, m_remembered[line]);
  m_remembered.clear();
  m_open = false;
}

}  // namespace ZelSDK
