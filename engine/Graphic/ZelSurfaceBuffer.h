#pragma once
// Surfaces: rectangles of pixels in one of the engine's pixel formats, reached row by row through a row
// accessor that a locked surface hands out. Memory surfaces, Direct3D surfaces and picture readers all
// implement ISurfaceBuffer; the blitter (Graphic/Blit) converts, stretches and fills between any of them.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "Auxiliary/ZelSystemHelpers.h"  // IsBlockCompressedFormat: codes 50 to 99

namespace ZelSDK {

// The engine's pixel-format codes. Multi-byte words are little-endian; byte lists give memory order.
enum SurfaceFormat : int {
  A8R8G8B8 = 0,     // bytes B, G, R, A
  X8R8G8B8 = 1,     // bytes B, G, R, X (X ignored)
  R8G8B8 = 2,       // bytes B, G, R
  A4R4G4B4 = 3,     // word: A 12-15, R 8-11, G 4-7, B 0-3
  R5G6B5 = 4,       // word: R 11-15, G 5-10, B 0-4
  X1R5G5B5 = 5,     // word: X 15 (ignored), R 10-14, G 5-9, B 0-4
  A1R5G5B5 = 6,     // word: A 15, R 10-14, G 5-9, B 0-4
  P8_X8R8G8B8 = 7,  // byte index into 256 palette entries B, G, R, X
  P8_A8R8G8B8 = 8,  // byte index into 256 palette entries B, G, R, A
  DXT1 = 50,        // 4x4 blocks of 8 bytes
  DXT2 = 51,        // 4x4 blocks of 16 bytes (explicit alpha, premultiplied colours taken as stored)
  DXT3 = 52,
  DXT4 = 53,        // 4x4 blocks of 16 bytes (interpolated alpha, premultiplied colours taken as stored)
  DXT5 = 54,
  D16 = 100,
  D24X8 = 101,
  D24S8 = 102,
  UNKNOWN = 103,    // no format
};

// Bits per pixel of a format code; 0 for codes without pixels (UNKNOWN, codes outside the table).
int GetFormatBitsPerPixel(int format);
// Bytes of a block-compressed picture: whole 4x4 blocks, (width + 3) / 4 in a row, (height + 3) / 4 rows,
// stored back to back. 0 for other formats and for sizes of 0 or below.
size_t GetBlockCompressedSize(int width, int height, int format);

// Row accessor of a locked surface. It holds plain addresses and stays meaningful only until the surface
// is unlocked, recreated or released. Callers address row 0 as the top row whatever the storage order.
//
// For a block-compressed format the blocks lie back to back from GetBits(), block row after block row,
// (width + 3) / 4 blocks in a row and (height + 3) / 4 rows (GetBlockCompressedSize bytes); the pitch is
// the pixel-row pitch, so one row of blocks spans four pitches when the width is a multiple of 4.
class ISurfaceBufferInfo {
 public:
  ISurfaceBufferInfo(uint8_t* bits, uint8_t* palette, int width, int height, int format, ptrdiff_t pitch)
      : bits_(bits), palette_(palette), width_(width), height_(height), format_(format), pitch_(pitch) {}
  virtual ~ISurfaceBufferInfo() = default;
  ISurfaceBufferInfo(const ISurfaceBufferInfo&) = delete;
  ISurfaceBufferInfo& operator=(const ISurfaceBufferInfo&) = delete;

  virtual uint8_t* GetRow(int y) const = 0;
  virtual uint8_t* GetBits() const { return bits_; }
  // 256 entries of 4 bytes (B, G, R, X or A) for the paletted formats; null when there is none.
  virtual uint8_t* GetPalette() const { return palette_; }
  virtual int GetWidth() const { return width_; }
  virtual int GetHeight() const { return height_; }
  virtual int GetFormat() const { return format_; }
  virtual ptrdiff_t GetPitch() const { return pitch_; }

 protected:
  uint8_t* bits_;
  uint8_t* palette_;
  int width_;
  int height_;
  int format_;
  ptrdiff_t pitch_;
};

// Top-down storage: row y at bits + y * pitch.
class ISurfaceBufferInfoNormal : public ISurfaceBufferInfo {
 public:
  using ISurfaceBufferInfo::ISurfaceBufferInfo;
  uint8_t* GetRow(int y) const override { return bits_ + static_cast<ptrdiff_t>(y) * pitch_; }
};

// Bottom-up storage (as in BMP files): row y at bits + (height - y - 1) * pitch.
class ISurfaceBufferInfoReverse : public ISurfaceBufferInfo {
 public:
  using ISurfaceBufferInfo::ISurfaceBufferInfo;
  uint8_t* GetRow(int y) const override {
    return bits_ + (static_cast<ptrdiff_t>(height_) - y - 1) * pitch_;
  }
};

// A surface. Results of 0 mean success. A surface accepts a second Lock while it is locked (one Unlock per
// Lock), because the box-filter stretch hands equal-size requests to the convert copy with both surfaces
// already locked.
class ISurfaceBuffer {
 public:
  virtual ~ISurfaceBuffer() = default;
  virtual int GetWidth() = 0;
  virtual int GetHeight() = 0;
  virtual int GetFormat() = 0;
  virtual int Create(int width, int height, int format) = 0;
  virtual void Release() = 0;
  virtual int Lock(std::shared_ptr<ISurfaceBufferInfo>& info) = 0;
  virtual int Unlock() = 0;
};

}  // namespace ZelSDK
