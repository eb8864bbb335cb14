// The message window's frame pictures: a background slice (the 90x90 square at (0, 0)) whose nine
// 30-pixel cells each have a flat tint of their own, and a border slice (the 90x90 square at (120, 0))
// whose eight outer cells each carry an opaque band of their own tint along their outer edges and are
// transparent elsewhere. A wrong slice or cell shows at once by its colour.
#include "tools/demobuild/DemoBuilder.h"
#include "tools/demobuild/DemoText.h"

namespace zeldemo {

uint32_t TextFrameBackgroundTint(int type, int column, int row) { return CellHue(row * 3 + column + (type - 1) * 17); }

uint32_t TextFrameBorderTint(int type, int column, int row) {
  return CellHue(row * 3 + column + 9 + (type - 1) * 17);
}

}  // namespace zeldemo

namespace {

void DrawFrame(zeldemo::Canvas& canvas, int type) {
  using zeldemo::kTextFrameBand;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      canvas.FillRect(column * 30, row * 30, 30, 30, zeldemo::TextFrameBackgroundTint(type, column, row));
      if (row == 1 && column == 1) continue;  // the border's centre stays transparent
      const uint32_t band = zeldemo::TextFrameBorderTint(type, column, row);
      const int x = 120 + column * 30, y = row * 30;
      if (row == 0) canvas.FillRect(x, y, 30, kTextFrameBand, band);
      if (row == 2) canvas.FillRect(x, y + 30 - kTextFrameBand, 30, kTextFrameBand, band);
      if (column == 0) canvas.FillRect(x, y, kTextFrameBand, 30, band);
      if (column == 2) canvas.FillRect(x + 30 - kTextFrameBand, y, kTextFrameBand, 30, band);
    }
  }
}

}  // namespace

ZEL_DEMO_GENERATOR(TextWindowFrames) {
  // The first edition's window has the first frame only.
  const int types = out.firstEdition() ? 1 : 2;
  for (int type = 1; type <= types; ++type) {
    zeldemo::Canvas canvas(256, 128, 0);
    DrawFrame(canvas, type);
    out.Png(type == 1 ? "system\\txtwin001.png" : "system\\txtwin002.png", canvas);
  }
}
