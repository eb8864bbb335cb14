#pragma once
// PNG pictures read from memory and written to files through libpng.
//
// Read: 8-bit colour (format R8G8B8), 8-bit colour with alpha (A8R8G8B8) and 8-bit palette pictures
// (P8_X8R8G8B8: a 1024-byte palette area of B, G, R, 0 entries before the indices; a transparency chunk is
// not applied). Rows top-down, no padding.
// Load codes: 2 bit depth not 8; 3 interlaced; 4 grey or grey with alpha; 5 the stream is damaged or ends
// early (libpng's message is logged); 6 a picture over the size limit (logged).
//
// Write: formats A8R8G8B8 and X8R8G8B8 as colour with alpha (X8R8G8B8 opaque, its unused byte is not
// alpha), R8G8B8 as colour. Other formats are not written (logged).
#include <cstdint>
#include <memory>
#include <vector>

#include "Graphic/ImageFile/ZelImageFile.h"

namespace ZelSDK {

class CImageFilePNG : public IImageFile, public IImageFileFormat {
 public:
  CImageFilePNG() = default;

  int GetWidth() override { return static_cast<int>(width_); }
  int GetHeight() override { return static_cast<int>(height_); }
  int GetFormat() override { return format_; }
  // A zero-filled buffer of width x bits per pixel x height / 8 bytes, no palette. Negative sizes count
  // as 0. Returns 0.
  int Create(int width, int height, int format) override;
  void Release() override;
  // Top-down accessor with the palette of format P8_X8R8G8B8, pitch = width x bits per pixel / 8.
  int Lock(std::shared_ptr<ISurfaceBufferInfo>& info) override;
  int Unlock() override { return 0; }
  int Load(const std::vector<unsigned char>& bytes) override;
  // Encodes the picture and writes the file in one go, so a failure leaves no partial file. Returns 0.
  int Save(const std::string& fileName) override;

  int Probe(const std::vector<unsigned char>& bytes) override;
  std::unique_ptr<IImageFile> New() override { return std::make_unique<CImageFilePNG>(); }

  // The encoded file of the picture, as Save writes it; false (logged) when the format has no PNG form or
  // libpng fails.
  bool Encode(std::vector<unsigned char>& out);
  uint8_t* Pixels() { return pixels_; }

 private:
  std::shared_ptr<uint8_t[]> buffer_;
  uint8_t* pixels_ = nullptr;
  uint8_t* palette_ = nullptr;
  uint32_t width_ = 0;
  uint32_t height_ = 0;
  int format_ = UNKNOWN;
};

}  // namespace ZelSDK
