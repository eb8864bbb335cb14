#pragma once
// Box-filtered stretch of a rectangle of one surface into a rectangle of another of a different size:
// every destination pixel takes the area-weighted mean of the source pixels its footprint covers, cut to
// the source format's precision. Equal sizes go to SurfaceConvertCopy. The row samplers sum one source row
// over a fractional span.
#include <cstdint>

#include "Graphic/ZelSurfaceBuffer.h"
#include "platform/win32/Types.h"

namespace ZelSDK {

// A null rectangle means the whole surface. Returns 1 for a null destination, 2 for a null source; the
// result of SurfaceConvertCopy for rectangles of equal size; 0 in every other case, whether or not
// anything was written (formats outside 0 to 8, paletted destinations, empty rectangles, paletted sources
// whose accessor has no palette). A source rectangle reaching outside its surface is cut to it; a
// destination rectangle reaching outside is written only where it lies inside.
int SurfaceStretchCopy(ISurfaceBuffer* dst, const plat::RECT* dstRect, ISurfaceBuffer* src,
                       const plat::RECT* srcRect);

// Channel sums of a span, 32-bit floats in the order A, R, G, B.
struct ChannelSums {
  float a, r, g, b;
};

// Coverage-weighted channel sums of the span [x0, x1) of one row, 0 <= x0 < x1 <= the row's width: pixel
// floor(x0) with weight 1 - frac(x0) (or x1 - x0 when the span lies inside one pixel), pixel floor(x1) with
// weight frac(x1) when that is not 0 (so a span ending on a pixel border never reads that pixel), and the
// pixels between with weight 1, in row order.
ChannelSums SampleRowSpanA8R8G8B8(const uint8_t* row, float x0, float x1);
ChannelSums SampleRowSpanX8R8G8B8(const uint8_t* row, float x0, float x1);
ChannelSums SampleRowSpanR8G8B8(const uint8_t* row, float x0, float x1);
ChannelSums SampleRowSpanA4R4G4B4(const uint8_t* row, float x0, float x1);
ChannelSums SampleRowSpanR5G6B5(const uint8_t* row, float x0, float x1);
ChannelSums SampleRowSpanX1R5G5B5(const uint8_t* row, float x0, float x1);
ChannelSums SampleRowSpanA1R5G5B5(const uint8_t* row, float x0, float x1);
// palette: 256 entries of 4 bytes B, G, R, X or A.
ChannelSums SampleRowSpanP8_X8R8G8B8(const uint8_t* row, float x0, float x1, const uint8_t* palette);
ChannelSums SampleRowSpanP8_A8R8G8B8(const uint8_t* row, float x0, float x1, const uint8_t* palette);

}  // namespace ZelSDK
