#pragma once
// A texture made by the video card driver. Width and height are those of the created texture (rounded up
// to the driver's sizes), so callers divide pixel rectangles by them to get texture coordinates.
#include <memory>

namespace ZelSDK {

class ISurfaceBuffer;

class ITextuerBuffer {
 public:
  virtual ~ITextuerBuffer() = default;
  virtual int GetWidth() = 0;
  virtual int GetHeight() = 0;
  virtual int GetFormat() = 0;
  // The surface of one mip level; 0 on success.
  virtual int GetSurface(std::shared_ptr<ISurfaceBuffer>& out, int level) = 0;
  // 0 created; other values are failure codes of the implementation.
  virtual int Create(int width, int height, int format, bool renderTarget, int mipLevels) = 0;
};

}  // namespace ZelSDK
