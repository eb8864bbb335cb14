/*
 * Wraps one DirectSound buffer and translates between the engine's units and the device's: sample
 * counts become bytes through m_format.nBlockAlign, and volumes go through the engine's volume
 * law. Create fills m_format and asks the driver for its device; the other calls work on the
 * buffer it made. Without a buffer, Lock, Unlock and the position calls return 1, while Play and
 * Stop do nothing and still return 0.
 */
#include "Sound/Windows/DirectSound/ZelSoundBufferDS.h"

#include <cstring>

#include "Auxiliary/ZelWarningLog.h"
#include "Sound/Windows/DirectSound/ZelSoundCardDriverDS.h"

namespace ZelSDK {

using namespace plat;

CSoundBufferDS::~CSoundBufferDS() { Release(); }

// The old buffer is released first, so a failed Create leaves the object with no buffer, not with
// the former one.
int CSoundBufferDS::Create(int rate, int bits, int channels, int samples) {
  Release();
  std::memset(&m_format, 0, sizeof(m_format));
  m_format.wFormatTag = WAVE_FORMAT_PCM;
  m_format.nChannels = static_cast<WORD>(channels);
  m_format.nSamplesPerSec = static_cast<DWORD>(rate);
  // Bytes in one sample of all channels: 16-bit stereo gives 2 * (16 / 8) = 4, and at 44100 Hz the
  // bytes per second are then 176400.
  m_format.nBlockAlign = static_cast<WORD>(channels * (bits / 8));
  m_format.nAvgBytesPerSec = static_cast<DWORD>(rate) * m_format.nBlockAlign;
  m_format.wBitsPerSample = static_cast<WORD>(bits);
  m_format.cbSize = 0;

  IDirectSound* ds = m_driver ? m_driver->GetDirectSound() : nullptr;
  // Starts as a failure, so that a missing device or a refused argument ends in the same log entry
  // and return value as a failed CreateSoundBuffer.
  HRESULT hr = DSERR_INVALIDCALL;
  // The byte count is formed in 64 bits so that a huge sample count is refused rather than wrapped.
  const long long bytes = static_cast<long long>(samples) * m_format.nBlockAlign;
  if (ds && channels > 0 && channels <= 0xFFFF && bits > 0 && bits <= 0xFFFF && rate > 0 && samples > 0 &&
      bytes <= 0xFFFFFFFFll) {
    DSBUFFERDESC desc{};
    desc.dwSize = 36;
    // DirectSound refuses volume calls on a buffer made without DSBCAPS_CTRLVOLUME, so SetVolume
    // and GetVolume depend on this flag.
    desc.dwFlags = DSBCAPS_GETCURRENTPOSITION2 | DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPAN | DSBCAPS_LOCSOFTWARE;
    desc.dwBufferBytes = static_cast<DWORD>(bytes);
    desc.lpwfxFormat = &m_format;
    hr = ds->CreateSoundBuffer(&desc, &m_buffer, nullptr);
  }
  if (FAILED(hr) || !m_buffer) {
    m_buffer = nullptr;
    WarningLog(SourceLocation(".\\Sound\\Windows\\DirectSound\\ZelSoundBufferDS", 65), 0,
               "%d Hz %d Bit %d Channel %d Sample のサウンドバッファが作成できませんでした", rate, bits, channels,
               samples);
    return 1;
  }
  return 0;
}

void CSoundBufferDS::Release() {
  if (m_buffer) {
    m_buffer->Release();
    // The cleared pointer makes a further Release, from Create or the destructor, do nothing.
    m_buffer = nullptr;
  }
}

int CSoundBufferDS::Lock(int start, int count, void** part1, int* samples1, void** part2, int* samples2) {
  const DWORD block = m_format.nBlockAlign;
  // The block is 0 before the first Create; refusing it here keeps the divisions below from
  // dividing by zero.
  if (!m_buffer || block == 0 || start < 0 || count < 0) return 1;
  DWORD n1 = 0, n2 = 0;
  void* p1 = nullptr;
  void* p2 = nullptr;
  // With a block of 4, start 100 and count 50 ask for 200 bytes at offset 400, and the 200 bytes
  // come back as 50 samples.
  if (FAILED(m_buffer->Lock(static_cast<DWORD>(start) * block, static_cast<DWORD>(count) * block, &p1, &n1, &p2,
                            &n2, 0)))
    return 1;
  if (part1) *part1 = p1;
  if (samples1) *samples1 = static_cast<int>(n1 / block);
  if (part2) *part2 = p2;
  if (samples2) *samples2 = static_cast<int>(n2 / block);
  return 0;
}

// Takes the pointers and sample counts Lock gave and turns the counts back into bytes, so m_format
// must not change between the two calls.
int CSoundBufferDS::Unlock(void* part1, int samples1, void* part2, int samples2) {
  const DWORD block = m_format.nBlockAlign;
  if (!m_buffer || samples1 < 0 || samples2 < 0) return 1;
  return FAILED(m_buffer->Unlock(part1, static_cast<DWORD>(samples1) * block, part2,
                                 static_cast<DWORD>(samples2) * block))
             ? 1
             : 0;
}

int CSoundBufferDS::Play(bool loop) {
  if (m_buffer) m_buffer->Play(0, 0, loop ? DSBPLAY_LOOPING : 0);
  return 0;
}

int CSoundBufferDS::Stop() {
  if (m_buffer) m_buffer->Stop();
  return 0;
}

int CSoundBufferDS::GetPosition(int* play, int* write) {
  const DWORD block = m_format.nBlockAlign;
  DWORD p = 0, w = 0;
  // DirectSound reports both cursors in bytes; byte 400 with a block of 4 is sample 100.
  if (!m_buffer || block == 0 || FAILED(m_buffer->GetCurrentPosition(&p, &w))) return 1;
  if (play) *play = static_cast<int>(p / block);
  if (write) *write = static_cast<int>(w / block);
  return 0;
}

int CSoundBufferDS::SetPosition(int sample) {
  if (!m_buffer || sample < 0) return 1;
  return FAILED(m_buffer->SetCurrentPosition(static_cast<DWORD>(sample) * m_format.nBlockAlign)) ? 1 : 0;
}

void CSoundBufferDS::SetVolume(int volume) {
  if (m_buffer) m_buffer->SetVolume(VolumeToAttenuation(volume));
}

int CSoundBufferDS::GetVolume() {
  LONG att = -10000;
  // A buffer that is missing or cannot be asked reads as silence.
  if (!m_buffer || FAILED(m_buffer->GetVolume(&att))) return 0;
  return AttenuationToVolume(att);
}

bool CSoundBufferDS::IsPlaying() {
  DWORD status = 0;
  if (!m_buffer || FAILED(m_buffer->GetStatus(&status))) return false;
  return (status & DSBSTATUS_PLAYING) != 0;
}

}  // namespace ZelSDK
