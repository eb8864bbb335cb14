#include "scene/adv/ZelAdvMessageText.h"

#include "Auxiliary/ZelEdition.h"
#include "scene/adv/ZelAdvFlagTable.h"
#include "scene/adv/ZelAdvListFile.h"
#include "scene/adv/ZelScriptReader.h"

namespace ZelGame {

std::string FormatMessageText(const std::string& text, const CAdvFlagTable& flags) {
  const bool escapes = ZelSDK::Edition().advMessageEscapes;
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const size_t n = SjisCharLength(text, i);
    const char c = text[i];
    if (n == 1 && c == '[') {
      size_t j = i + 1;
      while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
      if (j > i + 1 && j < text.size() && text[j] == ']') {
        const int index = ParseDecimalSaturating(text.data() + i + 1, j - i - 1);
        // An index outside the table is logged by the table and adds nothing.
        const ZelSDK::CDataValue& value = flags.Get(index);
        out += value.GetText();  // a number's text is its "%d" digits
        i = j + 1;
        continue;
      }
    }
    if (n == 1 && c == '\\' && escapes) {
      if (i + 1 >= text.size()) {
        ++i;  // a backslash at the very end escapes nothing
        continue;
      }
      if (text[i + 1] == 'n') {
        out += '\n';
        i += 2;
        continue;
      }
      // Dropped; the byte after it is copied (a lead byte with its trail byte).
      ++i;
      const size_t m = SjisCharLength(text, i);
      out.append(text, i, m);
      i += m;
      continue;
    }
    out.append(text, i, n);
    i += n;
  }
  return out;
}

}  // namespace ZelGame
