#pragma once
// The menu scene fixture under the first edition (the edition set before the application is made), with
// the pictures the first edition's scene replay and CG gallery pages load, each of its own colour.
#include <cstdio>
#include <string>

#include "Auxiliary/ZelEdition.h"
#include "game/scene/menu/MenuSceneSupport.h"

namespace bonustest {

struct FirstEditionScope {
  ZelSDK::ScopedEdition edition{ZelSDK::EditionId::First};
};

class FirstEditionPageTest : private FirstEditionScope, public menutest::MenuSceneTest {
 protected:
  // Three standing pictures (01, 03, 02) of each character of a choice page's folder.
  void WriteStands(const char* folder, int characters) {
    for (int c = 1; c <= characters; ++c)
      for (int look : {1, 2, 3})
        menutest::WritePicture(dir, Name("system/%s/Stand%02d", folder, c) + Name("%02d.png", look), 160, 400,
                               0xFF000000u + uint32_t(c * 16 + look));
  }
  // A sprite file whose rectangles and sprites 0..9 are the digits, 10x16 each, side by side.
  void WriteDigits(const char* folder) {
    menutest::WritePicture(dir, Name("system/%s/NumberSprite.png", folder), 100, 16, 0xFFFFFFFFu);
    std::string text = "#FileName \"NumberSprite.png\"\n";
    for (int d = 0; d < 10; ++d) {
      text += Name("#rect %d ", d) + Name("%d 0 ", 10 * d) + Name("%d 16\n", 10 * d + 10);
      text += Name("#sprite %d 5 8 0 0 ", d) + Name("%d\n", d);
    }
    dir.Write(Name("system/%s/NumberSprite.txt", folder), text);
  }
  const ZelSDK::ITextuerBuffer* Stand(const char* folder, int character, int look) {
    return Texture(Name("system\\%s\\Stand%02d", folder, character) + Name("%02d.png", look));
  }
  static std::string Name(const char* format, int value) {
    char text[96];
    std::snprintf(text, sizeof text, format, value);
    return text;
  }
  static std::string Name(const char* format, const char* word) {
    char text[96];
    std::snprintf(text, sizeof text, format, word);
    return text;
  }
  static std::string Name(const char* format, const char* word, int value) {
    char text[96];
    std::snprintf(text, sizeof text, format, word, value);
    return text;
  }
};

}  // namespace bonustest
