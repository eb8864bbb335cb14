/*
 * Keeps a surface's pixels in a byte vector and hands out row accessors whose direction follows
 * the bottom-up flag.
 */
#include "Graphic/ZelSurfaceBufferMemory.h"

#include <algorithm>

namespace ZelSDK {

int CSurfaceBufferMemory::Create(int width, int height, int format) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  // The empty test makes Create with unchanged values allocate again after Release, which leaves
  // width, height and format standing.
  if (pixels_.empty() || width != width_ || height != height_ || format != format_) {
    const size_t bits = static_cast<size_t>(GetFormatBitsPerPixel(format));
    size_t bytes = static_cast<size_t>(width) * bits * static_cast<size_t>(height) / 8;
    // Small compressed pictures need this: a 1x1 DXT1 surface comes to 4 / 8 = 0 bytes above, but
    // its single block takes 8.
    bytes = std::max(bytes, GetBlockCompressedSize(width, height, format));
    pixels_.resize(bytes, 0);
    width_ = width;
    height_ = height;
    format_ = format;
  }
  bottomUp_ = 0;
  return 0;
}

void CSurfaceBufferMemory::Release() { pixels_.clear(); }

int CSurfaceBufferMemory::Lock(std::shared_ptr<ISurfaceBufferInfo>& info) {
  const bool hasPixels = !pixels_.empty();
  const int width = hasPixels ? width_ : 0;
  const int height = hasPixels ? height_ : 0;
  const ptrdiff_t pitch = static_cast<ptrdiff_t>(GetFormatBitsPerPixel(format_)) * width / 8;
  if (bottomUp_) {
    info = std::make_shared<ISurfaceBufferInfoReverse>(pixels_.data(), nullptr, width, height, format_, pitch);
  } else {
    info = std::make_shared<ISurfaceBufferInfoNormal>(pixels_.data(), nullptr, width, height, format_, pitch);
  }
  return 0;
}

}  // namespace ZelSDK
