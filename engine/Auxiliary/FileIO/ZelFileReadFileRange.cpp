/*
 * Presents a byte range of a disk file as if it were a file of its own. Positions are kept
 * relative to the range, and the stream is placed at range start plus position on open and after
 * each seek, so that the shared read helper can simply continue from there.
 */
#include "Auxiliary/FileIO/ZelFileReadFileRange.h"

#include <algorithm>

#include "Auxiliary/FileIO/ZelHostPath.h"
#include "Auxiliary/ZelWarningLog.h"

namespace ZelSDK {

CFileReadFileRange::~CFileReadFileRange() { Close(); }

int CFileReadFileRange::Open(const std::string& path, int offset, int size) {
  Close();
  if (offset < 0 || size < 0) return 1;
  long long fileSize = 0;
  file_ = OpenHostFileForRead(path, fileSize);
  if (!file_) return 1;
  // Summed in 64 bits, since two valid ints can exceed an int: 2147483000 + 1000 gives 2147484000.
  long long end = static_cast<long long>(offset) + size;
  if (fileSize < end)
    WarningLog(SourceLocation(".\\Auxiliary\\FileIO\\ZelFileReadFileRange", 58), 0,
               "指定されたファイルサイズが不正です %d-%lld", offset, end);
  offset_ = offset;
  size_ = size;
  position_ = 0;
  fseeko(file_, offset_, SEEK_SET);
  return 0;
}

int CFileReadFileRange::Read(void* buffer, int count) {
  // Past the file's real end fewer bytes arrive; only those are counted.
  return ReadWithinWindow(file_, buffer, count, size_, position_);
}

int CFileReadFileRange::Seek(int offset, int origin) {
  if (!file_) return 0;
  long long at = position_;
  switch (origin) {
    // Only the lower bound is applied here; a position past the end makes Read return 0.
    case kSeekBegin: at = offset < 0 ? 0 : offset; break;
    case kSeekEnd: at = std::clamp<long long>(static_cast<long long>(size_) + offset, 0, size_); break;
    case kSeekCurrent: at = std::clamp<long long>(at + offset, 0, size_); break;
    default: break;
  }
  position_ = static_cast<int>(at);
  // With a range starting at 4096, position 70 is byte 4166 of the file.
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
