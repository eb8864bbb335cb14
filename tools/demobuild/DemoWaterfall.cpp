// The pictures of the waterfall burst (041): one sheet holding the backdrop, the close-up's two halves,
// the ring of light and the splash, and the five frames of a pouring stream. The sheet's cells are
// numbered so a screenshot shows which one is on screen; the ring, the splash and the streams are drawn
// additively, so they are light shapes on transparent ground.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "DemoBuilder.h"

namespace {

using zeldemo::Canvas;
using zeldemo::CellHue;
using zeldemo::Rgb;

// A ring of light centred in the square (x, y, size), brightest on its middle circle, clear inside.
void Ring(Canvas& c, int x, int y, int size, uint32_t colour) {
  const double centre = size / 2.0, radius = size * 0.38, width = size * 0.08;
  for (int j = 0; j < size; ++j)
    for (int i = 0; i < size; ++i) {
      const double d = std::hypot(i + 0.5 - centre, j + 0.5 - centre);
      const double t = 1.0 - std::abs(d - radius) / width;
      if (t > 0.0) c.at(x + i, y + j) = (colour & 0x00FFFFFFu) | uint32_t(t * 255.0) << 24;
    }
}

// Frame n of a stream: thin threads of water spreading downwards to their foot at (128, 244), with drops
// that move down from one frame to the next. The threads are sparse and faint: the streams are drawn
// additively at many times their size, and what lies under them must still show between the threads.
Canvas Stream(int n) {
  Canvas c(256, 256, 0);
  for (int y = 0; y < 248; ++y) {
    const int spread = 4 + y * 36 / 248;
    const bool drop = (y + n * 12) % 48 < 12;
    for (int k = -2; k <= 2; ++k) {
      const int x = 128 + k * spread;
      c.FillRect(x - 1, y, 2, 1, Rgb(150, 200, 255, drop ? 160 : 96));
    }
  }
  c.DrawLabel(112, 20, std::string("0").append(std::to_string(n)), Rgb(120, 160, 255, 160), 2);
  return c;
}

}  // namespace

ZEL_DEMO_GENERATOR(Waterfall) {
  // parts01: the halves (0, 0, 264, 255) and (264, 0, 512, 255), the backdrop (0, 256, 160, 384), the ring
  // (192, 256, 448, 512) and the splash (0, 384, 128, 514)
  Canvas sheet(512, 514, 0);
  sheet.Cell(0, 0, 264, 255, CellHue(0), "041 LEFT");
  sheet.Cell(264, 0, 248, 255, CellHue(1), "041 RIGHT");
  sheet.Cell(0, 256, 160, 128, CellHue(2), "041 BG");
  // the ring with a notch, so its turning shows; the splash a ring of spray, clear in the middle, since
  // it grows to forty times its size around its centre
  Ring(sheet, 192, 256, 256, Rgb(255, 240, 160));
  sheet.FillRect(192 + 122, 256 + 17, 12, 40, Rgb(255, 120, 40));
  Ring(sheet, 0, 385, 128, Rgb(170, 210, 255));
  sheet.DrawLabel(28, 386, "SPLASH", Rgb(170, 210, 255), 2);
  out.Png("adv\\effect\\041\\parts01.png", sheet);
  for (int n = 0; n < 5; ++n) {
    char path[40];
    std::snprintf(path, sizeof path, "adv\\effect\\bakuhu\\%02d.png", n);
    out.Png(path, Stream(n));
  }
}
