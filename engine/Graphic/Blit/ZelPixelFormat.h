#pragma once
// The pixel rules of the engine's formats: one channel record of four 8-bit channels, a read rule that
// widens narrow fields by bit replication (a format without alpha reads as 255) and a write rule that
// narrows by truncation (no rounding, no dithering). DXT colour and alpha blocks decode into records.
//
// Channel record: laid out as an A8R8G8B8 pixel (bytes B, G, R, A), held here as the little-endian word
// (a << 24) | (r << 16) | (g << 8) | b.
#include <cstdint>
#include <cstring>

namespace ZelSDK {

constexpr uint32_t MakeChannelRecord(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
  return (a << 24) | (r << 16) | (g << 8) | b;
}
constexpr uint32_t RecordA(uint32_t c) { return c >> 24; }
constexpr uint32_t RecordR(uint32_t c) { return (c >> 16) & 0xFF; }
constexpr uint32_t RecordG(uint32_t c) { return (c >> 8) & 0xFF; }
constexpr uint32_t RecordB(uint32_t c) { return c & 0xFF; }

// Widening by bit replication.
constexpr uint32_t Widen1(uint32_t v) { return v ? 255u : 0u; }
constexpr uint32_t Widen4(uint32_t v) { return v * 17u; }
constexpr uint32_t Widen5(uint32_t v) { return (v << 3) | (v >> 2); }
constexpr uint32_t Widen6(uint32_t v) { return (v << 2) | (v >> 4); }

// Read rule of the 16-bit formats.
constexpr uint32_t UnpackA4R4G4B4(uint16_t w) {
  return MakeChannelRecord(Widen4(w >> 12), Widen4((w >> 8) & 15), Widen4((w >> 4) & 15), Widen4(w & 15));
}
constexpr uint32_t UnpackR5G6B5(uint16_t w) {
  return MakeChannelRecord(255, Widen5(w >> 11), Widen6((w >> 5) & 63), Widen5(w & 31));
}
constexpr uint32_t UnpackX1R5G5B5(uint16_t w) {
  return MakeChannelRecord(255, Widen5((w >> 10) & 31), Widen5((w >> 5) & 31), Widen5(w & 31));
}
constexpr uint32_t UnpackA1R5G5B5(uint16_t w) {
  return MakeChannelRecord(Widen1(w >> 15), Widen5((w >> 10) & 31), Widen5((w >> 5) & 31), Widen5(w & 31));
}

// Write rule of the 16-bit formats. The X1R5G5B5 packer keeps bit 15 of the target word.
constexpr uint16_t PackedA4R4G4B4(uint32_t c) {
  // The top nibble of every byte, then neighbouring nibbles joined: bytes (G B) and (A R) of the word.
  const uint32_t t = (c >> 4) & 0x0F0F0F0Fu;
  const uint32_t u = t | (t >> 4);
  return static_cast<uint16_t>((u & 0xFFu) | ((u >> 8) & 0xFF00u));
}
constexpr uint16_t PackedR5G6B5(uint32_t c) {
  return static_cast<uint16_t>(((c >> 8) & 0xF800) | ((c >> 5) & 0x07E0) | ((c >> 3) & 0x001F));
}
constexpr uint16_t PackedX1R5G5B5(uint16_t target, uint32_t c) {
  return static_cast<uint16_t>((target & 0x8000) | ((c >> 9) & 0x7C00) | ((c >> 6) & 0x03E0) |
                               ((c >> 3) & 0x001F));
}
constexpr uint16_t PackedA1R5G5B5(uint32_t c) {
  return static_cast<uint16_t>(((c >> 16) & 0x8000) | ((c >> 9) & 0x7C00) | ((c >> 6) & 0x03E0) |
                               ((c >> 3) & 0x001F));
}

inline void PackA4R4G4B4(uint16_t& target, uint32_t record) { target = PackedA4R4G4B4(record); }
inline void PackR5G6B5(uint16_t& target, uint32_t record) { target = PackedR5G6B5(record); }
inline void PackX1R5G5B5(uint16_t& target, uint32_t record) { target = PackedX1R5G5B5(target, record); }
inline void PackA1R5G5B5(uint16_t& target, uint32_t record) { target = PackedA1R5G5B5(record); }

// Direct conversions between the two 16-bit formats with alpha; equal to the read rule followed by the
// write rule (4 to 5 bits (v << 1) | (v >> 3), 5 to 4 bits v >> 1, alpha 1 to 4 bits 0 or 15, 4 to 1 v >> 3).
inline void ConvertA4R4G4B4ToA1R5G5B5(uint16_t& target, uint16_t s) {
  const uint32_t a = s >> 15;
  const uint32_t r = (s >> 8) & 15, g = (s >> 4) & 15, b = s & 15;
  target = static_cast<uint16_t>((a << 15) | (((r << 1) | (r >> 3)) << 10) | (((g << 1) | (g >> 3)) << 5) |
                                 ((b << 1) | (b >> 3)));
}
inline void ConvertA1R5G5B5ToA4R4G4B4(uint16_t& target, uint16_t s) {
  const uint32_t a = (s >> 15) ? 15u : 0u;
  target = static_cast<uint16_t>((a << 12) | ((((s >> 10) & 31) >> 1) << 8) | ((((s >> 5) & 31) >> 1) << 4) |
                                 ((s & 31) >> 1));
}

// 8 bytes: colour0 and colour1 (R5G6B5) and 2-bit indices, pixel (x, y) at bits 2 (4y + x).
struct DXTCOLORBLOCK {
  uint16_t color0;
  uint16_t color1;
  uint32_t indices;

  static DXTCOLORBLOCK FromBytes(const uint8_t* p) {
    DXTCOLORBLOCK b;
    std::memcpy(&b.color0, p, 2);
    std::memcpy(&b.color1, p + 2, 2);
    std::memcpy(&b.indices, p + 4, 4);
    return b;
  }

  // Four records from the two colours. Three-colour mode (colour0 <= colour1 and allowThreeColor, which
  // DXT1 sets): the midpoint (E0 + E1) >> 1, and the same colour with alpha 0. Four-colour mode: the
  // thirds floor(2 E0 / 3) + floor(E1 / 3) and floor(E0 / 3) + floor(2 E1 / 3), each third truncated alone.
  void GetColorTable(uint32_t colors[4], bool allowThreeColor) const {
    const uint32_t e0 = UnpackR5G6B5(color0);
    const uint32_t e1 = UnpackR5G6B5(color1);
    colors[0] = e0;
    colors[1] = e1;
    // Both modes are worked out and one is picked without a branch: the choice follows the data.
    const bool three = allowThreeColor && color0 <= color1;
    uint32_t mid = 0xFF000000u, twoThirds0 = 0xFF000000u, twoThirds1 = 0xFF000000u;
    for (int shift = 0; shift <= 16; shift += 8) {
      const uint32_t a = (e0 >> shift) & 0xFF, b = (e1 >> shift) & 0xFF;
      mid |= ((a + b) >> 1) << shift;
      twoThirds0 |= (2 * a / 3 + b / 3) << shift;
      twoThirds1 |= (a / 3 + 2 * b / 3) << shift;
    }
    const uint32_t c2 = three ? mid : twoThirds0;
    const uint32_t c3 = three ? (mid & 0x00FFFFFFu) : twoThirds1;
    colors[2] = c2;
    colors[3] = c3;
  }
};

// 8 bytes of DXT4/DXT5 alpha: alpha0, alpha1, then 3-bit indices, pixel (x, y) at bits 16 + 3 (4y + x) of
// the little-endian 64-bit word.
struct DXTALPHABLOCK {
  uint8_t alpha0;
  uint8_t alpha1;
  uint8_t indices[6];

  static DXTALPHABLOCK FromBytes(const uint8_t* p) {
    DXTALPHABLOCK b;
    std::memcpy(&b, p, 8);
    return b;
  }

  void GetAlphaTable(uint8_t alphas[8]) const {
    const uint32_t a0 = alpha0, a1 = alpha1;
    alphas[0] = alpha0;
    alphas[1] = alpha1;
    if (a0 > a1) {
      for (uint32_t k = 1; k <= 6; ++k) alphas[k + 1] = static_cast<uint8_t>(((7 - k) * a0 + k * a1 + 3) / 7);
    } else {
      for (uint32_t k = 1; k <= 4; ++k) alphas[k + 1] = static_cast<uint8_t>(((5 - k) * a0 + k * a1 + 2) / 5);
      alphas[6] = 0;
      alphas[7] = 255;
    }
  }
};
static_assert(sizeof(DXTCOLORBLOCK) == 8 && sizeof(DXTALPHABLOCK) == 8);

}  // namespace ZelSDK
