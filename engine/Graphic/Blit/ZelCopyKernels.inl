// Kernel bodies of ZelCopyKernels.cpp, compiled once for the baseline processor and once more for
// processors with AVX2 (ZEL_BLIT_AVX2 set), inside a namespace of their own each time. No include guard:
// included only by ZelCopyKernels.cpp.

// Bytes of one row moved whole. Sixty-four bytes are loaded before they are stored: the library's copy
// slows down tenfold on some processors when the two rows lie a few bytes apart modulo 4096 (as two
// surfaces' rows often do), and this loop does not.
inline void CopyBytes(uint8_t* d, const uint8_t* s, size_t n) {
#if defined(__SSE2__)
  const uintptr_t da = reinterpret_cast<uintptr_t>(d), sa = reinterpret_cast<uintptr_t>(s);
  if (da + n <= sa || sa + n <= da) {
    size_t i = 0;
    for (; i + 64 <= n; i += 64) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + 16));
      const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + 32));
      const __m128i e = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + 48));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), a);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i + 16), b);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i + 32), c);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i + 48), e);
    }
    std::memcpy(d + i, s + i, n - i);
    return;
  }
#endif
  std::memmove(d, s, n);
}

// One row of width pixels converted by the read rule followed by the write rule. Plain loops over fixed
// layouts, which the compiler vectorises.
template <int S, int D>
inline void ConvertRow(uint8_t* d, const uint8_t* s, int width, const uint8_t* palette) {
  for (int x = 0; x < width; ++x) {
    Px<D>::Write(d + static_cast<ptrdiff_t>(x) * Px<D>::kBytes,
                 Px<S>::Read(s + static_cast<ptrdiff_t>(x) * Px<S>::kBytes, palette));
  }
}

// The 24-bit source, which the compiler does not vectorise by itself: byte shuffles of four pixels at a
// time (12 bytes into 16).
template <>
inline void ConvertRow<R8G8B8, A8R8G8B8>(uint8_t* d, const uint8_t* s, int width, const uint8_t*) {
  int x = 0;
#if defined(ZEL_BLIT_AVX2)
  const __m128i shuffle = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  // Each 16-byte load reads 4 bytes past its 12: stop while 18 pixels (54 bytes >= 36 + 16) remain.
  for (; x + 18 <= width; x += 16) {
    const uint8_t* p = s + 3 * static_cast<ptrdiff_t>(x);
    uint8_t* q = d + 4 * static_cast<ptrdiff_t>(x);
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 12));
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 24));
    const __m128i e = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 36));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(q), _mm_or_si128(_mm_shuffle_epi8(a, shuffle), alpha));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(q + 16), _mm_or_si128(_mm_shuffle_epi8(b, shuffle), alpha));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(q + 32), _mm_or_si128(_mm_shuffle_epi8(c, shuffle), alpha));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(q + 48), _mm_or_si128(_mm_shuffle_epi8(e, shuffle), alpha));
  }
#endif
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

// Paletted sources: eight index bytes are fetched as one word and looked up one by one, which keeps the
// lookups apart from the loads (faster than the compiler's gathers), then written by the destination's rule.
template <int S, int D>
inline void ConvertPalettedRow(uint8_t* d, const uint8_t* s, int width, const uint8_t* palette) {
  int x = 0;
  for (; x + 8 <= width; x += 8) {
    uint64_t indices;
    std::memcpy(&indices, s + x, 8);
    uint32_t recs[8];
    for (int k = 0; k < 8; ++k, indices >>= 8) {
      const uint8_t index = static_cast<uint8_t>(indices);
      recs[k] = Px<S>::Read(&index, palette);
    }
    uint8_t* q = d + static_cast<ptrdiff_t>(x) * Px<D>::kBytes;
    for (int k = 0; k < 8; ++k) Px<D>::Write(q + k * Px<D>::kBytes, recs[k]);
  }
  ConvertRow<S, D>(d + static_cast<ptrdiff_t>(x) * Px<D>::kBytes, s + x, width - x, palette);
}

template <int S, int D>
void Copy(const ISurfaceBufferInfo& dst, const ISurfaceBufferInfo& src, const CopyArgs& a) {
  if (a.width <= 0 || a.height <= 0) return;
  for (int i = 0; i < a.height; ++i) {
    uint8_t* d = dst.GetRow(a.dy + i) + static_cast<ptrdiff_t>(a.dx) * Px<D>::kBytes;
    const uint8_t* s = src.GetRow(a.sy + i) + static_cast<ptrdiff_t>(a.sx) * Px<S>::kBytes;
    if constexpr (S == D) {
      // Whole pixels, the X byte and bit 15 included.
      CopyBytes(d, s, static_cast<size_t>(a.width) * Px<S>::kBytes);
    } else if constexpr (IsPaletted(S)) {
      ConvertPalettedRow<S, D>(d, s, a.width, a.palette);
    } else {
      ConvertRow<S, D>(d, s, a.width, a.palette);
    }
  }
}

// Colour table of a block: its four records.
#if defined(ZEL_BLIT_AVX2)
using ColorTable = __m128i;

// The channels of an R5G6B5 word widened by bit replication, one 32-bit lane each (B, G, R, A = 255).
inline __m128i WidenR5G6B5(uint16_t c) {
  const __m128i fields = _mm_and_si128(_mm_srlv_epi32(_mm_set1_epi32(c), _mm_setr_epi32(0, 5, 11, 0)),
                                       _mm_setr_epi32(31, 63, 31, 0));
  const __m128i wide = _mm_or_si128(_mm_sllv_epi32(fields, _mm_setr_epi32(3, 2, 3, 0)),
                                    _mm_srlv_epi32(fields, _mm_setr_epi32(2, 4, 2, 0)));
  return _mm_or_si128(wide, _mm_setr_epi32(0, 0, 0, 255));
}

// The same table as DXTCOLORBLOCK::GetColorTable, computed four channels at a time; (x * 0xAAAB) >> 17
// is x / 3 for every x up to 510.
inline ColorTable MakeColorTable(const DXTCOLORBLOCK& block, bool allowThreeColor) {
  const __m128i e0 = WidenR5G6B5(block.color0), e1 = WidenR5G6B5(block.color1);
  // Both modes are computed and one is chosen by a mask: the choice follows the data, and a branch on it
  // would be mispredicted often.
  const __m128i mid = _mm_srli_epi32(_mm_add_epi32(e0, e1), 1);
  const __m128i third = _mm_set1_epi32(0xAAAB);
  const __m128i e0Third = _mm_srli_epi32(_mm_mullo_epi32(e0, third), 17);
  const __m128i e1Third = _mm_srli_epi32(_mm_mullo_epi32(e1, third), 17);
  const __m128i e0TwoThirds = _mm_srli_epi32(_mm_mullo_epi32(_mm_add_epi32(e0, e0), third), 17);
  const __m128i e1TwoThirds = _mm_srli_epi32(_mm_mullo_epi32(_mm_add_epi32(e1, e1), third), 17);
  const __m128i three = _mm_set1_epi32(allowThreeColor && block.color0 <= block.color1 ? -1 : 0);
  const __m128i c2 = _mm_blendv_epi8(_mm_add_epi32(e0TwoThirds, e1Third), mid, three);
  const __m128i c3 = _mm_blendv_epi8(_mm_add_epi32(e0Third, e1TwoThirds),
                                     _mm_and_si128(mid, _mm_setr_epi32(-1, -1, -1, 0)), three);
  return _mm_packus_epi16(_mm_packus_epi32(e0, e1), _mm_packus_epi32(c2, c3));
}
#else
struct ColorTable {
  uint32_t c[4];
};
inline ColorTable MakeColorTable(const DXTCOLORBLOCK& block, bool allowThreeColor) {
  ColorTable t;
  block.GetColorTable(t.c, allowThreeColor);
  return t;
}
#endif

// The four decoded records of row r (0 to 3) of a block: colour indices, then the alpha of DXT2 to DXT5.
template <int S>
inline void DecodeBlockRow(const ColorTable& colors, uint32_t indices, uint64_t alphaWord, const uint8_t alphas[8],
                           int r, uint32_t out[4]) {
#if defined(ZEL_BLIT_AVX2)
  // Variable shifts bring each pixel's index into the low bits of its lane; the in-lane permute takes
  // only the low two bits, the 8-lane one only the low three.
  const __m128i idx = _mm_srlv_epi32(_mm_set1_epi32(static_cast<int>(indices >> (8 * r))), _mm_setr_epi32(0, 2, 4, 6));
  __m128i rec = _mm_castps_si128(_mm_permutevar_ps(_mm_castsi128_ps(colors), idx));
  if constexpr (S == DXT2 || S == DXT3) {
    const __m128i nib = _mm_and_si128(
        _mm_srlv_epi32(_mm_set1_epi32(static_cast<int>(alphaWord >> (16 * r))), _mm_setr_epi32(0, 4, 8, 12)),
        _mm_set1_epi32(15));
    const __m128i a = _mm_slli_epi32(_mm_mullo_epi32(nib, _mm_set1_epi32(17)), 24);
    rec = _mm_or_si128(_mm_and_si128(rec, _mm_set1_epi32(0x00FFFFFF)), a);
  } else if constexpr (S == DXT4 || S == DXT5) {
    // Built from registers: loading the table from the eight byte stores just made would stall.
    const __m256i alphaTable = _mm256_setr_epi32(alphas[0], alphas[1], alphas[2], alphas[3], alphas[4], alphas[5],
                                                 alphas[6], alphas[7]);
    const __m128i ai = _mm_srlv_epi32(_mm_set1_epi32(static_cast<int>(alphaWord >> (16 + 12 * r))),
                                      _mm_setr_epi32(0, 3, 6, 9));
    const __m128i a = _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(alphaTable, _mm256_castsi128_si256(ai)));
    rec = _mm_or_si128(_mm_and_si128(rec, _mm_set1_epi32(0x00FFFFFF)), _mm_slli_epi32(a, 24));
  }
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), rec);
#else
  for (int c = 0; c < 4; ++c) {
    const int k = 4 * r + c;
    uint32_t rec = colors.c[(indices >> (2 * k)) & 3];
    if constexpr (S == DXT2 || S == DXT3) {
      rec = (rec & 0x00FFFFFFu) | (static_cast<uint32_t>((alphaWord >> (4 * k)) & 15) * 17u << 24);
    } else if constexpr (S == DXT4 || S == DXT5) {
      rec = (rec & 0x00FFFFFFu) | (static_cast<uint32_t>(alphas[(alphaWord >> (16 + 3 * k)) & 7]) << 24);
    }
    out[c] = rec;
  }
#endif
}

// DXT sources: the blocks lie back to back from the first pixel byte, (width + 3) / 4 in a row. Every
// source pixel of the rectangle is decoded from its block and written at its place in the destination
// rectangle; pixels outside the rectangle are not touched.
template <int S, int D>
void CopyDxt(const ISurfaceBufferInfo& dst, const ISurfaceBufferInfo& src, const CopyArgs& a) {
  if (a.width <= 0 || a.height <= 0) return;
  constexpr size_t kBlockBytes = S == DXT1 ? 8 : 16;
  constexpr ptrdiff_t kOut = Px<D>::kBytes;
  const size_t blocksInRow = (static_cast<size_t>(src.GetWidth()) + 3) / 4;
  const uint8_t* bits = src.GetBits();
  const int x0 = a.sx, x1 = a.sx + a.width, y0 = a.sy, y1 = a.sy + a.height;
  alignas(16) uint8_t alphas[8] = {};
  alignas(16) uint32_t recs[4];
  for (int by = y0 / 4; by <= (y1 - 1) / 4; ++by) {
    const int rBegin = std::max(y0 - 4 * by, 0), rEnd = std::min(y1 - 4 * by, 4);
    uint8_t* rows[4] = {};
    for (int r = rBegin; r < rEnd; ++r) {
      rows[r] = dst.GetRow(a.dy + 4 * by + r - a.sy) + static_cast<ptrdiff_t>(a.dx - a.sx) * kOut;
    }
    const uint8_t* block = bits + (static_cast<size_t>(by) * blocksInRow + static_cast<size_t>(x0 / 4)) * kBlockBytes;
    for (int bx = x0 / 4; bx <= (x1 - 1) / 4; ++bx, block += kBlockBytes) {
      const DXTCOLORBLOCK colorBlock = DXTCOLORBLOCK::FromBytes(S == DXT1 ? block : block + 8);
      const ColorTable colors = MakeColorTable(colorBlock, S == DXT1);
      uint64_t alphaWord = 0;
      if constexpr (S != DXT1) std::memcpy(&alphaWord, block, 8);
      if constexpr (S == DXT4 || S == DXT5) DXTALPHABLOCK::FromBytes(block).GetAlphaTable(alphas);
      const int cBegin = std::max(x0 - 4 * bx, 0), cEnd = std::min(x1 - 4 * bx, 4);
      for (int r = rBegin; r < rEnd; ++r) {
        uint8_t* row = rows[r] + static_cast<ptrdiff_t>(4 * bx) * kOut;
        DecodeBlockRow<S>(colors, colorBlock.indices, alphaWord, alphas, r, recs);
        if (D == A8R8G8B8 && cBegin == 0 && cEnd == 4) {
          std::memcpy(row, recs, 16);
        } else {
          for (int c = cBegin; c < cEnd; ++c) Px<D>::Write(row + c * kOut, recs[c]);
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

inline CopyKernel SelectCopy(int srcFormat, int dstFormat) {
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

inline StretchKernel SelectPointStretch(int srcFormat, int dstFormat) {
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
