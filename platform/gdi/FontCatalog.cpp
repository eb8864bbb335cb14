/*
 * Builds a process-wide list of installed faces and answers name, style and character queries from
 * it. ReadCatalog filters and copies fontconfig's patterns into plain structs, and Catalog keeps
 * that list for the life of the process, so the face pointers handed out by ResolveFace stay
 * valid. ResolveFace tries the system aliases, then installed Japanese names, then a default
 * chosen by pitch, with BestFace settling the style at each step. JapaneseFamilies uses the same
 * alias rules, so a listed system name resolves back through them. FallbackFaceFor bypasses the
 * list and asks fontconfig directly, with its own lock and cache.
 */
#include "platform/gdi/FontCatalog.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

namespace plat::fonts {
namespace {

// The system faces of a Japanese Windows and the installed designs that stand for them, best first.
// (This file is compiled without the Shift-JIS execution charset: its literals are UTF-8.)
struct SystemFaceAlias {
  const char* names[2];          // the Japanese face name and its English one
  const char* standIns[4];       // family names, tried in order; null ends the list
  bool fixedPitch;
};
// The row order matters: the alias constants below index into it, and JapaneseFamilies lists the
// system names in this order.
const SystemFaceAlias kSystemFaces[] = {
    {{"ＭＳ ゴシック", "MS Gothic"}, {"IPAGothic", "TakaoGothic", "VL Gothic", "Noto Sans Mono CJK JP"}, true},
    {{"ＭＳ 明朝", "MS Mincho"}, {"IPAMincho", "TakaoMincho", "Noto Serif CJK JP", nullptr}, true},
    {{"ＭＳ Ｐゴシック", "MS PGothic"}, {"IPAPGothic", "TakaoPGothic", "VL PGothic", "Noto Sans CJK JP"}, false},
    {{"ＭＳ Ｐ明朝", "MS PMincho"}, {"IPAPMincho", "TakaoPMincho", "Noto Serif CJK JP", nullptr}, false},
};
constexpr int kGothicAlias = 0, kMinchoAlias = 1, kPGothicAlias = 2, kPMinchoAlias = 3;

// Folds only ASCII letters and compares other bytes exactly, so "ms gothic" equals "MS Gothic",
// while full-width letters must match in case. UTF-8 multibyte sequences have no bytes in the
// ASCII range, so folding cannot damage them.
bool EqualNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// Fontconfig owns the string it returns, and the pattern is destroyed with its set, so each value
// is copied. A missing property gives an empty list.
std::vector<std::string> Strings(FcPattern* p, const char* object) {
  std::vector<std::string> out;
  FcChar8* s = nullptr;
  for (int i = 0; FcPatternGetString(p, object, i, &s) == FcResultMatch; ++i) {
    out.emplace_back(reinterpret_cast<const char*>(s));
  }
  return out;
}

int IntOr(FcPattern* p, const char* object, int fallback) {
  int v = 0;
  return FcPatternGetInteger(p, object, 0, &v) == FcResultMatch ? v : fallback;
}

// The name of the language `lang` ("ja", "ja-jp" ...) in a parallel list of names and languages.
std::string NameIn(const std::vector<std::string>& names, const std::vector<std::string>& langs,
                   const char* prefix) {
  const size_t n = std::strlen(prefix);
  for (size_t i = 0; i < names.size() && i < langs.size(); ++i) {
    // The prefix must end at the end of the tag or at a hyphen: "ja" and "ja-jp" match, "jam" does
    // not. Reading langs[i][n] stays in range because a tag that passed the compare and is not n
    // long must be longer.
    if (langs[i].compare(0, n, prefix) == 0 && (langs[i].size() == n || langs[i][n] == '-')) return names[i];
  }
  // Without a tagged match the first name serves, which also covers a language list that is empty
  // or shorter than the names.
  return names.empty() ? std::string() : names.front();
}

std::vector<CatalogFace> ReadCatalog() {
  std::vector<CatalogFace> faces;
  // When fontconfig cannot start, the catalog is empty and ResolveFace returns null for every
  // request.
  if (!FcInit()) return faces;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, FC_FULLNAME, FC_FULLNAMELANG, FC_STYLE,
                                          FC_FILE, FC_INDEX, FC_WEIGHT, FC_SLANT, FC_SPACING, FC_LANG,
                                          FC_FONTFORMAT, nullptr);
  FcFontSet* set = FcFontList(nullptr, pattern, objects);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  if (!set) return faces;

  std::set<std::pair<std::string, int>> seen;
  for (int i = 0; i < set->nfont; ++i) {
    FcPattern* p = set->fonts[i];
    FcChar8* format = nullptr;
    if (FcPatternGetString(p, FC_FONTFORMAT, 0, &format) != FcResultMatch) continue;
    const std::string fmt = reinterpret_cast<const char*>(format);
    // An outline can also come from other containers, such as Type 1; those faces are dropped
    // here.
    if (fmt != "TrueType" && fmt != "CFF") continue;
    FcChar8* file = nullptr;
    if (FcPatternGetString(p, FC_FILE, 0, &file) != FcResultMatch) continue;

    CatalogFace face;
    face.file = reinterpret_cast<const char*>(file);
    face.index = IntOr(p, FC_INDEX, 0);
    // The upper 16 bits of the index carry the instance number, so 0x10001 is instance 1 of face 1
    // and is skipped, while plain 1 is kept.
    if (face.index < 0 || (face.index >> 16) != 0) continue;  // named instances of variable fonts
    char* real = realpath(face.file.c_str(), nullptr);
    // The resolved path is used only for spotting duplicates; face.file keeps the listed path. If
    // the path cannot be resolved, the listed one is the key. The index is part of the key because
    // one collection file holds several faces.
    std::string key = real ? real : face.file;
    std::free(real);
    if (!seen.insert({key, face.index}).second) continue;

    face.families = Strings(p, FC_FAMILY);
    face.familyLangs = Strings(p, FC_FAMILYLANG);
    face.fullNames = Strings(p, FC_FULLNAME);
    face.fullNameLangs = Strings(p, FC_FULLNAMELANG);
    // Later code relies on this: PrimaryFamily takes front() without a check, so a face with no
    // family name must not enter the list.
    if (face.families.empty()) continue;
    std::vector<std::string> styles = Strings(p, FC_STYLE);
    face.style = styles.empty() ? std::string() : styles.front();
    face.weight = IntOr(p, FC_WEIGHT, FC_WEIGHT_REGULAR);
    face.slant = IntOr(p, FC_SLANT, FC_SLANT_ROMAN);
    face.spacing = IntOr(p, FC_SPACING, FC_PROPORTIONAL);
    FcLangSet* langs = nullptr;
    // Only an exact "ja" entry counts. This flag decides whether a face can be found by name in
    // ResolveFace and whether it is listed by JapaneseFamilies.
    face.japanese = FcPatternGetLangSet(p, FC_LANG, 0, &langs) == FcResultMatch &&
                    FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual;
    faces.push_back(std::move(face));
  }
  FcFontSetDestroy(set);
  return faces;
}

bool HasFamily(const CatalogFace& f, const std::string& name) {
  return std::any_of(f.families.begin(), f.families.end(),
                     [&](const std::string& s) { return EqualNoCase(s, name); });
}
// Converts to fontconfig's scale, on which the faces are compared. Zero and negative weights mean
// normal, so 0 becomes 400 and then 80; values above 1000 are capped.
int FcWeightOf(int gdiWeight) {
  if (gdiWeight <= 0) gdiWeight = 400;
  if (gdiWeight > 1000) gdiWeight = 1000;
  return FcWeightFromOpenType(gdiWeight);
}

// How far a face is from the wanted style; lower is better.
int StyleDistance(const CatalogFace& f, int fcWeight, bool italic) {
  const bool faceItalic = f.slant != FC_SLANT_ROMAN;
  // The penalty for the wrong slant outweighs any difference between fontconfig weights. For a
  // bold italic request (200), a regular italic face scores 120 and an upright bold one 1000, so
  // the italic face wins.
  return std::abs(f.weight - fcWeight) + (faceItalic != italic ? 1000 : 0);
}

// The best style among the faces `accept` takes.
template <typename Accept>
const CatalogFace* BestFace(Accept accept, int fcWeight, bool italic) {
  const CatalogFace* best = nullptr;
  int bestDistance = INT_MAX;
  for (const CatalogFace& f : Catalog()) {
    if (!accept(f)) continue;
    const int d = StyleDistance(f, fcWeight, italic);
    // The strict comparison leaves ties with the face listed first, so the result follows
    // fontconfig's order. Null means that no face was accepted.
    if (d < bestDistance) {
      best = &f;
      bestDistance = d;
    }
  }
  return best;
}

int AliasIndexOf(const std::string& utf8Name) {
  for (int i = 0; i < static_cast<int>(std::size(kSystemFaces)); ++i) {
    for (const char* n : kSystemFaces[i].names) {
      if (EqualNoCase(utf8Name, n)) return i;
    }
  }
  return -1;
}

// The index must be a valid row of kSystemFaces. The last step accepts every face, so null comes
// back only when the catalog is empty.
const CatalogFace* ResolveAlias(int aliasIndex, int fcWeight, bool italic) {
  const SystemFaceAlias& alias = kSystemFaces[aliasIndex];
  auto best = [&](auto accept) { return BestFace(accept, fcWeight, italic); };
  for (const char* family : alias.standIns) {
    if (!family) break;
    const std::string name = family;
    if (const CatalogFace* f = best([&](const CatalogFace& c) { return HasFamily(c, name); })) return f;
  }
  // None of the usual stand-ins: any Japanese face of that pitch, then any Japanese face, then anything.
  const bool fixed = alias.fixedPitch;
  if (const CatalogFace* f = best([&](const CatalogFace& c) { return c.japanese && c.FixedPitch() == fixed; })) {
    return f;
  }
  if (const CatalogFace* f = best([](const CatalogFace& c) { return c.japanese; })) return f;
  return best([](const CatalogFace&) { return true; });
}

}  // namespace

std::string CatalogFace::JapaneseFamily() const { return NameIn(families, familyLangs, "ja"); }
std::string CatalogFace::JapaneseFullName() const {
  if (fullNames.empty()) return JapaneseFamily();
  return NameIn(fullNames, fullNameLangs, "ja");
}
const std::string& CatalogFace::PrimaryFamily() const { return families.front(); }
// The clamp keeps the result within 1 to 1000, so it can be passed back through FcWeightOf without
// being read as "normal" or capped.
int CatalogFace::GdiWeight() const { return std::clamp(FcWeightToOpenType(weight), 1, 1000); }

const std::vector<CatalogFace>& Catalog() {
  // Initialisation of a local static runs once even with several threads calling. The vector is
  // never changed or freed, which keeps pointers into it valid until exit; fonts installed later
  // are not seen.
  static const std::vector<CatalogFace>* catalog = new std::vector<CatalogFace>(ReadCatalog());
  return *catalog;
}

bool FallbackFaceFor(char32_t ch, FaceFile* out) {
  static std::mutex lock;
  // An empty optional records that no face has the character, so a miss is not searched for again.
  // Sorting the whole font set is costly enough to make that matter.
  static auto* cache = new std::map<char32_t, std::optional<FaceFile>>;
  std::lock_guard<std::mutex> guard(lock);
  auto it = cache->find(ch);
  if (it == cache->end()) {
    std::optional<FaceFile> found;
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, ch);
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
    // The language steers the sort towards Japanese designs but does not exclude others, so a
    // character found only in another face is still served.
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* sorted = FcFontSort(nullptr, pattern, FcTrue, nullptr, &result);
    for (int i = 0; sorted && i < sorted->nfont && !found; ++i) {
      FcPattern* p = sorted->fonts[i];
      FcCharSet* has = nullptr;
      FcChar8* file = nullptr;
      FcBool outline = FcFalse;
      if (FcPatternGetCharSet(p, FC_CHARSET, 0, &has) != FcResultMatch) continue;
      // The sort ranks fonts by overall closeness and does not promise that each has the
      // character, so coverage is checked for each candidate. The first that passes every test
      // ends the loop.
      if (!FcCharSetHasChar(has, ch)) continue;
      if (FcPatternGetBool(p, FC_OUTLINE, 0, &outline) != FcResultMatch || !outline) continue;
      if (FcPatternGetString(p, FC_FILE, 0, &file) != FcResultMatch) continue;
      found = FaceFile{reinterpret_cast<const char*>(file), IntOr(p, FC_INDEX, 0)};
    }
    if (sorted) FcFontSetDestroy(sorted);
    FcCharSetDestroy(wanted);
    FcPatternDestroy(pattern);
    it = cache->emplace(ch, std::move(found)).first;
  }
  if (!it->second) return false;
  *out = *it->second;
  return true;
}

const CatalogFace* ResolveFace(const std::string& utf8Name, int gdiWeight, bool italic,
                               unsigned pitchAndFamily) {
  const int fcWeight = FcWeightOf(gdiWeight);
  if (!utf8Name.empty()) {
    const int alias = AliasIndexOf(utf8Name);
    // A system name never falls through to the searches below, even when a font of that very name
    // is installed.
    if (alias >= 0) return ResolveAlias(alias, fcWeight, italic);
    // A Japanese face of that family or full name; the style among the family's faces when the family
    // was named, that very face when its full name was.
    const CatalogFace* byFull = nullptr;
    for (const CatalogFace& f : Catalog()) {
      if (!f.japanese) continue;
      if (std::any_of(f.fullNames.begin(), f.fullNames.end(),
                      [&](const std::string& s) { return EqualNoCase(s, utf8Name); })) {
        byFull = &f;
        break;
      }
    }
    // The family search goes before the full-name result. If "X" is both a family and the full
    // name of its regular face, a request for "X" at 700 gets the family's bold face.
    if (const CatalogFace* f = BestFace(
            [&](const CatalogFace& c) { return c.japanese && HasFamily(c, utf8Name); }, fcWeight, italic)) {
      return f;
    }
    if (byFull) return byFull;
  }
  // Reached with an empty name, or one that no Japanese face carries, including the name of an
  // installed face without Japanese. For example 0x12 gives the proportional Mincho, 0x31 the
  // fixed Gothic, and 0 also the fixed Gothic because only an explicit variable pitch counts.
  const bool roman = (pitchAndFamily & 0xF0) == 0x10;         // FF_ROMAN
  const bool variable = (pitchAndFamily & 0x03) == 0x02;      // VARIABLE_PITCH
  const int alias =
      roman ? (variable ? kPMinchoAlias : kMinchoAlias) : (variable ? kPGothicAlias : kGothicAlias);
  return ResolveAlias(alias, fcWeight, italic);
}

std::vector<FamilyListing> JapaneseFamilies() {
  // One entry per family: its face nearest to the regular style.
  const int regular = FcWeightOf(400);
  std::vector<const CatalogFace*> chosen;
  for (const CatalogFace& f : Catalog()) {
    if (!f.japanese) continue;
    auto same = std::find_if(chosen.begin(), chosen.end(), [&](const CatalogFace* c) {
      return EqualNoCase(c->PrimaryFamily(), f.PrimaryFamily());
    });
    if (same == chosen.end()) {
      // A later face replaces the chosen one only if it is strictly nearer to upright regular, and
      // it keeps the family's place in the list.
      chosen.push_back(&f);
    } else if (StyleDistance(f, regular, false) < StyleDistance(**same, regular, false)) {
      *same = &f;
    }
  }

  auto listing = [](const CatalogFace& f, const std::string& face, const std::string& full) {
    FamilyListing l;
    l.faceName = face;
    l.fullName = full;
    l.style = f.style;
    l.fixedPitch = f.FixedPitch();
    l.gdiWeight = f.GdiWeight();
    l.italic = f.slant != FC_SLANT_ROMAN;
    return l;
  };

  // The system face names first, each in place of the family that stands for it.
  std::vector<FamilyListing> out;
  std::vector<const CatalogFace*> taken;
  for (int i = 0; i < static_cast<int>(std::size(kSystemFaces)); ++i) {
    const CatalogFace* f = ResolveAlias(i, regular, false);
    // The last resort of ResolveAlias may be a face without Japanese, which must not be listed
    // under a Japanese system name.
    if (!f || !f->japanese) continue;
    auto entry = std::find_if(chosen.begin(), chosen.end(), [&](const CatalogFace* c) {
      return EqualNoCase(c->PrimaryFamily(), f->PrimaryFamily());
    });
    // Two system names can resolve to one family: with only Noto Serif CJK JP installed, both
    // Mincho names do. The first takes it and the second is left out, so a family appears once.
    if (entry == chosen.end() || std::find(taken.begin(), taken.end(), *entry) != taken.end()) continue;
    taken.push_back(*entry);
    const std::string name = kSystemFaces[i].names[0];
    out.push_back(listing(**entry, name, name));
  }
  std::vector<FamilyListing> rest;
  for (const CatalogFace* f : chosen) {
    if (std::find(taken.begin(), taken.end(), f) != taken.end()) continue;
    rest.push_back(listing(*f, f->JapaneseFamily(), f->JapaneseFullName()));
  }
  // Names compare as UTF-8 bytes, which is code point order, not a Japanese reading order.
  std::stable_sort(rest.begin(), rest.end(),
                   [](const FamilyListing& a, const FamilyListing& b) { return a.fullName < b.fullName; });
  out.insert(out.end(), rest.begin(), rest.end());
  return out;
}

}  // namespace plat::fonts
