#pragma once
// A surface for blitter tests: pixels with a chosen pitch (padding bytes after each row show writes past
// the row), an optional palette handed out by its accessor, either storage order, and lock counting.
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "Graphic/Blit/ZelBlitKernels.h"
#include "Graphic/ZelSurfaceBuffer.h"

namespace ZelSDK::test {

class BlitTestSurface : public ISurfaceBuffer {
 public:
  static constexpr uint8_t kGuard = 0xA5;

  BlitTestSurface(int width, int height, int format, bool bottomUp = false, int padding = 3)
      : width_(width), height_(height), format_(format), bottomUp_(bottomUp) {
    pitch_ = static_cast<ptrdiff_t>(GetFormatBitsPerPixel(format)) * width / 8 + padding;
    size_t bytes = static_cast<size_t>(pitch_) * height;
    if (IsBlockCompressedFormat(format)) {
      pitch_ = static_cast<ptrdiff_t>(GetFormatBitsPerPixel(format)) * width / 8;
      bytes = GetBlockCompressedSize(width, height, format);
    }
    pixels_.assign(bytes, kGuard);
  }

  void SetPalette(const std::vector<uint32_t>& entries) {
    palette_.assign(1024, 0);
    std::memcpy(palette_.data(), entries.data(), std::min<size_t>(entries.size(), 256) * 4);
  }
  void RandomPalette(std::mt19937& rng) {
    std::vector<uint32_t> e(256);
    for (auto& v : e) v = rng();
    SetPalette(e);
  }
  // Random pixel bytes; the padding after each row keeps its guard value.
  void Randomize(std::mt19937& rng) {
    const ptrdiff_t rowBytes = RowBytes();
    for (size_t i = 0; i < pixels_.size(); ++i) {
      if (IsBlockCompressedFormat(format_) || static_cast<ptrdiff_t>(i % pitch_) < rowBytes) {
        pixels_[i] = static_cast<uint8_t>(rng());
      }
    }
  }
  bool PaddingIntact() const {
    if (IsBlockCompressedFormat(format_)) return true;
    const ptrdiff_t rowBytes = RowBytes();
    for (size_t i = 0; i < pixels_.size(); ++i) {
      if (static_cast<ptrdiff_t>(i % pitch_) >= rowBytes && pixels_[i] != kGuard) return false;
    }
    return true;
  }
  ptrdiff_t RowBytes() const { return static_cast<ptrdiff_t>(GetFormatBitsPerPixel(format_)) * width_ / 8; }

  // Address of pixel (x, y) with y counted from the top.
  uint8_t* At(int x, int y) {
    const ptrdiff_t row = bottomUp_ ? height_ - 1 - y : y;
    return pixels_.data() + row * pitch_ + static_cast<ptrdiff_t>(x) * GetFormatBitsPerPixel(format_) / 8;
  }
  uint32_t Get(int x, int y) {
    uint32_t v = 0;
    std::memcpy(&v, At(x, y), std::max(GetFormatBitsPerPixel(format_) / 8, 1));
    return v;
  }
  void Set(int x, int y, uint32_t v) { std::memcpy(At(x, y), &v, std::max(GetFormatBitsPerPixel(format_) / 8, 1)); }

  std::vector<uint8_t>& Bytes() { return pixels_; }
  const uint8_t* Palette() const { return palette_.empty() ? nullptr : palette_.data(); }
  int locks = 0, unlocks = 0, depth = 0, maxDepth = 0;

  int GetWidth() override { return width_; }
  int GetHeight() override { return height_; }
  int GetFormat() override { return format_; }
  int Create(int, int, int) override { return 0; }
  void Release() override {}
  int Lock(std::shared_ptr<ISurfaceBufferInfo>& info) override {
    ++locks;
    maxDepth = std::max(maxDepth, ++depth);
    uint8_t* palette = palette_.empty() ? nullptr : palette_.data();
    if (bottomUp_) {
      info = std::make_shared<ISurfaceBufferInfoReverse>(pixels_.data(), palette, width_, height_, format_, pitch_);
    } else {
      info = std::make_shared<ISurfaceBufferInfoNormal>(pixels_.data(), palette, width_, height_, format_, pitch_);
    }
    return 0;
  }
  int Unlock() override {
    ++unlocks;
    --depth;
    return 0;
  }

 private:
  std::vector<uint8_t> pixels_;
  std::vector<uint8_t> palette_;
  int width_, height_, format_;
  bool bottomUp_;
  ptrdiff_t pitch_;
};

// Runs `body` with the fastest kernels this machine has, then again with the baseline kernels only, so
// that both sets are held to the same expectations.
template <typename F>
void WithEveryKernelSet(F body) {
  body();
  blit::UseBaselineKernelsOnly(true);
  body();
  blit::UseBaselineKernelsOnly(false);
}

}  // namespace ZelSDK::test
