/*
 * Forwards calls to the sound buffer, answering 0 or false without one, and turns the sample
 * supplied by the derived class into a logarithmic level.
 */
#include "Sound/ZelSoundPCM.h"

#include <cmath>
#include <cstdlib>

namespace ZelSDK {

void CSoundPCM::Stop() {
  if (m_buffer) m_buffer->Stop();
}

void CSoundPCM::SetVolume(int volume) {
  if (m_buffer) m_buffer->SetVolume(volume);
}

int CSoundPCM::GetVolume() { return m_buffer ? m_buffer->GetVolume() : 0; }

bool CSoundPCM::IsPlaying() { return m_buffer ? m_buffer->IsPlaying() : false; }

int CSoundPCM::Reload() {
  Load(std::string(m_name));
  return 0;
}

void CSoundPCM::Unload() {
  // Release keeps the name, which Reload needs, so it is cleared separately here.
  Release();
  m_name.clear();
}

SOUNDFORMAT CSoundPCM::GetFormat() { return SOUNDFORMAT{m_rate, m_bits, m_channels}; }

bool CSoundPCM::GetLevel(float* out) {
  int sample = 0;
  if (!GetCurrentSample(&sample)) return false;
  const int s = std::abs(sample);
  // Zero is split off because its logarithm is minus infinity; a sample of 181 gives about 50.
  if (out) *out = s == 0 ? 0.0f : static_cast<float>(std::log10(static_cast<double>(s)) / std::log10(32768.0) * 100.0);
  return true;
}

}  // namespace ZelSDK
