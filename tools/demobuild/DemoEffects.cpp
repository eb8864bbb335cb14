// The numbered effects' pictures. Each entry of the manifest is one picture: its path, its size and the
// rectangles the effect cuts from it, each filled with a hue of its own, outlined and numbered, so that a
// screenshot shows which cell is on screen. Glows are radial gradients; the film noise is grey noise with
// its window grid numbered. Each effect family adds its own entries.
#include <cstdint>
#include <string>
#include <vector>

#include "DemoBuilder.h"

namespace {

using zeldemo::Canvas;
using zeldemo::CellHue;
using zeldemo::Rgb;

struct CellRect {
  int left, top, right, bottom;
};

enum class Look { kCells, kGlow, kNoise };

struct EffectPicture {
  const char* path;  // UTF-8; ".bmp" files are written as 24-bit BMPs
  int width, height;
  std::vector<CellRect> cells;  // empty: one cell over the whole picture
  Look look = Look::kCells;
  uint32_t colour = 0;  // glows: the centre's colour; a whole-picture cell: its hue (default: from the path)
  const char* label = nullptr;  // the whole-picture cell's label (default: the file's name)
  int firstNumber = 0;          // the number of the first cell (a sheet that continues another's cells)
};

// Fourteen cells of 25 texel rows from the top.
std::vector<CellRect> Rows(int count, int rowHeight, int width) {
  std::vector<CellRect> out;
  for (int i = 0; i < count; ++i) out.push_back({0, i * rowHeight, width, (i + 1) * rowHeight});
  return out;
}

// A sheet of square cells, `perRow` to a row, numbered row by row from the top left.
std::vector<CellRect> Grid(int count, int size, int perRow) {
  std::vector<CellRect> out;
  for (int i = 0; i < count; ++i)
    out.push_back({size * (i % perRow), size * (i / perRow), size * (i % perRow) + size, size * (i / perRow) + size});
  return out;
}

// A list of cells followed by a 64x64 grid of `count` cells over the square from (0, 0).
std::vector<CellRect> WithGrid(std::vector<CellRect> cells, int count) {
  for (const CellRect& r : Grid(count, 64, 4)) cells.push_back(r);
  return cells;
}

// Cells of w x h in rows of `columns`, on a pitch of (pitchX, pitchY), numbered row by row.
std::vector<CellRect> Grid(int count, int columns, int w, int h, int pitchX, int pitchY, int left = 0, int top = 0) {
  std::vector<CellRect> out;
  for (int i = 0; i < count; ++i) {
    const int x = left + i % columns * pitchX, y = top + i / columns * pitchY;
    out.push_back({x, y, x + w, y + h});
  }
  return out;
}

// Strip cells of w x h side by side, then the rectangles given.
std::vector<CellRect> Strip(int count, int w, int h, std::vector<CellRect> more = {}) {
  std::vector<CellRect> out = Grid(count, count, w, h, w, h);
  out.insert(out.end(), more.begin(), more.end());
  return out;
}

// The grid, then the rectangles given.
std::vector<CellRect> GridAnd(std::vector<CellRect> grid, std::vector<CellRect> more) {
  grid.insert(grid.end(), more.begin(), more.end());
  return grid;
}

const std::vector<EffectPicture>& Manifest() {
  static const std::vector<EffectPicture> manifest = {
      // the toolkit's shared pictures
      {"adv\\effect\\汎用青Oグラデ.png", 256, 256, {}, Look::kGlow, Rgb(80, 140, 255)},
      {"adv\\effect\\汎用黄グラデ.png", 256, 256, {}, Look::kGlow, Rgb(255, 220, 60)},
      {"adv\\effect\\青火花.png", 64, 64, {}, Look::kGlow, Rgb(120, 180, 255)},
      {"adv\\effect\\黄火花.png", 64, 64, {}, Look::kGlow, Rgb(255, 230, 100)},
      {"adv\\effect\\kiri\\maru.png", 64, 64, {}, Look::kGlow, Rgb(255, 255, 255)},
      {"adv\\effect\\kiri\\shippo.png", 256, 512, Rows(14, 25, 256)},
      // sprite action scenes: 004's streak cells (0 to 2) and sprite cells (3 to 10)
      {"adv\\effect\\004\\parts01.png", 512, 256, WithGrid({{256, 0, 512, 96}, {256, 96, 512, 160}, {256, 160, 512, 256}}, 8)},
      {"adv\\effect\\004\\parts02.png", 256, 256, {}, Look::kCells, Rgb(40, 60, 110), "004 BG"},
      {"adv\\effect\\005\\bg.bmp", 640, 480, {}, Look::kCells, Rgb(60, 50, 90), "005 BG"},
      {"adv\\effect\\005\\bom.png", 512, 512, WithGrid({{256, 256, 512, 512}}, 16)},
      {"adv\\effect\\005\\eimu.png", 128, 256, {{0, 0, 64, 256}, {64, 0, 128, 256}}},
      // fire backdrops: Fire.png's cell 0 and the sprite cells of sprite.txt and hirahira.txt (1 to 16)
      {"adv\\effect\\008_009\\BG02.bmp", 256, 192, {}, Look::kCells, Rgb(70, 40, 40), "BG02"},
      {"adv\\effect\\008_009\\BG01.png", 512, 384, {}, Look::kCells, Rgb(90, 70, 50), "BG01"},
      {"adv\\effect\\008_009\\Fire.png", 512, 512, WithGrid({{257, 256, 320, 512}}, 16)},
      {"adv\\effect\\008_009\\009_Parts01.png", 448, 480, {}, Look::kCells, Rgb(60, 90, 60), "009 Parts01"},
      // sprite-set backdrops
      {"adv\\effect\\048\\bg01.png", 256, 192, {}, Look::kCells, 0, "048 bg01"},
      {"adv\\effect\\048\\bg02.png", 512, 298, {}, Look::kCells, 0, "048 bg02"},
      {"adv\\effect\\064\\bg01.png", 256, 192, {}, Look::kCells, 0, "064 bg01"},
      {"adv\\effect\\064\\bg02.png", 512, 384, {}, Look::kCells, 0, "064 bg02"},
      {"adv\\effect\\065\\bg01.png", 256, 192, {}, Look::kCells, 0, "065 bg01"},
      {"adv\\effect\\065\\bg02.png", 512, 384, {}, Look::kCells, 0, "065 bg02"},
      {"adv\\effect\\066\\bg01.png", 256, 192, {}, Look::kCells, 0, "066 bg01"},
      {"adv\\effect\\066\\bg02.png", 512, 298, {}, Look::kCells, 0, "066 bg02"},
      {"adv\\effect\\067\\bg01.png", 256, 192, {}, Look::kCells, 0, "067 bg01"},
      {"adv\\effect\\067\\bg02.png", 512, 384, {}, Look::kCells, 0, "067 bg02"},
      {"adv\\effect\\051\\Parts01.png", 512, 512,
       {{0, 0, 160, 120}, {0, 170, 160, 290}, {0, 340, 160, 460}, {256, 1, 382, 127}, {384, 1, 510, 127},
        {256, 129, 382, 255}, {384, 129, 510, 255}, {256, 257, 382, 383}, {384, 257, 510, 383}, {256, 385, 382, 511},
        {384, 385, 510, 511}}},
      {"adv\\effect\\051\\Parts02.png", 640, 480, {}, Look::kCells, Rgb(50, 50, 70), "051 Parts02"},
      // configurable emitters: leaf sheets of 64x64 cells, the falling piece, the particles
      {"adv\\effect\\015\\Parts00.png", 256, 256, Grid(16, 64, 4)},
      {"adv\\effect\\015\\Parts01.png", 256, 256, Grid(16, 64, 4)},
      {"adv\\effect\\034\\Parts01.png", 128, 32, {}, Look::kCells, Rgb(120, 200, 255), "034"},
      {"adv\\effect\\061\\parts01.png", 64, 64, {}, Look::kCells, Rgb(240, 240, 255), "061"},
      {"adv\\effect\\071\\parts01.png", 64, 64, {}, Look::kCells, Rgb(255, 150, 60), "071"},
      // sword strokes, slide-ins and speed streaks
      {"adv\\effect\\022\\剣先.png", 256, 32, {{0, 0, 256, 32}}},
      {"adv\\effect\\029\\parts01.png", 256, 256, {{0, 0, 127, 64}, {128, 0, 255, 63}, {1, 64, 127, 128},
          {128, 64, 256, 160}}},
      {"adv\\effect\\029\\parts02.png", 256, 256, {{0, 0, 127, 64}, {128, 0, 255, 63}, {1, 64, 127, 128},
          {128, 64, 256, 160}}},
      {"adv\\effect\\032\\parts01.png", 256, 256, {{0, 0, 256, 192}, {0, 193, 256, 224}, {0, 224, 96, 255}}},
      // frame-strip animations
      {"adv\\effect\\030\\parts01.png", 512, 512, Grid(6, 2, 256, 170, 256, 170)},
      {"adv\\effect\\030\\parts02.png", 512, 512, Grid(6, 2, 256, 170, 256, 170), Look::kCells, 0, nullptr, 6},
      {"adv\\effect\\031\\parts01.png", 1024, 1024, GridAnd(Grid(8, 4, 256, 159, 256, 159),
          Grid(4, 2, 512, 318, 512, 318, 0, 318))},
      {"adv\\effect\\031\\parts02.png", 512, 512, Grid(6, 2, 256, 159, 256, 159)},
      {"adv\\effect\\031\\parts03.png", 512, 512, {{0, 0, 512, 318}}},
      {"adv\\effect\\042\\parts01.png", 512, 512, Grid(16, 4, 128, 128, 128, 128)},
      {"adv\\effect\\042\\parts02.png", 512, 512, {{0, 0, 320, 240}, {321, 0, 416, 96}, {320, 96, 480, 216},
          {0, 256, 320, 496}}},
      {"adv\\effect\\043\\satori00_16.png", 512, 512, Strip(17, 30, 360)},
      {"adv\\effect\\043\\satori17_22.png", 256, 512, Strip(6, 30, 360), Look::kCells, 0, nullptr, 17},
      {"adv\\effect\\043\\bg00_11.png", 512, 512, Grid(12, 3, 160, 120, 170, 130)},
      {"adv\\effect\\043\\bg12_22.png", 512, 512, Grid(11, 3, 160, 120, 170, 130), Look::kCells, 0, nullptr, 12},
      {"adv\\effect\\045\\Parts01.png", 512, 512, GridAnd(Grid(5, 1, 256, 96, 256, 96), {{256, 0, 512, 96}})},
      // timed light and picture bursts
      {"adv\\effect\\046\\Parts01.png", 256, 256, GridAnd(GridAnd(Grid(6, 1, 127, 32, 0, 32, 1, 64),
          Grid(8, 1, 126, 32, 0, 32, 129, 0)), {{0, 0, 128, 32}, {0, 32, 128, 64}})},
      {"adv\\effect\\047\\Parts01.png", 1024, 1024, {{1, 1, 15, 45}, {15, 1, 47, 103}, {47, 1, 103, 125},
          {103, 1, 168, 147}, {1, 150, 82, 396}, {82, 150, 165, 425}, {1, 450, 90, 774}, {100, 450, 197, 836},
          {200, 500, 315, 980}, {400, 1, 612, 481}, {351, 500, 913, 981}}},
      {"adv\\effect\\049\\bg01.png", 512, 512, Grid(12, 3, 160, 120, 170, 130)},
      {"adv\\effect\\049\\bg02.png", 512, 512, Grid(12, 3, 160, 120, 170, 130), Look::kCells, 0, nullptr, 12},
      {"adv\\effect\\049\\Parts01.png", 512, 512, Grid(4, 2, 256, 200, 256, 256)},
      {"adv\\effect\\049\\Parts02.png", 512, 512, Grid(4, 2, 256, 200, 256, 256), Look::kCells, 0, nullptr, 4},
      {"adv\\effect\\049\\Parts03.png", 256, 128, {{0, 0, 160, 120}}},
      // keyframed picture compositions
      {"adv\\effect\\054\\Parts01.png", 512, 512, GridAnd(GridAnd({{250, 0, 320, 70}, {320, 0, 390, 70},
          {390, 0, 460, 70}}, Grid(8, 5, 70, 70, 70, 70, 160, 80)), GridAnd(Grid(8, 2, 84, 45, 90, 50, 321, 280),
          {{0, 0, 160, 120}, {170, 0, 250, 80}, {370, 150, 498, 278}, {0, 220, 320, 330}, {0, 130, 80, 190},
          {0, 350, 320, 460}}))},
      {"adv\\effect\\055\\Parts01.png", 512, 512, GridAnd(Grid(8, 8, 60, 50, 60, 50, 0, 460), {{170, 0, 330, 120},
          {340, 0, 500, 120}, {0, 130, 150, 229}, {150, 130, 290, 200}, {290, 130, 470, 270}, {0, 230, 80, 290},
          {130, 300, 258, 428}, {0, 300, 128, 428}})},
      {"adv\\effect\\055\\BG01.png", 512, 512, {{0, 0, 512, 384}}},
      {"adv\\sprite\\beam01.png", 256, 128, Strip(4, 64, 128)},
      // face, ring and slat bursts
      {"adv\\effect\\050\\face.png", 512, 512, {{0, 0, 345, 480}, {345, 0, 511, 240}, {345, 256, 511, 496}}},
      {"adv\\effect\\050\\wa.png", 128, 128, {}, Look::kGlow, Rgb(255, 200, 120)},
      {"adv\\effect\\050\\Parts01.png", 512, 512, GridAnd(Grid(7, 1, 254, 64, 0, 64, 1, 0), {{256, 0, 416, 120}})},
      {"adv\\effect\\050\\Parts02.png", 512, 512, GridAnd(Grid(3, 1, 170, 170, 0, 170), {{170, 0, 340, 170},
          {170, 170, 340, 340}})},
      {"adv\\effect\\053\\wa.png", 128, 128, {}, Look::kGlow, Rgb(255, 160, 60)},
      {"adv\\effect\\053\\新円.png", 128, 128, {}, Look::kGlow, Rgb(160, 220, 255)},
      {"adv\\effect\\053\\Parts01.png", 512, 512, Grid(12, 3, 160, 120, 170, 130)},
      {"adv\\effect\\057\\Parts01.png", 64, 256, {{0, 0, 50, 255}}},
      // looping keyframed compositions
      {"adv\\effect\\059\\サトリ背景.png", 512, 512, {{0, 0, 320, 371}}},
      {"adv\\effect\\059\\サトリ背景２.png", 512, 512, {{0, 0, 320, 371}}, Look::kCells, 0, nullptr, 1},
      {"adv\\effect\\059\\サトリグラデ.png", 256, 256, {}, Look::kGlow, Rgb(255, 240, 200)},
      {"adv\\effect\\059\\サトリマスク.png", 800, 742, {{0, 0, 800, 60}, {0, 682, 800, 742}, {0, 60, 60, 682},
          {740, 60, 800, 682}}},
      {"adv\\effect\\059\\サトリマスク夜.png", 800, 742, {{0, 0, 800, 60}, {0, 682, 800, 742}, {0, 60, 60, 682},
          {740, 60, 800, 682}}, Look::kCells, 0, nullptr, 10},
      {"adv\\effect\\059\\サトリマスク夜2.png", 800, 742, {{0, 0, 800, 60}, {0, 682, 800, 742}, {0, 60, 60, 682},
          {740, 60, 800, 682}}, Look::kCells, 0, nullptr, 20},
      {"adv\\effect\\059\\サトリマスク夜_竜.png", 800, 742, {{0, 0, 800, 60}, {0, 682, 800, 742}, {0, 60, 60, 682},
          {740, 60, 800, 682}}, Look::kCells, 0, nullptr, 30},
      {"adv\\effect\\068\\Parts01.png", 1024, 1024, {{600, 520, 744, 611}, {600, 360, 924, 475},
          {600, 280, 946, 350}, {0, 560, 406, 698}, {0, 260, 560, 552}, {0, 0, 772, 248}, {600, 640, 1000, 880}}},
      // screen overlays and event pictures
      {"adv\\effect\\056\\00.png", 256, 256, {}, Look::kCells, 0, "056 0"},
      {"adv\\effect\\056\\01.png", 256, 256, {}, Look::kCells, 0, "056 1"},
      {"adv\\effect\\056\\02.png", 256, 256, {}, Look::kCells, 0, "056 2"},
      {"adv\\effect\\056\\03.png", 256, 256, {}, Look::kCells, 0, "056 3"},
      {"adv\\effect\\056\\04.png", 256, 256, {}, Look::kCells, 0, "056 4"},
      {"adv\\effect\\056\\05.png", 256, 256, {}, Look::kCells, 0, "056 5"},
      {"adv\\effect\\056\\06.png", 256, 256, {}, Look::kCells, 0, "056 6"},
      {"adv\\effect\\056\\07.png", 256, 256, {}, Look::kCells, 0, "056 7"},
      {"adv\\effect\\060\\kiri001.png", 256, 256, {}, Look::kCells, 0, "KIRI001"},
      {"adv\\effect\\060\\kiri002.png", 256, 256, {}, Look::kCells, 0, "KIRI002"},
      {"adv\\effect\\063\\Parts01.bmp", 1024, 1024, {}, Look::kNoise},
      {"adv\\event\\07\\07_329_56.bmp", 512, 480, {}, Look::kCells, 0, "07_329_56"},
      {"adv\\event\\07\\07_329_58.bmp", 512, 480, {}, Look::kCells, Rgb(255, 170, 60), "07_329_58"},
      {"adv\\event\\06\\06_203_55.bmp", 512, 480, {}, Look::kCells, 0, "06_203_55"},
      {"adv\\event\\06\\06_203_56.bmp", 512, 480, {}, Look::kCells, 0, "06_203_56"},
      {"adv\\event\\06\\06_203_57.bmp", 512, 480, {}, Look::kCells, 0, "06_203_57"},
      {"adv\\event\\06\\06_203_58.bmp", 512, 480, {}, Look::kCells, 0, "06_203_58"},
      {"adv\\event\\25\\25_063_85.bmp", 512, 480, {}, Look::kCells, 0, "25_063_85"},
      {"adv\\event\\25\\25_063_86.bmp", 512, 480, {}, Look::kCells, 0, "25_063_86"},
      {"adv\\event\\25\\25_063_87.bmp", 512, 480, {}, Look::kCells, 0, "25_063_87"},
      {"adv\\event\\25\\25_063_88.bmp", 512, 480, {}, Look::kCells, 0, "25_063_88"},
      // streak strikes (the shippo and maru pictures above)
      {"adv\\effect\\kiri\\Wa.png", 128, 128, {}, Look::kCells, Rgb(255, 200, 120), "Wa"},
      // light strips and cut-ins
      {"adv\\effect\\010\\parts01.png", 256, 128, {{0, 0, 256, 25}, {0, 25, 256, 50}, {0, 50, 256, 75}}},
      {"adv\\effect\\011\\Parts01.png", 512, 512, {{0, 0, 160, 120}, {170, 0, 330, 120}, {340, 0, 510, 120}, {0, 130, 160, 250}, {170, 130, 330, 250}, {340, 130, 500, 250}, {0, 260, 160, 380}, {170, 260, 330, 380}}},
      {"adv\\effect\\012\\Parts01.png", 512, 512, {{0, 0, 160, 120}, {170, 0, 330, 120}, {350, 0, 510, 120}, {0, 130, 160, 250}, {170, 130, 330, 250}, {0, 260, 160, 380}, {170, 260, 330, 380}, {0, 390, 160, 510}, {170, 390, 330, 510}}},
      // the camera cut-in and the slash
      {"adv\\effect\\013\\Parts01.png", 512, 512, {{250, 0, 475, 225}, {261, 65, 401, 340}, {1, 251, 225, 475}, {0, 0, 225, 225}}},
      {"adv\\effect\\013\\parts02.png", 128, 64, {{0, 0, 64, 32}, {64, 0, 128, 32}, {0, 32, 64, 64}}},
      {"adv\\effect\\014\\Parts01.png", 512, 256, {{0, 0, 160, 120}, {175, 0, 335, 120}, {340, 0, 500, 120}, {0, 125, 160, 245}, {175, 125, 335, 245}}},
      // flash cut-ins
      {"adv\\effect\\016\\Parts01.png", 256, 256, {{0, 0, 240, 64}, {0, 64, 240, 128}, {1, 129, 63, 191}, {0, 192, 240, 256}}},
      {"adv\\event\\01\\01_012_02.bmp", 640, 480, {}, Look::kCells, Rgb(90, 160, 220), "01_012_02"},
      {"adv\\effect\\018\\parts01.png", 512, 512, {{0, 0, 160, 120}, {170, 0, 330, 120}, {340, 0, 500, 120}, {0, 130, 160, 250}, {170, 130, 330, 250}, {340, 130, 500, 250}, {0, 260, 160, 380}, {170, 260, 330, 380}, {340, 260, 500, 380}}},
      {"adv\\effect\\019\\parts01.png", 512, 256, {{0, 0, 160, 120}, {170, 0, 330, 120}, {340, 0, 500, 120}, {0, 130, 160, 250}, {170, 130, 330, 250}}},
      // keyed flash compositions
      {"adv\\effect\\020\\parts01.png", 512, 512, {{0, 0, 160, 120}, {170, 0, 330, 120}, {340, 0, 500, 120}, {0, 170, 160, 290}, {170, 170, 330, 290}, {170, 340, 330, 510}}},
      {"adv\\effect\\025\\parts01.png", 512, 512, {{0, 0, 390, 278}, {0, 165, 304, 510}, {280, 0, 510, 192}, {340, 200, 491, 318}, {310, 330, 398, 394}}},
      {"adv\\effect\\039\\parts01.png", 1024, 512, {{0, 0, 320, 240}, {400, 0, 850, 100}, {50, 250, 450, 300}, {50, 325, 450, 350}, {50, 350, 700, 400}, {50, 400, 700, 500}}},
      // iris zooms (the first pictures with their frame windows: DemoIrisFrames.cpp)
      {"adv\\effect\\027\\parts02.png", 640, 480, {}, Look::kCells, Rgb(120, 200, 255), "027 parts02"},
      {"adv\\effect\\028\\parts02.png", 640, 480, {}, Look::kCells, Rgb(255, 150, 200), "028 parts02"},
      // panel flashes
      {"adv\\effect\\026\\parts01.png", 512, 512, {{0, 0, 227, 170}, {230, 0, 457, 170}, {0, 171, 227, 341}, {230, 171, 457, 341}, {0, 342, 227, 512}}},
      {"adv\\effect\\026\\parts11.png", 512, 512, {{0, 0, 227, 170}, {230, 0, 457, 170}, {0, 171, 227, 341}, {230, 171, 457, 341}, {0, 342, 227, 512}}},
      {"adv\\effect\\026\\parts21.png", 512, 512, {{0, 0, 227, 170}, {230, 0, 457, 170}, {0, 171, 227, 341}, {230, 171, 457, 341}, {0, 342, 227, 512}}},
      {"adv\\effect\\035\\parts01.png", 512, 512, {{0, 0, 256, 192}, {256, 0, 512, 192}, {0, 256, 256, 448}, {256, 256, 512, 448}}},
      {"adv\\effect\\035\\parts02.png", 512, 512, {{0, 0, 256, 192}, {256, 0, 512, 192}, {0, 256, 256, 448}, {256, 256, 512, 448}}},
      {"adv\\effect\\035\\parts11.png", 512, 512, {{0, 0, 256, 192}, {256, 0, 512, 192}, {0, 256, 256, 448}, {256, 256, 512, 448}}},
      {"adv\\effect\\035\\parts12.png", 512, 512, {{0, 0, 256, 192}, {256, 0, 512, 192}, {0, 256, 256, 448}, {256, 256, 512, 448}}},
      {"adv\\effect\\037\\parts01.png", 512, 512, {{0, 0, 174, 240}, {175, 0, 495, 240}, {0, 250, 320, 490}}},
      {"adv\\effect\\037\\parts11.png", 512, 512, {{0, 0, 174, 240}, {175, 0, 495, 240}, {0, 250, 320, 490}}},
  };
  return manifest;
}

// A stable hue per picture, from its path.
int PathHash(const std::string& path) {
  uint32_t h = 2166136261u;
  for (unsigned char c : path) h = (h ^ c) * 16777619u;
  return int(h % 97u);
}

std::string FileLabel(const std::string& path) {
  const size_t slash = path.find_last_of('\\');
  std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
  const size_t dot = name.find('.');
  return name.substr(0, dot);
}

void Draw(Canvas& c, const EffectPicture& p) {
  switch (p.look) {
    case Look::kGlow:
      c.RadialGlow(p.width / 2, p.height / 2, p.width / 2, p.colour);
      return;
    case Look::kNoise: {
      uint32_t seed = 12345u;
      for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
          seed = seed * 1103515245u + 12345u;
          const int v = 60 + int(seed >> 24) % 140;
          c.at(x, y) = Rgb(v, v, v);
        }
      // the window grid: numbered blocks of 128 texels, so a screenshot shows where the window stands
      for (int by = 0; by < p.height / 128; ++by)
        for (int bx = 0; bx < p.width / 128; ++bx) {
          c.Outline(bx * 128, by * 128, 128, 128, Rgb(255, 255, 255), 1);
          c.DrawLabel(bx * 128 + 4, by * 128 + 4, std::to_string(by * 8 + bx), Rgb(255, 255, 255), 2);
        }
      return;
    }
    case Look::kCells:
      break;
  }
  if (p.cells.empty()) {
    const uint32_t hue = p.colour ? p.colour : CellHue(PathHash(p.path));
    c.Cell(0, 0, p.width, p.height, hue, p.label ? p.label : FileLabel(p.path));
    return;
  }
  for (size_t i = 0; i < p.cells.size(); ++i) {
    const CellRect& r = p.cells[i];
    const int number = p.firstNumber + int(i);
    c.Cell(r.left, r.top, r.right - r.left, r.bottom - r.top, CellHue(number), std::to_string(number));
  }
}

// The sprite files of the sprite-set effects: square sprites of 64x64 grid cells centred on their middle,
// the cells of the picture's grid (so sprite n shows the grid's cell n, numbered after the picture's own
// cells that come first in its manifest entry).
std::string SpriteFile(const char* picture, int rects, const std::vector<std::string>& animations) {
  std::string s = std::string("#FileName \"") + picture + "\"\n";
  for (int i = 0; i < rects; ++i) {
    const int x = 64 * (i % 4), y = 64 * (i / 4);
    s += "#rect " + std::to_string(i) + " " + std::to_string(x) + " " + std::to_string(y) + " " +
         std::to_string(x + 64) + " " + std::to_string(y + 64) + "\n";
    s += "#sprite " + std::to_string(i) + " 32 32 0 0 " + std::to_string(i) + "\n";
  }
  for (size_t a = 0; a < animations.size(); ++a) s += "#animation " + std::to_string(a) + " " + animations[a] + "\n";
  return s;
}

}  // namespace

ZEL_DEMO_GENERATOR(EffectSprites) {
  // (sprite, frames) steps; "loop" 0 starts again, a long last step holds the last state
  out.Text("adv\\effect\\004\\sprite.txt",
           SpriteFile("parts01.png", 8, {"0 4 1 4 2 4 3 4 \"loop\" 0", "4 3 5 3 6 3 7 3 \"loop\" 0"}));
  out.Text("adv\\effect\\005\\sprite.txt",
           SpriteFile("bom.png", 10,
                      {"0 3 1 3 \"loop\" 0", "2 4 3 30000", "4 4 5 30000", "6 4 7 30000", "8 4 9 30000"}));
  out.Text("adv\\effect\\005\\bom.txt", SpriteFile("bom.png", 16, {"10 6 11 6 12 6 13 6 14 6 15 6"}));
  out.Text("adv\\effect\\008_009\\sprite.txt",
           SpriteFile("Fire.png", 8, {"0 5 1 5 2 5 3 5 \"loop\" 0", "4 5 5 5 6 5 7 5 \"loop\" 0"}));
  out.Text("adv\\effect\\008_009\\hirahira.txt",
           SpriteFile("Fire.png", 16,
                      {"8 8 9 8 \"loop\" 0", "10 8 11 8 \"loop\" 0", "12 8 13 8 \"loop\" 0"}));
}

ZEL_DEMO_GENERATOR(Effects) {
  for (const EffectPicture& p : Manifest()) {
    for (const CellRect& r : p.cells)
      if (r.left < 0 || r.top < 0 || r.right > p.width || r.bottom > p.height)
        out.Fail(std::string("a cell outside its picture: ") + p.path);
    Canvas canvas(p.width, p.height, 0);
    Draw(canvas, p);
    const std::string path = p.path;
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ".bmp") == 0)
      out.Bmp24(path, canvas);
    else
      out.Png(path, canvas);
  }
}
