#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "BlitReference.h"
#include "BlitTestSurface.h"
#include "Graphic/Blit/ZelSurfaceConvertCopy.h"
#include "Graphic/Blit/ZelSurfaceStretchCopy.h"

using namespace ZelSDK;
using test::BlitTestSurface;
using test::kPixelFormats;
using test::Rec;

namespace {

// Scalar reference of the box filter, one channel at a time, in the order of 32-bit float operations
// the filter is defined by.
float RefSpan(int sf, const uint8_t* row, float x0, float x1, const uint8_t* pal, int ch) {
  auto channel = [&](int i) {
    const Rec c = test::RefRead(sf, row + i * std::max(test::Bytes(sf), 1), pal);
    const int v[4] = {c.a, c.r, c.g, c.b};
    return static_cast<float>(v[ch]);
  };
  const int i0 = static_cast<int>(x0), i1 = static_cast<int>(x1);
  const float f0 = x0 - static_cast<float>(i0), f1 = x1 - static_cast<float>(i1);
  float s = 0.0f;
  if (i0 == i1) return s + (x1 - x0) * channel(i0);
  s += (1.0f - f0) * channel(i0);
  if (f1 != 0.0f) s += f1 * channel(i1);
  for (int i = i0 + 1; i < i1; ++i) s += 1.0f * channel(i);
  return s;
}

Rec RefBoxPixel(BlitTestSurface& src, int sx, int sy, int sw, int sh, int dw, int dh, int i, int j) {
  const int sf = src.GetFormat();
  const float scaleX = float(unsigned(sw)) / float(unsigned(dw)), scaleY = float(unsigned(sh)) / float(unsigned(dh));
  const float W = float(src.GetWidth()), H = float(src.GetHeight());
  const float y0 = float(sy) + float(j) * scaleY, y1 = std::min(H, float(sy) + float(j + 1) * scaleY);
  const float x0 = float(sx) + float(i) * scaleX, x1 = std::min(W, float(sx) + float(i + 1) * scaleX);
  const int r0 = int(y0), r1 = int(y1);
  const float f0 = y0 - float(r0), f1 = y1 - float(r1);
  int bytes[4];
  for (int ch = 0; ch < 4; ++ch) {
    auto row = [&](int r) { return RefSpan(sf, src.At(0, r), x0, x1, src.Palette(), ch); };
    float s;
    if (r0 == r1) {
      s = (y1 - y0) * row(r0);
    } else {
      s = (1.0f - f0) * row(r0);
      if (f1 != 0.0f) s += f1 * row(r1);
      for (int r = r0 + 1; r < r1; ++r) s += row(r);
    }
    const float k = 1.0f / ((x1 - x0) * (y1 - y0));
    const float v = s * k;
    bytes[ch] = v > 255.0f ? 255 : int(v);
  }
  return test::RefCut(sf, Rec{bytes[0], bytes[1], bytes[2], bytes[3]});
}

// Every source format into every destination format on random pixels against the scalar reference:
// the cut to the source's precision, the destination's write rule with its X byte and bit 15 kept (pairs
// of one format included), paletted destinations unchanged.
TEST(BoxStretch, EveryPairMatchesTheScalarReference) {
  std::mt19937 rng(13);
  const struct {
    int sx, sy, sw, sh, dx, dy, dw, dh;
  } shapes[] = {{3, 2, 17, 11, 1, 2, 5, 4}, {0, 0, 20, 13, 0, 0, 7, 13}, {1, 1, 5, 3, 2, 0, 11, 7}};
  for (int sf : kPixelFormats) {
    for (int df : kPixelFormats) {
      for (const auto& g : shapes) {
        BlitTestSurface src(20, 13, sf, (sf + df) % 2), dst(14, 9, df);
        src.Randomize(rng);
        src.RandomPalette(rng);
        dst.Randomize(rng);
        BlitTestSurface before(14, 9, df);
        before.Bytes() = dst.Bytes();
        const plat::RECT sr{g.sx, g.sy, g.sx + g.sw, g.sy + g.sh}, dr{g.dx, g.dy, g.dx + g.dw, g.dy + g.dh};
        ASSERT_EQ(SurfaceStretchCopy(&dst, &dr, &src, &sr), 0);
        for (int y = 0; y < 9; ++y) {
          for (int x = 0; x < 14; ++x) {
            uint8_t expected[4] = {};
            std::memcpy(expected, before.At(x, y), std::max(test::Bytes(df), 1));
            if (x >= g.dx && x < g.dx + g.dw && y >= g.dy && y < g.dy + g.dh) {
              test::RefWrite(df, expected, RefBoxPixel(src, g.sx, g.sy, g.sw, g.sh, g.dw, g.dh, x - g.dx, y - g.dy));
            }
            uint32_t want = 0;
            std::memcpy(&want, expected, std::max(test::Bytes(df), 1));
            ASSERT_EQ(dst.Get(x, y), want) << sf << " -> " << df << " at " << x << "," << y << " shape " << g.sw;
          }
        }
        EXPECT_TRUE(dst.PaddingIntact());
      }
    }
  }
}

ChannelSums SpanOf(int format, const std::vector<uint8_t>& row, float x0, float x1, const uint8_t* pal) {
  switch (format) {
    case A8R8G8B8: return SampleRowSpanA8R8G8B8(row.data(), x0, x1);
    case X8R8G8B8: return SampleRowSpanX8R8G8B8(row.data(), x0, x1);
    case R8G8B8: return SampleRowSpanR8G8B8(row.data(), x0, x1);
    case A4R4G4B4: return SampleRowSpanA4R4G4B4(row.data(), x0, x1);
    case R5G6B5: return SampleRowSpanR5G6B5(row.data(), x0, x1);
    case X1R5G5B5: return SampleRowSpanX1R5G5B5(row.data(), x0, x1);
    case A1R5G5B5: return SampleRowSpanA1R5G5B5(row.data(), x0, x1);
    case P8_X8R8G8B8: return SampleRowSpanP8_X8R8G8B8(row.data(), x0, x1, pal);
    default: return SampleRowSpanP8_A8R8G8B8(row.data(), x0, x1, pal);
  }
}

// Spans over a row whose pixel i has blue 10^i (1, 10, 100), in a buffer exactly as long as the row, so
// that a read past its end is caught.
TEST(BoxStretch, RowSamplerWeights) {
  std::vector<uint8_t> row = {1, 0, 0, 0, 10, 0, 0, 0, 100, 0, 0, 0};
  const struct {
    float x0, x1, blue, alpha;
  } cases[] = {
      {0.25f, 2.75f, 0.75f * 1 + 10 + 0.75f * 100, 2.5f * 0},
      {1.0f, 3.0f, 110, 0},
      {2.25f, 2.75f, 50, 0},
      {0.0f, 0.5f, 0.5f, 0},
      {0.5f, 1.5f, 0.5f + 5, 0},
  };
  for (const auto& c : cases) {
    const ChannelSums s = SampleRowSpanA8R8G8B8(row.data(), c.x0, c.x1);
    EXPECT_FLOAT_EQ(s.b, c.blue) << c.x0 << " " << c.x1;
    EXPECT_EQ(s.a, 0.0f);
    const ChannelSums x = SampleRowSpanX8R8G8B8(row.data(), c.x0, c.x1);
    EXPECT_FLOAT_EQ(x.a, 255.0f * (c.x1 - c.x0));  // no alpha: 255 per unit of weight
  }
  // The end of a 640-pixel row.
  std::vector<uint8_t> wide(640 * 3, 0);
  wide[638 * 3 + 2] = 200;
  wide[639 * 3 + 2] = 100;
  const ChannelSums end = SampleRowSpanR8G8B8(wide.data(), 638.5f, 640.0f);
  EXPECT_FLOAT_EQ(end.r, 0.5f * 200 + 100);

  // Each sampler reads its pixel by the read rule: one chosen pixel, span of weight 0.5.
  std::vector<uint8_t> palette(1024, 0);
  palette[4 * 2 + 0] = 16;
  palette[4 * 2 + 3] = 80;
  const struct {
    int format;
    std::vector<uint8_t> pixel;
    Rec rec;
  } pixels[] = {
      {A8R8G8B8, {1, 2, 3, 4}, {4, 3, 2, 1}},
      {X8R8G8B8, {1, 2, 3, 4}, {255, 3, 2, 1}},
      {R8G8B8, {1, 2, 3}, {255, 3, 2, 1}},
      {A4R4G4B4, {0x21, 0x43}, {68, 51, 34, 17}},
      {R5G6B5, {0x10, 0x84}, {255, 132, 130, 132}},
      {X1R5G5B5, {0x10, 0x80}, {255, 0, 0, 132}},
      {A1R5G5B5, {0x10, 0x80}, {255, 0, 0, 132}},
      {P8_X8R8G8B8, {2}, {255, 0, 0, 16}},
      {P8_A8R8G8B8, {2}, {80, 0, 0, 16}},
  };
  for (const auto& p : pixels) {
    const ChannelSums s = SpanOf(p.format, p.pixel, 0.25f, 0.75f, palette.data());
    EXPECT_EQ(s.a, 0.5f * p.rec.a) << p.format;
    EXPECT_EQ(s.r, 0.5f * p.rec.r) << p.format;
    EXPECT_EQ(s.g, 0.5f * p.rec.g) << p.format;
    EXPECT_EQ(s.b, 0.5f * p.rec.b) << p.format;
  }
}

// Results worked out by hand.
TEST(BoxStretch, HandWorkedMeans) {
  {  // Three pixels into two: [0, 1.5) and [1.5, 3.0).
    BlitTestSurface src(3, 1, A8R8G8B8, false, 0), dst(2, 1, A8R8G8B8);
    src.Set(0, 0, 0xFF00001E);
    src.Set(1, 0, 0xFF00003C);
    src.Set(2, 0, 0xFF00005A);
    SurfaceStretchCopy(&dst, nullptr, &src, nullptr);
    EXPECT_EQ(dst.Get(0, 0), 0xFF000028u);  // (30 + 0.5 x 60) / 1.5 = 40
    EXPECT_EQ(dst.Get(1, 0), 0xFF000050u);  // (0.5 x 60 + 90) / 1.5 = 80
  }
  {  // The float arithmetic shows: five pixels of blue 3 into three give 3, 3 and 2. The last footprint
     // is [3.33333325, 5.0): its sum is 5, its area 1.66666675, whose float reciprocal 0.599999964 makes
     // the mean 2.99999976, truncated to 2.
    BlitTestSurface src(5, 1, X8R8G8B8), dst(3, 1, A8R8G8B8);
    for (int x = 0; x < 5; ++x) src.Set(x, 0, 0x00000003);
    SurfaceStretchCopy(&dst, nullptr, &src, nullptr);
    EXPECT_EQ(dst.Get(0, 0), 0xFF000003u);
    EXPECT_EQ(dst.Get(1, 0), 0xFF000003u);
    EXPECT_EQ(dst.Get(2, 0), 0xFF000002u);
  }
  {  // A 4x4 block of eight reds 255 and eight 0 gives 127 (127.5 truncated).
    BlitTestSurface src(640, 480, A8R8G8B8), dst(160, 120, A8R8G8B8);
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) src.Set(x, y, (y % 4) < 2 ? 0xFFFF0000u : 0xFF000000u);
    SurfaceStretchCopy(&dst, nullptr, &src, nullptr);
    EXPECT_EQ(dst.Get(0, 0), 0xFF7F0000u);
    EXPECT_EQ(dst.Get(159, 119), 0xFF7F0000u);
  }
  {  // R5G6B5 red 31 and 0: mean 127.5 -> 127 -> cut to 5 bits 15 -> widened 123; alpha 255.
    BlitTestSurface src(2, 1, R5G6B5), dst(1, 1, A8R8G8B8);
    src.Set(0, 0, 0xF800);
    src.Set(1, 0, 0x0000);
    SurfaceStretchCopy(&dst, nullptr, &src, nullptr);
    EXPECT_EQ(dst.Get(0, 0), 0xFF7B0000u);
  }
  {  // Opaque red and transparent blue entries: B 127, G 0, R 127, A 127; alpha does not weight colour.
    BlitTestSurface src(2, 1, P8_A8R8G8B8), dst(1, 1, A8R8G8B8), dst16(1, 1, A4R4G4B4);
    src.SetPalette({0xFFFF0000, 0x000000FF});
    src.Set(0, 0, 0);
    src.Set(1, 0, 1);
    SurfaceStretchCopy(&dst, nullptr, &src, nullptr);
    EXPECT_EQ(dst.Get(0, 0), 0x7F7F007Fu);
    BlitTestSurface x(2, 1, P8_X8R8G8B8);
    x.SetPalette({0x00FF0000, 0x000000FF});
    x.Set(1, 0, 1);
    x.Set(0, 0, 0);
    SurfaceStretchCopy(&dst16, nullptr, &x, nullptr);
    EXPECT_EQ(dst16.Get(0, 0), 0xF707u);  // alpha field 15
  }
  {  // A4R4G4B4 sources give multiples of 17 only.
    std::mt19937 rng(2);
    BlitTestSurface src(13, 11, A4R4G4B4), dst(5, 4, A8R8G8B8);
    src.Randomize(rng);
    SurfaceStretchCopy(&dst, nullptr, &src, nullptr);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 5; ++x)
        for (int shift = 0; shift < 32; shift += 8) EXPECT_EQ(((dst.Get(x, y) >> shift) & 255) % 17, 0u);
  }
  {  // Twice as tall: every footprint lies inside one source row, taken with weight 0.5.
    BlitTestSurface src(4, 2, A8R8G8B8), dst(2, 4, A8R8G8B8);
    src.Set(0, 0, 0x10);
    src.Set(1, 0, 0x20);
    src.Set(0, 1, 0x40);
    src.Set(1, 1, 0x80);
    src.Set(2, 0, 0);
    src.Set(3, 0, 0);
    src.Set(2, 1, 0);
    src.Set(3, 1, 0);
    SurfaceStretchCopy(&dst, nullptr, &src, nullptr);
    EXPECT_EQ(dst.Get(0, 0), 0x18u);
    EXPECT_EQ(dst.Get(0, 1), 0x18u);
    EXPECT_EQ(dst.Get(0, 2), 0x60u);
    EXPECT_EQ(dst.Get(0, 3), 0x60u);
    EXPECT_EQ(dst.Get(1, 3), 0u);
  }
}

TEST(BoxStretch, XFieldsKeptAndPalettedDestinationsUnchanged) {
  std::mt19937 rng(4);
  BlitTestSurface src(8, 8, X8R8G8B8), dst(3, 3, X8R8G8B8);
  src.Randomize(rng);
  for (int i = 0; i < 9; ++i) dst.Set(i % 3, i / 3, uint32_t(i) << 24);
  SurfaceStretchCopy(&dst, nullptr, &src, nullptr);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(dst.Get(i % 3, i / 3) >> 24, uint32_t(i));

  BlitTestSurface src16(8, 8, X1R5G5B5), dst16(3, 3, X1R5G5B5);
  src16.Randomize(rng);
  for (int i = 0; i < 9; ++i) dst16.Set(i % 3, i / 3, i % 2 ? 0x8000 : 0);
  SurfaceStretchCopy(&dst16, nullptr, &src16, nullptr);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(dst16.Get(i % 3, i / 3) >> 15, uint32_t(i % 2));

  for (int df : {P8_X8R8G8B8, P8_A8R8G8B8}) {
    BlitTestSurface pal(3, 3, df);
    const auto before = pal.Bytes();
    EXPECT_EQ(SurfaceStretchCopy(&pal, nullptr, &src, nullptr), 0);
    EXPECT_EQ(pal.Bytes(), before);
  }
}

// The footprint starts at the source rectangle's corner and its end is held to the source surface: a
// height ratio whose float product overshoots the last row reads nothing past the surface (14 rows into
// 13 give y1 = 14.000001 for the last row).
TEST(BoxStretch, SourceRectangleOffsetsAndOvershootingFootprints) {
  std::mt19937 rng(6);
  BlitTestSurface src(14, 14, A8R8G8B8, false, 0), dst(13, 13, A8R8G8B8);
  src.Randomize(rng);
  ASSERT_EQ(SurfaceStretchCopy(&dst, nullptr, &src, nullptr), 0);
  EXPECT_EQ(dst.Get(12, 12) & 0xFF, uint32_t(RefBoxPixel(src, 0, 0, 14, 14, 13, 13, 12, 12).b));

  BlitTestSurface big(800, 600, R5G6B5), thumb(84, 63, R8G8B8);
  big.Randomize(rng);
  const plat::RECT sr{80, 60, 720, 540};
  ASSERT_EQ(SurfaceStretchCopy(&thumb, nullptr, &big, &sr), 0);
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{83, 62}, std::pair{41, 30}}) {
    const Rec r = RefBoxPixel(big, 80, 60, 640, 480, 84, 63, x, y);
    EXPECT_EQ(thumb.Get(x, y), uint32_t(r.r << 16 | r.g << 8 | r.b)) << x << "," << y;
  }
}

TEST(BoxStretch, DispatchResults) {
  std::mt19937 rng(8);
  BlitTestSurface a(8, 8, A8R8G8B8), b(8, 8, R5G6B5), c(8, 8, R5G6B5);
  EXPECT_EQ(SurfaceStretchCopy(nullptr, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(SurfaceStretchCopy(&a, nullptr, nullptr, nullptr), 2);
  a.Randomize(rng);
  // Equal sizes: exactly the convert copy, with both surfaces locked twice.
  EXPECT_EQ(SurfaceStretchCopy(&b, nullptr, &a, nullptr), 0);
  SurfaceConvertCopy(&c, nullptr, &a, nullptr);
  EXPECT_EQ(b.Bytes(), c.Bytes());
  EXPECT_EQ(a.maxDepth, 2);
  EXPECT_EQ(b.maxDepth, 2);
  EXPECT_EQ(a.locks, a.unlocks);
  EXPECT_EQ(b.locks, b.unlocks);

  // A DXT1 source of equal size is decoded; of another size nothing is written.
  BlitTestSurface dxt(8, 8, DXT1), same(8, 8, A8R8G8B8), other(4, 4, A8R8G8B8), viaCopy(8, 8, A8R8G8B8);
  dxt.Randomize(rng);
  SurfaceStretchCopy(&same, nullptr, &dxt, nullptr);
  SurfaceConvertCopy(&viaCopy, nullptr, &dxt, nullptr);
  EXPECT_EQ(same.Bytes(), viaCopy.Bytes());
  const auto before = other.Bytes();
  EXPECT_EQ(SurfaceStretchCopy(&other, nullptr, &dxt, nullptr), 0);
  EXPECT_EQ(other.Bytes(), before);

  // Empty rectangles, formats outside 0 to 8, and a paletted source without palette write nothing.
  const plat::RECT empty{3, 3, 3, 5};
  BlitTestSurface depth(4, 4, D16), unpal(8, 8, P8_A8R8G8B8);
  const auto otherBefore = other.Bytes();
  EXPECT_EQ(SurfaceStretchCopy(&other, &empty, &a, nullptr), 0);
  EXPECT_EQ(SurfaceStretchCopy(&other, nullptr, &a, &empty), 0);
  EXPECT_EQ(SurfaceStretchCopy(&other, nullptr, &depth, nullptr), 0);
  EXPECT_EQ(SurfaceStretchCopy(&depth, nullptr, &a, nullptr), 0);
  EXPECT_EQ(SurfaceStretchCopy(&other, nullptr, &unpal, nullptr), 0);
  EXPECT_EQ(other.Bytes(), otherBefore);
  EXPECT_EQ(depth.Bytes(), std::vector<uint8_t>(depth.Bytes().size(), BlitTestSurface::kGuard));

  // A destination rectangle reaching outside its surface keeps its mapping.
  BlitTestSurface ramp(8, 1, A8R8G8B8), half(2, 1, A8R8G8B8);
  for (int x = 0; x < 8; ++x) ramp.Set(x, 0, uint32_t(x * 10));
  const plat::RECT shifted{-2, 0, 2, 1};  // 4 columns of 2 source pixels; columns 2 and 3 are inside
  SurfaceStretchCopy(&half, &shifted, &ramp, nullptr);
  EXPECT_EQ(half.Get(0, 0), 45u);
  EXPECT_EQ(half.Get(1, 0), 65u);
  EXPECT_TRUE(half.PaddingIntact());
}

}  // namespace
