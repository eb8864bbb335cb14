#pragma once
// The merged (flattened) image of Photoshop documents in RGB mode with 8 bits per channel, raw or
// PackBits-compressed, with or without transparency. Only reads.
//
// Load codes: 1 not a PSD file or under 26 bytes; 3 the colour mode is not RGB; 4 a variant this reader
// does not read (version other than 1, channel depth other than 8, fewer channels than the picture needs,
// compression other than raw or PackBits); 5 a section, the pixel data or a packed row that runs past the
// end of the file, or a packed row that does not unpack to exactly one row; 6 a width or height of 0 or a
// picture over the size limit. Codes 4 to 6 are logged.
//
// A negative layer count means the merged image carries transparency: 4 planes (format A8R8G8B8), else 3
// (R8G8B8). Extra channels after those are skipped.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Graphic/ImageFile/ZelImageFile.h"

namespace ZelSDK {

// PackBits, as the merged image's rows are packed.
class CPackBitsCodec {
 public:
  int Encode() { return 0; }
  // Unpacks `length` packed bytes into `output` of `capacity` bytes; returns the bytes written, or -1
  // when a run would write past the output or a run's bytes are missing from the input.
  ptrdiff_t Decode(const uint8_t* packed, size_t length, uint8_t* output, size_t capacity) const;
};

class CImageFilePSD : public IImageFile, public IImageFileFormat {
 public:
  CImageFilePSD() = default;

  int GetWidth() override { return static_cast<int>(width_); }
  int GetHeight() override { return static_cast<int>(height_); }
  int GetFormat() override { return format_; }
  int Create(int, int, int) override { return 0; }
  void Release() override;
  // Top-down accessor, no palette, pitch = width x bytes per pixel.
  int Lock(std::shared_ptr<ISurfaceBufferInfo>& info) override;
  int Unlock() override { return 0; }
  int Load(const std::vector<unsigned char>& bytes) override;
  int Save(const std::string&) override { return 0; }

  int Probe(const std::vector<unsigned char>& bytes) override;
  std::unique_ptr<IImageFile> New() override { return std::make_unique<CImageFilePSD>(); }

 private:
  int version_ = 0;
  int channels_ = 0;
  uint32_t width_ = 0;
  uint32_t height_ = 0;
  int depth_ = 0;
  int colourMode_ = 0;
  std::vector<uint8_t> pixels_;
  int format_ = UNKNOWN;
};

}  // namespace ZelSDK
