/*
 * Turns game paths into host paths and offers the checks, opening and bounded reading that the
 * file classes build on. Each path passes through the resolver first, so a refused path reaches no
 * file call.
 */
#include "Auxiliary/FileIO/ZelHostPath.h"

#include <sys/stat.h>
#include <unistd.h>

#include "Auxiliary/ZelWarningLog.h"
#include "platform/base/Files.h"

namespace ZelSDK {

bool HostPathOf(const std::string& path, std::string& hostPath) {
  switch (plat::ResolvePath(path, hostPath)) {
    case plat::PathStatus::Ok:
      return true;
    case plat::PathStatus::Refused:
      WarningLog(SourceLocation(".\\Auxiliary\\FileIO\\ZelHostPath", __LINE__), 0,
                 "ゲームフォルダの外を指すパスは開けません %s", path.c_str());
      return false;
    case plat::PathStatus::Invalid:
      // Unlike a refused path, an invalid one fails without a log entry.
      break;
  }
  return false;
}

bool HostPathExists(const std::string& path) {
  std::string host;
  return HostPathOf(path, host) && access(host.c_str(), F_OK) == 0;
}

FILE* OpenHostFileForRead(const std::string& path, long long& size) {
  std::string host;
  if (!HostPathOf(path, host)) return nullptr;
  FILE* file = std::fopen(host.c_str(), "rb");
  if (!file) return nullptr;
  struct stat st;
  // Examines the opened stream rather than the path, so the size belongs to this very file;
  // folders and devices are turned away.
  if (fstat(fileno(file), &st) != 0 || !S_ISREG(st.st_mode)) {
    std::fclose(file);
    return nullptr;
  }
  size = static_cast<long long>(st.st_size);
  return file;
}

int ReadWithinWindow(FILE* file, void* buffer, int count, int size, int& position) {
  if (!file) return 0;
  long long available = static_cast<long long>(size) - position;
  // With size 100 and position 90, a request for 20 becomes 10.
  if (count > available) count = static_cast<int>(available);
  if (count <= 0) return 0;
  size_t got = std::fread(buffer, 1, static_cast<size_t>(count), file);
  position += static_cast<int>(got);
  return static_cast<int>(got);
}

}  // namespace ZelSDK
