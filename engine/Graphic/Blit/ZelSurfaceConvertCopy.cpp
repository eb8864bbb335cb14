/*
 * Settles both rectangles, then chooses by their sizes: equal sizes run a clipped conversion copy,
 * different sizes a point-sampled stretch.
 */
#include "Graphic/Blit/ZelSurfaceConvertCopy.h"

#include "Graphic/Blit/ZelBlitClip.h"
#include "Graphic/Blit/ZelBlitKernels.h"
#include "Graphic/Blit/ZelPixelTraits.h"

namespace ZelSDK {

int SurfaceConvertCopy(ISurfaceBuffer* dst, const plat::RECT* dstRect, ISurfaceBuffer* src,
                       const plat::RECT* srcRect) {
  if (!dst) return 1;
  if (!src) return 2;
  const blit::SettledPair pair(*dst, dstRect, *src, srcRect);
  if (!pair.Drawable()) return 0;

  const int srcFormat = src->GetFormat();
  const uint8_t* palette = nullptr;
  // A paletted source without a palette stops here, because the paletted read rule loads each
  // colour through that pointer.
  if (!blit::SourcePalette(srcFormat, pair.locked.src(), palette)) return 0;
  const int dstFormat = dst->GetFormat();
  if (pair.d.Width() == pair.s.Width() && pair.d.Height() == pair.s.Height()) {
    const blit::CopyKernel kernel = blit::GetCopyKernel(srcFormat, dstFormat);
    blit::CopyArgs args{};
    // The kernel is null for pairs it cannot serve, such as a paletted destination; the call then
    // copies nothing and still returns 0.
    if (kernel && blit::ClipCopy(pair.d, pair.locked.dst(), pair.s, pair.locked.src(), args)) {
      args.palette = palette;
      kernel(pair.locked.dst(), pair.locked.src(), args);
    }
  } else {
    blit::RunStretch(blit::GetPointStretch(srcFormat, dstFormat), pair, palette);
  }
  return 0;
}

}  // namespace ZelSDK
