#pragma once
// Windows bitmap files of 8, 24 and 32 bits per pixel, and the engine's one general in-memory picture that
// can be created empty, filled and written back as a BMP file (the save-slot thumbnails).
//
// Load codes: 1 the bytes cannot be opened or are not "BM"; 2 file header short; 3 information header short;
// 4 palette short; 5 pixel rows short; 6 a variant this reader does not read (information header under 40
// bytes, compression other than none or the standard 32-bit bit fields, 1, 4 or 16 bits per pixel);
// 7 a width or height of 0, a negative width, or a picture over the size limit. Codes 6 and 7 are logged.
//
// The pixels are kept bottom-up, rows padded to 4 bytes, whatever the file's row order; the palette of an
// 8-bit picture always has 256 entries (B, G, R, unused byte, as in the file); those the file
// does not give are 0.
#include <cstdint>
#include <vector>

#include "Graphic/ImageFile/ZelImageFile.h"

namespace ZelSDK {

class CImageFileBMP : public IImageFile, public IImageFileFormat {
 public:
  CImageFileBMP() = default;

  int GetWidth() override { return static_cast<int>(width_); }
  int GetHeight() override { return height_; }
  int GetFormat() override { return format_; }
  // An empty, zero-filled picture: pitch = (width x bits per pixel / 8 + 3) rounded down to 4; a 256-entry
  // zero palette for 8-bit formats. Negative sizes count as 0. Returns 0.
  int Create(int width, int height, int format) override;
  void Release() override;
  // Bottom-up accessor (row 0 is the top row) with the palette of 8-bit pictures. Returns 0.
  int Lock(std::shared_ptr<ISurfaceBufferInfo>& info) override;
  int Unlock() override { return 0; }
  int Load(const std::vector<unsigned char>& bytes) override;
  // Writes a 14-byte file header, a 40-byte information header and the rows as stored; 8-bit pictures
  // also get their 256-entry palette before the rows. Failures are logged by the file writer. Returns 0.
  int Save(const std::string& fileName) override;

  int Probe(const std::vector<unsigned char>& bytes) override;
  std::unique_ptr<IImageFile> New() override { return std::make_unique<CImageFileBMP>(); }

  int GetPitch() const { return pitch_; }
  // The stored rows, bottom row first.
  uint8_t* Data() { return pixels_.data(); }
  size_t Size() const { return pixels_.size(); }
  // The 256 x 4 palette bytes of an 8-bit picture; null otherwise.
  uint8_t* Palette() { return palette_.empty() ? nullptr : palette_.data(); }

 private:
  std::vector<uint8_t> pixels_;
  std::vector<uint8_t> palette_;
  uint32_t width_ = 0;
  int32_t height_ = 0;
  int format_ = UNKNOWN;
  int pitch_ = 0;
};

}  // namespace ZelSDK
