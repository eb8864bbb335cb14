#pragma once
// A font of one face and cell size that rasterises characters into 32-bit surfaces: black colour with the
// glyph's coverage in alpha. A character code is a single byte, or a Shift-JIS double-byte character as
// lead byte x 256 + trail byte; a double-byte character is twice the cell width wide.
#include <memory>
#include <string>

#include "Graphic/ZelSurfaceBuffer.h"

namespace ZelSDK {

class IFont {
 public:
  virtual ~IFont() = default;
  virtual std::string GetName() = 0;
  virtual int GetWidth() = 0;
  virtual int GetHeight() = 0;
  // Makes a new A8R8G8B8 surface of the character's cell in out and draws the glyph into its alpha.
  // Returns 0 on success.
  virtual int RasterizeChar(std::shared_ptr<ISurfaceBuffer>& out, int code) = 0;
};

}  // namespace ZelSDK
