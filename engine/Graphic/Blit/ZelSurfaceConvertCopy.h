#pragma once
// Copy of a rectangle of one surface into a rectangle of another, whatever their formats: a same-size
// conversion copy when the rectangles have the same size, a point-sampled stretch otherwise.
#include "Graphic/ZelSurfaceBuffer.h"
#include "platform/win32/Types.h"

namespace ZelSDK {

// A null rectangle means the whole surface. Returns 1 for a null destination, 2 for a null source, and 0
// otherwise, whether or not anything was copied: pairs without a kernel (paletted, DXT, depth or unknown
// destinations, DXT sources of a different size, paletted sources whose accessor has no palette) and empty
// rectangles copy nothing. Rectangles reaching outside their surfaces are clipped. Keeps no state: the
// main thread and the texture preloader may convert at the same time, on different surfaces.
int SurfaceConvertCopy(ISurfaceBuffer* dst, const plat::RECT* dstRect, ISurfaceBuffer* src,
                       const plat::RECT* srcRect);

}  // namespace ZelSDK
