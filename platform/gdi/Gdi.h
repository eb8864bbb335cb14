#pragma once
// The font part of GDI that the engine is written against, over FreeType and fontconfig: fonts created by
// face name, memory device contexts to select them into, text metrics, glyph bitmaps and the list of
// installed Japanese font families. Every string that crosses this interface is Shift-JIS, as it is in the
// engine; the layer converts at its edge.
//
// Faces. A face name is looked up in this order:
//   1. the names of the Japanese system faces the game was made with stand for installed fonts of the same
//      design and spacing: "ＭＳ ゴシック" / "MS Gothic" -> IPAGothic, "ＭＳ 明朝" / "MS Mincho" ->
//      IPAMincho, "ＭＳ Ｐゴシック" / "MS PGothic" -> IPAPGothic, "ＭＳ Ｐ明朝" / "MS PMincho" ->
//      IPAPMincho (each with a few alternatives when the IPA fonts are missing);
//   2. an installed outline font with Japanese coverage whose family or full name, in any language, equals
//      the name (ASCII letters compared without case);
//   3. otherwise, as GDI's font mapper does when the face is unknown, the default face for the requested
//      pitch and family: FF_ROMAN -> the Mincho stand-in, VARIABLE_PITCH -> the proportional one, anything
//      else (an empty name included) -> the "ＭＳ ゴシック" stand-in.
// A name longer than GDI's 31-byte face field is used whole, so every full name the enumeration hands out
// resolves to its own font.
//
// Sizes and metrics follow GDI's rules for outline fonts. The cell of a face is its ascender plus its
// descender (the hhea values FreeType reports; for the IPA fonts they add up to exactly one em, as in the
// faces the game was laid out for, whereas their Windows metrics reserve 7 % more below the baseline):
//   - nHeight > 0 asks for that cell height: em = round(nHeight x em units / cell units), tmHeight = nHeight;
//   - nHeight < 0 asks for the em height -nHeight: tmHeight = round(em x cell units / em units);
//   - nHeight == 0 is GDI's default size, taken as a cell of 16 pixels.
//   tmAscent = round(ascender in pixels), tmDescent = tmHeight - tmAscent, tmInternalLeading =
//   tmHeight - em (never negative), tmExternalLeading = the line gap in pixels.
//   nWidth != 0 asks for that average character width: glyphs are scaled horizontally by
//   |nWidth| / (the face's average width at the em), with the average width taken from the OS/2
//   xAvgCharWidth (as GDI does; the advance of 'x' when the table has none), and tmAveCharWidth = |nWidth|.
//   nWidth == 0 keeps the face's aspect. For the IPA fixed-pitch faces the average width is half an em,
//   so CreateFontA(24, 12, ...) gives a 24-pixel em, 12-pixel half-width and 24-pixel full-width glyphs.
//   tmMaxCharWidth is the widest advance of the face at that scale.
// Escapement, orientation, underline, strike-out, output and clip precision and quality change nothing
// that GetGlyphOutlineA returns (as in GDI). Weight and italic choose among the styles the family has
// installed; no bold or oblique is synthesised.
//
// Glyphs. GetGlyphOutlineA takes the character as the DC's font charset writes it, which is always code
// page 932 here: a byte below 0x100, or a double-byte character as lead byte x 256 + trail byte (a trail
// byte of 0x5C included). A code that is no character of code page 932 returns GDI_ERROR. A character the
// face does not have is lent, at the font's scale, by another installed face that has it (Japanese faces
// first), as GDI's font linking does; with none, or for a private-use code, it is the face's missing-glyph
// shape. Formats:
//   - GGO_GRAY8_BITMAP: one byte per pixel, 65 levels 0..64, each row padded to a multiple of 4 bytes;
//   - GGO_BITMAP: one bit per pixel, most significant bit first, each row padded to a multiple of 32 bits;
//   rows run from the top of the black box down. The GLYPHMETRICS are GDI's: the black box (the smallest
//   rectangle that holds every pixel with ink), gmptGlyphOrigin = left edge of the box from the pen
//   position and top edge above the baseline, and the cell increments (advance, 0). A null buffer or a
//   size of 0 asks for the byte count only; a buffer smaller than the glyph returns GDI_ERROR without
//   writing it. A glyph without ink (the space) returns 0 with a 1 x 1 box at the origin, as GDI does.
//   Only the identity transform is taken; any other matrix returns GDI_ERROR. Grey glyphs are hinted
//   vertically (FreeType's light auto-hinter), monochrome ones in both directions, so strokes land on
//   whole pixels as they do with the hinted system faces.
//
// Handles. HFONT and HDC are checked against the live objects, so a stale or foreign handle fails the call
// instead of touching freed memory. A font deleted while a DC still holds it is destroyed when it is
// selected out or its DC is deleted. Every call may be made from any thread; one lock guards FreeType and
// the handle tables.
#include <cstdint>
#include <string>

#include "platform/win32/Types.h"

namespace plat {

struct FontObject;           // a font made by CreateFontA
struct DeviceContextObject;  // a memory device context

using HFONT = FontObject*;
using HDC = DeviceContextObject*;
using HGDIOBJ = void*;
using LONG = int32_t;
using SHORT = int16_t;

constexpr int LF_FACESIZE = 32;
constexpr int LF_FULLFACESIZE = 64;

// Weights (the OpenType scale).
constexpr int FW_DONTCARE = 0;
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;

// Character sets.
constexpr DWORD ANSI_CHARSET = 0;
constexpr DWORD DEFAULT_CHARSET = 1;
constexpr DWORD SHIFTJIS_CHARSET = 128;

constexpr DWORD OUT_DEFAULT_PRECIS = 0;
constexpr DWORD CLIP_DEFAULT_PRECIS = 0;
constexpr DWORD DEFAULT_QUALITY = 0;
constexpr DWORD DRAFT_QUALITY = 1;
constexpr DWORD PROOF_QUALITY = 2;
constexpr DWORD NONANTIALIASED_QUALITY = 3;
constexpr DWORD ANTIALIASED_QUALITY = 4;

// Pitch (low two bits) and family (bits 4..7) of CreateFontA and LOGFONTA::lfPitchAndFamily.
constexpr DWORD DEFAULT_PITCH = 0;
constexpr DWORD FIXED_PITCH = 1;
constexpr DWORD VARIABLE_PITCH = 2;
constexpr DWORD FF_DONTCARE = 0x00;
constexpr DWORD FF_ROMAN = 0x10;
constexpr DWORD FF_SWISS = 0x20;
constexpr DWORD FF_MODERN = 0x30;
constexpr DWORD FF_SCRIPT = 0x40;
constexpr DWORD FF_DECORATIVE = 0x50;

// TEXTMETRICA::tmPitchAndFamily bits. As in GDI, TMPF_FIXED_PITCH set means the font is NOT fixed pitch.
constexpr BYTE TMPF_FIXED_PITCH = 0x01;
constexpr BYTE TMPF_VECTOR = 0x02;
constexpr BYTE TMPF_TRUETYPE = 0x04;

// Font types handed to a FONTENUMPROCA.
constexpr DWORD RASTER_FONTTYPE = 0x0001;
constexpr DWORD DEVICE_FONTTYPE = 0x0002;
constexpr DWORD TRUETYPE_FONTTYPE = 0x0004;

// GetGlyphOutlineA formats and its failure value.
constexpr UINT GGO_BITMAP = 1;
constexpr UINT GGO_GRAY8_BITMAP = 6;
constexpr DWORD GDI_ERROR = 0xFFFFFFFFu;

struct TEXTMETRICA {
  LONG tmHeight;
  LONG tmAscent;
  LONG tmDescent;
  LONG tmInternalLeading;
  LONG tmExternalLeading;
  LONG tmAveCharWidth;
  LONG tmMaxCharWidth;
  LONG tmWeight;
  BYTE tmItalic;
  BYTE tmPitchAndFamily;  // TMPF_* bits | family
  BYTE tmCharSet;
};

struct LOGFONTA {
  LONG lfHeight;
  LONG lfWidth;
  LONG lfEscapement;
  LONG lfOrientation;
  LONG lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  char lfFaceName[LF_FACESIZE];  // Shift-JIS, zero-terminated
};

// What EnumFontFamiliesExA reports for one family.
struct ENUMLOGFONTEXA {
  LOGFONTA elfLogFont;                 // lfFaceName is the family name
  char elfFullName[LF_FULLFACESIZE];   // Shift-JIS, zero-terminated
  char elfStyle[LF_FACESIZE];
  char elfScript[LF_FACESIZE];
};
struct NEWTEXTMETRICEXA {
  TEXTMETRICA ntmTm;  // only tmWeight, tmItalic, tmPitchAndFamily and tmCharSet are filled
};
// Returns non-zero to go on, 0 to stop the enumeration.
using FONTENUMPROCA = int (*)(const ENUMLOGFONTEXA* font, const NEWTEXTMETRICEXA* metrics, DWORD fontType,
                              LPARAM lParam);

struct FIXED {
  WORD fract;
  SHORT value;
};
struct MAT2 {
  FIXED eM11, eM12, eM21, eM22;
};
struct GLYPHMETRICS {
  UINT gmBlackBoxX;
  UINT gmBlackBoxY;
  POINT gmptGlyphOrigin;
  SHORT gmCellIncX;
  SHORT gmCellIncY;
};

// Returns a new font, or nullptr when no outline font is installed at all.
HFONT CreateFontA(int nHeight, int nWidth, int nEscapement, int nOrientation, int fnWeight, DWORD fdwItalic,
                  DWORD fdwUnderline, DWORD fdwStrikeOut, DWORD fdwCharSet, DWORD fdwOutputPrecision,
                  DWORD fdwClipPrecision, DWORD fdwQuality, DWORD fdwPitchAndFamily, const char* lpszFace);
// Deletes a font made by CreateFontA. FALSE for a handle that is no live font.
BOOL DeleteObject(HGDIOBJ object);

// A memory DC; hdc may be nullptr (compatible with the screen) or a live DC. A new DC holds the stock
// system font (a 16-pixel cell of the default face), as GDI's do.
HDC CreateCompatibleDC(HDC hdc);
BOOL DeleteDC(HDC hdc);
// The DC of a window; any window (or none) gives a DC like CreateCompatibleDC's. Give it back with ReleaseDC.
HDC GetDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC hdc);
// Selects a font into the DC; returns the font it held before, or nullptr on failure.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);

BOOL GetTextMetricsA(HDC hdc, TEXTMETRICA* metrics);
DWORD GetGlyphOutlineA(HDC hdc, UINT uChar, UINT uFormat, GLYPHMETRICS* lpgm, DWORD cbBuffer, void* lpvBuffer,
                       const MAT2* lpmat2);

// Calls proc once per installed font family with Japanese coverage, in a stable order, when
// font->lfCharSet is SHIFTJIS_CHARSET or DEFAULT_CHARSET and font->lfFaceName is empty or names that
// family. Families are outline fonts (TRUETYPE_FONTTYPE), reported as SHIFTJIS_CHARSET with their pitch
// (FIXED_PITCH | FF_MODERN, or VARIABLE_PITCH) and names in Shift-JIS, Japanese names where the font has
// them. Families whose names have no Shift-JIS form are left out; no vertical ("@") faces are reported.
// The fonts that stand for the system faces are reported under those names, first: "ＭＳ ゴシック" and
// "ＭＳ 明朝" (and the proportional ones) replace the entries of IPAGothic and IPAMincho, so a setting that
// holds the default face finds it in the list. Returns the last value proc returned (1 when it was never
// called).
int EnumFontFamiliesExA(HDC hdc, const LOGFONTA* font, FONTENUMPROCA proc, LPARAM lParam, DWORD flags);

// Not GDI: the installed font a font handle draws with, for logs and tests. Empty strings for a handle that
// is no live font.
struct FontFaceInfo {
  std::string family;  // the face's first family name, UTF-8
  std::string file;    // the font file
  int index = 0;       // face index in the file
};
FontFaceInfo DescribeFont(HFONT font);

// Not GDI: tests make CreateCompatibleDC and GetDC fail while this is set, to exercise their callers'
// failure paths.
void SetDeviceContextFailureForTesting(bool fail);

}  // namespace plat
