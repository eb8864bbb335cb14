#pragma once
// Whole-buffer zlib calls: one zlib stream (with header and checksum) in one call. Callers make a CZlib
// on the stack for each call; it keeps no state, so every thread may use its own.
#include <vector>

namespace ZelSDK {

class CZlib {
 public:
  virtual ~CZlib() = default;
  // 0 success (packedLength = the stream's length); 1 the stream could not be initialised; 2 deflating did
  // not reach the end of the stream (the destination is too small, or a length is negative).
  virtual int DeflateBuffer(const void* source, int sourceLength, void* destination, int capacity,
                            int& packedLength);
  // 0 success (unpackedLength = the bytes written); 1 the stream could not be initialised; 2 inflating
  // did not reach the end of the stream (damaged data, a destination too small, or a negative length).
  virtual int InflateBuffer(const void* source, int sourceLength, void* destination, int capacity,
                            int& unpackedLength);
};

// Inflates one zlib stream into `out`, which grows with what the stream gives (never beyond maxLength),
// so memory follows the real content rather than a stated length. 0 the stream ended (out holds it all);
// 1 the stream could not be initialised; 2 damaged data, or more than maxLength bytes.
int InflateGrowing(const void* source, int sourceLength, int maxLength, std::vector<unsigned char>& out);

inline int DeflateBuffer(const void* source, int sourceLength, void* destination, int capacity,
                         int& packedLength) {
  return CZlib().DeflateBuffer(source, sourceLength, destination, capacity, packedLength);
}
inline int InflateBuffer(const void* source, int sourceLength, void* destination, int capacity,
                         int& unpackedLength) {
  return CZlib().InflateBuffer(source, sourceLength, destination, capacity, unpackedLength);
}

}  // namespace ZelSDK
