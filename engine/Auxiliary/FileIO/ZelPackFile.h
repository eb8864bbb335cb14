#pragma once
// Pack archives ("ZAF1"): a hashed directory of members, each stored as it is or packed as one zlib
// stream. Packs are mounted once at start-up into the process-wide registry, keyed by the pack's path
// without its extension; CFileRead::Open asks the registry when no loose file exists.
//
// Layout (little-endian, signed 32-bit): a 256-byte header ("ZAF1", -, entry count @8, bucket count @12,
// header plus directory size @16), then the directory entries from offset 256, each {entry length, data
// offset, stored size, unpacked size, bucket, kind 0 stored / 1 zlib, NUL-terminated lower-case name with
// '\' separators}.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Auxiliary/FileIO/ZelFileRead.h"

namespace ZelSDK {

// Results of CPackFile::Load.
enum PackLoadResult {
  kPackLoaded = 0,
  kPackCannotOpen = 1,
  kPackBadMagic = 2,
  kPackCannotReopen = 3,
  kPackBadHeader = 4,     // shorter than its header, or directory size, entry or bucket count out of range
  kPackBadDirectory = 5,  // an entry runs past the directory, lacks its NUL, or names a bucket outside
};

class CPackFile {
 public:
  static constexpr int kHeaderSize = 256;
  static constexpr int kEntryFixedSize = 24;

  int Load(const std::string& path);
  // 0 found and opened into `file`; 1 not found, no directory loaded, or the member's data is damaged
  // (an unknown kind, a negative size or offset, data past the pack's end, or zlib data that does not
  // inflate to exactly the unpacked size), which is logged.
  int Open(const std::string& name, CFileRead& file) const;

  // The member hash before the modulo: every byte sign-extended, shifted left by 3 and XORed in.
  static unsigned int HashName(const char* name, size_t length);

  int GetEntryCount() const { return entryCount_; }
  const std::string& GetPath() const { return path_; }

 private:
  struct Entry {
    int dataOffset;
    int storedSize;
    int unpackedSize;
    int kind;
    const char* name;  // inside the directory buffer
    size_t nameLength;
  };

  int OpenEntry(const Entry& entry, CFileRead& file) const;
  void Reset();

  std::array<unsigned char, kHeaderSize> header_{};
  std::shared_ptr<std::vector<unsigned char>> directory_;
  std::string path_;
  std::vector<std::vector<Entry>> buckets_;
  int entryCount_ = 0;
  int fileSize_ = 0;  // of the pack when it was loaded
};

class CPackFileManager {
 public:
  static CPackFileManager& GetInstance();

  // Mounts the pack under its path without the extension, replacing a pack of the same name, and returns
  // its Load result; a pack that failed to load stays mounted and finds nothing.
  int AddPackFile(const std::string& path);
  // 0 when a mounted pack held the member ('\'-separated path; the deepest directory is tried first as a
  // pack name); 1 otherwise.
  int Open(const std::string& path, CFileRead& file) const;

  // The pack mounted under that name, or null.
  std::shared_ptr<const CPackFile> Find(const std::string& name) const;
  // Unmounts everything. The game never does; tests start from an empty registry with it.
  void RemoveAll() { packs_.clear(); }

 private:
  std::map<std::string, std::shared_ptr<CPackFile>> packs_;
};

}  // namespace ZelSDK
