#include "Auxiliary/FileIO/ZelFileReadFileRange.h"

#include <sys/stat.h>

#include <algorithm>

#include "Auxiliary/FileIO/ZelHostPath.h"
#include "Auxiliary/ZelWarningLog.h"

namespace ZelSDK {

CFileReadFileRange::~CFileReadFileRange() { Close(); }

int CFileReadFileRange::Open(const std::string& path, int offset, int size) {
  Close();
  if (offset < 0 || size < 0) return 1;
  std::string host;
  if (!HostPathOf(path, host)) return 1;
  file_ = std::fopen(host.c_str(), "rb");
  if (!file_) return 1;
  struct stat st;
  if (fstat(fileno(file_), &st) != 0 || !S_ISREG(st.st_mode)) {
    Close();
    return 1;
  }
  long long end = static_cast<long long>(offset) + size;
  if (st.st_size < end)
    WarningLog(SourceLocation(".\\Auxiliary\\FileIO\\ZelFileReadFileRange", 58), 0,
               "指定されたファイルサイズが不正です %d-%lld", offset, end);
  offset_ = offset;
  size_ = size;
  position_ = 0;
  fseeko(file_, offset_, SEEK_SET);
  return 0;
}

int CFileReadFileRange::Read(void* buffer, int count) {
  if (!file_) return 0;
  long long available = static_cast<long long>(size_) - position_;
  if (count > available) count = static_cast<int>(available);
  if (count <= 0) return 0;
  // Past the file's real end fewer bytes arrive; only those are counted.
  size_t got = std::fread(buffer, 1, static_cast<size_t>(count), file_);
  position_ += static_cast<int>(got);
  return static_cast<int>(got);
}

int CFileReadFileRange::Seek(int offset, int origin) {
  if (!file_) return 0;
  long long at = position_;
  switch (origin) {
    case kSeekBegin: at = offset < 0 ? 0 : offset; break;
    case kSeekEnd: at = std::clamp<long long>(static_cast<long long>(size_) + offset, 0, size_); break;
    case kSeekCurrent: at = std::clamp<long long>(at + offset, 0, size_); break;
    default: break;
  }
  position_ = static_cast<int>(at);
  fseeko(file_, static_cast<off_t>(offset_) + position_, SEEK_SET);
  return 0;
}

void CFileReadFileRange::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  offset_ = 0;
  size_ = 0;
  position_ = 0;
}

}  // namespace ZelSDK
