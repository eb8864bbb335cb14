#include "shell/ZelSystemDataFiles.h"

#include <cstdio>

#include "Auxiliary/FileIO/ZelHostPath.h"

namespace ZelGame {

bool KeepAside(const std::string& path) {
  std::string from;
  std::string to;
  if (!ZelSDK::HostPathOf(path, from) || !ZelSDK::HostPathOf(path + ".bad", to)) return false;
  return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace ZelGame
