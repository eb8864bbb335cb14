// The font family enumeration as the configuration scene uses it: Shift-JIS character set, empty face
// name, a callback that keeps fixed-pitch TrueType fonts and drops vertical ("@") faces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/base/Text.h"
#include "platform/gdi/Gdi.h"

namespace {

using namespace plat;

struct Listed {
  std::string fullName, faceName;
  DWORD fontType;
  BYTE lfPitchAndFamily, tmPitchAndFamily, charSet;
};

// LPARAM is 32 bits, as in the engine's message records, so the callback finds its list in a static.
std::vector<Listed>* g_target = nullptr;

int Collect(const ENUMLOGFONTEXA* font, const NEWTEXTMETRICEXA* metrics, DWORD fontType, LPARAM lParam) {
  EXPECT_EQ(lParam, 1234);
  g_target->push_back({font->elfFullName, font->elfLogFont.lfFaceName, fontType,
                       font->elfLogFont.lfPitchAndFamily, metrics->ntmTm.tmPitchAndFamily,
                       font->elfLogFont.lfCharSet});
  return 1;
}

std::vector<Listed> Enumerate(const char* face = "", DWORD charSet = SHIFTJIS_CHARSET) {
  std::vector<Listed> out;
  HDC dc = GetDC(nullptr);
  EXPECT_NE(dc, nullptr);
  LOGFONTA lf{};
  lf.lfCharSet = static_cast<BYTE>(charSet);
  std::strncpy(lf.lfFaceName, face, sizeof lf.lfFaceName - 1);
  g_target = &out;
  EXPECT_EQ(EnumFontFamiliesExA(dc, &lf, Collect, 1234, 0), 1);
  g_target = nullptr;
  ReleaseDC(nullptr, dc);
  return out;
}

// The filter the configuration scene applies.
std::vector<std::string> FixedPitchTrueTypeNames(const std::vector<Listed>& all) {
  std::vector<std::string> names;
  for (const Listed& l : all) {
    if (!(l.fontType & TRUETYPE_FONTTYPE)) continue;
    if ((l.lfPitchAndFamily & 0x03) != FIXED_PITCH) continue;
    if (l.fullName.empty() || l.fullName[0] == '@') continue;
    names.push_back(l.fullName);
  }
  return names;
}

TEST(GdiFontEnum, ListsJapaneseFixedPitchFontsInShiftJis) {
  const std::vector<Listed> all = Enumerate();
  const std::vector<std::string> names = FixedPitchTrueTypeNames(all);
  ASSERT_GE(names.size(), 2u);
  // The system faces come first, standing for the IPA fonts, which are not listed twice.
  EXPECT_EQ(names[0], "ＭＳ ゴシック");
  EXPECT_EQ(names[1], "ＭＳ 明朝");
  EXPECT_EQ(std::count(names.begin(), names.end(), std::string("IPAゴシック")), 0);
  for (const Listed& l : all) {
    SCOPED_TRACE(SjisToUtf8(l.fullName));
    EXPECT_NE(l.fullName[0], '@');
    EXPECT_NE(l.faceName[0], '@');
    EXPECT_EQ(l.charSet, SHIFTJIS_CHARSET);
    EXPECT_EQ(l.fontType, TRUETYPE_FONTTYPE);
    // Valid Shift-JIS: it converts to UTF-8 and back unchanged.
    std::string back;
    EXPECT_TRUE(Utf8ToSjis(SjisToUtf8(l.fullName), back));
    EXPECT_EQ(back, l.fullName);
    // The two pitch fields agree (TMPF_FIXED_PITCH set means variable pitch).
    EXPECT_EQ((l.lfPitchAndFamily & 0x03) == FIXED_PITCH, (l.tmPitchAndFamily & TMPF_FIXED_PITCH) == 0);
  }
  // The proportional face is reported with variable pitch, so the filter drops it.
  auto p = std::find_if(all.begin(), all.end(), [](const Listed& l) { return l.fullName == "ＭＳ Ｐゴシック"; });
  ASSERT_NE(p, all.end());
  EXPECT_EQ(p->lfPitchAndFamily & 0x03, VARIABLE_PITCH);
  EXPECT_EQ(std::count(names.begin(), names.end(), std::string("ＭＳ Ｐゴシック")), 0);

  // The order is stable from call to call.
  const std::vector<Listed> again = Enumerate();
  ASSERT_EQ(again.size(), all.size());
  for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(again[i].fullName, all[i].fullName);
}

TEST(GdiFontEnum, EveryListedNameMakesAFontOfItsOwnFace) {
  for (const std::string& name : FixedPitchTrueTypeNames(Enumerate())) {
    SCOPED_TRACE(SjisToUtf8(name));
    HFONT font = CreateFontA(16, 8, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, PROOF_QUALITY, FF_MODERN | FIXED_PITCH, name.c_str());
    ASSERT_NE(font, nullptr);
    const FontFaceInfo info = DescribeFont(font);
    EXPECT_FALSE(info.file.empty());
    if (name == "ＭＳ ゴシック") {
      EXPECT_EQ(info.family, "IPAGothic");
    } else if (name == "ＭＳ 明朝") {
      EXPECT_EQ(info.family, "IPAMincho");
    } else {
      // Any other entry names its own family, so it does not fall back to the default face.
      EXPECT_NE(info.family, "IPAGothic");
    }
    DeleteObject(font);
  }
}

TEST(GdiFontEnum, FaceNameCharsetAndStop) {
  // A face name lists only that family.
  const std::vector<Listed> one = Enumerate("ＭＳ 明朝");
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].fullName, "ＭＳ 明朝");
  EXPECT_TRUE(Enumerate("No Such Family").empty());
  // The default character set lists the same families; a Latin one none.
  EXPECT_EQ(Enumerate("", DEFAULT_CHARSET).size(), Enumerate().size());
  EXPECT_TRUE(Enumerate("", ANSI_CHARSET).empty());

  // A callback that returns 0 stops the enumeration, and its value is returned.
  HDC dc = GetDC(nullptr);
  LOGFONTA lf{};
  lf.lfCharSet = static_cast<BYTE>(SHIFTJIS_CHARSET);
  static int calls;
  calls = 0;
  const int result = EnumFontFamiliesExA(
      dc, &lf, [](const ENUMLOGFONTEXA*, const NEWTEXTMETRICEXA*, DWORD, LPARAM) { return ++calls, 0; }, 0, 0);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(EnumFontFamiliesExA(dc, &lf, nullptr, 0, 0), 0);
  ReleaseDC(nullptr, dc);
}

}  // namespace
