// The pictures of the dragon with rising motes (038): the backdrop and mote sheet, the dragons (640 x 960,
// drawn with their bottom-left corner at the world's origin), the pulsing line, and the index maps: 8-bit
// paletted pictures of 160 x 240 pixels, one per 4 x 4 pixels of the dragon, whose values 1 and 2 mark
// its body (2 along the spine) and 0 the rest. The first edition has the first dragon only.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "DemoBuilder.h"

namespace {

using zeldemo::Canvas;
using zeldemo::Rgb;

constexpr int kDragonW = 640, kDragonH = 960, kGrid = 4;

// How far the point of the picture lies inside the dragon: 0 at its outline and on the spine 1, below 0
// outside. The body winds up the picture as a sine wave; the second dragon winds the other way.
double Inside(int x, int y, bool second) {
  const double t = double(kDragonH - y);
  const double centre = 320.0 + (second ? -1.0 : 1.0) * 190.0 * std::sin(t / 160.0);
  const double half = 30.0 + 40.0 * t / kDragonH;
  double d = 1.0 - std::abs(double(x) - centre) / half;
  // the head: a disc at the top of the body
  const double hx = 320.0 + (second ? -1.0 : 1.0) * 190.0 * std::sin(900.0 / 160.0), hy = 60.0;
  const double head = 1.0 - std::hypot(double(x) - hx, double(y) - hy) / 85.0;
  return std::max(d, head);
}

Canvas Dragon(bool second) {
  Canvas c(kDragonW, kDragonH, 0);
  for (int y = 0; y < kDragonH; ++y)
    for (int x = 0; x < kDragonW; ++x) {
      const double d = Inside(x, y, second);
      if (d < 0.0) continue;
      const int scale = ((x / 12 + y / 12) % 2) ? 30 : 0;  // a checker of scales
      c.at(x, y) = second ? Rgb(60 + scale, 90 + int(120 * d), 200) : Rgb(40 + scale, 120 + int(120 * d), 60);
    }
  c.DrawLabel(20, kDragonH - 40, second ? "038 ryu_type2" : "038 Ryu", Rgb(255, 255, 255), 3);
  return c;
}

// An 8-bit BMP of the indices (top row first), with a palette of black, the body's and the spine's colours.
std::vector<unsigned char> IndexBmp(const std::vector<uint8_t>& indices, int width, int height) {
  const uint32_t pitch = (uint32_t(width) + 3u) & ~3u, offset = 14 + 40 + 256 * 4;
  std::vector<unsigned char> b(offset + size_t(pitch) * size_t(height), 0);
  const struct {
    size_t at;
    uint32_t value;
    int bytes;
  } fields[] = {{0, 0x4D42, 2},  {2, uint32_t(b.size()), 4}, {10, offset, 4}, {14, 40, 4},
                {18, uint32_t(width), 4}, {22, uint32_t(height), 4}, {26, 1, 2}, {28, 8, 2},
                {34, pitch * uint32_t(height), 4}, {46, 256, 4}};
  for (const auto& f : fields)
    for (int i = 0; i < f.bytes; ++i) b[f.at + size_t(i)] = uint8_t(f.value >> (8 * i));
  const uint32_t palette[3] = {Rgb(0, 0, 0), Rgb(0, 200, 0), Rgb(255, 255, 0)};
  for (size_t k = 0; k < 3; ++k)
    for (int i = 0; i < 4; ++i) b[54 + k * 4 + size_t(i)] = uint8_t(i < 3 ? palette[k] >> (8 * i) : 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      b[offset + size_t(pitch) * size_t(height - 1 - y) + size_t(x)] = indices[size_t(y) * size_t(width) + size_t(x)];
  return b;
}

// Map pixel (p, i) stands for the dragon's pixel (2 + 4p, 2 + 4i).
std::vector<unsigned char> IndexMap(bool second) {
  const int w = kDragonW / kGrid, h = kDragonH / kGrid;
  std::vector<uint8_t> indices(size_t(w) * size_t(h), 0);
  for (int i = 0; i < h; ++i)
    for (int p = 0; p < w; ++p) {
      const double d = Inside(2 + kGrid * p, 2 + kGrid * i, second);
      if (d >= 0.0) indices[size_t(i) * size_t(w) + size_t(p)] = d > 0.75 ? 2 : 1;
    }
  return IndexBmp(indices, w, h);
}

}  // namespace

ZEL_DEMO_GENERATOR(Dragon) {
  // the backdrop (0, 0, 170, 256) and the mote (200, 0, 216, 16)
  Canvas sheet(256, 256, 0);
  sheet.GradientV(0, 0, 170, 256, Rgb(10, 10, 60), Rgb(90, 30, 20));
  sheet.DrawLabelCentred(0, 190, 170, 40, "038", Rgb(200, 200, 255), 3);  // on screen in both editions
  sheet.RadialGlow(208, 8, 8, Rgb(255, 230, 140));
  out.Png("adv\\effect\\038\\parts01.png", sheet);

  Canvas line(64, 98, 0);
  for (int x = 0; x < 64; ++x) {
    const int a = std::max(0, 255 - std::abs(2 * x - 63) * 8);
    line.FillRect(x, 0, 1, 98, Rgb(255, 240, 200, a));
  }
  out.Png("adv\\effect\\038\\ryu_line.png", line);

  out.Png("adv\\effect\\038\\Ryu.png", Dragon(false));
  out.Bytes("adv\\effect\\038\\ball_mat.bmp", IndexMap(false));
  if (out.firstEdition()) return;
  out.Png("adv\\effect\\038\\ryu_type2.png", Dragon(true));
  out.Bytes("adv\\effect\\038\\ball_mat2.bmp", IndexMap(true));
}
