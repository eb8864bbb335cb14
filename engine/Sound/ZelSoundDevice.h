#pragma once
// Starts the sound card driver once and publishes the two process-wide objects every sound is made
// through: the current sound card driver and the decoder factory.
#include <memory>

#include "Sound/SoundDecoder/ZelSoundDecoderFactory.h"
#include "Sound/ZelSoundCardDriver.h"

namespace ZelSDK {

class CSoundDevice {
 public:
  CSoundDevice() = default;
  // Unpublishes its driver when that is still the current one, so the pointer never outlives it.
  ~CSoundDevice();
  CSoundDevice(const CSoundDevice&) = delete;
  CSoundDevice& operator=(const CSoundDevice&) = delete;

  // 0, or 1 when the driver could not be started (logged; nothing is published).
  int Create(std::shared_ptr<ISoundCardDriver> driver, const SOUNDFORMAT& format);

 private:
  std::shared_ptr<ISoundCardDriver> m_driver;
};

// The driver of the last successful Create (kept alive by that device), or null.
ISoundCardDriver* GetCurrentSoundCardDriver();
std::shared_ptr<CSoundDecoderFactory> GetSoundDecoderFactory();

}  // namespace ZelSDK
