#pragma once
// An IFileRead over a window of a disk file (a stored pack member). Each reader opens its own stream, so
// several members of one pack can be read at once.
#include <cstdio>
#include <string>

#include "Auxiliary/FileIO/ZelFileRead.h"

namespace ZelSDK {

class CFileReadFileRange : public IFileRead {
 public:
  CFileReadFileRange() = default;
  ~CFileReadFileRange() override;
  CFileReadFileRange(const CFileReadFileRange&) = delete;
  CFileReadFileRange& operator=(const CFileReadFileRange&) = delete;

  // 0 success, 1 the file could not be opened. A window that ends past the file is logged and opened
  // anyway; reads there copy only the bytes the file has.
  int Open(const std::string& path, int offset, int size);
  int Read(void* buffer, int count) override;
  int GetSize() override { return size_; }
  int GetPosition() override { return position_; }
  int Seek(int offset, int origin) override;
  void Close() override;

 private:
  FILE* file_ = nullptr;
  int offset_ = 0;
  int size_ = 0;
  int position_ = 0;
};

}  // namespace ZelSDK
