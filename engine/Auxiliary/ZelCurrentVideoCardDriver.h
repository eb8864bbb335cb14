#pragma once
// The process-wide pointer to the video card driver in use: set by the render device when it is created
// (on the main thread, before other threads start), read by everything that creates device objects.
// Not owned.

namespace ZelSDK {

class IVideoCardDriver;

void SetCurrentVideoCardDriver(IVideoCardDriver* driver);
IVideoCardDriver* GetCurrentVideoCardDriver();

}  // namespace ZelSDK
