#pragma once
// The blitter's kernels, chosen by the dispatchers by the pair of format codes. Kernels are free functions
// without state; everything they need, the source palette included, comes with the call, so the main
// thread and the texture preloader can convert at the same time. Internal to the blitter: the dispatchers
// clip every rectangle to its surface before a kernel runs, and the kernels clip nothing.
#include <cstdint>

#include "Graphic/ZelSurfaceBuffer.h"

namespace ZelSDK::blit {

// Same-size copy: width x height pixels from (sx, sy) of the source to (dx, dy) of the destination, both
// inside their surfaces. palette: the source's for the paletted sources, else unused.
struct CopyArgs {
  int dx, dy, width, height;
  int sx, sy;
  const uint8_t* palette;
};
using CopyKernel = void (*)(const ISurfaceBufferInfo& dst, const ISurfaceBufferInfo& src, const CopyArgs& a);

// Stretch of the source rectangle (sx, sy, sw, sh), inside the source surface, over the destination
// rectangle (dx, dy, dw, dh). Only the destination columns colBegin..colEnd-1 and rows rowBegin..rowEnd-1
// (counted from the rectangle's corner) are written: the part of the rectangle inside the destination
// surface. Sizes are above 0.
struct StretchArgs {
  int dx, dy, dw, dh;
  int sx, sy, sw, sh;
  int colBegin, colEnd, rowBegin, rowEnd;
  const uint8_t* palette;
};
using StretchKernel = void (*)(const ISurfaceBufferInfo& dst, const ISurfaceBufferInfo& src,
                               const StretchArgs& a);

// Null when the pair copies nothing (a paletted destination, a format without kernels).
CopyKernel GetCopyKernel(int srcFormat, int dstFormat);
StretchKernel GetPointStretch(int srcFormat, int dstFormat);
StretchKernel GetBoxStretch(int srcFormat, int dstFormat);

// The copy and point-stretch kernels come in a baseline build and, where the processor has AVX2, a faster
// one giving the same bytes. Tests turn the faster one off to check the baseline too.
void UseBaselineKernelsOnly(bool on);

}  // namespace ZelSDK::blit
