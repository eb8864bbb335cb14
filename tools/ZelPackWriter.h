#pragma once
// Builds "ZAF1" pack archives in memory: used by the zelpack tool and by the tests. Member names are the
// engine's form already (Shift-JIS, lower case, '\' separators); the tool converts file names to it.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "Auxiliary/FileIO/ZelPackFile.h"
#include "Auxiliary/ZelZlib.h"

namespace zeltools {

struct PackMember {
  std::string name;
  std::vector<unsigned char> data;
  bool compress = false;
};

// The bucket count the writer uses for n members. The member hash only reaches a few hundred distinct
// values (every byte enters shifted left by 3), so more buckets than that gain nothing.
inline int PackBucketCount(size_t members) {
  size_t n = members < 2 ? 2 : members;
  if (n > 257) n = 257;
  for (;; ++n) {
    bool prime = n >= 2;
    for (size_t d = 2; d * d <= n && prime; ++d) prime = n % d != 0;
    if (prime) return static_cast<int>(n);
  }
}

inline void PutInt32(std::vector<unsigned char>& out, size_t at, int32_t value) {
  uint32_t v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

// Lays out header, directory and member data. `compress` members are stored as one zlib stream (at the
// library's default level). Returns false when a member is too large for the format or cannot be packed.
inline bool BuildPack(const std::vector<PackMember>& members, std::vector<unsigned char>& out,
                      int bucketCount = 0) {
  if (bucketCount <= 0) bucketCount = PackBucketCount(members.size());
  const size_t header = ZelSDK::CPackFile::kHeaderSize;
  size_t directory = 0;
  for (const PackMember& m : members) directory += ZelSDK::CPackFile::kEntryFixedSize + m.name.size() + 1;
  if (header + directory > INT32_MAX) return false;

  out.assign(header + directory, 0);
  const char magic[4] = {'Z', 'A', 'F', '1'};
  for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>(magic[i]);
  PutInt32(out, 8, static_cast<int32_t>(members.size()));
  PutInt32(out, 12, bucketCount);
  PutInt32(out, 16, static_cast<int32_t>(header + directory));

  size_t entry = header;
  for (const PackMember& m : members) {
    if (m.data.size() > INT32_MAX) return false;
    std::vector<unsigned char> stored;
    int kind = 0;
    if (m.compress) {
      // Room for incompressible data: zlib adds at most a few bytes per 16 KiB block plus its frame.
      std::vector<unsigned char> packed(m.data.size() + m.data.size() / 1000 + 64);
      int length = 0;
      if (ZelSDK::DeflateBuffer(m.data.data(), static_cast<int>(m.data.size()), packed.data(),
                                static_cast<int>(packed.size()), length) != 0)
        return false;
      packed.resize(static_cast<size_t>(length));
      stored = std::move(packed);
      kind = 1;
    } else {
      stored = m.data;
    }
    const size_t offset = out.size();
    if (offset + stored.size() > INT32_MAX) return false;
    const int length = static_cast<int>(ZelSDK::CPackFile::kEntryFixedSize + m.name.size() + 1);
    const unsigned int bucket =
        ZelSDK::CPackFile::HashName(m.name.data(), m.name.size()) % static_cast<unsigned int>(bucketCount);
    PutInt32(out, entry + 0, length);
    PutInt32(out, entry + 4, static_cast<int32_t>(offset));
    PutInt32(out, entry + 8, static_cast<int32_t>(stored.size()));
    PutInt32(out, entry + 12, static_cast<int32_t>(m.data.size()));
    PutInt32(out, entry + 16, static_cast<int32_t>(bucket));
    PutInt32(out, entry + 20, kind);
    std::copy(m.name.begin(), m.name.end(), out.begin() + static_cast<std::ptrdiff_t>(entry + 24));
    entry += static_cast<size_t>(length);
    out.insert(out.end(), stored.begin(), stored.end());
  }
  return true;
}

}  // namespace zeltools
