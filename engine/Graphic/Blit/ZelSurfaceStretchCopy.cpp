/*
 * Runs the box-filter kernel for rectangles of different sizes and hands equal sizes to
 * SurfaceConvertCopy, where no mean is needed.
 */
#include "Graphic/Blit/ZelSurfaceStretchCopy.h"

#include "Graphic/Blit/ZelBlitClip.h"
#include "Graphic/Blit/ZelBlitKernels.h"
#include "Graphic/Blit/ZelPixelTraits.h"
#include "Graphic/Blit/ZelSurfaceConvertCopy.h"

namespace ZelSDK {
namespace {

plat::RECT ToRect(const blit::Rect64& r) {
  return {static_cast<int32_t>(r.left), static_cast<int32_t>(r.top), static_cast<int32_t>(r.right),
          static_cast<int32_t>(r.bottom)};
}

}  // namespace

int SurfaceStretchCopy(ISurfaceBuffer* dst, const plat::RECT* dstRect, ISurfaceBuffer* src,
                       const plat::RECT* srcRect) {
  if (!dst) return 1;
  if (!src) return 2;
  const blit::SettledPair pair(*dst, dstRect, *src, srcRect);
  if (!pair.Drawable()) return 0;
  if (pair.d.Width() == pair.s.Width() && pair.d.Height() == pair.s.Height()) {
    // Both surfaces stay locked meanwhile: the convert copy locks them a second time.
    const plat::RECT dr = ToRect(pair.d), sr = ToRect(pair.s);
    // Passes the settled rectangles rather than the caller's, which may be null.
    return SurfaceConvertCopy(dst, &dr, src, &sr);
  }
  const int srcFormat = src->GetFormat();
  // DXT sources stop here, although the equal-size path above can still copy them.
  if (!blit::IsPixelFormat(srcFormat)) return 0;
  const uint8_t* palette = nullptr;
  if (!blit::SourcePalette(srcFormat, pair.locked.src(), palette)) return 0;
  // A paletted destination yields a null kernel here, and nothing is written.
  blit::RunStretch(blit::GetBoxStretch(srcFormat, dst->GetFormat()), pair, palette);
  return 0;
}

}  // namespace ZelSDK
