#pragma once
// Compile-time pixel layouts for the blitter's kernels: each format knows how to read one pixel into a
// channel record and write a record into one pixel. Kernels are instantiated for pairs of layouts, so no
// inner loop tests a format code. Internal to the blitter.
#include <cstdint>
#include <cstring>

#include "Graphic/Blit/ZelPixelFormat.h"
#include "Graphic/ZelSurfaceBuffer.h"

namespace ZelSDK::blit {

inline uint32_t Load32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}
inline uint16_t Load16(const uint8_t* p) {
  uint16_t v;
  std::memcpy(&v, p, 2);
  return v;
}
inline void Store32(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }
inline void Store16(uint8_t* p, uint16_t v) { std::memcpy(p, &v, 2); }

// Px<F>: kBytes per pixel, kHasAlpha, Read (pixel, palette) -> record, Write (pixel, record) by the write
// rule (ignored fields keep the pixel's old value). Cut (record) = Read (Write (record)): the record held to
// the format's precision, alpha 255 where the format has none.
template <int F>
struct Px;

template <>
struct Px<A8R8G8B8> {
  static constexpr int kBytes = 4;
  static uint32_t Read(const uint8_t* p, const uint8_t*) { return Load32(p); }
  static void Write(uint8_t* p, uint32_t c) { Store32(p, c); }
  static uint32_t Cut(uint32_t c) { return c; }
};

template <>
struct Px<X8R8G8B8> {
  static constexpr int kBytes = 4;
  static uint32_t Read(const uint8_t* p, const uint8_t*) { return Load32(p) | 0xFF000000u; }
  static void Write(uint8_t* p, uint32_t c) { Store32(p, (Load32(p) & 0xFF000000u) | (c & 0x00FFFFFFu)); }
  static uint32_t Cut(uint32_t c) { return c | 0xFF000000u; }
};

template <>
struct Px<R8G8B8> {
  static constexpr int kBytes = 3;
  static uint32_t Read(const uint8_t* p, const uint8_t*) {
    return 0xFF000000u | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
  }
  static void Write(uint8_t* p, uint32_t c) {
    p[0] = static_cast<uint8_t>(c);
    p[1] = static_cast<uint8_t>(c >> 8);
    p[2] = static_cast<uint8_t>(c >> 16);
  }
  static uint32_t Cut(uint32_t c) { return c | 0xFF000000u; }
};

template <>
struct Px<A4R4G4B4> {
  static constexpr int kBytes = 2;
  static uint32_t Read(const uint8_t* p, const uint8_t*) { return UnpackA4R4G4B4(Load16(p)); }
  static void Write(uint8_t* p, uint32_t c) { Store16(p, PackedA4R4G4B4(c)); }
  static uint32_t Cut(uint32_t c) { return (c & 0xF0F0F0F0u) | ((c >> 4) & 0x0F0F0F0Fu); }
};

template <>
struct Px<R5G6B5> {
  static constexpr int kBytes = 2;
  static uint32_t Read(const uint8_t* p, const uint8_t*) { return UnpackR5G6B5(Load16(p)); }
  static void Write(uint8_t* p, uint32_t c) { Store16(p, PackedR5G6B5(c)); }
  static uint32_t Cut(uint32_t c) { return UnpackR5G6B5(PackedR5G6B5(c)); }
};

template <>
struct Px<X1R5G5B5> {
  static constexpr int kBytes = 2;
  static uint32_t Read(const uint8_t* p, const uint8_t*) { return UnpackX1R5G5B5(Load16(p)); }
  static void Write(uint8_t* p, uint32_t c) { Store16(p, PackedX1R5G5B5(Load16(p), c)); }
  static uint32_t Cut(uint32_t c) { return UnpackX1R5G5B5(PackedX1R5G5B5(0, c)); }
};

template <>
struct Px<A1R5G5B5> {
  static constexpr int kBytes = 2;
  static uint32_t Read(const uint8_t* p, const uint8_t*) { return UnpackA1R5G5B5(Load16(p)); }
  static void Write(uint8_t* p, uint32_t c) { Store16(p, PackedA1R5G5B5(c)); }
  static uint32_t Cut(uint32_t c) { return UnpackA1R5G5B5(PackedA1R5G5B5(c)); }
};

// Paletted sources read through the palette handed with the call; for the cut of the box filter they count
// as X8R8G8B8 and A8R8G8B8. Nothing is ever written into a paletted pixel.
template <>
struct Px<P8_X8R8G8B8> {
  static constexpr int kBytes = 1;
  static uint32_t Read(const uint8_t* p, const uint8_t* pal) { return Load32(pal + 4u * p[0]) | 0xFF000000u; }
  static uint32_t Cut(uint32_t c) { return c | 0xFF000000u; }
};

template <>
struct Px<P8_A8R8G8B8> {
  static constexpr int kBytes = 1;
  static uint32_t Read(const uint8_t* p, const uint8_t* pal) { return Load32(pal + 4u * p[0]); }
  static uint32_t Cut(uint32_t c) { return c; }
};

constexpr bool IsPaletted(int f) { return f == P8_X8R8G8B8 || f == P8_A8R8G8B8; }
// Formats 0 to 8: the ones with pixel kernels.
constexpr bool IsPixelFormat(int f) { return f >= A8R8G8B8 && f <= P8_A8R8G8B8; }

}  // namespace ZelSDK::blit
