#pragma once
// The video card driver's back-buffer object: the back buffer's size and a way to reach its surface.
#include <memory>

namespace ZelSDK {

class ISurfaceBuffer;

class IBackBuffer {
 public:
  virtual ~IBackBuffer() = default;
  virtual int GetWidth() = 0;
  virtual int GetHeight() = 0;
  virtual int GetFormat() = 0;
  // The back buffer of that number as a surface; 0.
  virtual int GetSurface(std::shared_ptr<ISurfaceBuffer>& out, int index) = 0;
};

}  // namespace ZelSDK
