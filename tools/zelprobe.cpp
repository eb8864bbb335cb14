// zelprobe: reads pixels of the 24-bit BMP screenshots that scripted runs take, for the end-to-end tests.
//
//   zelprobe pixel <bmp> <x> <y>                          prints the pixel as rrggbb
//   zelprobe count <bmp> <x0> <y0> <x1> <y1> <level>      prints how many pixels of the rectangle
//                                                         [x0, x1) x [y0, y1) are white: every channel
//                                                         >= level (glyphs, over any tint)
//   zelprobe lit <bmp> <x0> <y0> <x1> <y1> <level>        the same for pixels with any channel >= level
//   zelprobe columns <bmp> <y0> <y1> <level>              prints, for the rows [y0, y1), the first and
//                                                         last column of a white pixel ("- -" none)
// Coordinates are from the top-left corner. Exit code 2 for bad arguments, 1 for an unreadable picture.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;  // top-down, 3 bytes a pixel
  const uint8_t* At(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

uint32_t U32(const std::vector<uint8_t>& b, size_t i) {
  return b[i] | b[i + 1] << 8 | b[i + 2] << 16 | static_cast<uint32_t>(b[i + 3]) << 24;
}

bool ReadBmp(const char* path, Picture& out) {
  std::ifstream file(path, std::ios::binary);
  std::vector<uint8_t> b((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return false;
  const uint32_t offset = U32(b, 10);
  const int32_t w = static_cast<int32_t>(U32(b, 18));
  const int32_t h = static_cast<int32_t>(U32(b, 22));
  const int bits = b[28] | b[29] << 8;
  if (bits != 24 || w <= 0 || w > 16384 || h == 0 || h > 16384 || h < -16384) return false;
  const int height = h < 0 ? -h : h;
  const size_t stride = (static_cast<size_t>(w) * 3 + 3) & ~size_t(3);
  if (offset > b.size() || b.size() - offset < stride * height) return false;
  out.width = w;
  out.height = height;
  out.rgb.resize(static_cast<size_t>(w) * height * 3);
  for (int y = 0; y < height; ++y) {
    const size_t row = offset + stride * (h < 0 ? y : height - 1 - y);
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &out.rgb[(static_cast<size_t>(y) * w + x) * 3];
      p[0] = b[row + x * 3 + 2];
      p[1] = b[row + x * 3 + 1];
      p[2] = b[row + x * 3];
    }
  }
  return true;
}

bool White(const uint8_t* p, int level) { return p[0] >= level && p[1] >= level && p[2] >= level; }
bool Lit(const uint8_t* p, int level) { return p[0] >= level || p[1] >= level || p[2] >= level; }

int Usage() {
  std::fprintf(stderr,
               "usage: zelprobe pixel <bmp> x y | count|lit <bmp> x0 y0 x1 y1 level | columns <bmp> y0 y1 level\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string command = argv[1];
  Picture picture;
  if (!ReadBmp(argv[2], picture)) {
    std::fprintf(stderr, "zelprobe: cannot read %s\n", argv[2]);
    return 1;
  }
  auto arg = [&](int i) { return std::atoi(argv[i]); };
  if (command == "pixel" && argc == 5) {
    const int x = arg(3), y = arg(4);
    if (!picture.Inside(x, y)) return Usage();
    const uint8_t* p = picture.At(x, y);
    std::printf("%02x%02x%02x\n", p[0], p[1], p[2]);
    return 0;
  }
  if ((command == "count" || command == "lit") && argc == 8) {
    const bool white = command == "count";
    long n = 0;
    for (int y = arg(4); y < arg(6); ++y)
      for (int x = arg(3); x < arg(5); ++x)
        if (picture.Inside(x, y) && (white ? White(picture.At(x, y), arg(7)) : Lit(picture.At(x, y), arg(7)))) ++n;
    std::printf("%ld\n", n);
    return 0;
  }
  if (command == "columns" && argc == 6) {
    int first = -1, last = -1;
    for (int y = arg(3); y < arg(4); ++y)
      for (int x = 0; x < picture.width; ++x)
        if (picture.Inside(x, y) && White(picture.At(x, y), arg(5))) {
          if (first < 0 || x < first) first = x;
          if (x > last) last = x;
        }
    if (first < 0) std::printf("- -\n");
    else std::printf("%d %d\n", first, last);
    return 0;
  }
  return Usage();
}
