#include "Auxiliary/FileIO/ZelFileReadNormal.h"

#include <sys/stat.h>

#include <climits>

#include "Auxiliary/FileIO/ZelHostPath.h"

namespace ZelSDK {

CFileReadNormal::~CFileReadNormal() { Close(); }

int CFileReadNormal::Open(const std::string& path) {
  Close();
  std::string host;
  if (!HostPathOf(path, host)) return 1;
  file_ = std::fopen(host.c_str(), "rb");
  if (!file_) return 1;
  struct stat st;
  // A folder opens on Linux but not on Windows; a file beyond the 32-bit size cannot be addressed.
  if (fstat(fileno(file_), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > INT_MAX) {
    Close();
    return 1;
  }
  size_ = static_cast<int>(st.st_size);
  position_ = 0;
  return 0;
}

int CFileReadNormal::Read(void* buffer, int count) {
  if (!file_) return 0;
  long long available = static_cast<long long>(size_) - position_;
  if (count > available) count = static_cast<int>(available);
  if (count <= 0) return 0;
  // Count only the bytes that really arrived (the file may have shrunk since it was opened).
  size_t got = std::fread(buffer, 1, static_cast<size_t>(count), file_);
  position_ += static_cast<int>(got);
  return static_cast<int>(got);
}

int CFileReadNormal::Seek(int offset, int origin) {
  if (!file_) return 0;
  int whence;
  switch (origin) {
    case kSeekBegin: whence = SEEK_SET; break;
    case kSeekEnd: whence = SEEK_END; break;
    case kSeekCurrent: whence = SEEK_CUR; break;
    default: return 0;
  }
  std::fseek(file_, offset, whence);
  long at = std::ftell(file_);
  if (at >= 0 && at <= INT_MAX) position_ = static_cast<int>(at);
  return 0;
}

void CFileReadNormal::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  size_ = 0;
  position_ = 0;
}

}  // namespace ZelSDK
