#pragma once
// A sound device on the mixer's manual output, for the suites that play through the driver.
#include <memory>
#include <vector>

#include "Sound/Windows/DirectSound/ZelSoundCardDriverDS.h"
#include "Sound/ZelSoundDevice.h"
#include "platform/dsound/AudioOutput.h"

namespace soundtest {

// A sound device published on the manual output: nothing plays until the test renders.
class ManualSound {
 public:
  ManualSound() {
    plat::audio::SetOutputKind(plat::audio::OutputKind::Manual);
    driver = std::make_shared<ZelSDK::CSoundCardDriverDS>(nullptr);
    result = device.Create(driver, ZelSDK::SOUNDFORMAT{44100, 16, 2});
  }
  ~ManualSound() {
    driver->Release();
    plat::audio::SetOutputKind(plat::audio::OutputKind::Sdl);
  }
  std::vector<int16_t> Render(int frames) {
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
    plat::audio::RenderManual(out.data(), frames);
    return out;
  }
  std::shared_ptr<ZelSDK::CSoundCardDriverDS> driver;
  ZelSDK::CSoundDevice device;
  int result = -1;
};

}  // namespace soundtest
