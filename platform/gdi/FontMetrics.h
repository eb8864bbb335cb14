#pragma once
// GDI's size rules for outline fonts (see Gdi.h): how the height and width of a font request become the
// em, the cell and the text metrics, from a face's design values.

namespace plat::fonts {

// A face's design values in font units.
struct FaceUnits {
  double unitsPerEm = 0;
  double ascender = 0;     // above the baseline
  double descender = 0;    // below the baseline, positive
  double lineGap = 0;
  double averageWidth = 0; // the average character width GDI uses (OS/2 xAvgCharWidth)
  double maxAdvance = 0;
};

struct CellMetrics {
  long cell = 0;           // tmHeight
  long em = 0;             // pixels per em, vertically
  double xEm = 0;          // pixels per em, horizontally
  long ascent = 0;
  long descent = 0;
  long internalLeading = 0;
  long externalLeading = 0;
  long averageWidth = 0;
  long maxWidth = 0;
};

constexpr int kDefaultCellHeight = 16;  // the size GDI picks for a height of 0
constexpr int kLargestCell = 4096;      // larger requests are refused: their glyphs would not fit memory

// False when the request is refused (a size beyond kLargestCell) or the face's values are unusable.
bool ComputeCellMetrics(const FaceUnits& face, int nHeight, int nWidth, CellMetrics* out);

}  // namespace plat::fonts
