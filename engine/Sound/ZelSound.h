#pragma once
// The engine's sound object: an in-memory or streamed sound with play, stop, loop, volume 0..10000 and a
// position in milliseconds.
#include <string>

namespace ZelSDK {

class ISound {
 public:
  virtual ~ISound() = default;
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual void SetLoop(bool loop) = 0;
  virtual void SetVolume(int volume) = 0;
  virtual void SetPosition(int ms) = 0;
  virtual bool GetLoop() = 0;
  virtual int GetVolume() = 0;
  virtual int GetPosition() = 0;
  virtual bool IsPlaying() = 0;
  // Frees the sound's buffer and keeps its name.
  virtual void Release() = 0;
  // Loads the kept name again; returns 0.
  virtual int Reload() = 0;
  // Release, and forget the name.
  virtual void Unload() = 0;
  // 0 ok, 1 no decoder takes the file, 2 any later failure.
  virtual int Load(std::string name) = 0;
  virtual std::string GetName() = 0;
};

}  // namespace ZelSDK
