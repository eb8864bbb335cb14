#include "Auxiliary/FileIO/ZelHostPath.h"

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
      break;
  }
  return false;
}

bool HostPathExists(const std::string& path) {
  std::string host;
  return HostPathOf(path, host) && access(host.c_str(), F_OK) == 0;
}

}  // namespace ZelSDK
