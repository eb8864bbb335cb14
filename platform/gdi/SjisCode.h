#pragma once
// Character codes as the ANSI GDI calls take them on a Japanese system: a single byte below 0x100, or a
// double-byte Shift-JIS character as lead byte x 256 + trail byte.
#include <cstdint>

namespace plat {

// The Unicode character of a code page 932 character code. False when the code is no character of the
// code page (a lone lead byte, a bad trail byte, a code above 0xFFFF, an unassigned code).
bool SjisCodeToUnicode(uint32_t code, char32_t* out);

}  // namespace plat
