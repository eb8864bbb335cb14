#pragma once
// The installed outline fonts as fontconfig lists them, read once, and the rules that turn a GDI face name
// into one of them (see Gdi.h for the rules). Names here are UTF-8.
#include <string>
#include <vector>

namespace plat::fonts {

struct CatalogFace {
  std::vector<std::string> families;  // every language's family name
  std::vector<std::string> familyLangs;
  std::vector<std::string> fullNames;
  std::vector<std::string> fullNameLangs;
  std::string style;
  std::string file;   // as fontconfig lists it
  int index = 0;
  int weight = 80;    // fontconfig's scale (80 regular, 200 bold)
  int slant = 0;      // 0 roman
  int spacing = 0;    // fontconfig's: 0 proportional, 90 dual, 100 mono, 110 charcell
  bool japanese = false;

  bool FixedPitch() const { return spacing >= 90; }
  int GdiWeight() const;  // the weight on GDI's (OpenType's) scale
  // The Japanese name where the font has one, else the first.
  std::string JapaneseFamily() const;
  std::string JapaneseFullName() const;
  const std::string& PrimaryFamily() const;
};

// Outline fonts in TrueType or CFF containers, one entry per face (the same file reached by two paths is
// listed once), in fontconfig's order. Read on first use.
const std::vector<CatalogFace>& Catalog();

// The face a GDI font of that name, weight (GDI scale; 0 = normal), italic flag and pitch-and-family
// stands for. Null when no outline font is installed.
const CatalogFace* ResolveFace(const std::string& utf8Name, int gdiWeight, bool italic,
                               unsigned pitchAndFamily);

// An installed outline face that has a glyph for ch, Japanese faces first, for characters the chosen face
// lacks. False when no installed face has one. Looked up once per character.
struct FaceFile {
  std::string file;
  int index = 0;
};
bool FallbackFaceFor(char32_t ch, FaceFile* out);

// One family as the font enumeration reports it.
struct FamilyListing {
  std::string faceName;  // UTF-8
  std::string fullName;
  std::string style;
  bool fixedPitch = false;
  int gdiWeight = 400;
  bool italic = false;
};
// Japanese-capable families, one entry each (their regular face), the system face names first.
std::vector<FamilyListing> JapaneseFamilies();

}  // namespace plat::fonts
