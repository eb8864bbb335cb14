#pragma once
// The lowest sound layer: an abstract sound card driver and the sound buffers it makes. Positions and
// counts are samples (one sample = one frame of all channels); volumes are the engine's 0..10000.
#include <memory>
#include <vector>

namespace ZelSDK {

struct SOUNDFORMAT {
  int rate = 0;      // samples per second
  int bits = 0;      // bits per sample
  int channels = 0;
};

class ISoundBuffer {
 public:
  virtual ~ISoundBuffer() = default;
  // 0 ok, 1 failure (logged).
  virtual int Create(int rate, int bits, int channels, int samples) = 0;
  virtual void Release() = 0;
  // Locks count samples from start: part 1 at start, part 2 at 0 when the span wraps (else null, 0).
  virtual int Lock(int start, int count, void** part1, int* samples1, void** part2, int* samples2) = 0;
  virtual int Unlock(void* part1, int samples1, void* part2, int samples2) = 0;
  virtual int Play(bool loop) = 0;
  virtual int Stop() = 0;
  // Stores the play and write cursors where the pointers are not null.
  virtual int GetPosition(int* play, int* write) = 0;
  virtual int SetPosition(int sample) = 0;
  virtual void SetVolume(int volume) = 0;
  virtual int GetVolume() = 0;
  virtual bool IsPlaying() = 0;
};

class ISoundCardDriver {
 public:
  virtual ~ISoundCardDriver() = default;
  virtual int Init(int rate, int bits, int channels) = 0;  // 0 ok
  virtual void Release() = 0;
  // Appends the capability text (the sound section of the capability report).
  virtual int GetCapsText(std::vector<char>& text) = 0;
  // A new buffer, not yet created.
  virtual std::shared_ptr<ISoundBuffer> CreateBuffer() = 0;
  virtual std::shared_ptr<ISoundBuffer> CreateBuffer2() { return nullptr; }
};

// The engine's volume law: volume 0..10000 to attenuation in hundredths of a decibel (0 -> -10000,
// 10000 -> 0, 5000 -> -602) and back. Values outside 0..10000 are clamped first.
int VolumeToAttenuation(int volume);
int AttenuationToVolume(int attenuation);

}  // namespace ZelSDK
