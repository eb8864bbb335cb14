/*
 * Serves reads from a memory block by copying from a pointer and advancing a position. Both ways
 * of opening use the same raw pointer; the owning one additionally holds a share that keeps the
 * block alive.
 */
#include "Auxiliary/FileIO/ZelFileReadMemory.h"

#include <algorithm>
#include <cstring>

namespace ZelSDK {

int CFileReadMemory::Open(const void* data, int size) {
  Close();
  data_ = static_cast<const unsigned char*>(data);
  // Null data or a size below 1 gives an empty reader, so Read returns before it touches the
  // pointer.
  size_ = data_ && size > 0 ? size : 0;
  position_ = 0;
  return 0;
}

int CFileReadMemory::Open(std::shared_ptr<unsigned char[]> data, int size) {
  Open(data.get(), size);
  // Stored only after the call above, because that call runs Close, which drops the held share.
  owned_ = std::move(data);
  return 0;
}

int CFileReadMemory::Read(void* buffer, int count) {
  long long available = static_cast<long long>(size_) - position_;
  if (count > available) count = static_cast<int>(available);
  if (count < 1) return 0;
  std::memcpy(buffer, data_ + position_, static_cast<size_t>(count));
  position_ += count;
  return count;
}

int CFileReadMemory::Seek(int offset, int origin) {
  long long at = position_;
  switch (origin) {
    case kSeekBegin: at = offset < 0 ? 0 : offset; break;
    case kSeekEnd: at = std::clamp<long long>(static_cast<long long>(size_) + offset, 0, size_); break;
    case kSeekCurrent: at = std::clamp<long long>(at + offset, 0, size_); break;
    default: return 0;
  }
  position_ = static_cast<int>(at);
  return 0;
}

void CFileReadMemory::Close() {
  owned_.reset();
  data_ = nullptr;
  size_ = 0;
  position_ = 0;
}

}  // namespace ZelSDK
