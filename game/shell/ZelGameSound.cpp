/*
 * Creates a DirectSound driver for the window and hands it to the sound device, releasing it if
 * Create fails.
 */
#include "shell/ZelGameSound.h"

#include <memory>

#include "Sound/Windows/DirectSound/ZelSoundCardDriverDS.h"

namespace ZelGame {

int CreateGameSoundDevice(ZelSDK::CSoundDevice& device, plat::HWND window) {
  auto driver = std::make_shared<ZelSDK::CSoundCardDriverDS>(window);
  if (device.Create(driver, ZelSDK::SOUNDFORMAT{44100, 16, 2}) != 0) {
    driver->Release();
    return 1;
  }
  return 0;
}

}  // namespace ZelGame
