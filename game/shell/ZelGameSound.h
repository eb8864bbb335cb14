#pragma once
// Starts the game's sound device: DirectSound for the window at 44100 Hz, 16 bits, stereo.
#include "Sound/ZelSoundDevice.h"
#include "platform/win32/Types.h"

namespace ZelGame {

// 0, or 1 when no sound card could be started (the driver is released again).
int CreateGameSoundDevice(ZelSDK::CSoundDevice& device, plat::HWND window);

}  // namespace ZelGame
