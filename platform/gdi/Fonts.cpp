// Fonts, device contexts, text metrics and glyph bitmaps over FreeType (see Gdi.h for the conventions).
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/base/Text.h"
#include "platform/gdi/FontCatalog.h"
#include "platform/gdi/FontMetrics.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SjisCode.h"

namespace plat {

// The object behind an HFONT. Many fonts can share one FT_Face, so each has its own FT_Size, which
// must be activated before the face is used at this font's scale.
struct FontObject {
  FT_Face face = nullptr;  // shared with other fonts of the same face; owned by the state's face table
  FT_Size size = nullptr;  // this font's scale on the face
  FT_F26Dot6 xSize = 0;    // the scale: horizontal and vertical pixels per em, 26.6
  FT_F26Dot6 ySize = 0;
  std::map<FT_Face, FT_Size> fallbackSizes;  // the same scale on faces that lend it missing characters
  TEXTMETRICA tm{};
  FontFaceInfo info;
  // Not counted for the stock font, which is never destroyed.
  int selections = 0;      // DCs that hold it
  bool deletePending = false;
  bool stock = false;
  // The glyph made last, so that a size query and the fetch that follows it rasterise once.
  bool cached = false;
  UINT cachedCode = 0;
  UINT cachedFormat = 0;
  DWORD cachedResult = 0;
  GLYPHMETRICS cachedMetrics{};
  // Holds the bitmap in the caller's layout, ready to copy; its length equals cachedResult unless
  // that is GDI_ERROR.
  std::vector<uint8_t> cachedBits;
};

struct DeviceContextObject {
  FontObject* font = nullptr;
};

namespace {

constexpr int kStockCellWidth = 8;  // the stock system font: a 16 x 8 cell

// All GDI state of the process. The public functions take the lock, and the helpers that receive a
// GdiState expect it to be held already. It also serialises FreeType calls, since a face has one
// active size and one glyph slot for all its fonts.
struct GdiState {
  std::mutex lock;
  FT_Library library = nullptr;
  bool libraryTried = false;
  // Keyed by file and face index. A null value marks a face that could not be opened.
  std::map<std::pair<std::string, int>, FT_Face> faces;
  // The live handles. A handle is looked up here, or in dcs, before it is dereferenced, so an
  // unknown pointer is refused without being read.
  std::unordered_set<FontObject*> fonts;
  std::unordered_set<DeviceContextObject*> dcs;
  FontObject* stock = nullptr;
  bool stockTried = false;
};

// Never destroyed: fonts may be released by static destructors of other modules at exit.
GdiState& State() {
  static GdiState* state = new GdiState;
  return *state;
}

std::atomic<bool> g_failDeviceContexts{false};

FT_Library Library(GdiState& st) {
  if (!st.libraryTried) {
    st.libraryTried = true;
    if (FT_Init_FreeType(&st.library) != 0) st.library = nullptr;
  }
  return st.library;
}

// Returned faces belong to the table and stay open when a font is destroyed, so callers must not
// close them.
FT_Face OpenFace(GdiState& st, const std::string& file, int index) {
  auto key = std::make_pair(file, index);
  auto it = st.faces.find(key);
  if (it != st.faces.end()) return it->second;
  FT_Library lib = Library(st);
  if (!lib) return nullptr;
  FT_Face face = nullptr;
  if (FT_New_Face(lib, file.c_str(), index, &face) != 0) face = nullptr;
  // The size calculations need an outline and a nonzero em, so a face without them is closed and
  // remembered as a failure.
  if (face && (!FT_IS_SCALABLE(face) || face->units_per_EM == 0)) {
    FT_Done_Face(face);
    face = nullptr;
  }
  st.faces.emplace(key, face);  // a failure is remembered too
  return face;
}

// The face's average character width in font units, as GDI takes it.
double AverageWidthUnits(FT_Face face) {
  if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2)); os2 && os2->xAvgCharWidth > 0) {
    return os2->xAvgCharWidth;
  }
  // Without a usable OS/2 value the unscaled advance of "x" stands in, and after that half an em.
  // FT_LOAD_NO_SCALE gives font units, so no active size is needed.
  if (FT_Load_Char(face, 'x', FT_LOAD_NO_SCALE) == 0 && face->glyph->advance.x > 0) {
    return static_cast<double>(face->glyph->advance.x);
  }
  return face->units_per_EM / 2.0;
}

FontObject* MakeFont(GdiState& st, int nHeight, int nWidth, int weight, bool italic, DWORD pitchAndFamily,
                     const std::string& utf8Face) {
  if (nHeight < -fonts::kLargestCell || nHeight > fonts::kLargestCell || nWidth < -fonts::kLargestCell ||
      nWidth > fonts::kLargestCell) {
    return nullptr;  // refused before the face is looked up
  }
  const fonts::CatalogFace* source = fonts::ResolveFace(utf8Face, weight, italic, pitchAndFamily);
  if (!source) return nullptr;
  FT_Face face = OpenFace(st, source->file, source->index);
  if (!face) return nullptr;

  fonts::FaceUnits units;
  units.unitsPerEm = face->units_per_EM;
  units.ascender = face->ascender;
  // FreeType counts a descender below the baseline as negative, while FaceUnits wants it positive.
  units.descender = -face->descender;
  // FreeType's height is the distance between baselines. With height 1100, ascender 880 and
  // descender -120, the gap is 1100 - 1000 = 100.
  units.lineGap = face->height - (face->ascender - face->descender);
  units.averageWidth = AverageWidthUnits(face);
  units.maxAdvance = face->max_advance_width;
  fonts::CellMetrics m;
  if (!fonts::ComputeCellMetrics(units, nHeight, nWidth, &m)) return nullptr;

  FT_Size size = nullptr;
  if (FT_New_Size(face, &size) != 0) return nullptr;
  // FT_Set_Char_Size changes whichever size is active on the face. Without this step it would
  // rescale another font that shares the face.
  FT_Activate_Size(size);
  const FT_F26Dot6 xSize = std::max<FT_F26Dot6>(1, std::lround(m.xEm * 64));
  // At 72 dpi a point is one pixel, so the 26.6 values are simply pixels times 64. The horizontal
  // and vertical scales differ when a width was requested.
  if (FT_Set_Char_Size(face, xSize, static_cast<FT_F26Dot6>(m.em) * 64, 72, 72) != 0) {
    FT_Done_Size(size);
    return nullptr;
  }

  auto* font = new FontObject;
  font->face = face;
  font->size = size;
  font->xSize = xSize;
  font->ySize = static_cast<FT_F26Dot6>(m.em) * 64;
  TEXTMETRICA& tm = font->tm;
  tm.tmHeight = static_cast<LONG>(m.cell);
  tm.tmAscent = static_cast<LONG>(m.ascent);
  tm.tmDescent = static_cast<LONG>(m.descent);
  tm.tmInternalLeading = static_cast<LONG>(m.internalLeading);
  tm.tmExternalLeading = static_cast<LONG>(m.externalLeading);
  tm.tmAveCharWidth = static_cast<LONG>(m.averageWidth);
  tm.tmMaxCharWidth = static_cast<LONG>(m.maxWidth);
  // The weight and slant reported are those of the face found, not those requested; no bold or
  // italic is synthesised here.
  tm.tmWeight = source->GdiWeight();
  tm.tmItalic = source->slant != 0 ? 1 : 0;
  // TMPF_FIXED_PITCH has an inverted meaning in GDI: when set, it says the pitch is variable. That
  // is why the proportional branch carries it.
  const unsigned pitch = source->FixedPitch() ? FF_MODERN : (TMPF_FIXED_PITCH | FF_DONTCARE);
  tm.tmPitchAndFamily = static_cast<BYTE>(TMPF_TRUETYPE | TMPF_VECTOR | pitch);
  tm.tmCharSet = static_cast<BYTE>(source->japanese ? SHIFTJIS_CHARSET : ANSI_CHARSET);
  font->info.family = source->PrimaryFamily();
  font->info.file = source->file;
  font->info.index = source->index;
  st.fonts.insert(font);
  return font;
}

// Made on first need and tried once; if that fails, null is returned from then on.
FontObject* StockFont(GdiState& st) {
  if (!st.stockTried) {
    st.stockTried = true;
    st.stock = MakeFont(st, fonts::kDefaultCellHeight, kStockCellWidth, FW_NORMAL, false,
                        FIXED_PITCH | FF_MODERN, "");
    if (st.stock) st.stock->stock = true;
  }
  return st.stock;
}

// The font must not be selected in any DC. Its sizes on lender faces are released along with its
// own, since those faces outlive it.
void DestroyFont(GdiState& st, FontObject* font) {
  st.fonts.erase(font);
  if (font->size) FT_Done_Size(font->size);
  for (auto& [face, size] : font->fallbackSizes) FT_Done_Size(size);
  delete font;
}

// Drops one DC's hold. If DeleteObject was called in the meantime, the last release destroys the
// font, so the caller must not use the pointer afterwards.
void Deselect(GdiState& st, FontObject* font) {
  if (!font || font->stock) return;
  if (--font->selections == 0 && font->deletePending) DestroyFont(st, font);
}

bool IsIdentity(const MAT2& m) {
  return m.eM11.value == 1 && m.eM11.fract == 0 && m.eM12.value == 0 && m.eM12.fract == 0 &&
         m.eM21.value == 0 && m.eM21.fract == 0 && m.eM22.value == 1 && m.eM22.fract == 0;
}

// A character the font's face lacks comes from another installed face at the same scale, as GDI's font
// linking lends glyphs; the face's missing-glyph shape when no installed face has it.
FT_UInt FindGlyph(GdiState& st, FontObject* font, char32_t ch, FT_Face* face) {
  *face = font->face;
  // Another font may have left its own size active on the shared face. On return, the size active
  // on *face belongs to this font, which RenderGlyph relies on.
  FT_Activate_Size(font->size);
  const FT_UInt index = FT_Get_Char_Index(font->face, ch);
  if (index != 0 || (ch >= 0xE000 && ch <= 0xF8FF)) return index;  // private-use codes have no design
  fonts::FaceFile other;
  if (!fonts::FallbackFaceFor(ch, &other)) return 0;
  FT_Face lender = OpenFace(st, other.file, other.index);
  // The face table returns one pointer per file and index, so equal pointers mean the lender is
  // the face already searched.
  if (!lender || lender == font->face) return 0;
  const FT_UInt lent = FT_Get_Char_Index(lender, ch);
  if (lent == 0) return 0;
  auto it = font->fallbackSizes.find(lender);
  // The scaled size is kept for the next character borrowed from the same lender, and it is stored
  // only after scaling has succeeded.
  if (it == font->fallbackSizes.end()) {
    FT_Size size = nullptr;
    if (FT_New_Size(lender, &size) != 0) return 0;
    FT_Activate_Size(size);
    if (FT_Set_Char_Size(lender, font->xSize, font->ySize, 72, 72) != 0) {
      FT_Done_Size(size);
      return 0;
    }
    it = font->fallbackSizes.emplace(lender, size).first;
  }
  FT_Activate_Size(it->second);
  *face = lender;
  return lent;
}

// Rasterises one glyph of `font` into GDI's buffer layout; returns the byte count, 0 for a glyph
// without ink, or GDI_ERROR.
DWORD RenderGlyph(GdiState& st, FontObject* font, UINT code, UINT format, GLYPHMETRICS* gm,
                  std::vector<uint8_t>* bits) {
  bits->clear();
  char32_t ch = 0;
  if (!SjisCodeToUnicode(code, &ch)) return GDI_ERROR;
  FT_Face face = nullptr;
  const FT_UInt index = FindGlyph(st, font, ch, &face);
  const bool mono = format == GGO_BITMAP;
  // Embedded bitmaps are turned off so that every glyph comes from its outline. The target chooses
  // hinting that suits the renderer used below.
  const FT_Int32 flags = FT_LOAD_NO_BITMAP |
                         (mono ? (FT_LOAD_TARGET_MONO | FT_LOAD_FORCE_AUTOHINT) : FT_LOAD_TARGET_LIGHT);
  if (FT_Load_Glyph(face, index, flags) != 0) return GDI_ERROR;
  FT_GlyphSlot slot = face->glyph;
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return GDI_ERROR;

  *gm = GLYPHMETRICS{};
  // Rounds the 26.6 advance to whole pixels: 523 (8.17) gives 8 and 544 (8.5) gives 9. The clamp
  // keeps it within a SHORT.
  gm->gmCellIncX = static_cast<SHORT>(std::clamp<long>((slot->advance.x + 32) >> 6, -32768, 32767));
  gm->gmCellIncY = 0;
  // A glyph without ink, such as a space, reports a 1 x 1 box with its advance and returns 0
  // bytes.
  gm->gmBlackBoxX = 1;
  gm->gmBlackBoxY = 1;
  if (slot->outline.n_points == 0) return 0;
  if (FT_Render_Glyph(slot, mono ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0) return GDI_ERROR;
  const FT_Bitmap& bm = slot->bitmap;
  if (bm.width == 0 || bm.rows == 0) return 0;
  if (bm.pixel_mode != (mono ? FT_PIXEL_MODE_MONO : FT_PIXEL_MODE_GRAY)) return GDI_ERROR;

  // One level (0..64) or bit (0/1) per pixel, then the black box: the smallest rectangle that holds every
  // pixel with ink (FreeType's bitmap may have a fringe that rounds to level 0).
  const size_t width = bm.width, rows = bm.rows;
  const ptrdiff_t srcPitch = bm.pitch;
  // A negative pitch means the rows are stored bottom up. With 10 rows and a pitch of -4, the top
  // row starts 36 bytes in, and each step down goes back 4.
  const unsigned char* top =
      srcPitch >= 0 ? bm.buffer : bm.buffer + static_cast<ptrdiff_t>(rows - 1) * -srcPitch;
  const unsigned grays = bm.num_grays > 1 ? bm.num_grays - 1u : 255u;
  std::vector<uint8_t> pixels(width * rows);
  size_t left = width, right = 0, upper = rows, lower = 0;
  for (size_t y = 0; y < rows; ++y) {
    const unsigned char* src = top + static_cast<ptrdiff_t>(y) * srcPitch;
    for (size_t x = 0; x < width; ++x) {
      // Gray coverage is scaled with rounding to 65 levels. Out of 255, coverage 1 becomes 0 and
      // counts as no ink, 2 becomes 1, and 255 becomes 64.
      const uint8_t v = mono ? static_cast<uint8_t>((src[x / 8] >> (7 - x % 8)) & 1)
                             : static_cast<uint8_t>((src[x] * 64u + grays / 2) / grays);
      pixels[y * width + x] = v;
      if (v == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      upper = std::min(upper, y);
      lower = std::max(lower, y + 1);
    }
  }
  if (left >= right) return 0;

  const size_t boxX = right - left, boxY = lower - upper;
  // Each row is padded to four bytes. A box 9 pixels wide takes 4 bytes a row as bits and 12 as
  // levels; one 33 wide takes 8 and 36.
  const size_t pitch = mono ? (boxX + 31) / 32 * 4 : (boxX + 3) / 4 * 4;
  const size_t total = pitch * boxY;
  // A size equal to the error code could not be told apart from a failure.
  if (total >= GDI_ERROR) return GDI_ERROR;
  bits->assign(total, 0);
  for (size_t y = 0; y < boxY; ++y) {
    const uint8_t* src = pixels.data() + (upper + y) * width + left;
    uint8_t* dst = bits->data() + y * pitch;
    if (mono) {
      for (size_t x = 0; x < boxX; ++x) {
        if (src[x]) dst[x / 8] |= static_cast<uint8_t>(0x80u >> (x % 8));
      }
    } else {
      std::memcpy(dst, src, boxX);
    }
  }
  gm->gmBlackBoxX = static_cast<UINT>(boxX);
  gm->gmBlackBoxY = static_cast<UINT>(boxY);
  // The origin moves with the trimmed margins: right by the empty columns, and down by the empty
  // rows, since y grows upwards.
  gm->gmptGlyphOrigin.x = slot->bitmap_left + static_cast<LONG>(left);
  gm->gmptGlyphOrigin.y = slot->bitmap_top - static_cast<LONG>(upper);
  return static_cast<DWORD>(total);
}

}  // namespace

HFONT CreateFontA(int nHeight, int nWidth, int /*nEscapement*/, int /*nOrientation*/, int fnWeight,
                  DWORD fdwItalic, DWORD /*fdwUnderline*/, DWORD /*fdwStrikeOut*/, DWORD /*fdwCharSet*/,
                  DWORD /*fdwOutputPrecision*/, DWORD /*fdwClipPrecision*/, DWORD /*fdwQuality*/,
                  DWORD fdwPitchAndFamily, const char* lpszFace) {
  // Shift-JIS ends here; the catalog works in UTF-8. A null name becomes an empty one, and the
  // face is then chosen by pitch and family.
  const std::string face = lpszFace ? SjisToUtf8(lpszFace) : std::string();
  GdiState& st = State();
  std::lock_guard<std::mutex> guard(st.lock);
  return MakeFont(st, nHeight, nWidth, fnWeight, fdwItalic != 0, fdwPitchAndFamily, face);
}

BOOL DeleteObject(HGDIOBJ object) {
  GdiState& st = State();
  std::lock_guard<std::mutex> guard(st.lock);
  auto* font = static_cast<FontObject*>(object);
  if (!object || !st.fonts.count(font)) return 0;
  if (font->stock) return 1;  // stock objects are never deleted
  // While a DC still holds the font, deletion only marks it. It can go on drawing there but cannot
  // be selected again, and Deselect destroys it later.
  if (font->selections > 0) {
    font->deletePending = true;
  } else {
    DestroyFont(st, font);
  }
  return 1;
}

HDC CreateCompatibleDC(HDC hdc) {
  if (g_failDeviceContexts.load()) return nullptr;
  GdiState& st = State();
  std::lock_guard<std::mutex> guard(st.lock);
  if (hdc && !st.dcs.count(hdc)) return nullptr;
  auto* dc = new DeviceContextObject;
  // A null stock font is stored as it is; metrics and glyph queries on the DC then fail until a
  // font is selected.
  dc->font = StockFont(st);
  st.dcs.insert(dc);
  return dc;
}

BOOL DeleteDC(HDC hdc) {
  GdiState& st = State();
  std::lock_guard<std::mutex> guard(st.lock);
  if (!hdc || !st.dcs.erase(hdc)) return 0;
  // This may destroy a font whose deletion was waiting for this DC.
  Deselect(st, hdc->font);
  delete hdc;
  return 1;
}

// Each call makes a new DC, which ReleaseDC destroys. Neither function takes the lock itself,
// because the mutex is not recursive and the function it calls locks it.
HDC GetDC(HWND /*hwnd*/) { return CreateCompatibleDC(nullptr); }

int ReleaseDC(HWND /*hwnd*/, HDC hdc) { return DeleteDC(hdc) ? 1 : 0; }

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
  GdiState& st = State();
  std::lock_guard<std::mutex> guard(st.lock);
  auto* font = static_cast<FontObject*>(object);
  if (!hdc || !st.dcs.count(hdc) || !object || !st.fonts.count(font) || font->deletePending) return nullptr;
  FontObject* previous = hdc->font;
  if (previous == font) return previous;
  // Counted before the previous font is released below, and balanced by Deselect when this font is
  // replaced or the DC is deleted.
  if (!font->stock) ++font->selections;
  hdc->font = font;
  // A font deleted while selected goes now; its handle comes back as GDI hands it back, and fails from
  // then on.
  Deselect(st, previous);
  return previous;
}

BOOL GetTextMetricsA(HDC hdc, TEXTMETRICA* metrics) {
  GdiState& st = State();
  std::lock_guard<std::mutex> guard(st.lock);
  if (!metrics || !hdc || !st.dcs.count(hdc) || !hdc->font) return 0;
  *metrics = hdc->font->tm;
  return 1;
}

DWORD GetGlyphOutlineA(HDC hdc, UINT uChar, UINT uFormat, GLYPHMETRICS* lpgm, DWORD cbBuffer, void* lpvBuffer,
                       const MAT2* lpmat2) {
  if (!lpgm || !lpmat2 || !IsIdentity(*lpmat2)) return GDI_ERROR;
  if (uFormat != GGO_BITMAP && uFormat != GGO_GRAY8_BITMAP) return GDI_ERROR;
  GdiState& st = State();
  std::lock_guard<std::mutex> guard(st.lock);
  if (!hdc || !st.dcs.count(hdc) || !hdc->font) return GDI_ERROR;
  FontObject* font = hdc->font;
  // The font's scale never changes, so code and format are enough to identify the result. Failures
  // are kept as well.
  if (!font->cached || font->cachedCode != uChar || font->cachedFormat != uFormat) {
    font->cachedResult = RenderGlyph(st, font, uChar, uFormat, &font->cachedMetrics, &font->cachedBits);
    font->cached = true;
    font->cachedCode = uChar;
    font->cachedFormat = uFormat;
  }
  if (font->cachedResult == GDI_ERROR) return GDI_ERROR;
  *lpgm = font->cachedMetrics;
  const DWORD size = font->cachedResult;
  // A null buffer or zero length is a size query: the metrics are already filled in and the needed
  // byte count is returned.
  if (size == 0 || !lpvBuffer || cbBuffer == 0) return size;
  // A short buffer gets nothing copied. The rendered glyph stays cached, so a retry with enough
  // room does not rasterise it again.
  if (cbBuffer < size) return GDI_ERROR;
  std::memcpy(lpvBuffer, font->cachedBits.data(), size);
  return size;
}

// Returns a copy, so the result outlives the font; an unknown handle gives a default-constructed
// one.
FontFaceInfo DescribeFont(HFONT font) {
  GdiState& st = State();
  std::lock_guard<std::mutex> guard(st.lock);
  if (!font || !st.fonts.count(font)) return {};
  return font->info;
}

// Affects only DCs requested afterwards. The flag is atomic because CreateCompatibleDC reads it
// before taking the lock.
void SetDeviceContextFailureForTesting(bool fail) { g_failDeviceContexts.store(fail); }

}  // namespace plat
