#pragma once
// Shared limits and byte helpers of the picture readers. Every size taken from a file is checked against
// these limits, in 64-bit arithmetic, before anything is allocated.
#include <cstddef>
#include <cstdint>

namespace ZelSDK {

// Largest side of a picture (the largest texture the renderer accepts) and largest pixel block.
constexpr int64_t kImageMaxSide = 16384;
constexpr int64_t kImageMaxBytes = int64_t{256} << 20;

// True when both sides are 1..kImageMaxSide. Check this before working out a byte count from the sides, so
// the count cannot overflow.
constexpr bool ImageSidesAllowed(int64_t width, int64_t height) {
  return width >= 1 && height >= 1 && width <= kImageMaxSide && height <= kImageMaxSide;
}
// True when a pixel block of that many bytes may be allocated.
constexpr bool ImageBytesAllowed(int64_t bytes) { return bytes >= 0 && bytes <= kImageMaxBytes; }

inline uint16_t ReadLE16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline uint32_t ReadLE32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}
inline uint16_t ReadBE16(const unsigned char* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }
inline uint32_t ReadBE32(const unsigned char* p) {
  return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
         (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
}
inline void WriteLE16(unsigned char* p, uint32_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
}
inline void WriteLE32(unsigned char* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// The engine's file readers speak int sizes: bytes beyond that cannot be opened.
constexpr size_t kImageMaxFileBytes = 0x7FFFFFFF;

}  // namespace ZelSDK
