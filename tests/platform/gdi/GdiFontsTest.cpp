// Fonts, metrics and glyph bitmaps of the GDI stand-in, on the installed IPA fonts. Narrow literals here
// are Shift-JIS (the tests are compiled with the Shift-JIS execution charset), as the engine hands them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/Text.h"
#include "platform/gdi/FontCatalog.h"
#include "platform/gdi/FontMetrics.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SjisCode.h"

namespace {

using namespace plat;

HFONT MakeFont(int height, int width, const char* face, DWORD pitchAndFamily = FF_MODERN | FIXED_PITCH) {
  return CreateFontA(height, width, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, PROOF_QUALITY, pitchAndFamily, face);
}

const MAT2 kIdentity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};

// A font selected into a memory DC for one test.
class SelectedFont {
 public:
  SelectedFont(int height, int width, const char* face = "ＭＳ ゴシック")
      : font_(MakeFont(height, width, face)), dc_(CreateCompatibleDC(nullptr)) {
    if (font_ && dc_) old_ = SelectObject(dc_, font_);
  }
  ~SelectedFont() {
    if (dc_) {
      if (old_) SelectObject(dc_, old_);
      DeleteDC(dc_);
    }
    if (font_) DeleteObject(font_);
  }
  bool ok() const { return font_ && dc_ && old_; }
  HDC dc() const { return dc_; }
  HFONT font() const { return font_; }
  TEXTMETRICA Metrics() const {
    TEXTMETRICA tm{};
    EXPECT_TRUE(GetTextMetricsA(dc_, &tm));
    return tm;
  }

 private:
  HFONT font_;
  HDC dc_;
  HGDIOBJ old_ = nullptr;
};

struct Glyph {
  DWORD result = 0;
  GLYPHMETRICS gm{};
  std::vector<uint8_t> bits;
};

Glyph Fetch(HDC dc, UINT code, UINT format) {
  Glyph g;
  GLYPHMETRICS probe{};
  const DWORD size = GetGlyphOutlineA(dc, code, format, &probe, 0, nullptr, &kIdentity);
  if (size == GDI_ERROR || size == 0) {
    g.result = size;
    g.gm = probe;
    return g;
  }
  g.bits.assign(size, 0);
  g.result = GetGlyphOutlineA(dc, code, format, &g.gm, size, g.bits.data(), &kIdentity);
  EXPECT_EQ(std::memcmp(&probe, &g.gm, sizeof probe), 0) << "the size query reports the same metrics";
  return g;
}

size_t PitchOf(const Glyph& g, UINT format) {
  return format == GGO_BITMAP ? (g.gm.gmBlackBoxX + 31) / 32 * 4 : (g.gm.gmBlackBoxX + 3) / 4 * 4;
}

bool Ink(const Glyph& g, UINT format, size_t x, size_t y) {
  const size_t pitch = PitchOf(g, format);
  if (format == GGO_BITMAP) return (g.bits[y * pitch + x / 8] >> (7 - x % 8)) & 1;
  return g.bits[y * pitch + x] != 0;
}

// The buffer holds exactly the black box: rows padded as GDI pads them, padding clear, ink touching all
// four edges of the box.
void ExpectTightBitmap(const Glyph& g, UINT format) {
  ASSERT_NE(g.result, GDI_ERROR);
  ASSERT_GT(g.result, 0u);
  const size_t w = g.gm.gmBlackBoxX, h = g.gm.gmBlackBoxY, pitch = PitchOf(g, format);
  ASSERT_EQ(pitch % 4, 0u);
  ASSERT_EQ(g.result, pitch * h);
  ASSERT_EQ(g.bits.size(), pitch * h);
  bool left = false, right = false, top = false, bottom = false;
  for (size_t y = 0; y < h; ++y) {
    for (size_t x = 0; x < w; ++x) {
      if (!Ink(g, format, x, y)) continue;
      left |= x == 0;
      right |= x == w - 1;
      top |= y == 0;
      bottom |= y == h - 1;
    }
    const size_t usedBits = format == GGO_BITMAP ? w : w * 8;
    for (size_t bit = usedBits; bit < pitch * 8; ++bit) {
      ASSERT_EQ((g.bits[y * pitch + bit / 8] >> (7 - bit % 8)) & 1, 0) << "padding of row " << y;
    }
  }
  EXPECT_TRUE(left && right && top && bottom) << "ink reaches every edge of the black box";
  if (format == GGO_GRAY8_BITMAP) {
    EXPECT_LE(*std::max_element(g.bits.begin(), g.bits.end()), 64);
  }
}

TEST(GdiFonts, SystemFaceNamesMapToTheirStandIns) {
  struct Case {
    const char* face;
    DWORD pitchAndFamily;
    const char* family;
  } cases[] = {
      {"ＭＳ ゴシック", FF_MODERN | FIXED_PITCH, "IPAGothic"},
      {"ＭＳ 明朝", FF_MODERN | FIXED_PITCH, "IPAMincho"},
      {"ＭＳ Ｐゴシック", FF_MODERN | FIXED_PITCH, "IPAPGothic"},
      {"MS Gothic", FF_MODERN | FIXED_PITCH, "IPAGothic"},
      {"IPA明朝", FF_MODERN | FIXED_PITCH, "IPAMincho"},       // an installed font by its Japanese name
      {"ipapgothic", FF_MODERN | FIXED_PITCH, "IPAPGothic"},   // ASCII names without case
      // Unknown names and no name fall back to the default face of the pitch and family, as GDI's
      // font mapper does.
      {"存在しないフォント", FF_MODERN | FIXED_PITCH, "IPAGothic"},
      {"", FF_MODERN | FIXED_PITCH, "IPAGothic"},
      {nullptr, FF_MODERN | FIXED_PITCH, "IPAGothic"},
      {"Unknown Serif", FF_ROMAN | FIXED_PITCH, "IPAMincho"},
      {"Unknown Sans", FF_SWISS | VARIABLE_PITCH, "IPAPGothic"},
      // A Latin-only font cannot write Shift-JIS text; the charset wins as on Windows.
      {"DejaVu Sans Mono", FF_MODERN | FIXED_PITCH, "IPAGothic"},
  };
  for (const Case& c : cases) {
    HFONT font = MakeFont(24, 12, c.face, c.pitchAndFamily);
    ASSERT_NE(font, nullptr) << (c.face ? SjisToUtf8(c.face) : "(null)");
    EXPECT_EQ(DescribeFont(font).family, c.family) << (c.face ? SjisToUtf8(c.face) : "(null)");
    EXPECT_TRUE(DeleteObject(font));
  }
}

TEST(GdiFonts, TextMetricsOfTheGameSizes) {
  const int sizes[][2] = {{24, 12}, {16, 8}, {14, 7}, {12, 6}, {10, 5}, {32, 16}};
  for (const auto& s : sizes) {
    SCOPED_TRACE(testing::Message() << s[0] << "x" << s[1]);
    SelectedFont f(s[0], s[1]);
    ASSERT_TRUE(f.ok());
    const TEXTMETRICA tm = f.Metrics();
    EXPECT_EQ(tm.tmHeight, s[0]);
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
    EXPECT_EQ(tm.tmInternalLeading, 0);  // the IPA faces' em fills the cell, as the system faces' did
    EXPECT_NEAR(tm.tmAscent, s[0] * 0.88, 0.5);
    EXPECT_EQ(tm.tmAveCharWidth, s[1]);
    EXPECT_EQ(tm.tmMaxCharWidth, 2 * s[1]);
    EXPECT_EQ(tm.tmCharSet, SHIFTJIS_CHARSET);
    EXPECT_EQ(tm.tmPitchAndFamily & TMPF_FIXED_PITCH, 0) << "fixed pitch (the bit means variable)";
    EXPECT_NE(tm.tmPitchAndFamily & TMPF_TRUETYPE, 0);
  }
  // The proportional face reports variable pitch.
  SelectedFont p(16, 8, "ＭＳ Ｐゴシック");
  ASSERT_TRUE(p.ok());
  EXPECT_NE(p.Metrics().tmPitchAndFamily & TMPF_FIXED_PITCH, 0);
}

TEST(GdiFonts, HeightAndWidthRules) {
  // A face whose cell (ascender + descender) is taller than its em, like the Windows metrics of many
  // fonts: 2048 units per em, 1802 + 401 units of cell.
  fonts::FaceUnits face;
  face.unitsPerEm = 2048;
  face.ascender = 1802;
  face.descender = 401;
  face.averageWidth = 1024;
  face.maxAdvance = 2048;
  fonts::CellMetrics m;

  ASSERT_TRUE(fonts::ComputeCellMetrics(face, 24, 0, &m));  // positive: the cell height
  EXPECT_EQ(m.cell, 24);
  EXPECT_EQ(m.em, 22);
  EXPECT_EQ(m.internalLeading, 2);
  EXPECT_EQ(m.ascent, 20);
  EXPECT_EQ(m.ascent + m.descent, 24);
  EXPECT_EQ(m.averageWidth, 11);
  EXPECT_DOUBLE_EQ(m.xEm, 22.0);

  ASSERT_TRUE(fonts::ComputeCellMetrics(face, -24, 0, &m));  // negative: the em height
  EXPECT_EQ(m.em, 24);
  EXPECT_EQ(m.cell, 26);
  EXPECT_EQ(m.internalLeading, 2);
  EXPECT_EQ(m.ascent, 21);
  EXPECT_EQ(m.descent, 5);

  ASSERT_TRUE(fonts::ComputeCellMetrics(face, -24, 24, &m));  // the width scales the average width
  EXPECT_EQ(m.averageWidth, 24);
  EXPECT_DOUBLE_EQ(m.xEm, 48.0);
  EXPECT_EQ(m.maxWidth, 48);
  ASSERT_TRUE(fonts::ComputeCellMetrics(face, -24, -6, &m));  // the width's sign does not matter
  EXPECT_EQ(m.averageWidth, 6);

  ASSERT_TRUE(fonts::ComputeCellMetrics(face, 0, 0, &m));  // the default size
  EXPECT_EQ(m.cell, fonts::kDefaultCellHeight);

  EXPECT_FALSE(fonts::ComputeCellMetrics(face, 1 << 30, 0, &m));
  EXPECT_FALSE(fonts::ComputeCellMetrics(face, -2147483647 - 1, 0, &m));
  EXPECT_FALSE(fonts::ComputeCellMetrics(face, 24, 1 << 20, &m));
  EXPECT_EQ(MakeFont(1 << 30, 12, "ＭＳ ゴシック"), nullptr);
}

TEST(GdiFonts, WidthArgumentScalesGlyphsHorizontally) {
  SelectedFont normal(24, 12), wide(24, 24);
  ASSERT_TRUE(normal.ok() && wide.ok());
  const Glyph a = Fetch(normal.dc(), 0x889F, GGO_GRAY8_BITMAP);  // 亜
  const Glyph b = Fetch(wide.dc(), 0x889F, GGO_GRAY8_BITMAP);
  EXPECT_NEAR(b.gm.gmBlackBoxX, 2.0 * a.gm.gmBlackBoxX, 2.0);
  EXPECT_NEAR(b.gm.gmBlackBoxY, a.gm.gmBlackBoxY, 1.0);
  EXPECT_EQ(a.gm.gmCellIncX, 24);
  EXPECT_EQ(b.gm.gmCellIncX, 48);
  EXPECT_EQ(wide.Metrics().tmAveCharWidth, 24);
}

TEST(GdiFonts, GreyGlyphsFitTheirCell) {
  // Half-width and full-width characters at every size the game draws grey text with; the black box,
  // placed by the engine's rule (left at the origin's x, top at ascent - internal leading - origin's y),
  // lies inside the character cell.
  const UINT codes[] = {'A', 'g', 'W', '0', 0xB1 /* ｱ */, 0x82A0 /* あ */, 0x8341 /* ア */, 0x8ABF /* 漢 */,
                        0x9A6A /* 鬱 */, 0x8142 /* 。 */, 0x8175 /* 「 */, 0x8160 /* ～ */, 0x955C /* 表 */};
  const int sizes[][2] = {{24, 12}, {16, 8}, {14, 7}, {12, 6}, {32, 16}};
  for (const auto& s : sizes) {
    SelectedFont f(s[0], s[1]);
    ASSERT_TRUE(f.ok());
    const TEXTMETRICA tm = f.Metrics();
    for (UINT code : codes) {
      SCOPED_TRACE(testing::Message() << s[0] << "x" << s[1] << " code " << std::hex << code);
      const Glyph g = Fetch(f.dc(), code, GGO_GRAY8_BITMAP);
      ExpectTightBitmap(g, GGO_GRAY8_BITMAP);
      const int cellWidth = code > 0xFF ? 2 * s[1] : s[1];
      const int top = tm.tmAscent - tm.tmInternalLeading - g.gm.gmptGlyphOrigin.y;
      EXPECT_GE(g.gm.gmptGlyphOrigin.x, 0);
      EXPECT_LE(g.gm.gmptGlyphOrigin.x + static_cast<int>(g.gm.gmBlackBoxX), cellWidth);
      EXPECT_GE(top, 0);
      EXPECT_LE(top + static_cast<int>(g.gm.gmBlackBoxY), s[0]);
      EXPECT_EQ(g.gm.gmCellIncX, cellWidth);
      EXPECT_EQ(g.gm.gmCellIncY, 0);
    }
  }
}

TEST(GdiFonts, GreyLevelsSpanZeroToSixtyFour) {
  SelectedFont f(24, 12);
  ASSERT_TRUE(f.ok());
  for (UINT code : {UINT('A'), UINT(0x8ABF)}) {
    const Glyph g = Fetch(f.dc(), code, GGO_GRAY8_BITMAP);
    ExpectTightBitmap(g, GGO_GRAY8_BITMAP);
    // Solid strokes are fully covered, and anti-aliased edges use the levels between.
    EXPECT_EQ(*std::max_element(g.bits.begin(), g.bits.end()), 64);
    EXPECT_TRUE(std::any_of(g.bits.begin(), g.bits.end(), [](uint8_t v) { return v > 0 && v < 64; }));
  }
}

TEST(GdiFonts, MonochromeRowsArePaddedToThirtyTwoBitsMostSignificantFirst) {
  SelectedFont f(10, 5);
  ASSERT_TRUE(f.ok());
  for (UINT code : {UINT('L'), UINT('A'), UINT(0x82A0), UINT(0x8ABF)}) {
    SCOPED_TRACE(testing::Message() << std::hex << code);
    const Glyph g = Fetch(f.dc(), code, GGO_BITMAP);
    ExpectTightBitmap(g, GGO_BITMAP);
    EXPECT_EQ(g.result, 4u * g.gm.gmBlackBoxY) << "a box narrower than 32 pixels takes 4 bytes a row";
  }
  // 'L': the stem is the box's left column, the first bit of every row; the foot is the last row.
  const Glyph l = Fetch(f.dc(), 'L', GGO_BITMAP);
  for (size_t y = 0; y < l.gm.gmBlackBoxY; ++y) EXPECT_NE(l.bits[y * 4] & 0x80, 0) << "row " << y;
  for (size_t x = 0; x < l.gm.gmBlackBoxX; ++x) EXPECT_TRUE(Ink(l, GGO_BITMAP, x, l.gm.gmBlackBoxY - 1));

  // A box wider than 32 pixels takes 8 bytes a row.
  SelectedFont big(40, 20);
  ASSERT_TRUE(big.ok());
  const Glyph k = Fetch(big.dc(), 0x8ABF, GGO_BITMAP);
  ExpectTightBitmap(k, GGO_BITMAP);
  ASSERT_GT(k.gm.gmBlackBoxX, 32u);
  EXPECT_EQ(k.result, 8u * k.gm.gmBlackBoxY);
}

TEST(GdiFonts, SizeQueryAndShortBuffer) {
  SelectedFont f(24, 12);
  ASSERT_TRUE(f.ok());
  for (UINT format : {GGO_GRAY8_BITMAP, GGO_BITMAP}) {
    GLYPHMETRICS gm{};
    const DWORD size = GetGlyphOutlineA(f.dc(), 0x8ABF, format, &gm, 0, nullptr, &kIdentity);
    ASSERT_NE(size, GDI_ERROR);
    ASSERT_GT(size, 0u);
    EXPECT_EQ(size, PitchOf(Glyph{size, gm, {}}, format) * gm.gmBlackBoxY);
    // A size with a null buffer is a size query as well.
    EXPECT_EQ(GetGlyphOutlineA(f.dc(), 0x8ABF, format, &gm, size, nullptr, &kIdentity), size);
    std::vector<uint8_t> buffer(size + 8, 0xEE);
    EXPECT_EQ(GetGlyphOutlineA(f.dc(), 0x8ABF, format, &gm, size - 1, buffer.data(), &kIdentity), GDI_ERROR);
    EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](uint8_t v) { return v == 0xEE; }));
    EXPECT_EQ(GetGlyphOutlineA(f.dc(), 0x8ABF, format, &gm, size + 8, buffer.data(), &kIdentity), size);
    EXPECT_EQ(buffer[size], 0xEE) << "nothing is written past the glyph";
  }
  // Another character after a cached one gets its own bitmap.
  const Glyph a = Fetch(f.dc(), 'A', GGO_GRAY8_BITMAP);
  const Glyph b = Fetch(f.dc(), 'B', GGO_GRAY8_BITMAP);
  EXPECT_NE(a.bits, b.bits);
}

TEST(GdiFonts, BlankGlyphsHaveNoBitmap) {
  SelectedFont f(24, 12);
  ASSERT_TRUE(f.ok());
  for (UINT format : {GGO_GRAY8_BITMAP, GGO_BITMAP}) {
    for (UINT code : {UINT(0x20), UINT(0x8140)}) {  // the space and the full-width space
      GLYPHMETRICS gm{};
      uint8_t buffer[16] = {};
      EXPECT_EQ(GetGlyphOutlineA(f.dc(), code, format, &gm, 0, nullptr, &kIdentity), 0u);
      EXPECT_EQ(GetGlyphOutlineA(f.dc(), code, format, &gm, sizeof buffer, buffer, &kIdentity), 0u);
      EXPECT_EQ(gm.gmBlackBoxX, 1u);
      EXPECT_EQ(gm.gmBlackBoxY, 1u);
      EXPECT_EQ(gm.gmCellIncX, code == 0x20 ? 12 : 24);
    }
  }
}

TEST(GdiFonts, BadCallsReturnGdiError) {
  SelectedFont f(24, 12);
  ASSERT_TRUE(f.ok());
  GLYPHMETRICS gm{};
  const MAT2 scaled = {{0, 2}, {0, 0}, {0, 0}, {0, 2}};
  EXPECT_EQ(GetGlyphOutlineA(f.dc(), 'A', GGO_GRAY8_BITMAP, &gm, 0, nullptr, nullptr), GDI_ERROR);
  EXPECT_EQ(GetGlyphOutlineA(f.dc(), 'A', GGO_GRAY8_BITMAP, &gm, 0, nullptr, &scaled), GDI_ERROR);
  EXPECT_EQ(GetGlyphOutlineA(f.dc(), 'A', GGO_GRAY8_BITMAP, nullptr, 0, nullptr, &kIdentity), GDI_ERROR);
  EXPECT_EQ(GetGlyphOutlineA(f.dc(), 'A', 2 /* GGO_NATIVE */, &gm, 0, nullptr, &kIdentity), GDI_ERROR);
  EXPECT_EQ(GetGlyphOutlineA(nullptr, 'A', GGO_GRAY8_BITMAP, &gm, 0, nullptr, &kIdentity), GDI_ERROR);
  // Codes that are no Shift-JIS character.
  for (UINT code : {0x81u, 0x8120u, 0x817Fu, 0x10041u}) {
    EXPECT_EQ(GetGlyphOutlineA(f.dc(), code, GGO_GRAY8_BITMAP, &gm, 0, nullptr, &kIdentity), GDI_ERROR)
        << std::hex << code;
  }
  EXPECT_FALSE(GetTextMetricsA(f.dc(), nullptr));
}

TEST(GdiFonts, ShiftJisCodesBecomeUnicode) {
  struct Case {
    uint32_t code;
    char32_t unicode;
  } cases[] = {
      {0x41, U'A'},     {0x5C, U'\\'},     {0x7E, U'~'},      {0xA1, U'\uFF61'}, {0xB1, U'\uFF71'},
      {0xDF, U'\uFF9F'}, {0x82A0, U'\u3042'}, {0x889F, U'\u4E9C'}, {0x815C, U'\u2015'}, {0x8160, U'\uFF5E'},
      {0x818F, U'\uFFE5'},
      // Trail bytes that are ASCII characters on their own: 0x5C, 0x40, 0x7E.
      {0x955C, U'\u8868'}, {0x835C, U'\u30BD'}, {0x8D5C, U'\u69CB'}, {0x8140, U'\u3000'},
      {0x817E, U'\u00D7'}, {0xE040, U'\u6F3E'}, {0xFA40, U'\u2170'},
  };
  for (const Case& c : cases) {
    char32_t u = 0;
    EXPECT_TRUE(SjisCodeToUnicode(c.code, &u)) << std::hex << c.code;
    EXPECT_EQ(static_cast<uint32_t>(u), static_cast<uint32_t>(c.unicode)) << std::hex << c.code;
  }
  for (uint32_t bad : {0x81u, 0x9Fu, 0xE0u, 0x8100u, 0x813Fu, 0x817Fu, 0x81FDu, 0x4141u, 0xA1A1u, 0x10000u}) {
    char32_t u = 0;
    EXPECT_FALSE(SjisCodeToUnicode(bad, &u)) << std::hex << bad;
  }
}

TEST(GdiFonts, SecondByteBackslashDrawsTheKanji) {
  SelectedFont f(24, 12);
  ASSERT_TRUE(f.ok());
  const Glyph hyo = Fetch(f.dc(), 0x955C, GGO_GRAY8_BITMAP);   // 表
  const Glyph backslash = Fetch(f.dc(), 0x5C, GGO_GRAY8_BITMAP);
  ExpectTightBitmap(hyo, GGO_GRAY8_BITMAP);
  ExpectTightBitmap(backslash, GGO_GRAY8_BITMAP);
  EXPECT_EQ(hyo.gm.gmCellIncX, 24);
  EXPECT_EQ(backslash.gm.gmCellIncX, 12);
  EXPECT_GT(hyo.gm.gmBlackBoxX, backslash.gm.gmBlackBoxX);
}

TEST(GdiFonts, MissingCharactersComeFromAnotherFace) {
  // ∑ (0x8794) is a character of the code page that the IPA faces do not have.
  fonts::FaceFile lender;
  if (!fonts::FallbackFaceFor(U'\u2211', &lender)) GTEST_SKIP() << "no installed face has U+2211";
  SelectedFont f(24, 12);
  ASSERT_TRUE(f.ok());
  const Glyph sum = Fetch(f.dc(), 0x8794, GGO_GRAY8_BITMAP);
  const Glyph missing = Fetch(f.dc(), 0x7F, GGO_GRAY8_BITMAP);  // DEL: drawn as the missing-glyph shape
  ExpectTightBitmap(sum, GGO_GRAY8_BITMAP);
  EXPECT_NE(sum.bits, missing.bits);
  EXPECT_LE(sum.gm.gmBlackBoxY, 24u) << "lent at the font's scale";
  // The lent glyph at another size of the same face is scaled as its font is.
  SelectedFont small(12, 6);
  const Glyph smallSum = Fetch(small.dc(), 0x8794, GGO_GRAY8_BITMAP);
  ExpectTightBitmap(smallSum, GGO_GRAY8_BITMAP);
  EXPECT_NEAR(smallSum.gm.gmBlackBoxY * 2.0, sum.gm.gmBlackBoxY, 2.0);
}

TEST(GdiFonts, HandlesAreCheckedAndDeletedSafely) {
  HFONT font = MakeFont(16, 8, "ＭＳ ゴシック");
  ASSERT_NE(font, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  ASSERT_NE(dc, nullptr);
  // A new DC holds the stock font and can rasterise with it.
  TEXTMETRICA tm{};
  ASSERT_TRUE(GetTextMetricsA(dc, &tm));
  EXPECT_EQ(tm.tmHeight, 16);
  HGDIOBJ stock = SelectObject(dc, font);
  ASSERT_NE(stock, nullptr);
  EXPECT_FALSE(DeleteObject(stock) == 0);  // stock objects survive DeleteObject

  // Deleting a selected font defers until it is selected out; the DC keeps drawing with it meanwhile.
  EXPECT_TRUE(DeleteObject(font));
  HDC other = CreateCompatibleDC(dc);
  EXPECT_EQ(SelectObject(other, font), nullptr) << "a deleted font cannot be selected again";
  EXPECT_TRUE(DeleteDC(other));
  GLYPHMETRICS gm{};
  EXPECT_GT(GetGlyphOutlineA(dc, 'A', GGO_GRAY8_BITMAP, &gm, 0, nullptr, &kIdentity), 0u);
  EXPECT_EQ(SelectObject(dc, stock), font);
  EXPECT_FALSE(DeleteObject(font)) << "gone now";
  EXPECT_EQ(SelectObject(dc, font), nullptr);
  EXPECT_EQ(SelectObject(nullptr, stock), nullptr);
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_FALSE(DeleteDC(dc));
  EXPECT_EQ(DescribeFont(font).family, "");

  // A font selected into a DC that is deleted goes with it once it was deleted too.
  HFONT second = MakeFont(16, 8, "ＭＳ 明朝");
  HDC dc2 = GetDC(nullptr);
  ASSERT_NE(SelectObject(dc2, second), nullptr);
  EXPECT_TRUE(DeleteObject(second));
  EXPECT_EQ(ReleaseDC(nullptr, dc2), 1);
  EXPECT_FALSE(DeleteObject(second));

  SetDeviceContextFailureForTesting(true);
  EXPECT_EQ(CreateCompatibleDC(nullptr), nullptr);
  EXPECT_EQ(GetDC(nullptr), nullptr);
  SetDeviceContextFailureForTesting(false);
}

TEST(GdiFonts, GlyphsFromSeveralThreadsMatchTheMainThread) {
  // Fonts of one face share FreeType's face object; the lock keeps each font's scale its own.
  const UINT codes[] = {'A', 0x82A0, 0x8ABF, 0x955C, 0x9A6A};
  const int sizes[] = {12, 16, 24, 32};
  std::vector<std::vector<uint8_t>> expected;
  for (int s : sizes) {
    SelectedFont f(s, s / 2);
    for (UINT c : codes) expected.push_back(Fetch(f.dc(), c, GGO_GRAY8_BITMAP).bits);
  }
  std::vector<std::thread> threads;
  std::vector<int> mismatches(std::size(sizes), 0);
  for (size_t t = 0; t < std::size(sizes); ++t) {
    threads.emplace_back([&, t] {
      SelectedFont f(sizes[t], sizes[t] / 2);
      for (int round = 0; round < 20; ++round) {
        for (size_t c = 0; c < std::size(codes); ++c) {
          if (Fetch(f.dc(), codes[c], GGO_GRAY8_BITMAP).bits != expected[t * std::size(codes) + c]) {
            ++mismatches[t];
          }
        }
      }
    });
  }
  for (auto& th : threads) th.join();
  for (int m : mismatches) EXPECT_EQ(m, 0);
}

}  // namespace
