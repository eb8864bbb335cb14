/*
 * Fills surfaces of different formats with one 32-bit colour, then reads back pixels, row padding
 * and return codes. Clipped, empty and unsupported requests count as success and leave pixels
 * alone; a null surface is the case that returns 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BlitTestSurface.h"
#include "Graphic/Blit/ZelSurfaceFillRect.h"
#include "Graphic/ZelSurfaceBufferMemory.h"

using namespace ZelSDK;
using test::BlitTestSurface;

namespace {

TEST(SurfaceFillRect, ColourWrittenByTheSurfaceFormat) {
  const uint32_t colour = 0x800880FF;  // blue 0xFF, green 0x80, red 0x08, alpha 0x80
  const uint32_t bytes = 0x40302010;
  // Channels keep their top bits. For R5G6B5, red 0x08 gives 1, green 0x80 gives 32 and blue 0xFF
  // gives 31: 0x0800 + 0x0400 + 0x001F = 0x0C1F.
  const struct {
    int format;
    uint32_t colour, expected;
  } cases[] = {
      {A8R8G8B8, bytes, 0x40302010},
      {X8R8G8B8, bytes, 0x00302010},
      {R8G8B8, bytes, 0x302010},
      {R5G6B5, colour, 0x0C1F},
      {A1R5G5B5, colour, 0x861F},
      {A4R4G4B4, colour, 0x808F},
      {X1R5G5B5, colour, 0x061F},  // bit 15 written as 0
  };
  for (const auto& c : cases) {
    // An odd width leaves leftover pixels for a fill that works in groups.
    BlitTestSurface s(13, 3, c.format);
    EXPECT_EQ(SurfaceFillRect(&s, nullptr, &c.colour), 0);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 13; ++x) ASSERT_EQ(s.Get(x, y), c.expected) << c.format << " " << x << "," << y;
    EXPECT_TRUE(s.PaddingIntact()) << c.format;  // thirteen pixels and not one more
    EXPECT_EQ(s.locks, 1);
    EXPECT_EQ(s.unlocks, 1);
  }
}

TEST(SurfaceFillRect, RectanglesAndUnhandledFormats) {
  const uint32_t zero = 0;
  CSurfaceBufferMemory glyph;
  glyph.Create(16, 16, A8R8G8B8);
  // The nonzero start value proves that the 16 * 16 * 4 = 1024 zero bytes, alpha included, come
  // from the fill.
  std::fill(glyph.Data(), glyph.Data() + glyph.Size(), 0x77);
  SurfaceFillRect(&glyph, nullptr, &zero);
  EXPECT_EQ(std::count(glyph.Data(), glyph.Data() + glyph.Size(), 0), 1024);

  const uint32_t one = 0xFFFFFFFF;
  const struct {
    plat::RECT rect;
    int x0, y0, x1, y1;  // the pixels that change
  } rects[] = {
      {{2, 1, 5, 3}, 2, 1, 5, 3},
      {{-3, -2, 2, 1}, 0, 0, 2, 1},   // clipped to the surface
      {{5, 3, 40, 40}, 5, 3, 8, 4},
      {{6, 1, 4, 3}, 0, 0, 0, 0},     // inverted: nothing
      {{20, 20, 30, 30}, 0, 0, 0, 0}, // outside: nothing
  };
  for (const auto& r : rects) {
    BlitTestSurface s(8, 4, R5G6B5);
    SurfaceFillRect(&s, &r.rect, &one);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 8; ++x) {
        // Right and bottom are exclusive: {2, 1, 5, 3} changes columns 2 to 4 and rows 1 to 2.
        // All-zero bounds match no pixel, so the whole surface must keep its initial 0xA5A5.
        const bool inside = x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1;
        EXPECT_EQ(s.Get(x, y), inside ? 0xFFFFu : 0xA5A5u) << x << "," << y;
      }
    EXPECT_TRUE(s.PaddingIntact());
  }

  EXPECT_EQ(SurfaceFillRect(nullptr, nullptr, &one), 1);
  CSurfaceBufferMemory empty;  // size 0, and released: nothing to fill
  EXPECT_EQ(SurfaceFillRect(&empty, nullptr, &one), 0);
  empty.Create(4, 4, A8R8G8B8);
  empty.Release();
  // This rectangle fits the size the surface had before Release, yet there are no pixels left to
  // write.
  const plat::RECT all{0, 0, 4, 4};
  EXPECT_EQ(SurfaceFillRect(&empty, &all, &one), 0);
  for (int format : {P8_X8R8G8B8, P8_A8R8G8B8, DXT1, DXT5, D16, D24S8, UNKNOWN}) {
    BlitTestSurface s(8, 8, format);
    const auto before = s.Bytes();
    EXPECT_EQ(SurfaceFillRect(&s, nullptr, &one), 0);
    EXPECT_EQ(s.Bytes(), before) << format;
  }
}

}  // namespace
