#pragma once
// Conversion between the engine's Shift-JIS (code page 932) strings and the UTF-8 that Linux, SDL and
// fontconfig speak. Used only at the platform's edges.
#include <string>

namespace plat {

// Shift-JIS to UTF-8. Bytes that CP932 cannot decode become U+FFFD; never fails.
std::string SjisToUtf8(const std::string& sjis);
// UTF-8 to Shift-JIS. Returns false (and leaves `out` with what was converted) when a character has no
// CP932 form or the UTF-8 is malformed; unconvertible characters become '?'.
bool Utf8ToSjis(const std::string& utf8, std::string& out);
std::string Utf8ToSjis(const std::string& utf8);

// True when b is the first byte of a double-byte Shift-JIS character.
inline bool IsSjisLeadByte(unsigned char b) { return static_cast<unsigned char>((b ^ 0x20) + 0x5F) < 60; }

}  // namespace plat
