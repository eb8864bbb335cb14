// The first pictures of the iris zooms 027 and 028 (512x512, since their frame meshes divide texels by
// 512): the cells the effects cut, numbered, and the frame window with the one-texel line on each of its
// four sides in a flat colour of its own (top red, left green, right blue, bottom yellow), so that a
// screenshot of the opening iris shows which line each band of the screen stretches.
#include <string>
#include <vector>

#include "DemoBuilder.h"

namespace {

using zeldemo::Canvas;
using zeldemo::CellHue;
using zeldemo::Rgb;

struct Box {
  int left, top, right, bottom;
};

struct IrisPicture {
  const char* path;
  std::vector<Box> cells;
  Box window;      // the texels the window shows (left, top, right, bottom; right and bottom excluded)
  int topRow, leftColumn, rightColumn, bottomRow;  // the lines the four bands stretch
};

void DrawIris(Canvas& c, const IrisPicture& p, const std::string& label) {
  for (size_t i = 0; i < p.cells.size(); ++i) {
    const Box& r = p.cells[i];
    c.Cell(r.left, r.top, r.right - r.left, r.bottom - r.top, CellHue(int(i)), std::to_string(i));
  }
  const Box& w = p.window;
  c.Cell(w.left, w.top, w.right - w.left, w.bottom - w.top, Rgb(255, 255, 255), label);
  const int left = p.leftColumn, right = p.rightColumn;
  c.FillRect(left, p.topRow, right - left + 1, 1, Rgb(255, 0, 0));
  c.FillRect(left, p.bottomRow, right - left + 1, 1, Rgb(255, 255, 0));
  c.FillRect(left, p.topRow + 1, 1, p.bottomRow - p.topRow - 1, Rgb(0, 255, 0));
  c.FillRect(right, p.topRow + 1, 1, p.bottomRow - p.topRow - 1, Rgb(0, 0, 255));
}

}  // namespace

ZEL_DEMO_GENERATOR(IrisFrames) {
  const IrisPicture pictures[2] = {
      {"adv\\effect\\027\\parts01.png",
       {{192, 384, 512, 512}, {0, 0, 256, 192}, {0, 192, 256, 384}, {256, 192, 512, 384}},
       {2, 401, 64, 464},
       400, 1, 64, 464},
      {"adv\\effect\\028\\parts01.png",
       {{0, 0, 160, 120}, {170, 0, 330, 120}, {340, 0, 500, 120}, {0, 130, 160, 250}, {170, 130, 330, 250}},
       {342, 132, 404, 194},
       131, 341, 404, 194},
  };
  const char* labels[2] = {"027", "028"};
  for (int i = 0; i < 2; ++i) {
    Canvas canvas(512, 512, 0);
    DrawIris(canvas, pictures[i], labels[i]);
    out.Png(pictures[i].path, canvas);
  }
}
