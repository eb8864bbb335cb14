#include "platform/base/Files.h"

#include "platform/base/Text.h"

#include <cerrno>

namespace plat {

bool TranslatePath(const std::string& sjisPath, std::string& hostPath) {
  std::string slashed;
  slashed.reserve(sjisPath.size());
  for (size_t i = 0; i < sjisPath.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(sjisPath[i]);
    if (IsSjisLeadByte(c) && i + 1 < sjisPath.size()) {
      slashed += sjisPath[i];
      slashed += sjisPath[++i];
    } else {
      slashed += c == '\\' ? '/' : static_cast<char>(c);
    }
  }
  hostPath = SjisToUtf8(slashed);
  return !hostPath.empty() || sjisPath.empty();
}

FILE* OpenFile(const std::string& sjisPath, const char* mode) {
  std::string host;
  if (!TranslatePath(sjisPath, host) || host.empty()) return nullptr;
  return std::fopen(host.c_str(), mode);
}

}  // namespace plat

#include <unistd.h>

#include <vector>

namespace plat {

std::string GetCurrentDirectorySjis() {
  std::vector<char> buffer(256);
  while (!getcwd(buffer.data(), buffer.size())) {
    if (errno != ERANGE) return std::string();
    buffer.resize(buffer.size() * 2);
  }
  return Utf8ToSjis(std::string(buffer.data()));
}

}  // namespace plat
