#include "shell/ZelSystemDataFiles.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "Auxiliary/FileIO/ZelHostPath.h"

namespace ZelGame {
namespace {

// Every damaged start keeps its own copy; after this many the file is no longer moved.
constexpr int kMaxKeptCopies = 1000;

// rename that never replaces an existing target: 0, or -1 with errno (EEXIST when the target exists).
int RenameNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // A file system without the flag: the game holds its single-instance lock, so nobody races us here.
  struct stat st;
  if (lstat(to.c_str(), &st) == 0) {
    errno = EEXIST;
    return -1;
  }
  return std::rename(from.c_str(), to.c_str());
}

}  // namespace

std::string KeepAside(const std::string& path) {
  std::string from;
  if (!ZelSDK::HostPathOf(path, from)) return {};
  for (int n = 1; n <= kMaxKeptCopies; ++n) {
    const std::string target = path + ".bad" + (n == 1 ? std::string() : std::to_string(n));
    std::string to;
    if (!ZelSDK::HostPathOf(target, to)) return {};
    if (RenameNoReplace(from, to) == 0) return target;
    if (errno != EEXIST) return {};
  }
  return {};
}

}  // namespace ZelGame
