#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "BlitReference.h"
#include "BlitTestSurface.h"
#include "Graphic/Blit/ZelBlitKernels.h"
#include "Graphic/Blit/ZelSurfaceConvertCopy.h"
#include "Graphic/ZelSurfaceBufferMemory.h"

using namespace ZelSDK;
using test::BlitTestSurface;
using test::Rec;

namespace {

void Put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  Put16(b, uint16_t(v));
  Put16(b, uint16_t(v >> 16));
}
void Put64(std::vector<uint8_t>& b, uint64_t v) {
  Put32(b, uint32_t(v));
  Put32(b, uint32_t(v >> 32));
}
// 2-bit colour indices, pixel k = 4y + x.
uint32_t Indices(const int (&idx)[16]) {
  uint32_t v = 0;
  for (int k = 0; k < 16; ++k) v |= uint32_t(idx[k]) << (2 * k);
  return v;
}
std::vector<uint8_t> ColorBlock(uint16_t c0, uint16_t c1, uint32_t indices) {
  std::vector<uint8_t> b;
  Put16(b, c0);
  Put16(b, c1);
  Put32(b, indices);
  return b;
}

// A surface of the given DXT format whose blocks are the given bytes.
std::unique_ptr<BlitTestSurface> DxtSurface(int w, int h, int format, const std::vector<uint8_t>& blocks) {
  auto s = std::make_unique<BlitTestSurface>(w, h, format);
  EXPECT_EQ(s->Bytes().size(), blocks.size());
  s->Bytes() = blocks;
  return s;
}

// Independent decoder of one pixel of a block (colour table, explicit alpha, alpha table), for the
// random-block comparisons.
Rec RefDecode(int format, const uint8_t* block, int k) {
  const uint8_t* cb = format == DXT1 ? block : block + 8;
  const int c0 = cb[0] | (cb[1] << 8), c1 = cb[2] | (cb[3] << 8);
  const uint32_t idxWord = cb[4] | (cb[5] << 8) | (cb[6] << 16) | (uint32_t(cb[7]) << 24);
  const uint8_t e0b[2] = {uint8_t(c0), uint8_t(c0 >> 8)}, e1b[2] = {uint8_t(c1), uint8_t(c1 >> 8)};
  const Rec e0 = test::RefRead(R5G6B5, e0b, nullptr), e1 = test::RefRead(R5G6B5, e1b, nullptr);
  const int idx = (idxWord >> (2 * k)) & 3;
  Rec c;
  const bool three = format == DXT1 && c0 <= c1;
  auto mix = [&](int wa, int wb, int div) {
    return Rec{255, wa * e0.r / div + wb * e1.r / div, wa * e0.g / div + wb * e1.g / div,
               wa * e0.b / div + wb * e1.b / div};
  };
  if (idx == 0) c = e0;
  else if (idx == 1) c = e1;
  else if (three) {
    c = {255, (e0.r + e1.r) / 2, (e0.g + e1.g) / 2, (e0.b + e1.b) / 2};
    if (idx == 3) c.a = 0;
  } else if (idx == 2) {
    c = mix(2, 1, 3);
  } else {
    c = mix(1, 2, 3);
  }
  uint64_t alphaWord = 0;
  for (int i = 0; i < 8; ++i) alphaWord |= uint64_t(block[i]) << (8 * i);
  if (format == DXT2 || format == DXT3) c.a = int((alphaWord >> (4 * k)) & 15) * 17;
  if (format == DXT4 || format == DXT5) {
    const int a0 = block[0], a1 = block[1];
    const int ai = int((alphaWord >> (16 + 3 * k)) & 7);
    int t[8] = {a0, a1};
    for (int i = 1; i <= 6; ++i) t[i + 1] = a0 > a1 ? ((7 - i) * a0 + i * a1 + 3) / 7 : 0;
    if (a0 <= a1) {
      for (int i = 1; i <= 4; ++i) t[i + 1] = ((5 - i) * a0 + i * a1 + 2) / 5;
      t[7] = 255;
    }
    c.a = t[ai];
  }
  return c;
}

void Dxt1FourAndThreeColourModesBody() {
  const int ramp[16] = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3};
  // colour0 > colour1: four colours, all opaque; the thirds of red 255 are 170 and 85.
  auto four = DxtSurface(4, 4, DXT1, ColorBlock(0xF800, 0x0000, Indices(ramp)));
  BlitTestSurface out(4, 4, A8R8G8B8);
  ASSERT_EQ(SurfaceConvertCopy(&out, nullptr, four.get(), nullptr), 0);
  const uint32_t fourColours[4] = {0xFFFF0000, 0xFF000000, 0xFFAA0000, 0xFF550000};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(out.Get(x, y), fourColours[x]) << x << "," << y;

  // colour0 < colour1: the midpoint, and index 3 keeps the midpoint colour with alpha 0.
  auto three = DxtSurface(4, 4, DXT1, ColorBlock(0x001F, 0xF800, Indices(ramp)));
  ASSERT_EQ(SurfaceConvertCopy(&out, nullptr, three.get(), nullptr), 0);
  const uint32_t threeColours[4] = {0xFF0000FF, 0xFFFF0000, 0xFF7F007F, 0x007F007F};
  for (int x = 0; x < 4; ++x) EXPECT_EQ(out.Get(x, 2), threeColours[x]) << x;

  // Into formats without alpha the index-3 pixels show the midpoint colour, not black; A1R5G5B5 gets
  // alpha bit 0 for them.
  BlitTestSurface r565(4, 4, R5G6B5), a1555(4, 4, A1R5G5B5);
  SurfaceConvertCopy(&r565, nullptr, three.get(), nullptr);
  SurfaceConvertCopy(&a1555, nullptr, three.get(), nullptr);
  EXPECT_EQ(r565.Get(3, 0), (15u << 11) | 15u);
  EXPECT_EQ(a1555.Get(3, 0), (15u << 10) | 15u);
  EXPECT_EQ(a1555.Get(2, 0), 0x8000u | (15u << 10) | 15u);

  // Equal colours: three-colour mode for DXT1.
  auto equal = DxtSurface(4, 4, DXT1, ColorBlock(0x8410, 0x8410, Indices(ramp)));
  SurfaceConvertCopy(&out, nullptr, equal.get(), nullptr);
  EXPECT_EQ(out.Get(2, 0), 0xFF848284u);
  EXPECT_EQ(out.Get(3, 0), 0x00848284u);
}
TEST(DxtDecode, Dxt1FourAndThreeColourModes) {
  test::WithEveryKernelSet(Dxt1FourAndThreeColourModesBody);
}

void ExplicitAndInterpolatedAlphaWithFourColourBlocksBody() {
  const int ramp[16] = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3};
  // colour0 <= colour1 still decodes in four-colour mode outside DXT1: index 3 is opaque, no midpoint.
  const std::vector<uint8_t> colours = ColorBlock(0x001F, 0xF800, Indices(ramp));
  std::vector<uint8_t> explicitBlock;
  uint64_t nibbles = 0;
  for (int k = 0; k < 16; ++k) nibbles |= uint64_t(k) << (4 * k);
  Put64(explicitBlock, nibbles);
  explicitBlock.insert(explicitBlock.end(), colours.begin(), colours.end());
  for (int format : {DXT2, DXT3}) {
    auto s = DxtSurface(4, 4, format, explicitBlock);
    BlitTestSurface out(4, 4, A8R8G8B8);
    SurfaceConvertCopy(&out, nullptr, s.get(), nullptr);
    const uint32_t rgb[4] = {0x0000FF, 0xFF0000, 0x5500AA, 0xAA0055};  // colours taken as stored
    for (int k = 0; k < 16; ++k) {
      EXPECT_EQ(out.Get(k % 4, k / 4), (uint32_t(k * 17) << 24) | rgb[k % 4]) << format << " " << k;
    }
  }
  for (const auto& table : {std::vector<int>{255, 0, 255, 0, 219, 182, 146, 109, 73, 36},
                            std::vector<int>{0, 255, 0, 255, 51, 102, 153, 204, 0, 255}}) {
    std::vector<uint8_t> block = {uint8_t(table[0]), uint8_t(table[1])};
    uint64_t idx = 0;
    for (int k = 0; k < 16; ++k) idx |= uint64_t(k % 8) << (3 * k);
    for (int i = 0; i < 6; ++i) block.push_back(uint8_t(idx >> (8 * i)));
    block.insert(block.end(), colours.begin(), colours.end());
    for (int format : {DXT4, DXT5}) {
      auto s = DxtSurface(4, 4, format, block);
      BlitTestSurface out(4, 4, A8R8G8B8);
      SurfaceConvertCopy(&out, nullptr, s.get(), nullptr);
      for (int k = 0; k < 16; ++k) EXPECT_EQ(int(out.Get(k % 4, k / 4) >> 24), table[2 + k % 8]) << format << " " << k;
      EXPECT_EQ(out.Get(3, 0) & 0xFFFFFF, 0xAA0055u);
    }
  }
}
TEST(DxtDecode, ExplicitAndInterpolatedAlphaWithFourColourBlocks) {
  test::WithEveryKernelSet(ExplicitAndInterpolatedAlphaWithFourColourBlocksBody);
}

// Random blocks of every DXT format into every destination format against the independent decoder and
// the write rule, with a source rectangle inside the picture, random old destination pixels and both
// destination storage orders.
void RandomBlocksIntoEveryFormatBody() {
  std::mt19937 rng(5);
  for (int sf : {DXT1, DXT2, DXT3, DXT4, DXT5}) {
    for (int df : {A8R8G8B8, X8R8G8B8, R8G8B8, A4R4G4B4, R5G6B5, X1R5G5B5, A1R5G5B5, P8_X8R8G8B8}) {
      for (bool bottomUp : {false, true}) {
        BlitTestSurface src(12, 8, sf), dst(13, 9, df, bottomUp);
        src.Randomize(rng);
        dst.Randomize(rng);
        BlitTestSurface before(13, 9, df, bottomUp);
        before.Bytes() = dst.Bytes();
        const plat::RECT sr{1, 2, 11, 8}, dr{2, 1, 12, 7};
        ASSERT_EQ(SurfaceConvertCopy(&dst, &dr, &src, &sr), 0);
        const size_t blockBytes = sf == DXT1 ? 8 : 16;
        for (int y = 0; y < 9; ++y) {
          for (int x = 0; x < 13; ++x) {
            uint8_t expected[4] = {};
            std::memcpy(expected, before.At(x, y), std::max(test::Bytes(df), 1));
            const bool inside = x >= 2 && x < 12 && y >= 1 && y < 7;
            if (inside && df != P8_X8R8G8B8) {
              const int sx = x - 2 + 1, sy = y - 1 + 2;
              const uint8_t* block = src.Bytes().data() + ((sy / 4) * 3 + sx / 4) * blockBytes;
              test::RefWrite(df, expected, RefDecode(sf, block, 4 * (sy % 4) + sx % 4));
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
TEST(DxtDecode, RandomBlocksIntoEveryFormat) {
  test::WithEveryKernelSet(RandomBlocksIntoEveryFormatBody);
}

// Four solid DXT1 blocks, red, green, blue and white (R5G6B5), and the colours they decode to.
std::vector<uint8_t> FourSolidBlocks() {
  const int zero[16] = {};
  std::vector<uint8_t> blocks;
  const uint16_t solid[4] = {0xF800, 0x07E0, 0x001F, 0xFFFF};
  for (uint16_t c : solid) {
    auto b = ColorBlock(c, 0, Indices(zero));
    blocks.insert(blocks.end(), b.begin(), b.end());
  }
  return blocks;
}
constexpr uint32_t kSolidColours[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};

// Four solid blocks: 0 and 1 fill the top four rows, 2 and 3 the bottom four, whatever the destination
// size; the rest of a larger destination is untouched.
TEST(DxtDecode, BlockLayout) {
  const std::vector<uint8_t> blocks = FourSolidBlocks();
  auto src = DxtSurface(8, 8, DXT1, blocks);
  const auto& colour = kSolidColours;
  BlitTestSurface same(8, 8, A8R8G8B8), large(16, 16, A8R8G8B8);
  SurfaceConvertCopy(&same, nullptr, src.get(), nullptr);
  const plat::RECT r{0, 0, 8, 8};
  SurfaceConvertCopy(&large, &r, src.get(), nullptr);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const uint32_t expected = x < 8 && y < 8 ? colour[(y / 4) * 2 + x / 4] : 0xA5A5A5A5;
      if (x < 8 && y < 8) {
        EXPECT_EQ(same.Get(x, y), expected);
      }
      EXPECT_EQ(large.Get(x, y), expected) << x << "," << y;
    }
  }
}

// Pictures whose sides are not multiples of 4 hold whole blocks, (w + 3) / 4 in a row: a 6x6 picture has
// four blocks and a 2x2 picture one, and only the picture's own pixels are written.
void PartialBlocksAtTheEdgesBody() {
  const std::vector<uint8_t> blocks = FourSolidBlocks();
  const auto& colour = kSolidColours;
  auto six = DxtSurface(6, 6, DXT1, blocks);
  BlitTestSurface out(8, 8, A8R8G8B8);
  const plat::RECT r{0, 0, 6, 6};
  SurfaceConvertCopy(&out, &r, six.get(), nullptr);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(out.Get(x, y), x < 6 && y < 6 ? colour[(y / 4) * 2 + x / 4] : 0xA5A5A5A5) << x << "," << y;

  auto two = DxtSurface(2, 2, DXT1, std::vector<uint8_t>(blocks.begin(), blocks.begin() + 8));
  BlitTestSurface small(2, 2, A8R8G8B8);
  SurfaceConvertCopy(&small, nullptr, two.get(), nullptr);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(small.Get(k % 2, k / 2), colour[0]);
  EXPECT_TRUE(small.PaddingIntact());

  // A memory surface of a DXT format has room for its whole blocks, so decoding it stays inside it.
  CSurfaceBufferMemory mem;
  mem.Create(6, 6, DXT1);
  ASSERT_EQ(mem.Size(), blocks.size());
  std::memcpy(mem.Data(), blocks.data(), blocks.size());
  BlitTestSurface fromMemory(6, 6, A8R8G8B8);
  SurfaceConvertCopy(&fromMemory, nullptr, &mem, nullptr);
  EXPECT_EQ(fromMemory.Get(5, 5), colour[3]);
}
TEST(DxtDecode, PartialBlocksAtTheEdges) {
  test::WithEveryKernelSet(PartialBlocksAtTheEdgesBody);
}

TEST(DxtDecode, XByteAndBit15KeptFromTheDestination) {
  const int zero[16] = {};
  auto src = DxtSurface(4, 4, DXT1, ColorBlock(0xFFFF, 0, Indices(zero)));
  BlitTestSurface x8(4, 4, X8R8G8B8), x1(4, 4, X1R5G5B5);
  x8.Set(1, 1, 0x12000000);
  x1.Set(2, 2, 0x0000);
  SurfaceConvertCopy(&x8, nullptr, src.get(), nullptr);
  SurfaceConvertCopy(&x1, nullptr, src.get(), nullptr);
  EXPECT_EQ(x8.Get(1, 1), 0x12FFFFFFu);
  EXPECT_EQ(x8.Get(0, 0), 0xA5FFFFFFu);
  EXPECT_EQ(x1.Get(2, 2), 0x7FFFu);
  EXPECT_EQ(x1.Get(0, 0), 0xFFFFu);  // guard 0xA5A5 has bit 15 set
}

}  // namespace
