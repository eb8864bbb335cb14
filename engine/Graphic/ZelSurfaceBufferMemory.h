#pragma once
// A surface whose pixels live in an owned byte array, rows packed back to back.
#include <cstdint>
#include <memory>
#include <vector>

#include "Graphic/ZelSurfaceBuffer.h"

namespace ZelSDK {

class CSurfaceBufferMemory : public ISurfaceBuffer {
 public:
  CSurfaceBufferMemory() = default;

  int GetWidth() override { return width_; }
  int GetHeight() override { return height_; }
  int GetFormat() override { return format_; }

  // Sizes the array to width x bits per pixel x height / 8 bytes when the surface holds no pixels yet or a
  // value changed; bytes that existed keep their values, new bytes are 0. Block-compressed formats get room
  // for their whole 4x4 blocks. Sizes below 0 count as 0. Always clears the bottom-up flag. Returns 0.
  int Create(int width, int height, int format) override;
  // The next Lock hands out the bottom-up accessor while the flag is set.
  void SetBottomUp(uint8_t bottomUp) { bottomUp_ = bottomUp; }
  // Empties the pixel array (its storage is kept for a later Create); width, height and format stay.
  void Release() override;
  // A new accessor over the pixels, pitch = bits per pixel x width / 8, no palette. A surface without
  // pixels (released, or of a format without bits) hands out an accessor of size 0, so nothing can be
  // read or written through it.
  int Lock(std::shared_ptr<ISurfaceBufferInfo>& info) override;
  int Unlock() override { return 0; }

  // The pixel bytes, for the owner that fills or reads them directly.
  uint8_t* Data() { return pixels_.data(); }
  size_t Size() const { return pixels_.size(); }

 private:
  std::vector<uint8_t> pixels_;
  int width_ = 0;
  int height_ = 0;
  int format_ = UNKNOWN;
  uint8_t bottomUp_ = 0;
};

}  // namespace ZelSDK
