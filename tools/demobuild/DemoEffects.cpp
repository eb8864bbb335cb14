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
};

// Fourteen cells of 25 texel rows from the top.
std::vector<CellRect> Rows(int count, int rowHeight, int width) {
  std::vector<CellRect> out;
  for (int i = 0; i < count; ++i) out.push_back({0, i * rowHeight, width, (i + 1) * rowHeight});
  return out;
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
    c.Cell(r.left, r.top, r.right - r.left, r.bottom - r.top, CellHue(int(i)), std::to_string(i));
  }
}

}  // namespace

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
