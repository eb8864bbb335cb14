/*
 * Checks the glyph cells that the fonts draw against bitmaps fetched straight from GDI for the
 * same face, size and character. Raw produces the reference glyph, Rasterize copies the font's
 * surface into a plain byte array, and ExpectGlyphAt compares the two pixel by pixel at a given
 * top row. The remaining tests cover face lookup, the alpha table, blank cells, logging and the
 * per-edition settings. Tests that depend on the edition hold a ScopedEdition around the drawing,
 * and the one that changes the device context switch and the log handler puts both back before its
 * assertions.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/Windows/ZelFontWindows.h"
#include "platform/gdi/Gdi.h"

using namespace ZelSDK;

namespace {

// The glyph as the font's DC reports it, to check where the font put it.
struct RawGlyph {
  plat::TEXTMETRICA tm{};
  plat::GLYPHMETRICS gm{};
  std::vector<uint8_t> bits;
  size_t pitch = 0;
  bool grey = true;
  int Level(size_t column, size_t row) const {
    // Grey bitmaps use one byte per pixel, monochrome ones a bit per pixel with the leftmost pixel
    // in the highest bit: column 10 is byte 1, shifted right by 5. Neither branch checks bounds,
    // so bits must not be empty.
    if (grey) return bits[row * pitch + column];
    return (bits[row * pitch + column / 8] >> (7 - column % 8)) & 1;
  }
  // Cell row on which the first bitmap row falls. With ascent 20, internal leading 2 and origin y
  // 15 it is 3; a negative result means the glyph reaches above the cell.
  int Top() const { return tm.tmAscent - tm.tmInternalLeading - gm.gmptGlyphOrigin.y; }
};

// The font arguments must match those of the font under test, or the comparison is between
// different glyphs. Blank or failed glyphs come back with empty bits.
RawGlyph Raw(const char* face, int width, int height, bool grey, unsigned code) {
  RawGlyph g;
  g.grey = grey;
  plat::HFONT font = plat::CreateFontA(height, width, 0, 0, plat::FW_NORMAL, 0, 0, 0, plat::SHIFTJIS_CHARSET,
                                       0, 0, plat::PROOF_QUALITY, plat::FF_MODERN | plat::FIXED_PITCH, face);
  plat::HDC dc = plat::CreateCompatibleDC(nullptr);
  plat::HGDIOBJ old = plat::SelectObject(dc, font);
  plat::GetTextMetricsA(dc, &g.tm);
  // Each entry is a fixed-point number with the fraction first, so {0, 1} is 1.0.
  const plat::MAT2 identity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
  const plat::UINT format = grey ? plat::GGO_GRAY8_BITMAP : plat::GGO_BITMAP;
  // The first call, without a buffer, only asks for the size and fills in the metrics; the second
  // fetches the pixels.
  const plat::DWORD size = plat::GetGlyphOutlineA(dc, code, format, &g.gm, 0, nullptr, &identity);
  if (size != plat::GDI_ERROR && size != 0) {
    g.bits.resize(size);
    plat::GetGlyphOutlineA(dc, code, format, &g.gm, size, g.bits.data(), &identity);
  }
  // GDI pads bitmap rows to four bytes: a box 13 pixels wide takes 16 bytes per row in grey and 4
  // in monochrome.
  g.pitch = grey ? (g.gm.gmBlackBoxX + 3) / 4 * 4 : (g.gm.gmBlackBoxX + 31) / 32 * 4;
  // A font still selected into a device context cannot be deleted, so the old object goes back
  // first.
  plat::SelectObject(dc, old);
  plat::DeleteDC(dc);
  plat::DeleteObject(font);
  return g;
}

struct Cell {
  int width = 0, height = 0;
  std::vector<uint8_t> bytes;  // B, G, R, A per pixel
  uint8_t Alpha(int x, int y) const { return bytes[(static_cast<size_t>(y) * width + x) * 4 + 3]; }
};

Cell Rasterize(IFont& font, int code) {
  std::shared_ptr<ISurfaceBuffer> surface;
  EXPECT_EQ(font.RasterizeChar(surface, code), 0);
  Cell cell;
  // EXPECT does not stop the function, so a null surface has to leave here, with a 0 by 0 cell,
  // before it is dereferenced.
  if (!surface) return cell;
  EXPECT_EQ(surface->GetFormat(), A8R8G8B8);
  cell.width = surface->GetWidth();
  cell.height = surface->GetHeight();
  std::shared_ptr<ISurfaceBufferInfo> info;
  EXPECT_EQ(surface->Lock(info), 0);
  for (int y = 0; y < cell.height; ++y) {
    const uint8_t* row = info->GetRow(y);
    // Copying row by row packs the pixels tightly, which the index in Alpha relies on, whatever
    // the surface's own row pitch.
    cell.bytes.insert(cell.bytes.end(), row, row + cell.width * 4);
  }
  surface->Unlock();
  for (size_t i = 0; i < cell.bytes.size(); ++i) {
    if (i % 4 != 3) {
      EXPECT_EQ(cell.bytes[i], 0) << "colour bytes stay black";
    }
  }
  return cell;
}

// Every pixel of the cell holds the level of the glyph pixel that the placement puts there (alpha 0
// where there is none), mapped through the font's table.
void ExpectGlyphAt(const Cell& cell, const RawGlyph& g, int top, int fontWidth) {
  const int left = g.gm.gmptGlyphOrigin.x;
  int mismatches = 0;
  for (int y = 0; y < cell.height; ++y) {
    for (int x = 0; x < cell.width; ++x) {
      // Glyph rows or columns outside the cell are never looked up, so clipping is accepted. With
      // top -2, cell row 0 is compared with glyph row 2.
      const int column = x - left, row = y - top;
      int level = 0;
      // The check for empty bits matters because a glyph without pixels can still report a box of
      // nonzero size.
      if (column >= 0 && row >= 0 && column < static_cast<int>(g.gm.gmBlackBoxX) &&
          row < static_cast<int>(g.gm.gmBlackBoxY) && !g.bits.empty()) {
        level = g.Level(column, row);
      }
      const uint8_t expected = g.grey ? CFontWindows::GreyLevelToAlpha(level, fontWidth) : (level ? 255 : 0);
      // Counting gives one failure per glyph instead of one per pixel.
      if (cell.Alpha(x, y) != expected) ++mismatches;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

int InkCount(const Cell& cell) {
  int n = 0;
  for (int y = 0; y < cell.height; ++y)
    for (int x = 0; x < cell.width; ++x) n += cell.Alpha(x, y) != 0;
  return n;
}

const char kGothic[] = "ＭＳ ゴシック";

TEST(FontWindows, FaceTableAndGreyFlags) {
  CFontSetWindows set;
  EXPECT_EQ(set.GetFontCount(), 2);
  EXPECT_EQ(set.GetFontName(0), "ＭＳ ゴシック");
  EXPECT_EQ(set.GetFontName(1), "ＭＳ 明朝");
  EXPECT_EQ(set.GetFontName(2), "");
  EXPECT_EQ(set.GetFontName(-1), "");

  // Indexes outside the table still have to yield a font, and the index decides only the grey
  // flag: 1 and 9999 are monochrome, the others here grey.
  struct Case {
    int index;
    bool grey;
  } cases[] = {{0, true}, {1, false}, {9999, false}, {2, true}, {-5, true}};
  for (const Case& c : cases) {
    auto font = std::dynamic_pointer_cast<CFontWindows>(set.CreateFontByIndex(c.index, 7, 14));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->IsGrey(), c.grey) << c.index;
    EXPECT_EQ(font->GetName(), "ＭＳ ゴシック") << "every index uses the face of entry 0";
    EXPECT_EQ(font->GetWidth(), 7);
    EXPECT_EQ(font->GetHeight(), 14);
  }
  // Creation by name does use the named face, unlike index 1, and gives a grey font.
  auto named = std::dynamic_pointer_cast<CFontWindows>(set.CreateFont("ＭＳ 明朝", 12, 24));
  ASSERT_NE(named, nullptr);
  EXPECT_TRUE(named->IsGrey());
  EXPECT_EQ(named->GetName(), "ＭＳ 明朝");
}

// Level 27 lies 16 above the ramp in both tables (108 becomes 124, 140 becomes 156), so alpha
// drops again at level 28. The top is capped because 4 x 64 and 32 + 4 x 56 are both 256, one more
// than a byte holds.
TEST(FontWindows, GreyLevelTables) {
  struct Case {
    int level, width;
    int alpha;
  } cases[] = {
      // Fonts 9 pixels wide and more: 4 x level, with level 27 at 124 and the top level at 255.
      {0, 12, 0}, {1, 12, 4}, {26, 12, 104}, {27, 12, 124}, {28, 12, 112}, {63, 12, 252}, {64, 12, 255},
      {27, 9, 124}, {64, 9, 255},
      // Narrower fonts: 32 + 4 x level from level 1, level 27 at 156, levels 56 and up at 255.
      {0, 8, 0}, {1, 8, 36}, {26, 8, 136}, {27, 8, 156}, {28, 8, 144}, {55, 8, 252}, {56, 8, 255},
      {64, 8, 255}, {27, 5, 156},
      // Out-of-range levels are taken as the nearest level.
      {-3, 12, 0}, {200, 12, 255}, {200, 6, 255},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CFontWindows::GreyLevelToAlpha(c.level, c.width), c.alpha) << c.level << " " << c.width;
  }
}

TEST(FontWindows, GreyGlyphsLandWhereTheMetricsPutThem) {
  CFontSetWindows set;
  struct Case {
    int width, height;
    unsigned code;
  } cases[] = {{12, 24, 'A'}, {12, 24, 0x8ABF /* 漢 */}, {8, 16, 0x82A0 /* あ */}, {6, 12, 'g'},
               {7, 14, 0x955C /* 表 */}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " " << std::hex << c.code);
    auto font = set.CreateFontByIndex(0, c.width, c.height);
    const Cell cell = Rasterize(*font, static_cast<int>(c.code));
    EXPECT_EQ(cell.width, c.code > 0xFF ? 2 * c.width : c.width) << "a double-byte character is twice as wide";
    EXPECT_EQ(cell.height, c.height);
    const RawGlyph g = Raw(kGothic, c.width, c.height, true, c.code);
    // With no reference pixels the comparison would only demand a clear cell, so the test stops
    // here.
    ASSERT_FALSE(g.bits.empty());
    ExpectGlyphAt(cell, g, std::max(0, g.Top()), c.width);
    EXPECT_GT(InkCount(cell), 0);
  }
}

TEST(FontWindows, MonochromeGlyphsAreOpaqueOrClear) {
  CFontSetWindows set;
  auto ruby = set.CreateFontByIndex(1, 5, 10);
  for (unsigned code : {unsigned('A'), 0x82A0u, 0x8ABFu}) {
    SCOPED_TRACE(testing::Message() << std::hex << code);
    const Cell cell = Rasterize(*ruby, static_cast<int>(code));
    EXPECT_EQ(cell.width, code > 0xFF ? 10 : 5);
    // Index 1 draws with the face of entry 0, hence kGothic, but without grey levels.
    const RawGlyph g = Raw(kGothic, 5, 10, false, code);
    ExpectGlyphAt(cell, g, std::max(0, g.Top()), 5);
    EXPECT_GT(InkCount(cell), 0);
  }
}

TEST(FontWindows, BlankAndUnknownCharactersLeaveAClearCell) {
  CFontSetWindows set;
  auto font = set.CreateFontByIndex(0, 12, 24);
  const Cell space = Rasterize(*font, ' ');
  EXPECT_EQ(space.width, 12);
  EXPECT_EQ(space.height, 24);
  EXPECT_EQ(InkCount(space), 0);
  const Cell wideSpace = Rasterize(*font, 0x8140);
  EXPECT_EQ(wideSpace.width, 24);
  EXPECT_EQ(InkCount(wideSpace), 0);
  const Cell bad = Rasterize(*font, 0x8120);  // a lead byte with a trail byte no character has
  // The cell width follows from the code being above 0xFF, not from whether the character exists.
  EXPECT_EQ(bad.width, 24);
  EXPECT_EQ(InkCount(bad), 0);
}

TEST(FontWindows, HorizontalBarSitsTwoRowsHigher) {
  CFontSetWindows set;
  auto font = set.CreateFontByIndex(0, 12, 24);
  const Cell cell = Rasterize(*font, 0x815C);  // ―
  const RawGlyph g = Raw(kGothic, 12, 24, true, 0x815C);
  // With at least two rows free above the bar, raising it cannot leave the cell, so moving it into
  // the cell plays no part in this test.
  ASSERT_GE(g.Top(), 2);
  ExpectGlyphAt(cell, g, g.Top() - 2, 12);
}

TEST(FontWindows, BarNearTheCellTopIsRaisedAfterTheGlyphIsMovedIntoTheCell) {
  // A size at which the bar's computed top is 1 or less: there the order of the two corrections shows.
  unsigned size = 0;
  const char* face = nullptr;
  RawGlyph g;
  for (const char* f : {kGothic, "ＭＳ 明朝"}) {
    // Even sizes keep the width at exactly half the height; the search ends at the first size that
    // fits.
    for (unsigned s = 2; s <= 64 && !size; s += 2) {
      RawGlyph r = Raw(f, static_cast<int>(s / 2), static_cast<int>(s), true, 0x815C);
      if (!r.bits.empty() && r.Top() <= 1) {
        size = s;
        face = f;
        g = r;
      }
    }
    if (size) break;
  }
  if (!size) GTEST_SKIP() << "no size of the installed faces puts the bar's top at 1 or less";
  SCOPED_TRACE(testing::Message() << "size " << size << " top " << g.Top());
  CFontSetWindows set;
  // Created by name because the search may have settled on the second face.
  auto font = set.CreateFont(face, static_cast<int>(size / 2), static_cast<int>(size));
  {
    ScopedEdition second(EditionId::Second);
    // Moving into the cell comes first, then the raise, so the bar may end above the cell: top 1
    // gives -1, where the reverse order would give 0, and top -1 gives -2.
    ExpectGlyphAt(Rasterize(*font, 0x815C), g, std::max(0, g.Top()) - 2, static_cast<int>(size / 2));
  }
  {
    ScopedEdition first(EditionId::First);
    // No move into the cell here: top -1 gives -3 and the first three glyph rows are cut off. The
    // same font object serves both editions, so the edition has to take effect when drawing, not
    // when the font is created.
    ExpectGlyphAt(Rasterize(*font, 0x815C), g, g.Top() - 2, static_cast<int>(size / 2));
  }
}

TEST(FontWindows, GlyphAboveTheCellMovesDownOrLosesItsTopRows) {
  // Find a glyph of the installed face that reaches above its cell (box-drawing lines and bars do).
  const unsigned candidates[] = {0x8162, 0x84A0, 0x84A5, 0x7C, 0x8150, 0x8166, 0x22};
  const int sizes[] = {24, 16, 14, 12, 32};
  unsigned code = 0;
  int size = 0;
  RawGlyph g;
  for (int s : sizes) {
    for (unsigned c : candidates) {
      RawGlyph r = Raw(kGothic, s / 2, s, true, c);
      if (!r.bits.empty() && r.Top() < 0) {
        code = c;
        size = s;
        g = r;
        break;
      }
    }
    if (code) break;
  }
  if (!code) GTEST_SKIP() << "no glyph of the installed face reaches above its cell";
  SCOPED_TRACE(testing::Message() << "code " << std::hex << code << std::dec << " at " << size);
  CFontSetWindows set;
  auto font = set.CreateFontByIndex(0, size / 2, size);
  {
    ScopedEdition second(EditionId::Second);
    ExpectGlyphAt(Rasterize(*font, static_cast<int>(code)), g, 0, size / 2);
  }
  {
    ScopedEdition first(EditionId::First);
    // The glyph keeps its negative top, so a top of -2 loses two rows.
    ExpectGlyphAt(Rasterize(*font, static_cast<int>(code)), g, g.Top(), size / 2);
  }
}

TEST(FontWindows, MissingDeviceContextIsLoggedAndGivesAClearCell) {
  std::vector<std::string> logged;
  // The handler captures logged by reference and must be removed before that vector goes out of
  // scope.
  SetWarningLogHandler(0, [&](const char* path, int line, int level, const char* message) {
    logged.push_back(std::string(path) + "|" + std::to_string(line) + "|" + std::to_string(level) + "|" + message);
    return 0;
  });
  CFontSetWindows set;
  auto font = set.CreateFontByIndex(0, 12, 24);
  // Switched on only around the drawing. Rasterize still expects a return value of 0, so the
  // failure shows up in the log and not in the result.
  plat::SetDeviceContextFailureForTesting(true);
  const Cell cell = Rasterize(*font, 0x8ABF);
  plat::SetDeviceContextFailureForTesting(false);
  // Done ahead of the checks because a failing ASSERT returns at once and would leave the handler
  // installed.
  SetWarningLogHandler(0, nullptr);
  EXPECT_EQ(cell.width, 24);
  EXPECT_EQ(cell.height, 24);
  EXPECT_EQ(InkCount(cell), 0);
  ASSERT_EQ(logged.size(), 1u);
  // Path, line number, level and text are compared as one string, so a change to any of them in
  // the logged warning fails here.
  EXPECT_EQ(logged[0], std::string(".\\Graphic\\Windows\\ZelFontWindows|147|0|hdc確保に失敗"));
}

TEST(FontWindows, EditionFontSettings) {
  EXPECT_EQ(EditionProfileOf(EditionId::Second).glyphCacheSize, 200);
  EXPECT_TRUE(EditionProfileOf(EditionId::Second).raiseGlyphTopToCell);
  EXPECT_EQ(EditionProfileOf(EditionId::First).glyphCacheSize, 100);
  EXPECT_FALSE(EditionProfileOf(EditionId::First).raiseGlyphTopToCell);
}

}  // namespace
