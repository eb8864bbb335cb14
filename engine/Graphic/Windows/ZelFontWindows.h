#pragma once
// Fonts of the system font set, rasterised through GDI's glyph outlines: the font set with its face table,
// and the font that turns one character into a cell-sized A8R8G8B8 surface whose alpha holds the glyph.
#include <cstdint>
#include <memory>
#include <string>

#include "Graphic/ZelFont.h"
#include "Graphic/ZelFontSet.h"
#include "platform/gdi/Gdi.h"

namespace ZelSDK {

class CFontWindows : public IFont {
 public:
  // A font of the face `name` (Shift-JIS) with a cell of width x height pixels for a single-byte
  // character; grey selects 65-level grey glyphs, else 1-bit ones.
  CFontWindows(const std::string& name, int width, int height, uint8_t grey);
  ~CFontWindows() override;
  CFontWindows(const CFontWindows&) = delete;
  CFontWindows& operator=(const CFontWindows&) = delete;

  std::string GetName() override { return name_; }
  int GetWidth() override { return width_; }
  int GetHeight() override { return height_; }
  // Always 0: a glyph that cannot be had (no DC, no glyph for the code) leaves the cleared cell.
  int RasterizeChar(std::shared_ptr<ISurfaceBuffer>& out, int code) override;

  bool IsGrey() const { return grey_ != 0; }

  // The alpha of a grey level (0..64) in a font of the given cell width: wide fonts scale the level by 4,
  // narrow ones lift it so that their thin strokes stay visible.
  static uint8_t GreyLevelToAlpha(int level, int width);

 private:
  plat::HFONT font_;
  std::string name_;
  int width_;
  int height_;
  uint8_t grey_;
};

class CFontSetWindows : public IFontSet {
 public:
  std::shared_ptr<IFont> CreateFont(const std::string& name, int width, int height) override;
  // Always the face of table entry 0: index 1 without grey levels, index 9999 on the literal face
  // "ＭＳ ゴシック" without grey levels, every other index with grey levels.
  std::shared_ptr<IFont> CreateFontByIndex(int index, int width, int height) override;
  int GetFontCount() override;
  // The face of a table entry; empty for an index outside the table.
  std::string GetFontName(int index) override;
};

}  // namespace ZelSDK
