#pragma once
// The engine's own packed picture format: a 128-byte header ("ZGFFile", width at 8, height at 12, bits per
// pixel at 16, unpacked size at 24, little-endian) followed by one zlib stream of the pixels: for 8 bits a
// 1024-byte B, G, R, A palette and the indices (format P8_A8R8G8B8), for 24 bits B, G, R (R8G8B8), for 32
// bits B, G, R, A (A8R8G8B8); rows top-down, no padding. Only reads.
//
// Load codes: 2 the stream is damaged, missing, or does not end within the unpacked size; 3 the unpacked
// size (in the header, or unpacked in fact) is smaller than the palette and rows need; 4 bits per pixel
// other than 8, 24 and 32; 5 a width or height of 0 or a picture over the size limit. Codes 3 to 5 are
// logged.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Graphic/ImageFile/ZelImageFile.h"

namespace ZelSDK {

class CImageFileZGF : public IImageFile, public IImageFileFormat {
 public:
  CImageFileZGF() = default;

  int GetWidth() override { return static_cast<int>(width_); }
  int GetHeight() override { return static_cast<int>(height_); }
  int GetFormat() override { return format_; }
  int Create(int, int, int) override { return 0; }
  void Release() override;
  // Top-down accessor with the palette of 8-bit pictures, pitch = width x bits per pixel / 8.
  int Lock(std::shared_ptr<ISurfaceBufferInfo>& info) override;
  int Unlock() override { return 0; }
  int Load(const std::vector<unsigned char>& bytes) override;
  int Save(const std::string&) override { return 0; }

  int Probe(const std::vector<unsigned char>& bytes) override;
  std::unique_ptr<IImageFile> New() override { return std::make_unique<CImageFileZGF>(); }

 private:
  std::shared_ptr<uint8_t[]> buffer_;
  uint8_t* pixels_ = nullptr;
  uint8_t* palette_ = nullptr;
  uint32_t width_ = 0;
  uint32_t height_ = 0;
  int format_ = UNKNOWN;
};

// The magic at the start of every packed picture.
const std::string& ZgfMagic();

}  // namespace ZelSDK
