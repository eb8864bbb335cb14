#include "platform/gdi/SjisCode.h"

#include <string>

#include "platform/base/Text.h"

namespace plat {
namespace {

// Decodes a string that must hold exactly one UTF-8 character.
bool DecodeSingleUtf8(const std::string& s, char32_t* out) {
  if (s.empty()) return false;
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  size_t n;
  char32_t c;
  if (p[0] < 0x80) {
    n = 1;
    c = p[0];
  } else if ((p[0] & 0xE0) == 0xC0) {
    n = 2;
    c = p[0] & 0x1F;
  } else if ((p[0] & 0xF0) == 0xE0) {
    n = 3;
    c = p[0] & 0x0F;
  } else if ((p[0] & 0xF8) == 0xF0) {
    n = 4;
    c = p[0] & 0x07;
  } else {
    return false;
  }
  if (s.size() != n) return false;
  for (size_t i = 1; i < n; ++i) {
    if ((p[i] & 0xC0) != 0x80) return false;
    c = (c << 6) | (p[i] & 0x3F);
  }
  if (c == 0xFFFD) return false;  // the converter's mark for an undecodable sequence
  *out = c;
  return true;
}

}  // namespace

bool SjisCodeToUnicode(uint32_t code, char32_t* out) {
  if (code > 0xFFFF) return false;
  std::string bytes;
  if (code < 0x100) {
    const auto b = static_cast<unsigned char>(code);
    if (b < 0x80) {  // ASCII, 0x5C (backslash) and 0x7E (tilde) included, as code page 932 maps them
      *out = b;
      return true;
    }
    if (b >= 0xA1 && b <= 0xDF) {  // half-width katakana
      *out = 0xFF61 + (b - 0xA1);
      return true;
    }
    if (IsSjisLeadByte(b)) return false;
    bytes.push_back(static_cast<char>(b));
  } else {
    const auto lead = static_cast<unsigned char>(code >> 8);
    const auto trail = static_cast<unsigned char>(code & 0xFF);
    if (!IsSjisLeadByte(lead) || trail < 0x40 || trail == 0x7F || trail > 0xFC) return false;
    bytes.push_back(static_cast<char>(lead));
    bytes.push_back(static_cast<char>(trail));
  }
  return DecodeSingleUtf8(SjisToUtf8(bytes), out);
}

}  // namespace plat
