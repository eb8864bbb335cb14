#pragma once
// DirectDraw Surface files: the top-level image of uncompressed 16-, 24- and 32-bit files and of DXT1 to
// DXT5 block-compressed files (mip levels behind it are not read). Only reads.
//
// Load codes: 1 the bytes cannot be opened; 2 not "DDS "; 3 a width or height of 0 or a picture over the
// size limit (logged); 4 pixel data shorter than the header says (logged, nothing allocated). A pixel
// format the engine has no code for loads with format UNKNOWN and no pixels.
//
// Channel masks are checked, not only counted: 32- and 24-bit files stored red first are turned into the
// engine's blue-first order, a 4-4-4 file without alpha gets opaque alpha, and masks at other places give
// format UNKNOWN. Block-compressed pictures hold whole 4x4 blocks, (width + 3) / 4 by (height + 3) / 4.
#include <cstdint>
#include <vector>

#include "Graphic/ImageFile/ZelImageFile.h"

namespace ZelSDK {

class CImageFileDDS : public IImageFile, public IImageFileFormat {
 public:
  CImageFileDDS() = default;

  int GetWidth() override { return static_cast<int>(width_); }
  int GetHeight() override { return static_cast<int>(height_); }
  int GetFormat() override { return format_; }
  int Create(int, int, int) override { return 0; }
  void Release() override { pixels_.clear(); }
  // Top-down accessor, no palette, pitch = width x bits per pixel / 8 (width / 2 for DXT1, width for
  // DXT2 to DXT5).
  int Lock(std::shared_ptr<ISurfaceBufferInfo>& info) override;
  int Unlock() override { return 0; }
  int Load(const std::vector<unsigned char>& bytes) override;
  int Save(const std::string&) override { return 0; }

  int Probe(const std::vector<unsigned char>& bytes) override;
  std::unique_ptr<IImageFile> New() override { return std::make_unique<CImageFileDDS>(); }

  size_t Size() const { return pixels_.size(); }

 private:
  std::vector<uint8_t> pixels_;
  uint32_t width_ = 0;
  uint32_t height_ = 0;
  int format_ = UNKNOWN;
};

}  // namespace ZelSDK
