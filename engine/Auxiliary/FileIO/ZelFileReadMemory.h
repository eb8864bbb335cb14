#pragma once
// An IFileRead over a block of memory (an inflated pack member), owned through a share or borrowed.
#include <memory>

#include "Auxiliary/FileIO/ZelFileRead.h"

namespace ZelSDK {

class CFileReadMemory : public IFileRead {
 public:
  CFileReadMemory() = default;
  ~CFileReadMemory() override { Close(); }

  // Borrowed memory: it must outlive the reader.
  int Open(const void* data, int size);
  // The reader keeps a share of the array for as long as it lives.
  int Open(std::shared_ptr<unsigned char[]> data, int size);
  int Read(void* buffer, int count) override;
  int GetSize() override { return size_; }
  int GetPosition() override { return position_; }
  int Seek(int offset, int origin) override;
  void Close() override;

 private:
  std::shared_ptr<unsigned char[]> owned_;
  const unsigned char* data_ = nullptr;
  int size_ = 0;
  int position_ = 0;
};

}  // namespace ZelSDK
