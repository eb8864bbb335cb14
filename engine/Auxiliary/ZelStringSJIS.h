#pragma once
// Shift-JIS-aware string and path helpers. Every helper walks forward from the start and steps over a
// lead byte and the byte after it as one character, so a second byte that equals '\', '/', '.' or an
// ASCII letter is never taken for one.
#include <string>

namespace ZelSDK {

inline bool IsLeadByteSJIS(unsigned char b) { return static_cast<unsigned char>((b ^ 0x20) + 0x5F) < 60; }

int CountCharsSJIS(const std::string& s);
// The text before the last '\' or '/'; empty when there is none or the only separators are at position 0.
std::string GetDirectoryPart(const std::string& path);
// The text after the directory part and the separator that follows it.
std::string GetFileNamePart(const std::string& path);
// The text after the last '.', empty when there is none or it is the last byte.
std::string GetExtension(const std::string& path);
// ASCII A-Z lowered; double-byte characters copied unchanged.
std::string ToLowerSJIS(const std::string& s);
// The current directory, in Shift-JIS.
std::string GetCurrentDirectoryString();

}  // namespace ZelSDK
