// The font family enumeration: the installed Japanese families as GDI reports them for the Shift-JIS
// character set.
#include <cstring>
#include <string>
#include <vector>

#include "platform/base/Text.h"
#include "platform/gdi/FontCatalog.h"
#include "platform/gdi/Gdi.h"

namespace plat {
namespace {

// Copies a Shift-JIS string into a zero-terminated field; false when it does not fit whole.
bool CopyField(const std::string& sjis, char* field, size_t fieldSize) {
  std::memset(field, 0, fieldSize);
  if (sjis.size() >= fieldSize) return false;
  std::memcpy(field, sjis.data(), sjis.size());
  return true;
}

// Copies as much of a Shift-JIS string as fits, never half a double-byte character.
void CopyFieldCut(const std::string& sjis, char* field, size_t fieldSize) {
  std::memset(field, 0, fieldSize);
  size_t n = 0;
  while (n < sjis.size()) {
    const size_t step = IsSjisLeadByte(static_cast<unsigned char>(sjis[n])) && n + 1 < sjis.size() ? 2 : 1;
    if (n + step >= fieldSize) break;
    n += step;
  }
  std::memcpy(field, sjis.data(), n);
}

bool EqualNoCase(const char* a, const char* b) {
  for (;; ++a, ++b) {
    unsigned char x = static_cast<unsigned char>(*a), y = static_cast<unsigned char>(*b);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
    if (x != y) return false;
    if (x == 0) return true;
  }
}

struct Entry {
  ENUMLOGFONTEXA font;
  NEWTEXTMETRICEXA metrics;
};

std::vector<Entry> Entries() {
  std::vector<Entry> out;
  for (const fonts::FamilyListing& family : fonts::JapaneseFamilies()) {
    std::string face, full, style;
    if (!Utf8ToSjis(family.faceName, face) || !Utf8ToSjis(family.fullName, full)) continue;
    if (face.empty() || full.empty() || face[0] == '@' || full[0] == '@') continue;
    if (!Utf8ToSjis(family.style, style)) style.clear();
    Entry e{};
    // The full name is what a caller hands back to CreateFontA, so it must arrive whole.
    if (!CopyField(full, e.font.elfFullName, sizeof e.font.elfFullName)) continue;
    CopyFieldCut(face, e.font.elfLogFont.lfFaceName, sizeof e.font.elfLogFont.lfFaceName);
    CopyFieldCut(style, e.font.elfStyle, sizeof e.font.elfStyle);
    CopyField("Japanese", e.font.elfScript, sizeof e.font.elfScript);  // GDI's script name for the charset

    LOGFONTA& lf = e.font.elfLogFont;
    lf.lfWeight = family.gdiWeight;
    lf.lfItalic = family.italic ? 1 : 0;
    lf.lfCharSet = static_cast<BYTE>(SHIFTJIS_CHARSET);
    lf.lfOutPrecision = 3;   // OUT_STROKE_PRECIS, as GDI reports outline fonts
    lf.lfClipPrecision = 2;  // CLIP_STROKE_PRECIS
    lf.lfQuality = static_cast<BYTE>(DRAFT_QUALITY);
    lf.lfPitchAndFamily = static_cast<BYTE>(family.fixedPitch ? (FIXED_PITCH | FF_MODERN) : VARIABLE_PITCH);

    TEXTMETRICA& tm = e.metrics.ntmTm;
    tm.tmWeight = family.gdiWeight;
    tm.tmItalic = lf.lfItalic;
    tm.tmPitchAndFamily = static_cast<BYTE>(TMPF_TRUETYPE | TMPF_VECTOR |
                                            (family.fixedPitch ? FF_MODERN : (TMPF_FIXED_PITCH | FF_DONTCARE)));
    tm.tmCharSet = static_cast<BYTE>(SHIFTJIS_CHARSET);
    out.push_back(e);
  }
  return out;
}

}  // namespace

int EnumFontFamiliesExA(HDC hdc, const LOGFONTA* font, FONTENUMPROCA proc, LPARAM lParam, DWORD /*flags*/) {
  if (!hdc || !font || !proc) return 0;
  if (font->lfCharSet != SHIFTJIS_CHARSET && font->lfCharSet != DEFAULT_CHARSET) return 1;
  char wanted[LF_FACESIZE];
  std::memcpy(wanted, font->lfFaceName, sizeof wanted);
  wanted[LF_FACESIZE - 1] = 0;
  int result = 1;
  for (const Entry& e : Entries()) {
    if (wanted[0] != 0 && !EqualNoCase(wanted, e.font.elfLogFont.lfFaceName)) continue;
    result = proc(&e.font, &e.metrics, TRUETYPE_FONTTYPE, lParam);
    if (result == 0) break;
  }
  return result;
}

}  // namespace plat
