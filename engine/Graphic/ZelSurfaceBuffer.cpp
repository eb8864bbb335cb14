/*
 * Works out storage sizes from format codes, per pixel for every known format and per whole block
 * for the compressed ones.
 */
#include "Graphic/ZelSurfaceBuffer.h"

namespace ZelSDK {

int GetFormatBitsPerPixel(int format) {
  switch (format) {
    case A8R8G8B8:
    case X8R8G8B8:
    case D24X8:
    case D24S8:
      return 32;
    case R8G8B8:
      return 24;
    case A4R4G4B4:
    case R5G6B5:
    case X1R5G5B5:
    case A1R5G5B5:
    case D16:
      return 16;
    // Index bytes only; the palette is not counted.
    case P8_X8R8G8B8:
    case P8_A8R8G8B8:
    case DXT2:
    case DXT3:
    case DXT4:
    case DXT5:
      return 8;
    case DXT1:
      return 4;
    default:
      return 0;
  }
}

size_t GetBlockCompressedSize(int width, int height, int format) {
  size_t blockBytes;
  if (format == DXT1) {
    blockBytes = 8;
  } else if (format >= DXT2 && format <= DXT5) {
    blockBytes = 16;
  } else {
    return 0;
  }
  if (width <= 0 || height <= 0) return 0;
  // Partial blocks round up: a 5x5 DXT1 picture takes 2 x 2 blocks of 8 bytes, 32 in all.
  return ((static_cast<size_t>(width) + 3) / 4) * ((static_cast<size_t>(height) + 3) / 4) * blockBytes;
}

}  // namespace ZelSDK
