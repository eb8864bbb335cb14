#pragma once
// Per-pixel reference of the pixel rules, written out field by field for the tests: the read rule (bit
// replication, 255 for a missing alpha) and the write rule (truncation, ignored fields kept). The kernels
// must give the same bytes.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "Graphic/ZelSurfaceBuffer.h"

namespace ZelSDK::test {

// The plain and paletted pixel formats, in format-code order.
constexpr int kPixelFormats[] = {A8R8G8B8, X8R8G8B8, R8G8B8, A4R4G4B4, R5G6B5, X1R5G5B5, A1R5G5B5,
                                 P8_X8R8G8B8, P8_A8R8G8B8};

struct Rec {
  int a, r, g, b;
  bool operator==(const Rec&) const = default;
};

inline int Rep5(int v) { return v * 8 + v / 4; }
inline int Rep6(int v) { return v * 4 + v / 16; }

inline Rec RefRead(int format, const uint8_t* p, const uint8_t* palette) {
  const int w = p[0] | (p[1] << 8);
  switch (format) {
    case A8R8G8B8: return {p[3], p[2], p[1], p[0]};
    case X8R8G8B8:
    case R8G8B8: return {255, p[2], p[1], p[0]};
    case A4R4G4B4: return {(w >> 12) * 17, ((w >> 8) % 16) * 17, ((w >> 4) % 16) * 17, (w % 16) * 17};
    case R5G6B5: return {255, Rep5(w >> 11), Rep6((w >> 5) % 64), Rep5(w % 32)};
    case X1R5G5B5: return {255, Rep5((w >> 10) % 32), Rep5((w >> 5) % 32), Rep5(w % 32)};
    case A1R5G5B5: return {(w >> 15) ? 255 : 0, Rep5((w >> 10) % 32), Rep5((w >> 5) % 32), Rep5(w % 32)};
    case P8_X8R8G8B8: {
      const uint8_t* e = palette + 4 * p[0];
      return {255, e[2], e[1], e[0]};
    }
    case P8_A8R8G8B8: {
      const uint8_t* e = palette + 4 * p[0];
      return {e[3], e[2], e[1], e[0]};
    }
  }
  return {};
}

inline void RefWrite(int format, uint8_t* p, Rec c) {
  int w = p[0] | (p[1] << 8);
  switch (format) {
    case A8R8G8B8: p[3] = static_cast<uint8_t>(c.a); [[fallthrough]];
    case X8R8G8B8:
    case R8G8B8:
      p[0] = static_cast<uint8_t>(c.b);
      p[1] = static_cast<uint8_t>(c.g);
      p[2] = static_cast<uint8_t>(c.r);
      return;
    case A4R4G4B4: w = (c.a / 16) * 4096 + (c.r / 16) * 256 + (c.g / 16) * 16 + c.b / 16; break;
    case R5G6B5: w = (c.r / 8) * 2048 + (c.g / 4) * 32 + c.b / 8; break;
    case X1R5G5B5: w = (w & 0x8000) + (c.r / 8) * 1024 + (c.g / 8) * 32 + c.b / 8; break;
    case A1R5G5B5: w = (c.a >= 128 ? 0x8000 : 0) + (c.r / 8) * 1024 + (c.g / 8) * 32 + c.b / 8; break;
    default: return;  // paletted: nothing is written
  }
  p[0] = static_cast<uint8_t>(w);
  p[1] = static_cast<uint8_t>(w >> 8);
}

inline int Bytes(int format) { return GetFormatBitsPerPixel(format) / 8; }

// The record held to a format's precision: written into a pixel of that format and read back.
inline Rec RefCut(int format, Rec c) {
  if (format == P8_X8R8G8B8) format = X8R8G8B8;
  if (format == P8_A8R8G8B8) format = A8R8G8B8;
  uint8_t px[4] = {};
  RefWrite(format, px, c);
  return RefRead(format, px, nullptr);
}

}  // namespace ZelSDK::test
