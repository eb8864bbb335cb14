#pragma once
// What the in-memory and the streamed PCM sounds share: their buffer, format and name, the calls that
// only forward to the buffer, and the level meter over the current sample.
#include <memory>
#include <string>

#include "Sound/ZelSound.h"
#include "Sound/ZelSoundCardDriver.h"

namespace ZelSDK {

class CSoundPCM : public ISound {
 public:
  void Stop() override;
  void SetVolume(int volume) override;
  int GetVolume() override;
  bool IsPlaying() override;
  int Reload() override;
  void Unload() override;
  std::string GetName() override { return m_name; }

  // Rate, bits and channels of the loaded sound (all 0 when released).
  virtual SOUNDFORMAT GetFormat();
  // The first channel's sample under the play cursor; false when there is none.
  virtual bool GetCurrentSample(int* out) = 0;
  // log10(|sample|) / log10(32768) x 100 (0 for silence); false, leaving out alone, without a sample.
  virtual bool GetLevel(float* out);

 protected:
  std::shared_ptr<ISoundBuffer> m_buffer;
  int m_rate = 0;
  int m_bits = 0;
  int m_channels = 0;
  std::string m_name;
};

}  // namespace ZelSDK
