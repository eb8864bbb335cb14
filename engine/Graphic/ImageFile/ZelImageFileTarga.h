#pragma once
// Uncompressed true-colour Truevision TGA files of version 2 (with the file footer) of 16, 24 and 32 bits
// per pixel. Only reads.
//
// Load codes: 1 the bytes cannot be opened; 2 header short; 3 run-length encoded file (logged);
// 4 another image type or bit depth (logged); 5 a width or height of 0 or a picture over the size limit
// (logged); 6 pixel data shorter than the header says (logged, nothing allocated).
//
// The identification field and a colour map are skipped by their lengths, and files stored from the top
// row down are turned over, so the pixels are always kept bottom-up, as most files store them.
#include <cstdint>
#include <vector>

#include "Graphic/ImageFile/ZelImageFile.h"

namespace ZelSDK {

class CImageFileTarga : public IImageFile, public IImageFileFormat {
 public:
  CImageFileTarga() = default;

  int GetWidth() override { return static_cast<int>(width_); }
  int GetHeight() override { return static_cast<int>(height_); }
  int GetFormat() override { return format_; }
  int Create(int, int, int) override { return 0; }
  void Release() override { pixels_.clear(); }
  // Bottom-up accessor, no palette, pitch = width x bits per pixel / 8.
  int Lock(std::shared_ptr<ISurfaceBufferInfo>& info) override;
  int Unlock() override { return 0; }
  int Load(const std::vector<unsigned char>& bytes) override;
  int Save(const std::string&) override { return 0; }

  // 1 under 26 bytes; 3 when the footer's 16 letters are not "TRUEVISION-XFILE"; 4 when they are but the
  // last two bytes are not "." and 0; else 0. Looks only at the footer.
  int Probe(const std::vector<unsigned char>& bytes) override;
  std::unique_ptr<IImageFile> New() override { return std::make_unique<CImageFileTarga>(); }

 private:
  std::vector<uint8_t> pixels_;
  uint32_t width_ = 0;
  uint32_t height_ = 0;
  int format_ = UNKNOWN;
};

}  // namespace ZelSDK
