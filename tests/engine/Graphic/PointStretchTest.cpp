#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "BlitReference.h"
#include "BlitTestSurface.h"
#include "Graphic/Blit/ZelBlitKernels.h"
#include "Graphic/Blit/ZelSurfaceConvertCopy.h"

using namespace ZelSDK;
using test::BlitTestSurface;
using test::kPixelFormats;

namespace {

// Source surface whose pixel (x, y) holds (y << 8) | x, stretched; returns the sampled (x, y) pairs.
std::vector<std::pair<int, int>> Sampled(int srcW, int srcH, const plat::RECT& sr, int dw, int dh) {
  BlitTestSurface src(srcW, srcH, A8R8G8B8), dst(dw, dh, A8R8G8B8);
  for (int y = 0; y < srcH; ++y)
    for (int x = 0; x < srcW; ++x) src.Set(x, y, uint32_t(y << 8) | uint32_t(x));
  EXPECT_EQ(SurfaceConvertCopy(&dst, nullptr, &src, &sr), 0);
  std::vector<std::pair<int, int>> out;
  for (int y = 0; y < dh; ++y)
    for (int x = 0; x < dw; ++x) out.emplace_back(int(dst.Get(x, y) & 255), int((dst.Get(x, y) >> 8) & 255));
  return out;
}

std::vector<int> Columns(int sw, int dw, int left = 0, int surfaceW = 0) {
  const auto s = Sampled(std::max(surfaceW, left + sw), 1, plat::RECT{left, 0, left + sw, 1}, dw, 2);
  std::vector<int> cols;
  for (int x = 0; x < dw; ++x) cols.push_back(s[x].first);
  return cols;
}

TEST(PointStretch, SampledColumnsAndRows) {
  EXPECT_EQ(Columns(8, 4), (std::vector<int>{0, 2, 4, 6}));
  EXPECT_EQ(Columns(4, 8), (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3}));
  EXPECT_EQ(Columns(5, 3), (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(Columns(3, 5), (std::vector<int>{0, 1, 1, 2, 2}));
  EXPECT_EQ(Columns(8, 4, 2, 12), (std::vector<int>{2, 4, 6, 8}));
  // Enlarging past twice the size would step one column past the rectangle: the last column is taken.
  EXPECT_EQ(Columns(1, 3, 4, 8), (std::vector<int>{4, 4, 4}));
  EXPECT_EQ(Columns(2, 5, 0, 8), (std::vector<int>{0, 0, 1, 1, 1}));

  // The same width but another height takes the stretch: 4x4 into 4x2 samples rows 0 and 2.
  const auto halfHeight = Sampled(4, 4, plat::RECT{0, 0, 4, 4}, 4, 2);
  EXPECT_EQ(halfHeight, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 2}, {1, 2}, {2, 2}, {3, 2}}));

  // Rows follow the same rule from the source rectangle's top.
  const auto s = Sampled(6, 10, plat::RECT{1, 2, 5, 10}, 2, 4);
  const std::vector<std::pair<int, int>> expected = {{1, 2}, {3, 2}, {1, 4}, {3, 4}, {1, 6}, {3, 6}, {1, 8}, {3, 8}};
  EXPECT_EQ(s, expected);
}

// Every pair on random pixels against the reference sampling and the rules: whole pixels for one format,
// conversion otherwise, nothing into paletted destinations; rows and columns from both corners.
void EveryPairMatchesTheRulesBody() {
  std::mt19937 rng(9);
  for (int sf : kPixelFormats) {
    for (int df : kPixelFormats) {
      for (int orient = 0; orient < 2; ++orient) {
        BlitTestSurface src(21, 9, sf, orient), dst(30, 12, df, !orient);
        src.Randomize(rng);
        src.RandomPalette(rng);
        dst.Randomize(rng);
        BlitTestSurface before(30, 12, df, !orient);
        before.Bytes() = dst.Bytes();
        const int sx = 2, sy = 1, sw = 17, sh = 7, dx = 3, dy = 2, dw = 26, dh = 5;
        const plat::RECT sr{sx, sy, sx + sw, sy + sh}, dr{dx, dy, dx + dw, dy + dh};
        ASSERT_EQ(SurfaceConvertCopy(&dst, &dr, &src, &sr), 0);
        const uint32_t stepX = (sw << 16) / dw, stepY = (sh << 16) / dh;
        for (int y = 0; y < 12; ++y) {
          for (int x = 0; x < 30; ++x) {
            uint8_t expected[4] = {};
            std::memcpy(expected, before.At(x, y), std::max(test::Bytes(df), 1));
            if (x >= dx && x < dx + dw && y >= dy && y < dy + dh && df != P8_X8R8G8B8 && df != P8_A8R8G8B8) {
              const int col = sx + std::min<int>((0x7FFF + (x - dx) * stepX) >> 16, sw - 1);
              const int row = sy + std::min<int>((0x7FFF + (y - dy) * stepY) >> 16, sh - 1);
              if (sf == df) {
                std::memcpy(expected, src.At(col, row), test::Bytes(df));
              } else {
                test::RefWrite(df, expected, test::RefRead(sf, src.At(col, row), src.Palette()));
              }
            }
            uint32_t want = 0;
            std::memcpy(&want, expected, std::max(test::Bytes(df), 1));
            ASSERT_EQ(dst.Get(x, y), want) << sf << " -> " << df << " at " << x << "," << y;
          }
        }
        EXPECT_TRUE(dst.PaddingIntact());
      }
    }
  }
}
TEST(PointStretch, EveryPairMatchesTheRules) {
  test::WithEveryKernelSet(EveryPairMatchesTheRulesBody);
}

// The destination rectangle keeps its mapping where it reaches outside its surface; a source rectangle
// reaching outside is cut to the surface and the part that exists is stretched.
TEST(PointStretch, RectanglesOutsideTheSurfaces) {
  BlitTestSurface src(8, 1, A8R8G8B8), dst(4, 1, A8R8G8B8);
  for (int x = 0; x < 8; ++x) src.Set(x, 0, uint32_t(x));
  const plat::RECT left{-2, 0, 2, 1};  // four columns sampling 0, 2, 4, 6; only the last two are inside
  SurfaceConvertCopy(&dst, &left, &src, nullptr);
  EXPECT_EQ(dst.Get(0, 0), 4u);
  EXPECT_EQ(dst.Get(1, 0), 6u);
  EXPECT_EQ(dst.Get(2, 0), 0xA5A5A5A5u);
  EXPECT_TRUE(dst.PaddingIntact());

  BlitTestSurface wide(16, 1, A8R8G8B8);
  const plat::RECT past{4, 0, 12, 1};  // source columns 4 to 7 exist: four columns stretched over 16
  SurfaceConvertCopy(&wide, nullptr, &src, &past);
  const uint32_t step = (4 << 16) / 16;
  for (int x = 0; x < 16; ++x) EXPECT_EQ(wide.Get(x, 0), 4 + std::min((0x7FFF + x * step) >> 16, 3u)) << x;
}

}  // namespace
