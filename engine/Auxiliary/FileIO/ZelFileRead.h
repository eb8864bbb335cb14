#pragma once
// Every file the engine and the game read goes through CFileRead, opened by a relative path: a loose file
// of that path wins, otherwise the mounted pack archives are asked (ZelPackFile.h).
#include <memory>
#include <string>
#include <vector>

namespace ZelSDK {

// Origins of IFileRead::Seek. Not the C library's numbering: 1 is the end and 2 the current position.
enum SeekOrigin { kSeekBegin = 0, kSeekEnd = 1, kSeekCurrent = 2 };

class IFileRead {
 public:
  virtual ~IFileRead() = default;
  // Copies up to `count` bytes; returns the number copied (0 at or past the end).
  virtual int Read(void* buffer, int count) = 0;
  virtual int GetSize() = 0;
  virtual int GetPosition() = 0;
  // Always returns 0.
  virtual int Seek(int offset, int origin) = 0;
  virtual void Close() = 0;
};

// The handle everybody uses. Copies share the reader; the reader goes when the last share does.
class CFileRead {
 public:
  // 0 success, 1 failure (no loose file could be opened and no mounted pack holds the path); a failure
  // is logged.
  int Open(const std::string& path);
  // These forward to the reader; without one they do nothing and return 0.
  int Read(void* buffer, int count);
  int GetSize();
  int GetPosition();
  int Seek(int offset, int origin);
  // Releases the held reader (without calling its Close slot).
  void Close();

  // Replaces the held reader (used by the pack archives to hand over a member's reader).
  void SetReader(std::shared_ptr<IFileRead> reader) { reader_ = std::move(reader); }
  bool IsOpen() const { return reader_ != nullptr; }

 private:
  std::shared_ptr<IFileRead> reader_;
};

// True when a loose file (or folder) of that path exists; packs are not searched.
bool FileExists(const std::string& path);

// Reads the file found by CFileRead::Open into `out` (sized to the file, new bytes zero). 0 all bytes
// read, 1 the file could not be opened (already logged), 2 fewer bytes were read.
int ReadWholeFile(const std::string& path, std::vector<unsigned char>& out);

}  // namespace ZelSDK
