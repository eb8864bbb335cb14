#pragma once
// A sound buffer on the DirectSound device of a CSoundCardDriverDS.
#include "Sound/ZelSoundCardDriver.h"
#include "platform/dsound/DirectSound.h"

namespace ZelSDK {

class CSoundCardDriverDS;

class CSoundBufferDS : public ISoundBuffer {
 public:
  explicit CSoundBufferDS(CSoundCardDriverDS* driver) : m_driver(driver) {}
  ~CSoundBufferDS() override;

  int Create(int rate, int bits, int channels, int samples) override;
  void Release() override;
  int Lock(int start, int count, void** part1, int* samples1, void** part2, int* samples2) override;
  int Unlock(void* part1, int samples1, void* part2, int samples2) override;
  int Play(bool loop) override;
  int Stop() override;
  int GetPosition(int* play, int* write) override;
  int SetPosition(int sample) override;
  void SetVolume(int volume) override;
  int GetVolume() override;
  bool IsPlaying() override;

 private:
  plat::IDirectSoundBuffer* m_buffer = nullptr;
  plat::WAVEFORMATEX m_format{};
  CSoundCardDriverDS* m_driver;  // the driver that made it; read only by Create
};

}  // namespace ZelSDK
