#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "BlitReference.h"
#include "BlitTestSurface.h"
#include "Graphic/Blit/ZelBlitKernels.h"
#include "Graphic/Blit/ZelSurfaceConvertCopy.h"
#include "Graphic/ZelSurfaceBufferMemory.h"

using namespace ZelSDK;
using test::BlitTestSurface;
using test::kPixelFormats;
using test::Rec;

namespace {

bool IsPal(int f) { return f == P8_X8R8G8B8 || f == P8_A8R8G8B8; }

// Expected destination after a same-size copy, pixel by pixel from the reference rules.
void RefCopy(BlitTestSurface& dst, int dx, int dy, int w, int h, BlitTestSurface& src, int sx, int sy,
             const uint8_t* palette, std::vector<uint8_t>& expected) {
  BlitTestSurface model(dst.GetWidth(), dst.GetHeight(), dst.GetFormat(), false, 0);
  for (int y = 0; y < dst.GetHeight(); ++y)
    for (int x = 0; x < dst.GetWidth(); ++x) model.Set(x, y, dst.Get(x, y));
  const int df = dst.GetFormat(), sf = src.GetFormat();
  for (int i = 0; i < h; ++i) {
    for (int j = 0; j < w; ++j) {
      uint8_t* d = model.At(dx + j, dy + i);
      const uint8_t* s = src.At(sx + j, sy + i);
      if (IsPal(df)) continue;
      if (sf == df) {
        std::memcpy(d, s, test::Bytes(df));
      } else {
        test::RefWrite(df, d, test::RefRead(sf, s, palette));
      }
    }
  }
  expected = model.Bytes();
}

std::vector<uint8_t> Pixels(BlitTestSurface& s) {
  BlitTestSurface packed(s.GetWidth(), s.GetHeight(), s.GetFormat(), false, 0);
  for (int y = 0; y < s.GetHeight(); ++y)
    for (int x = 0; x < s.GetWidth(); ++x) packed.Set(x, y, s.Get(x, y));
  return packed.Bytes();
}

// One chosen pixel of every source format with its channel record read by hand.
struct Chosen {
  int format;
  uint32_t pixel;
  Rec rec;
};
const Chosen kChosen[] = {
    {A8R8G8B8, 0x7F302010, {0x7F, 0x30, 0x20, 0x10}},
    {X8R8G8B8, 0x00302010, {255, 0x30, 0x20, 0x10}},  // X byte ignored: alpha 255
    {R8G8B8, 0x302010, {255, 0x30, 0x20, 0x10}},
    {A4R4G4B4, 0x8A5F, {136, 170, 85, 255}},
    {R5G6B5, 0x8410, {255, 132, 130, 132}},
    {X1R5G5B5, 0x8010, {255, 0, 0, 132}},           // blue field 16 reads 132; bit 15 ignored
    {A1R5G5B5, 0x0011, {0, 0, 0, 140}},             // blue 17 reads 140; alpha bit 0
    {P8_X8R8G8B8, 3, {255, 0x30, 0x20, 0x10}},      // entry 10 20 30 7F: fourth byte ignored
    {P8_A8R8G8B8, 3, {0x7F, 0x30, 0x20, 0x10}},
};
const std::vector<uint32_t> kPalette = {0, 0xFFFFFFFF, 0x12345678, 0x7F302010};

TEST(SurfaceConvertCopy, ChosenPixelIntoEveryFormat) {
  const uint32_t old = 0xC3C3C3C3;  // X byte 0xC3 and bit 15 set: shows which kernels keep them
  for (const Chosen& c : kChosen) {
    for (int df : kPixelFormats) {
      BlitTestSurface src(1, 1, c.format), dst(1, 1, df);
      src.SetPalette(kPalette);
      src.Set(0, 0, c.pixel);
      ASSERT_EQ(test::RefRead(c.format, src.At(0, 0), src.Palette()), c.rec);
      dst.Set(0, 0, old);
      ASSERT_EQ(SurfaceConvertCopy(&dst, nullptr, &src, nullptr), 0);
      uint8_t expected[4];
      std::memcpy(expected, &old, 4);
      if (IsPal(df)) {
      } else if (df == c.format) {
        std::memcpy(expected, &c.pixel, 4);
      } else {
        test::RefWrite(df, expected, c.rec);
      }
      uint32_t want = 0;
      std::memcpy(&want, expected, std::max(test::Bytes(df), 1));
      EXPECT_EQ(dst.Get(0, 0), want) << c.format << " -> " << df;
    }
  }
}

// Results worked out by hand for the pairs that show the rules.
TEST(SurfaceConvertCopy, HandWorkedPairs) {
  const struct {
    int sf;
    uint32_t pixel;
    int df;
    uint32_t old, expected;
  } cases[] = {
      {R5G6B5, 0x8410, A8R8G8B8, 0, 0xFF848284},
      {X1R5G5B5, 0x0010, A8R8G8B8, 0, 0xFF000084},
      {A1R5G5B5, 0x0011, A4R4G4B4, 0, 0x0008},      // blue 17 -> nibble 8, alpha 0
      {A8R8G8B8, 0x7F000000, A1R5G5B5, 0xFFFF, 0x0000},
      {A8R8G8B8, 0x80000000, A1R5G5B5, 0, 0x8000},
      {A8R8G8B8, 0x11223344, X8R8G8B8, 0xAA000000, 0xAA223344},  // X byte kept
      {X8R8G8B8, 0x11223344, X8R8G8B8, 0xAA000000, 0x11223344},  // whole pixel
      {R8G8B8, 0x000000, A4R4G4B4, 0, 0xF000},      // no source alpha: 15
      {R8G8B8, 0x000000, A1R5G5B5, 0, 0x8000},      // no source alpha: 1
      {R8G8B8, 0xFFFFFF, X1R5G5B5, 0x8000, 0xFFFF}, // bit 15 kept
      {R8G8B8, 0xFFFFFF, X1R5G5B5, 0x0000, 0x7FFF},
      {X1R5G5B5, 0xFFFF, X1R5G5B5, 0x0000, 0xFFFF}, // whole pixel, bit 15 copied
      {X1R5G5B5, 0x03E0, R5G6B5, 0, 0x07E0},         // green 31 -> 63
      {R5G6B5, 0x07E0, X1R5G5B5, 0, 0x03E0},         // green 63 -> 31
      {R5G6B5, 0x0020, A1R5G5B5, 0, 0x8000},         // green 1 loses its lowest bit
      {A4R4G4B4, 0x1234, A1R5G5B5, 0, (4 << 10) | (6 << 5) | 8},
      {A4R4G4B4, 0xF888, R5G6B5, 0, (17 << 11) | (34 << 5) | 17},
      {A8R8G8B8, 0x80FF8008, R5G6B5, 0, 0xFC01 & 0xFFFF},
  };
  for (const auto& c : cases) {
    BlitTestSurface src(1, 1, c.sf), dst(1, 1, c.df);
    src.Set(0, 0, c.pixel);
    dst.Set(0, 0, c.old);
    SurfaceConvertCopy(&dst, nullptr, &src, nullptr);
    EXPECT_EQ(dst.Get(0, 0), c.expected) << c.sf << " -> " << c.df << " " << std::hex << c.pixel;
  }
}

// Every pair on random pixels against the reference: rectangles away from the corners, widths that are
// not multiples of the vector length, both storage orders, random old destination pixels (the X byte and
// bit 15 rules), nothing written outside the rectangle or past a row.
void EveryPairMatchesTheRulesOnRandomPixelsBody() {
  std::mt19937 rng(7);
  for (int sf : kPixelFormats) {
    for (int df : kPixelFormats) {
      for (int orient = 0; orient < 4; ++orient) {
        BlitTestSurface src(45, 8, sf, orient & 1), dst(47, 7, df, orient & 2);
        src.Randomize(rng);
        src.RandomPalette(rng);
        dst.Randomize(rng);
        std::vector<uint8_t> expected;
        RefCopy(dst, 5, 1, 37, 5, src, 3, 2, src.Palette(), expected);
        const plat::RECT dr{5, 1, 42, 6}, sr{3, 2, 40, 7};
        ASSERT_EQ(SurfaceConvertCopy(&dst, &dr, &src, &sr), 0);
        EXPECT_EQ(Pixels(dst), expected) << sf << " -> " << df << " orient " << orient;
        EXPECT_TRUE(dst.PaddingIntact());
        EXPECT_EQ(src.locks, 1);
        EXPECT_EQ(src.unlocks, 1);
        EXPECT_EQ(dst.locks, 1);
        EXPECT_EQ(dst.unlocks, 1);
      }
    }
  }
}
TEST(SurfaceConvertCopy, EveryPairMatchesTheRulesOnRandomPixels) {
  test::WithEveryKernelSet(EveryPairMatchesTheRulesOnRandomPixelsBody);
}

TEST(SurfaceConvertCopy, BottomUpSourceStaysUpright) {
  CSurfaceBufferMemory src, dst;
  src.Create(1, 2, A8R8G8B8);
  const uint32_t rows[2] = {0x11111111, 0x22222222};  // memory order: bottom row first
  std::memcpy(src.Data(), rows, 8);
  src.SetBottomUp(1);
  dst.Create(1, 2, A8R8G8B8);
  SurfaceConvertCopy(&dst, nullptr, &src, nullptr);
  uint32_t out[2];
  std::memcpy(out, dst.Data(), 8);
  EXPECT_EQ(out[0], 0x22222222u);
  EXPECT_EQ(out[1], 0x11111111u);
}

TEST(SurfaceConvertCopy, ResultsAndLocking) {
  BlitTestSurface a(4, 4, A8R8G8B8), b(4, 4, A8R8G8B8);
  EXPECT_EQ(SurfaceConvertCopy(nullptr, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(SurfaceConvertCopy(nullptr, nullptr, &b, nullptr), 1);
  EXPECT_EQ(SurfaceConvertCopy(&a, nullptr, nullptr, nullptr), 2);
  EXPECT_EQ(a.locks + b.locks, 0);
  EXPECT_EQ(SurfaceConvertCopy(&a, nullptr, &b, nullptr), 0);
  EXPECT_EQ(a.locks, 1);
  EXPECT_EQ(a.unlocks, 1);
  EXPECT_EQ(b.locks, 1);
  EXPECT_EQ(b.unlocks, 1);
}

// Pairs and requests that copy nothing still return 0 and leave the destination as it was.
TEST(SurfaceConvertCopy, RequestsThatCopyNothing) {
  const plat::RECT empty{2, 2, 2, 4}, inverted{3, 3, 1, 1}, outside{10, 10, 14, 14}, negative{-8, -8, -4, -4};
  const struct {
    int sf, sw, sh, df, dw, dh;
    const plat::RECT* dr;
    const plat::RECT* sr;
    bool palette;
  } cases[] = {
      {A8R8G8B8, 4, 4, A8R8G8B8, 4, 4, &empty, nullptr, false},
      {A8R8G8B8, 4, 4, A8R8G8B8, 4, 4, nullptr, &empty, false},
      {A8R8G8B8, 4, 4, A8R8G8B8, 4, 4, &inverted, &inverted, false},
      {A8R8G8B8, 4, 4, A8R8G8B8, 4, 4, &outside, nullptr, false},
      {A8R8G8B8, 4, 4, A8R8G8B8, 4, 4, nullptr, &outside, false},
      {A8R8G8B8, 4, 4, A8R8G8B8, 4, 4, &negative, &negative, false},
      {A8R8G8B8, 4, 4, R5G6B5, 8, 8, &outside, &outside, false},  // stretch path, both outside
      {A8R8G8B8, 0, 0, A8R8G8B8, 4, 4, nullptr, nullptr, false},   // source of size 0
      {A8R8G8B8, 4, 4, A8R8G8B8, 0, 0, nullptr, nullptr, false},   // destination of size 0
      {A8R8G8B8, 4, 4, A8R8G8B8, 0, 0, nullptr, &outside, false},
      {A8R8G8B8, 0, 0, A8R8G8B8, 4, 4, &outside, nullptr, false},
      {D16, 4, 4, A8R8G8B8, 4, 4, nullptr, nullptr, false},
      {A8R8G8B8, 4, 4, D16, 4, 4, nullptr, nullptr, false},
      {UNKNOWN, 4, 4, A8R8G8B8, 4, 4, nullptr, nullptr, false},
      {A8R8G8B8, 4, 4, DXT1, 4, 4, nullptr, nullptr, false},
      {A8R8G8B8, 4, 4, 20, 4, 4, nullptr, nullptr, false},
      {A8R8G8B8, 4, 4, P8_A8R8G8B8, 4, 4, nullptr, nullptr, false},
      {R5G6B5, 4, 4, P8_X8R8G8B8, 8, 8, nullptr, nullptr, false},
      {P8_A8R8G8B8, 4, 4, P8_A8R8G8B8, 4, 4, nullptr, nullptr, true},
      {P8_X8R8G8B8, 4, 4, A8R8G8B8, 4, 4, nullptr, nullptr, false},  // no palette: nothing
      {P8_A8R8G8B8, 4, 4, A8R8G8B8, 8, 8, nullptr, nullptr, false},
      {DXT1, 8, 8, A8R8G8B8, 4, 4, nullptr, nullptr, false},          // DXT sources are not stretched
  };
  std::mt19937 rng(3);
  for (const auto& c : cases) {
    BlitTestSurface src(c.sw, c.sh, c.sf), dst(c.dw, c.dh, c.df);
    src.Randomize(rng);
    if (c.palette) src.RandomPalette(rng);
    dst.Randomize(rng);
    const std::vector<uint8_t> before = dst.Bytes();
    EXPECT_EQ(SurfaceConvertCopy(&dst, c.dr, &src, c.sr), 0);
    EXPECT_EQ(dst.Bytes(), before) << c.sf << " -> " << c.df;
    EXPECT_EQ(dst.locks, dst.unlocks);
    EXPECT_EQ(src.locks, src.unlocks);
  }
}

// Rectangles reaching outside a surface are cut together: what is copied lands where it would have.
TEST(SurfaceConvertCopy, RectanglesAreClippedTogether) {
  std::mt19937 rng(11);
  const struct {
    plat::RECT dr, sr;
    int dx, dy, sx, sy, w, h;  // the part that is copied
  } cases[] = {
      {{-2, -1, 3, 2}, {0, 0, 5, 3}, 0, 0, 2, 1, 3, 2},
      {{4, 3, 9, 7}, {1, 1, 6, 5}, 4, 3, 1, 1, 2, 2},     // past the destination's right and bottom
      {{0, 0, 4, 4}, {-1, -3, 3, 1}, 1, 3, 0, 0, 3, 1},  // source before its surface
      {{1, 1, 5, 5}, {3, 4, 7, 8}, 1, 1, 3, 4, 3, 2},    // source past its right and bottom
  };
  for (const auto& c : cases) {
    BlitTestSurface src(6, 6, A8R8G8B8), dst(6, 5, A8R8G8B8);
    src.Randomize(rng);
    dst.Randomize(rng);
    std::vector<uint8_t> expected;
    RefCopy(dst, c.dx, c.dy, c.w, c.h, src, c.sx, c.sy, nullptr, expected);
    EXPECT_EQ(SurfaceConvertCopy(&dst, &c.dr, &src, &c.sr), 0);
    EXPECT_EQ(Pixels(dst), expected) << c.dr.left << "," << c.dr.top;
    EXPECT_TRUE(dst.PaddingIntact());
  }
}

TEST(SurfaceConvertCopy, PaletteComesFromTheSourceAccessor) {
  BlitTestSurface x(2, 1, P8_X8R8G8B8), a(2, 1, P8_A8R8G8B8);
  x.SetPalette({0x7F0A0B0C, 0x00102030});
  a.SetPalette({0x7F0A0B0C, 0x00102030});
  x.Set(0, 0, 0);
  x.Set(1, 0, 1);
  a.Set(0, 0, 0);
  a.Set(1, 0, 1);
  BlitTestSurface d1(2, 1, A8R8G8B8), d2(2, 1, A8R8G8B8), d3(2, 1, A1R5G5B5), d4(2, 1, A1R5G5B5);
  SurfaceConvertCopy(&d1, nullptr, &x, nullptr);
  SurfaceConvertCopy(&d2, nullptr, &a, nullptr);
  EXPECT_EQ(d1.Get(0, 0), 0xFF0A0B0Cu);
  EXPECT_EQ(d1.Get(1, 0), 0xFF102030u);
  EXPECT_EQ(d2.Get(0, 0), 0x7F0A0B0Cu);
  EXPECT_EQ(d2.Get(1, 0), 0x00102030u);
  SurfaceConvertCopy(&d3, nullptr, &x, nullptr);
  SurfaceConvertCopy(&d4, nullptr, &a, nullptr);
  EXPECT_EQ(d3.Get(0, 0) >> 15, 1u);  // alpha 127 of the entry ignored
  EXPECT_EQ(d4.Get(0, 0) >> 15, 0u);  // alpha 127 -> bit clear
}

}  // namespace
