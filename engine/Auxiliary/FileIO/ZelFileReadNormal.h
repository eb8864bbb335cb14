#pragma once
// An IFileRead over a whole disk file.
#include <cstdio>
#include <string>

#include "Auxiliary/FileIO/ZelFileRead.h"

namespace ZelSDK {

class CFileReadNormal : public IFileRead {
 public:
  CFileReadNormal() = default;
  ~CFileReadNormal() override;
  CFileReadNormal(const CFileReadNormal&) = delete;
  CFileReadNormal& operator=(const CFileReadNormal&) = delete;

  // 0 success; 1 the file could not be opened (missing, a folder, refused path, or over 2 GiB).
  int Open(const std::string& path);
  int Read(void* buffer, int count) override;
  int GetSize() override { return size_; }
  int GetPosition() override { return position_; }
  int Seek(int offset, int origin) override;
  void Close() override;

 private:
  FILE* file_ = nullptr;
  int size_ = 0;
  int position_ = 0;
};

}  // namespace ZelSDK
