// Box-filter stretch kernels (sources 0 to 8 into destinations 0 to 6) and their row samplers. The float
// arithmetic follows a fixed order of 32-bit operations (scale factors, footprint ends, weights, sums and
// the normalisation), so results are the same on every build.
#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Graphic/Blit/ZelBlitKernels.h"
#include "Graphic/Blit/ZelPixelTraits.h"
#include "Graphic/Blit/ZelSurfaceStretchCopy.h"

namespace ZelSDK::blit {
namespace {

// The four channel sums in one vector, lanes in the record's byte order B, G, R, A; each lane is an
// independent 32-bit float sum, so the vector adds and multiplies give exactly the per-channel results.
typedef float V4 __attribute__((vector_size(16)));
enum { kLaneB = 0, kLaneG = 1, kLaneR = 2, kLaneA = 3 };

inline V4 Channels(uint32_t c) {
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i bytes = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(c)), zero), zero);
  return reinterpret_cast<V4>(_mm_cvtepi32_ps(bytes));
#else
  return V4{static_cast<float>(c & 0xFF), static_cast<float>((c >> 8) & 0xFF), static_cast<float>((c >> 16) & 0xFF),
            static_cast<float>(c >> 24)};
#endif
}

// Integer part and fraction of a non-negative coordinate.
inline void Split(float x, int& i, float& f) {
  i = static_cast<int>(x);
  f = x - static_cast<float>(i);
}

template <int S>
inline V4 SampleSpan(const uint8_t* row, float x0, float x1, const uint8_t* palette) {
  constexpr ptrdiff_t kBytes = Px<S>::kBytes;
  int i0, i1;
  float f0, f1;
  Split(x0, i0, f0);
  Split(x1, i1, f1);
  V4 sum = {0.0f, 0.0f, 0.0f, 0.0f};
  if (i0 == i1) {
    const float w = x1 - x0;
    sum += w * Channels(Px<S>::Read(row + i0 * kBytes, palette));
    return sum;
  }
  const float w0 = 1.0f - f0;
  sum += w0 * Channels(Px<S>::Read(row + i0 * kBytes, palette));
  if (f1 != 0.0f) sum += f1 * Channels(Px<S>::Read(row + i1 * kBytes, palette));
  for (int i = i0 + 1; i < i1; ++i) sum += Channels(Px<S>::Read(row + i * kBytes, palette));
  return sum;
}

inline ChannelSums ToSums(V4 v) { return {v[kLaneA], v[kLaneR], v[kLaneG], v[kLaneB]}; }

// Mean of the footprint [x0, x1) x [y0, y1), cut to the source format, written by the destination's rule.
template <int S, int D>
void BoxStretch(const ISurfaceBufferInfo& dst, const ISurfaceBufferInfo& src, const StretchArgs& a) {
  const float sx = static_cast<float>(static_cast<uint32_t>(a.sw)) / static_cast<float>(static_cast<uint32_t>(a.dw));
  const float sy = static_cast<float>(static_cast<uint32_t>(a.sh)) / static_cast<float>(static_cast<uint32_t>(a.dh));
  const float W = static_cast<float>(src.GetWidth());
  const float H = static_cast<float>(src.GetHeight());
  const float left = static_cast<float>(a.sx), top = static_cast<float>(a.sy);
  for (int j = a.rowBegin; j < a.rowEnd; ++j) {
    uint8_t* d = dst.GetRow(a.dy + j) + static_cast<ptrdiff_t>(a.dx) * Px<D>::kBytes;
    const float y0 = top + static_cast<float>(j) * sy;
    const float y1 = std::min(H, top + static_cast<float>(j + 1) * sy);
    if (!(y0 < y1)) continue;  // a footprint of no height (float rounding of huge sizes): no mean
    int r0, r1;
    float f0, f1;
    Split(y0, r0, f0);
    Split(y1, r1, f1);
    for (int i = a.colBegin; i < a.colEnd; ++i) {
      const float x0 = left + static_cast<float>(i) * sx;
      const float x1 = std::min(W, left + static_cast<float>(i + 1) * sx);
      if (!(x0 < x1)) continue;
      V4 s;
      if (r1 == r0) {
        const float h = y1 - y0;
        s = h * SampleSpan<S>(src.GetRow(r0), x0, x1, a.palette);
      } else {
        const float w0 = 1.0f - f0;
        s = w0 * SampleSpan<S>(src.GetRow(r0), x0, x1, a.palette);
        if (f1 != 0.0f) s += f1 * SampleSpan<S>(src.GetRow(r1), x0, x1, a.palette);
        for (int r = r0 + 1; r < r1; ++r) s += SampleSpan<S>(src.GetRow(r), x0, x1, a.palette);
      }
      const float k = 1.0f / ((x1 - x0) * (y1 - y0));
      uint32_t record = 0;
      for (int c = 0; c < 4; ++c) {
        const float v = s[c] * k;
        record |= (v > 255.0f ? 255u : static_cast<uint32_t>(v)) << (8 * c);
      }
      record = Px<S>::Cut(record);
      Px<D>::Write(d + static_cast<ptrdiff_t>(i) * Px<D>::kBytes, record);
    }
  }
}

template <int S>
StretchKernel BoxInto(int dst) {
  switch (dst) {
    case A8R8G8B8: return &BoxStretch<S, A8R8G8B8>;
    case X8R8G8B8: return &BoxStretch<S, X8R8G8B8>;
    case R8G8B8: return &BoxStretch<S, R8G8B8>;
    case A4R4G4B4: return &BoxStretch<S, A4R4G4B4>;
    case R5G6B5: return &BoxStretch<S, R5G6B5>;
    case X1R5G5B5: return &BoxStretch<S, X1R5G5B5>;
    case A1R5G5B5: return &BoxStretch<S, A1R5G5B5>;
    default: return nullptr;  // paletted destinations: the mean would be discarded, nothing is written
  }
}

}  // namespace

StretchKernel GetBoxStretch(int srcFormat, int dstFormat) {
  switch (srcFormat) {
    case A8R8G8B8: return BoxInto<A8R8G8B8>(dstFormat);
    case X8R8G8B8: return BoxInto<X8R8G8B8>(dstFormat);
    case R8G8B8: return BoxInto<R8G8B8>(dstFormat);
    case A4R4G4B4: return BoxInto<A4R4G4B4>(dstFormat);
    case R5G6B5: return BoxInto<R5G6B5>(dstFormat);
    case X1R5G5B5: return BoxInto<X1R5G5B5>(dstFormat);
    case A1R5G5B5: return BoxInto<A1R5G5B5>(dstFormat);
    case P8_X8R8G8B8: return BoxInto<P8_X8R8G8B8>(dstFormat);
    case P8_A8R8G8B8: return BoxInto<P8_A8R8G8B8>(dstFormat);
    default: return nullptr;
  }
}

}  // namespace ZelSDK::blit

namespace ZelSDK {

using blit::SampleSpan;
using blit::ToSums;

ChannelSums SampleRowSpanA8R8G8B8(const uint8_t* row, float x0, float x1) {
  return ToSums(SampleSpan<A8R8G8B8>(row, x0, x1, nullptr));
}
ChannelSums SampleRowSpanX8R8G8B8(const uint8_t* row, float x0, float x1) {
  return ToSums(SampleSpan<X8R8G8B8>(row, x0, x1, nullptr));
}
ChannelSums SampleRowSpanR8G8B8(const uint8_t* row, float x0, float x1) {
  return ToSums(SampleSpan<R8G8B8>(row, x0, x1, nullptr));
}
ChannelSums SampleRowSpanA4R4G4B4(const uint8_t* row, float x0, float x1) {
  return ToSums(SampleSpan<A4R4G4B4>(row, x0, x1, nullptr));
}
ChannelSums SampleRowSpanR5G6B5(const uint8_t* row, float x0, float x1) {
  return ToSums(SampleSpan<R5G6B5>(row, x0, x1, nullptr));
}
ChannelSums SampleRowSpanX1R5G5B5(const uint8_t* row, float x0, float x1) {
  return ToSums(SampleSpan<X1R5G5B5>(row, x0, x1, nullptr));
}
ChannelSums SampleRowSpanA1R5G5B5(const uint8_t* row, float x0, float x1) {
  return ToSums(SampleSpan<A1R5G5B5>(row, x0, x1, nullptr));
}
ChannelSums SampleRowSpanP8_X8R8G8B8(const uint8_t* row, float x0, float x1, const uint8_t* palette) {
  return ToSums(SampleSpan<P8_X8R8G8B8>(row, x0, x1, palette));
}
ChannelSums SampleRowSpanP8_A8R8G8B8(const uint8_t* row, float x0, float x1, const uint8_t* palette) {
  return ToSums(SampleSpan<P8_A8R8G8B8>(row, x0, x1, palette));
}

}  // namespace ZelSDK
