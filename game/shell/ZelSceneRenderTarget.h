#pragma once
// What the scene manager needs of the render device: a capture of the back buffer for the cross-fade
// between main scenes, the drawing of that capture, and the screen viewport's place in the back buffer.
// The render device provides it; tests give a fake.
#include <cstdint>

#include "platform/win32/Types.h"

namespace ZelGame {

class ISceneRenderTarget {
 public:
  virtual ~ISceneRenderTarget() = default;
  // Copies the back buffer as it is now into the capture picture (replacing one held before). 0 when done.
  virtual int CaptureBackBuffer() = 0;
  virtual void ReleaseCapture() = 0;
  // Draws the capture at (x, y) of the logical screen: the source rectangle of the captured back buffer,
  // the hot spot and the alpha (0 transparent .. 255 opaque).
  virtual void DrawCapture(int x, int y, const plat::RECT& source, int hotX, int hotY, uint8_t alpha) = 0;
  // The top-left corner of the 640x480 screen viewport inside the back buffer.
  virtual plat::POINT GetScreenViewportOrigin() = 0;
};

}  // namespace ZelGame
