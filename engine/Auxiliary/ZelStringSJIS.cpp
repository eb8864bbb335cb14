/*
 * Splits paths and changes or counts text in a single forward pass that never looks inside a
 * double-byte character. ForEachSingleByte does the walking for the separator search, the
 * extension search and the lowering, each of which passes it a small function. The path helpers
 * build on each other: LastSeparator feeds GetDirectoryPart, whose result tells GetFileNamePart
 * where the name begins.
 */
#include "Auxiliary/ZelStringSJIS.h"

#include "platform/base/Files.h"

namespace ZelSDK {
namespace {

// Calls f(index, byte) for every single-byte character; double-byte characters are stepped over.
template <typename F>
void ForEachSingleByte(const std::string& s, F f) {
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (IsLeadByteSJIS(c)) {
      ++i;  // skip the second byte (a lone lead byte at the end stops the walk)
      continue;
    }
    f(i, c);
  }
}

// Position of the last '\' or '/', or npos.
size_t LastSeparator(const std::string& path) {
  size_t last = std::string::npos;
  ForEachSingleByte(path, [&](size_t i, unsigned char c) {
    if (c == '\\' || c == '/') last = i;
  });
  return last;
}

}  // namespace

int CountCharsSJIS(const std::string& s) {
  int count = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    // A lone lead byte at the end still counts as one character: the index passes the size, but
    // the count is raised before the loop tests it.
    if (IsLeadByteSJIS(static_cast<unsigned char>(s[i]))) ++i;
    ++count;
  }
  return count;
}

std::string GetDirectoryPart(const std::string& path) {
  size_t last = LastSeparator(path);
  if (last == std::string::npos || last == 0) return std::string();
  return path.substr(0, last);
}

std::string GetFileNamePart(const std::string& path) {
  if (path.empty()) return std::string();
  std::string dir = GetDirectoryPart(path);
  if (dir.empty()) return path[0] == '\\' ? path.substr(1) : path;
  // The extra 1 skips the separator: for "data\a.png" the directory has 4 bytes and the name
  // starts at byte 5.
  return path.substr(dir.size() + 1);
}

std::string GetExtension(const std::string& path) {
  size_t dot = std::string::npos;
  ForEachSingleByte(path, [&](size_t i, unsigned char c) {
    if (c == '.') dot = i;
  });
  if (dot == std::string::npos || dot + 1 >= path.size()) return std::string();
  return path.substr(dot + 1);
}

std::string ToLowerSJIS(const std::string& s) {
  std::string out = s;
  // Writing to the string during the walk is fine because the length stays the same and a byte is
  // changed only after it was classified.
  ForEachSingleByte(out, [&](size_t i, unsigned char c) {
    if (c >= 'A' && c <= 'Z') out[i] = static_cast<char>(c - 'A' + 'a');
  });
  return out;
}

std::string GetCurrentDirectoryString() { return plat::GetCurrentDirectorySjis(); }

}  // namespace ZelSDK
