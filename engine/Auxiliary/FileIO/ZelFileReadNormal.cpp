/*
 * Reads a whole disk file through a C stream. The size is taken once at opening and limits later
 * reads, while the position follows the stream itself.
 */
#include "Auxiliary/FileIO/ZelFileReadNormal.h"

#include <climits>

#include "Auxiliary/FileIO/ZelHostPath.h"

namespace ZelSDK {

CFileReadNormal::~CFileReadNormal() { Close(); }

int CFileReadNormal::Open(const std::string& path) {
  Close();
  long long size = 0;
  file_ = OpenHostFileForRead(path, size);
  if (!file_) return 1;
  // A file beyond the 32-bit size cannot be addressed.
  if (size > INT_MAX) {
    // Close also clears the stream pointer, so the refused reader behaves as an unopened one.
    Close();
    return 1;
  }
  size_ = static_cast<int>(size);
  position_ = 0;
  return 0;
}

int CFileReadNormal::Read(void* buffer, int count) {
  return ReadWithinWindow(file_, buffer, count, size_, position_);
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
  // The stream is asked where it ended up, so a refused seek, such as one before the start, keeps
  // the old position.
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
