#include "Graphic/Blit/ZelSurfaceConvertCopy.h"

#include "Graphic/Blit/ZelBlitClip.h"
#include "Graphic/Blit/ZelBlitKernels.h"
#include "Graphic/Blit/ZelPixelTraits.h"

namespace ZelSDK {

int SurfaceConvertCopy(ISurfaceBuffer* dst, const plat::RECT* dstRect, ISurfaceBuffer* src,
                       const plat::RECT* srcRect) {
  if (!dst) return 1;
  if (!src) return 2;
  blit::LockedPair locked(*dst, *src);
  if (!locked.ok()) return 0;
  const blit::Rect64 d = blit::Settle(dstRect, locked.dst());
  const blit::Rect64 s = blit::Settle(srcRect, locked.src());
  if (d.Empty() || s.Empty()) return 0;

  const int srcFormat = src->GetFormat();
  const uint8_t* palette = nullptr;
  if (blit::IsPaletted(srcFormat)) {
    palette = locked.src().GetPalette();
    if (!palette) return 0;
  }
  const int dstFormat = dst->GetFormat();
  if (d.Width() == s.Width() && d.Height() == s.Height()) {
    const blit::CopyKernel kernel = blit::GetCopyKernel(srcFormat, dstFormat);
    blit::CopyArgs args{};
    if (kernel && blit::ClipCopy(d, locked.dst(), s, locked.src(), args)) {
      args.palette = palette;
      kernel(locked.dst(), locked.src(), args);
    }
  } else {
    const blit::StretchKernel kernel = blit::GetPointStretch(srcFormat, dstFormat);
    blit::StretchArgs args{};
    if (kernel && blit::ClipStretch(d, locked.dst(), s, locked.src(), args)) {
      args.palette = palette;
      kernel(locked.dst(), locked.src(), args);
    }
  }
  return 0;
}

}  // namespace ZelSDK
