/*
 * Turns "number name" lines into map entries in one forward pass over the bytes, stepping over
 * Shift-JIS characters whole. Loading reads the file and hands its bytes to the parser, which uses
 * the saturating number reader for the keys. Entries are added to whatever the map already holds.
 */
#include "scene/adv/ZelAdvListFile.h"

#include <climits>

#include "Auxiliary/FileIO/ZelFileRead.h"
#include "Auxiliary/ZelStringSJIS.h"

namespace ZelGame {

int ParseDecimalSaturating(const char* text, size_t length) {
  size_t i = 0;
  while (i < length && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < length && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < length && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    // Capping at INT_MAX + 1 after each digit keeps the long long from overflowing however long
    // the run is. The extra one lets "-2147483648" come out exactly, while "2147483648" is cut to
    // 2147483647 below.
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) value = INT_MAX;
  return static_cast<int>(value);
}

void ParseListFile(const std::vector<unsigned char>& bytes, std::map<int, std::string>& out) {
  std::string text(bytes.begin(), bytes.end());
  // Ends a last line that has no line break, so its entry is stored too. If the file stops on a
  // lone lead byte, that byte takes the CR with it and the LF still ends the line.
  text += "\r\n";
  const size_t size = text.size();
  size_t i = 0;
  auto lead = [&](size_t k) {
    return ZelSDK::IsLeadByteSJIS(static_cast<unsigned char>(text[k])) && k + 1 < size;
  };
  while (i < size) {
    while (i < size && (text[i] == '\t' || text[i] == '\n' || text[i] == '\r' || text[i] == ' ')) ++i;
    if (i >= size) break;
    // The number runs to the first blank.
    const size_t numberStart = i;
    while (i < size && text[i] != ' ') i += lead(i) ? 2 : 1;
    if (i >= size) break;
    // A field that does not begin with a number reads 0, so "abc x.png" is stored under key 0.
    const int number = ParseDecimalSaturating(text.data() + numberStart, i - numberStart);
    while (i < size && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string name;
    while (i < size) {
      const char c = text[i];
      if (c == '\t' || c == '\n' || c == '\r' || c == ' ' || c == ';') break;
      const size_t n = lead(i) ? 2 : 1;
      name.append(text, i, n);
      i += n;
    }
    // The rest of the line, through its CR or LF.
    bool lineEnded = false;
    while (i < size) {
      const char c = text[i];
      i += lead(i) ? 2 : 1;
      if (c == '\r' || c == '\n') {
        lineEnded = true;
        break;
      }
    }
    if (!lineEnded) break;
    // A later line with the same number replaces the earlier one, and "5 ;note" stores an empty
    // name under 5.
    out[number] = name;
  }
}

void LoadListFile(const std::string& path, std::map<int, std::string>& out) {
  std::vector<unsigned char> bytes;
  if (ZelSDK::ReadWholeFile(path, bytes) != 0) return;
  ParseListFile(bytes, out);
}

}  // namespace ZelGame
