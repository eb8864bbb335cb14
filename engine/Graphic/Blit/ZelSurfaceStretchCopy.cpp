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
  blit::LockedPair locked(*dst, *src);
  if (!locked.ok()) return 0;
  const blit::Rect64 d = blit::Settle(dstRect, locked.dst());
  const blit::Rect64 s = blit::Settle(srcRect, locked.src());
  if (d.Empty() || s.Empty()) return 0;
  if (d.Width() == s.Width() && d.Height() == s.Height()) {
    // Both surfaces stay locked meanwhile: the convert copy locks them a second time.
    const plat::RECT dr = ToRect(d), sr = ToRect(s);
    return SurfaceConvertCopy(dst, &dr, src, &sr);
  }
  const int srcFormat = src->GetFormat();
  if (!blit::IsPixelFormat(srcFormat)) return 0;
  const uint8_t* palette = nullptr;
  if (blit::IsPaletted(srcFormat)) {
    palette = locked.src().GetPalette();
    if (!palette) return 0;
  }
  const blit::StretchKernel kernel = blit::GetBoxStretch(srcFormat, dst->GetFormat());
  blit::StretchArgs args{};
  if (kernel && blit::ClipStretch(d, locked.dst(), s, locked.src(), args)) {
    args.palette = palette;
    kernel(locked.dst(), locked.src(), args);
  }
  return 0;
}

}  // namespace ZelSDK
