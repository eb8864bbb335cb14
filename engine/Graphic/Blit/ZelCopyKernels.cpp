// Same-size copy kernels (every source 0 to 8 and DXT1 to DXT5 into every destination 0 to 6) and the
// point-sampled stretch kernels (sources and destinations 0 to 6 and the paletted sources).
#include <algorithm>
#include <cstring>

#include "Graphic/Blit/ZelBlitKernels.h"
#include "Graphic/Blit/ZelPixelTraits.h"

namespace ZelSDK::blit {
namespace {

// One row of width pixels converted by the read rule followed by the write rule. Plain loops over fixed
// layouts, which the compiler vectorises.
template <int S, int D>
inline void ConvertRow(uint8_t* d, const uint8_t* s, int width, const uint8_t* palette) {
  for (int x = 0; x < width; ++x) {
    Px<D>::Write(d + static_cast<ptrdiff_t>(x) * Px<D>::kBytes,
                 Px<S>::Read(s + static_cast<ptrdiff_t>(x) * Px<S>::kBytes, palette));
  }
}

// Byte shuffles that the compiler does not find by itself for the 24-bit source: four pixels (12 bytes)
// at a time into 32-bit words.
template <>
inline void ConvertRow<R8G8B8, A8R8G8B8>(uint8_t* d, const uint8_t* s, int width, const uint8_t*) {
  int x = 0;
  for (; x + 4 <= width; x += 4) {
    uint32_t w0, w1, w2;
    std::memcpy(&w0, s + 3 * x, 4);
    std::memcpy(&w1, s + 3 * x + 4, 4);
    std::memcpy(&w2, s + 3 * x + 8, 4);
    const uint32_t out[4] = {0xFF000000u | w0, 0xFF000000u | (w0 >> 24) | (w1 << 8),
                             0xFF000000u | (w1 >> 16) | (w2 << 16), 0xFF000000u | (w2 >> 8)};
    std::memcpy(d + 4 * x, out, 16);
  }
  for (; x < width; ++x) Px<A8R8G8B8>::Write(d + 4 * x, Px<R8G8B8>::Read(s + 3 * x, nullptr));
}

template <int S, int D>
void Copy(const ISurfaceBufferInfo& dst, const ISurfaceBufferInfo& src, const CopyArgs& a) {
  if (a.width <= 0 || a.height <= 0) return;
  for (int i = 0; i < a.height; ++i) {
    uint8_t* d = dst.GetRow(a.dy + i) + static_cast<ptrdiff_t>(a.dx) * Px<D>::kBytes;
    const uint8_t* s = src.GetRow(a.sy + i) + static_cast<ptrdiff_t>(a.sx) * Px<S>::kBytes;
    if constexpr (S == D) {
      // Whole pixels, the X byte and bit 15 included.
      std::memmove(d, s, static_cast<size_t>(a.width) * Px<S>::kBytes);
    } else {
      ConvertRow<S, D>(d, s, a.width, a.palette);
    }
  }
}

// DXT sources: the blocks lie back to back from the first pixel byte, (width + 3) / 4 in a row. Every
// source pixel of the rectangle is decoded from its block and written at its place in the destination
// rectangle; pixels outside the rectangle are not touched.
template <int S, int D>
void CopyDxt(const ISurfaceBufferInfo& dst, const ISurfaceBufferInfo& src, const CopyArgs& a) {
  if (a.width <= 0 || a.height <= 0) return;
  constexpr size_t kBlockBytes = S == DXT1 ? 8 : 16;
  const size_t blocksInRow = (static_cast<size_t>(src.GetWidth()) + 3) / 4;
  const uint8_t* bits = src.GetBits();
  const int x0 = a.sx, x1 = a.sx + a.width, y0 = a.sy, y1 = a.sy + a.height;
  uint32_t colors[4];
  uint8_t alphas[8];
  for (int by = y0 / 4; by <= (y1 - 1) / 4; ++by) {
    const int rBegin = std::max(y0 - 4 * by, 0), rEnd = std::min(y1 - 4 * by, 4);
    uint8_t* rows[4] = {};
    for (int r = rBegin; r < rEnd; ++r) {
      rows[r] = dst.GetRow(a.dy + 4 * by + r - a.sy) + static_cast<ptrdiff_t>(a.dx - a.sx) * Px<D>::kBytes;
    }
    for (int bx = x0 / 4; bx <= (x1 - 1) / 4; ++bx) {
      const uint8_t* block = bits + (static_cast<size_t>(by) * blocksInRow + static_cast<size_t>(bx)) * kBlockBytes;
      uint64_t alphaWord = 0;
      if constexpr (S != DXT1) {
        std::memcpy(&alphaWord, block, 8);
        if constexpr (S == DXT4 || S == DXT5) DXTALPHABLOCK::FromBytes(block).GetAlphaTable(alphas);
        block += 8;
      }
      const DXTCOLORBLOCK colorBlock = DXTCOLORBLOCK::FromBytes(block);
      colorBlock.GetColorTable(colors, S == DXT1);
      const int cBegin = std::max(x0 - 4 * bx, 0), cEnd = std::min(x1 - 4 * bx, 4);
      for (int r = rBegin; r < rEnd; ++r) {
        uint8_t* row = rows[r] + static_cast<ptrdiff_t>(4 * bx) * Px<D>::kBytes;
        for (int c = cBegin; c < cEnd; ++c) {
          const int k = 4 * r + c;
          uint32_t rec = colors[(colorBlock.indices >> (2 * k)) & 3];
          if constexpr (S == DXT2 || S == DXT3) {
            rec = (rec & 0x00FFFFFFu) | ((((alphaWord >> (4 * k)) & 15) * 17) << 24);
          } else if constexpr (S == DXT4 || S == DXT5) {
            rec = (rec & 0x00FFFFFFu) | (uint32_t(alphas[(alphaWord >> (16 + 3 * k)) & 7]) << 24);
          }
          Px<D>::Write(row + static_cast<ptrdiff_t>(c) * Px<D>::kBytes, rec);
        }
      }
    }
  }
}

// Nearest source pixel by 16.16 stepping from an offset of 0x7FFF: destination column j samples source
// column sx + ((0x7FFF + j * stepX) >> 16), held to the rectangle's last column when an enlargement would
// step past it; rows alike. Pairs of one format move whole pixels.
template <int S, int D>
void PointStretch(const ISurfaceBufferInfo& dst, const ISurfaceBufferInfo& src, const StretchArgs& a) {
  const uint64_t stepX = (static_cast<uint64_t>(a.sw) << 16) / static_cast<uint64_t>(a.dw);
  const uint64_t stepY = (static_cast<uint64_t>(a.sh) << 16) / static_cast<uint64_t>(a.dh);
  const uint64_t lastCol = static_cast<uint64_t>(a.sw) - 1, lastRow = static_cast<uint64_t>(a.sh) - 1;
  for (int i = a.rowBegin; i < a.rowEnd; ++i) {
    const uint64_t row = std::min((0x7FFF + static_cast<uint64_t>(i) * stepY) >> 16, lastRow);
    uint8_t* d = dst.GetRow(a.dy + i) + static_cast<ptrdiff_t>(a.dx) * Px<D>::kBytes;
    const uint8_t* s = src.GetRow(a.sy + static_cast<int>(row)) + static_cast<ptrdiff_t>(a.sx) * Px<S>::kBytes;
    uint64_t u = 0x7FFF + static_cast<uint64_t>(a.colBegin) * stepX;
    for (int j = a.colBegin; j < a.colEnd; ++j, u += stepX) {
      const uint64_t col = std::min(u >> 16, lastCol);
      const uint8_t* sp = s + static_cast<ptrdiff_t>(col) * Px<S>::kBytes;
      uint8_t* dp = d + static_cast<ptrdiff_t>(j) * Px<D>::kBytes;
      if constexpr (S == D) {
        std::memcpy(dp, sp, Px<S>::kBytes);
      } else {
        Px<D>::Write(dp, Px<S>::Read(sp, a.palette));
      }
    }
  }
}

template <int S>
CopyKernel CopyInto(int dst) {
  switch (dst) {
    case A8R8G8B8: return &Copy<S, A8R8G8B8>;
    case X8R8G8B8: return &Copy<S, X8R8G8B8>;
    case R8G8B8: return &Copy<S, R8G8B8>;
    case A4R4G4B4: return &Copy<S, A4R4G4B4>;
    case R5G6B5: return &Copy<S, R5G6B5>;
    case X1R5G5B5: return &Copy<S, X1R5G5B5>;
    case A1R5G5B5: return &Copy<S, A1R5G5B5>;
    default: return nullptr;
  }
}

template <int S>
CopyKernel CopyDxtInto(int dst) {
  switch (dst) {
    case A8R8G8B8: return &CopyDxt<S, A8R8G8B8>;
    case X8R8G8B8: return &CopyDxt<S, X8R8G8B8>;
    case R8G8B8: return &CopyDxt<S, R8G8B8>;
    case A4R4G4B4: return &CopyDxt<S, A4R4G4B4>;
    case R5G6B5: return &CopyDxt<S, R5G6B5>;
    case X1R5G5B5: return &CopyDxt<S, X1R5G5B5>;
    case A1R5G5B5: return &CopyDxt<S, A1R5G5B5>;
    default: return nullptr;
  }
}

template <int S>
StretchKernel PointInto(int dst) {
  switch (dst) {
    case A8R8G8B8: return &PointStretch<S, A8R8G8B8>;
    case X8R8G8B8: return &PointStretch<S, X8R8G8B8>;
    case R8G8B8: return &PointStretch<S, R8G8B8>;
    case A4R4G4B4: return &PointStretch<S, A4R4G4B4>;
    case R5G6B5: return &PointStretch<S, R5G6B5>;
    case X1R5G5B5: return &PointStretch<S, X1R5G5B5>;
    case A1R5G5B5: return &PointStretch<S, A1R5G5B5>;
    default: return nullptr;
  }
}

}  // namespace

CopyKernel GetCopyKernel(int srcFormat, int dstFormat) {
  switch (srcFormat) {
    case A8R8G8B8: return CopyInto<A8R8G8B8>(dstFormat);
    case X8R8G8B8: return CopyInto<X8R8G8B8>(dstFormat);
    case R8G8B8: return CopyInto<R8G8B8>(dstFormat);
    case A4R4G4B4: return CopyInto<A4R4G4B4>(dstFormat);
    case R5G6B5: return CopyInto<R5G6B5>(dstFormat);
    case X1R5G5B5: return CopyInto<X1R5G5B5>(dstFormat);
    case A1R5G5B5: return CopyInto<A1R5G5B5>(dstFormat);
    case P8_X8R8G8B8: return CopyInto<P8_X8R8G8B8>(dstFormat);
    case P8_A8R8G8B8: return CopyInto<P8_A8R8G8B8>(dstFormat);
    case DXT1: return CopyDxtInto<DXT1>(dstFormat);
    case DXT2: return CopyDxtInto<DXT2>(dstFormat);
    case DXT3: return CopyDxtInto<DXT3>(dstFormat);
    case DXT4: return CopyDxtInto<DXT4>(dstFormat);
    case DXT5: return CopyDxtInto<DXT5>(dstFormat);
    default: return nullptr;
  }
}

StretchKernel GetPointStretch(int srcFormat, int dstFormat) {
  switch (srcFormat) {
    case A8R8G8B8: return PointInto<A8R8G8B8>(dstFormat);
    case X8R8G8B8: return PointInto<X8R8G8B8>(dstFormat);
    case R8G8B8: return PointInto<R8G8B8>(dstFormat);
    case A4R4G4B4: return PointInto<A4R4G4B4>(dstFormat);
    case R5G6B5: return PointInto<R5G6B5>(dstFormat);
    case X1R5G5B5: return PointInto<X1R5G5B5>(dstFormat);
    case A1R5G5B5: return PointInto<A1R5G5B5>(dstFormat);
    case P8_X8R8G8B8: return PointInto<P8_X8R8G8B8>(dstFormat);
    case P8_A8R8G8B8: return PointInto<P8_A8R8G8B8>(dstFormat);
    default: return nullptr;
  }
}

}  // namespace ZelSDK::blit
