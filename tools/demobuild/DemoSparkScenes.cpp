// The pictures of the spark scenes: the fighter sheet of 040 with its backdrop, poses, blade and pose
// overlays, its four spark frames, and the two background strips of 044 with their numbered cells
// (160 x 120 on a grid of 170 x 130). Both editions play them alike.
#include <cmath>
#include <string>

#include "DemoBuilder.h"

namespace {

using zeldemo::Canvas;
using zeldemo::CellHue;
using zeldemo::Rgb;

// One spark frame: a glow round the point the effect turns it about, with rays that turn a little from
// frame to frame, so the four frames flicker when they play in turn.
Canvas SparkFrame(int frame) {
  Canvas c(400, 400, 0);
  constexpr int cx = 339, cy = 222;
  c.RadialGlow(cx, cy, 60, Rgb(255, 230, 150));
  for (int ray = 0; ray < 8; ++ray) {
    const double angle = (ray + frame * 0.25) * 3.14159265 / 4.0;
    const int length = 90 + 25 * ((ray + frame) % 3);
    for (int r = 8; r < length; r += 3) {
      const int x = cx + int(std::lround(std::cos(angle) * r)), y = cy + int(std::lround(std::sin(angle) * r));
      c.FillRect(x - 2, y - 2, 4, 4, Rgb(255, 250, 200, 255 - 200 * r / length));
    }
  }
  c.DrawLabel(8, 8, "040 spark " + std::to_string(frame), Rgb(255, 220, 120), 2);
  return c;
}

// Cells `first` to `first + count - 1` of 044's strip at their places on a picture of 12 cells.
Canvas Strip(int width, int height, int first, int count) {
  Canvas c(width, height, 0);
  for (int i = 0; i < count; ++i) {
    const int column = i % 3, row = i / 3;
    c.Cell(170 * column, 130 * row, 160, 120, CellHue(first + i), "044 " + std::to_string(first + i));
  }
  return c;
}

}  // namespace

ZEL_DEMO_GENERATOR(SparkScenes) {
  Canvas parts(512, 512, 0);
  parts.Cell(160, 0, 160, 120, Rgb(40, 50, 90), "040 backdrop");
  parts.Cell(0, 225, 448, 286, Rgb(200, 120, 80), "040 still");
  parts.Cell(0, 0, 144, 224, Rgb(220, 90, 90), "pose 1");
  parts.Cell(368, 1, 144, 223, Rgb(90, 200, 120), "pose 2");
  parts.GradientV(449, 224, 31, 288, Rgb(255, 255, 255), Rgb(150, 180, 220, 160));
  parts.Cell(160, 128, 96, 64, Rgb(255, 200, 60), "arm 1");
  parts.Cell(256, 128, 96, 64, Rgb(60, 200, 255), "arm 2");
  out.Png("adv\\effect\\040\\parts01.png", parts);
  for (int i = 0; i < 4; ++i) out.Png("adv\\effect\\040\\hibana0" + std::to_string(i) + ".png", SparkFrame(i));

  out.Png("adv\\effect\\044\\bg01.png", Strip(512, 512, 0, 12));
  out.Png("adv\\effect\\044\\bg02.png", Strip(512, 256, 12, 6));
}
