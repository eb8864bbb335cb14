/*
 * Loads a pack's directory into memory once, then serves single members from the pack on disk.
 * Load checks the header and each entry and stores the result in the object only after all of it
 * passed. Open hashes a name to a bucket, compares names there and passes the match to OpenEntry,
 * which attaches a file-range reader or a memory reader to the caller's CFileRead. The manager
 * splits a path into pack name and member name, moving the split up one directory at a time.
 */
#include "Auxiliary/FileIO/ZelPackFile.h"

#include <cstring>

#include "Auxiliary/FileIO/ZelFileReadFileRange.h"
#include "Auxiliary/FileIO/ZelFileReadMemory.h"
#include "Auxiliary/FileIO/ZelFileReadNormal.h"
#include "Auxiliary/ZelStringSJIS.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Auxiliary/ZelZlib.h"

namespace ZelSDK {
namespace {

constexpr const char* kSource = ".\\Auxiliary\\FileIO\\ZelPackFile";
// More buckets than this is no directory a writer makes; the table would only cost memory.
constexpr int kMaxBuckets = 1 << 20;
// zlib cannot expand data by more than about 1032:1; an unpacked size beyond that lies.
constexpr long long kMaxInflateRatio = 1032;

// The bytes are widened as unsigned, so a top byte of 0x80 or more never shifts into the sign bit
// of an int. The bytes 00 01 00 00 give 256.
int ReadInt32(const unsigned char* p) {
  return static_cast<int>(static_cast<unsigned int>(p[0]) | static_cast<unsigned int>(p[1]) << 8 |
                          static_cast<unsigned int>(p[2]) << 16 | static_cast<unsigned int>(p[3]) << 24);
}

}  // namespace

unsigned int CPackFile::HashName(const char* name, size_t length) {
  unsigned int h = 0;
  for (size_t i = 0; i < length; ++i) {
    // "ab" gives 0x308 ^ 0x310 = 0x18, which is bucket 8 of 16. "ba" gives the same, since XOR
    // ignores order, so Open must still compare names. Without the sign extension, names with
    // bytes from 0x80 up would hash differently.
    int c = static_cast<signed char>(name[i]);  // bytes 0x80-0xFF count as negative
    h ^= static_cast<unsigned int>(c) << 3;
  }
  return h;
}

// The entries point into the directory buffer, so both are dropped together. The null directory_
// makes Open answer 1 after a failed Load.
void CPackFile::Reset() {
  buckets_.clear();
  directory_.reset();
  entryCount_ = 0;
  fileSize_ = 0;
}

int CPackFile::Load(const std::string& path) {
  Reset();
  CFileReadNormal reader;
  if (reader.Open(path) != 0) return kPackCannotOpen;
  const int fileSize = reader.GetSize();
  header_.fill(0);
  const int got = reader.Read(header_.data(), kHeaderSize);
  reader.Close();
  if (got < 4 || std::memcmp(header_.data(), "ZAF1", 4) != 0) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "パックファイルの識別子が違います %s", path.c_str());
    return kPackBadMagic;
  }

  const int entryCount = ReadInt32(&header_[8]);
  const int bucketCount = ReadInt32(&header_[12]);
  const int totalSize = ReadInt32(&header_[16]);
  // The total size includes the header, so the subtraction below cannot go negative, and the file
  // size bounds the allocation. At least one bucket keeps the modulo in Open defined. The entry
  // count needs no upper limit, because the loop fails as soon as the directory runs out of room.
  if (got < kHeaderSize || totalSize < kHeaderSize || totalSize > fileSize || entryCount < 0 ||
      bucketCount < 1 || bucketCount > kMaxBuckets) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "パックファイルのヘッダが不正です %s", path.c_str());
    return kPackBadHeader;
  }

  const size_t directorySize = static_cast<size_t>(totalSize - kHeaderSize);
  auto directory = std::make_shared<std::vector<unsigned char>>(directorySize);
  if (reader.Open(path) != 0) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "パックファイルを開き直せません %s", path.c_str());
    return kPackCannotReopen;
  }
  reader.Seek(kHeaderSize, kSeekBegin);
  const int read = directorySize ? reader.Read(directory->data(), static_cast<int>(directorySize)) : 0;
  reader.Close();
  if (static_cast<size_t>(read) != directorySize) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "パックファイルのヘッダが不正です %s", path.c_str());
    return kPackBadHeader;
  }

  std::vector<std::vector<Entry>> buckets(static_cast<size_t>(bucketCount));
  const unsigned char* base = directory->data();
  size_t at = 0;
  for (int i = 0; i < entryCount; ++i) {
    // The room left is tested before any address inside the directory is formed: an empty directory
    // has no data pointer at all.
    const size_t left = directorySize - at;
    const int length = left >= kEntryFixedSize ? ReadInt32(base + at) : 0;
    // An entry needs at least one byte beyond the fixed 24. A length of 30 leaves six, enough for
    // "a.txt" and its NUL.
    const bool fits = length > kEntryFixedSize && static_cast<size_t>(length) <= left;
    const unsigned char* nameStart = fits ? base + at + kEntryFixedSize : nullptr;
    // The search stays inside this entry, so a missing NUL cannot borrow one from the next.
    const void* nul = fits ? std::memchr(nameStart, 0, static_cast<size_t>(length - kEntryFixedSize)) : nullptr;
    // The bucket is taken from the file and not recomputed. It must equal HashName modulo the
    // bucket count, or Open will look in another bucket.
    const int bucket = nul ? ReadInt32(base + at + 16) : -1;
    if (!nul || bucket < 0 || bucket >= bucketCount) {
      WarningLog(SourceLocation(kSource, __LINE__), 0, "パックファイルのディレクトリが不正です %s %d",
                 path.c_str(), i);
      return kPackBadDirectory;
    }
    Entry entry;
    entry.dataOffset = ReadInt32(base + at + 4);
    entry.storedSize = ReadInt32(base + at + 8);
    entry.unpackedSize = ReadInt32(base + at + 12);
    entry.kind = ReadInt32(base + at + 20);
    entry.name = reinterpret_cast<const char*>(nameStart);
    entry.nameLength = static_cast<size_t>(static_cast<const unsigned char*>(nul) - nameStart);
    buckets[static_cast<size_t>(bucket)].push_back(entry);
    at += static_cast<size_t>(length);
  }

  // Moving the shared pointer leaves the bytes where they are, so the name pointers in the entries
  // stay valid.
  directory_ = std::move(directory);
  buckets_ = std::move(buckets);
  entryCount_ = entryCount;
  fileSize_ = fileSize;
  path_ = path;
  return kPackLoaded;
}

// Names match byte for byte, so the caller supplies them in lower case, as the manager does. If a
// bucket holds duplicates, the first in directory order decides, even when opening it fails.
int CPackFile::Open(const std::string& name, CFileRead& file) const {
  if (!directory_) return 1;
  const unsigned int bucket = HashName(name.data(), name.size()) % static_cast<unsigned int>(buckets_.size());
  for (const Entry& entry : buckets_[bucket]) {
    if (entry.nameLength == name.size() && std::memcmp(entry.name, name.data(), name.size()) == 0)
      return OpenEntry(entry, file);
  }
  return 1;
}

int CPackFile::OpenEntry(const Entry& entry, CFileRead& file) const {
  const std::string name(entry.name, entry.nameLength);
  // A stored member is read in place. Its length is the unpacked size; the stored size is not
  // consulted.
  if (entry.kind == 0) {
    // A range past the pack's end (a cut-off pack) would hand out bytes that are not there, and a reader
    // of the whole member would size its buffer by the claimed length: such a member is not found.
    if (entry.dataOffset < 0 || entry.unpackedSize < 0 ||
        static_cast<long long>(entry.dataOffset) + entry.unpackedSize > fileSize_) {
      WarningLog(SourceLocation(kSource, __LINE__), 0, "パックファイルのメンバーが不正です %s %s",
                 path_.c_str(), name.c_str());
      return 1;
    }
    auto reader = std::make_shared<CFileReadFileRange>();
    if (reader->Open(path_, entry.dataOffset, entry.unpackedSize) != 0) return 1;
    file.SetReader(std::move(reader));
    return 0;
  }
  // These checks come before any allocation. The product is computed in 64 bits: 10 stored bytes
  // allow at most 10 * 1032 + 1024 = 11344 unpacked ones.
  if (entry.kind != 1 || entry.dataOffset < 0 || entry.storedSize <= 0 || entry.unpackedSize < 0 ||
      entry.unpackedSize > entry.storedSize * kMaxInflateRatio + 1024) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "パックファイルのメンバーが不正です %s %s",
               path_.c_str(), name.c_str());
    return 1;
  }

  CFileReadNormal reader;
  if (reader.Open(path_) != 0) return 1;
  // Checked against the size of the file just opened, before a buffer of the stored size is
  // allocated.
  if (static_cast<long long>(entry.dataOffset) + entry.storedSize > reader.GetSize()) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "パックファイルのメンバーが不正です %s %s",
               path_.c_str(), name.c_str());
    return 1;
  }
  std::vector<unsigned char> packed(static_cast<size_t>(entry.storedSize));
  reader.Seek(entry.dataOffset, kSeekBegin);
  const int got = reader.Read(packed.data(), entry.storedSize);
  reader.Close();

  // Every byte is written by the inflation, which must fill the buffer exactly.
  std::shared_ptr<unsigned char[]> data(new unsigned char[entry.unpackedSize > 0 ? entry.unpackedSize : 1]);
  int unpacked = 0;
  // The short read is tested first, so incomplete input never reaches the inflation.
  if (got != entry.storedSize ||
      InflateBuffer(packed.data(), entry.storedSize, data.get(), entry.unpackedSize, unpacked) != 0 ||
      unpacked != entry.unpackedSize) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "パックファイルのメンバーの展開に失敗しました %s %s",
               path_.c_str(), name.c_str());
    return 1;
  }
  auto memory = std::make_shared<CFileReadMemory>();
  memory->Open(std::move(data), entry.unpackedSize);
  file.SetReader(std::move(memory));
  return 0;
}

CPackFileManager& CPackFileManager::GetInstance() {
  static CPackFileManager instance;
  return instance;
}

// The extra 1 removes the dot: "data\gfx.zaf" is mounted as "data\gfx". The key keeps the case of
// the path while Open looks up lower-cased names, so mount with a lower-case path.
int CPackFileManager::AddPackFile(const std::string& path) {
  const std::string extension = GetExtension(path);
  const std::string name = extension.empty() ? path : path.substr(0, path.size() - extension.size() - 1);
  auto pack = std::make_shared<CPackFile>();
  packs_[name] = pack;
  return pack->Load(path);
}

int CPackFileManager::Open(const std::string& path, CFileRead& file) const {
  const std::string lower = ToLowerSJIS(path);
  std::string candidate = GetDirectoryPart(lower);
  std::string member = GetFileNamePart(lower);
  // "Data\Bg\A.PNG" tries pack "data\bg" with member "a.png", then pack "data" with "bg\a.png". A
  // pack that lacks the member or fails to open it does not end the search.
  while (!candidate.empty()) {
    auto it = packs_.find(candidate);
    if (it != packs_.end() && it->second->Open(member, file) == 0) return 0;
    // The member must take over the last folder before the next line cuts it off the candidate.
    member = GetFileNamePart(candidate) + "\\" + member;
    candidate = GetDirectoryPart(candidate);
  }
  return 1;
}

std::shared_ptr<const CPackFile> CPackFileManager::Find(const std::string& name) const {
  auto it = packs_.find(name);
  return it == packs_.end() ? nullptr : it->second;
}

}  // namespace ZelSDK
