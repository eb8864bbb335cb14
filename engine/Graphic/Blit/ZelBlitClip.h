#pragma once
// Settling and clipping of the dispatchers' rectangles. Rectangles come from callers and may be empty,
// inverted or reach outside their surfaces; after these steps every pixel a kernel touches lies inside
// both surfaces.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>

#include "Graphic/Blit/ZelBlitKernels.h"
#include "Graphic/Blit/ZelPixelTraits.h"
#include "Graphic/ZelSurfaceBuffer.h"
#include "platform/win32/Types.h"

namespace ZelSDK::blit {

struct Rect64 {
  int64_t left, top, right, bottom;
  int64_t Width() const { return right - left; }
  int64_t Height() const { return bottom - top; }
  bool Empty() const { return right <= left || bottom <= top; }
};

// The given rectangle, or the whole surface as its accessor reports it.
inline Rect64 Settle(const plat::RECT* rect, const ISurfaceBufferInfo& info) {
  if (rect) return {rect->left, rect->top, rect->right, rect->bottom};
  return {0, 0, info.GetWidth(), info.GetHeight()};
}

inline Rect64 Intersect(const Rect64& r, const ISurfaceBufferInfo& info) {
  return {std::max<int64_t>(r.left, 0), std::max<int64_t>(r.top, 0),
          std::min<int64_t>(r.right, info.GetWidth()), std::min<int64_t>(r.bottom, info.GetHeight())};
}

// Same-size copy: both rectangles are cut together, so that the pixels that do get copied land where they
// would have without the cut. False when nothing is left.
inline bool ClipCopy(Rect64 d, const ISurfaceBufferInfo& dst, Rect64 s, const ISurfaceBufferInfo& src,
                     CopyArgs& out) {
  const int64_t cutLeft = std::max({int64_t{0}, -d.left, -s.left});
  const int64_t cutTop = std::max({int64_t{0}, -d.top, -s.top});
  d.left += cutLeft;
  s.left += cutLeft;
  d.top += cutTop;
  s.top += cutTop;
  const int64_t width = std::min({d.Width(), s.Width(), int64_t{dst.GetWidth()} - d.left,
                                  int64_t{src.GetWidth()} - s.left});
  const int64_t height = std::min({d.Height(), s.Height(), int64_t{dst.GetHeight()} - d.top,
                                   int64_t{src.GetHeight()} - s.top});
  if (width <= 0 || height <= 0) return false;
  out.dx = static_cast<int>(d.left);
  out.dy = static_cast<int>(d.top);
  out.sx = static_cast<int>(s.left);
  out.sy = static_cast<int>(s.top);
  out.width = static_cast<int>(width);
  out.height = static_cast<int>(height);
  return true;
}

// Stretch: the source rectangle is cut to the source surface (the part of the picture that exists is
// stretched over the destination rectangle); the destination rectangle keeps its mapping and only its part
// inside the destination surface is written. False when nothing is left.
inline bool ClipStretch(const Rect64& d, const ISurfaceBufferInfo& dst, const Rect64& s,
                        const ISurfaceBufferInfo& src, StretchArgs& out) {
  const Rect64 sc = Intersect(s, src);
  if (sc.Empty()) return false;
  if (d.Width() > INT_MAX || d.Height() > INT_MAX) return false;
  const int64_t colBegin = std::max<int64_t>(0, -d.left);
  const int64_t colEnd = std::min<int64_t>(d.Width(), int64_t{dst.GetWidth()} - d.left);
  const int64_t rowBegin = std::max<int64_t>(0, -d.top);
  const int64_t rowEnd = std::min<int64_t>(d.Height(), int64_t{dst.GetHeight()} - d.top);
  if (colEnd <= colBegin || rowEnd <= rowBegin) return false;
  out.dx = static_cast<int>(d.left);
  out.dy = static_cast<int>(d.top);
  out.dw = static_cast<int>(d.Width());
  out.dh = static_cast<int>(d.Height());
  out.sx = static_cast<int>(sc.left);
  out.sy = static_cast<int>(sc.top);
  out.sw = static_cast<int>(sc.Width());
  out.sh = static_cast<int>(sc.Height());
  out.colBegin = static_cast<int>(colBegin);
  out.colEnd = static_cast<int>(colEnd);
  out.rowBegin = static_cast<int>(rowBegin);
  out.rowEnd = static_cast<int>(rowEnd);
  return true;
}

// Both surfaces locked, source first; unlocked destination first on destruction. Either lock failing
// leaves nothing locked and ok() false.
class LockedPair {
 public:
  LockedPair(ISurfaceBuffer& dst, ISurfaceBuffer& src) : dst_(dst), src_(src) {
    if (src_.Lock(srcInfo_) != 0 || !srcInfo_) {
      srcInfo_.reset();
      return;
    }
    srcLocked_ = true;
    if (dst_.Lock(dstInfo_) != 0 || !dstInfo_) {
      dstInfo_.reset();
      return;
    }
    dstLocked_ = true;
  }
  ~LockedPair() {
    if (dstLocked_) dst_.Unlock();
    if (srcLocked_) src_.Unlock();
    dstInfo_.reset();
    srcInfo_.reset();
  }
  LockedPair(const LockedPair&) = delete;
  LockedPair& operator=(const LockedPair&) = delete;

  bool ok() const { return srcLocked_ && dstLocked_; }
  const ISurfaceBufferInfo& dst() const { return *dstInfo_; }
  const ISurfaceBufferInfo& src() const { return *srcInfo_; }

 private:
  ISurfaceBuffer& dst_;
  ISurfaceBuffer& src_;
  std::shared_ptr<ISurfaceBufferInfo> dstInfo_, srcInfo_;
  bool dstLocked_ = false, srcLocked_ = false;
};

// What every dispatcher starts with: both surfaces locked and both rectangles settled. Drawable() is false
// when a lock failed or a rectangle is empty; then nothing is drawn.
struct SettledPair {
  SettledPair(ISurfaceBuffer& dst, const plat::RECT* dstRect, ISurfaceBuffer& src, const plat::RECT* srcRect)
      : locked(dst, src) {
    if (!locked.ok()) return;
    d = Settle(dstRect, locked.dst());
    s = Settle(srcRect, locked.src());
  }
  bool Drawable() const { return locked.ok() && !d.Empty() && !s.Empty(); }

  LockedPair locked;
  Rect64 d{}, s{};
};

// The palette a source of that format draws with (null for a format without one). False when a paletted
// source has none: then nothing is drawn.
inline bool SourcePalette(int srcFormat, const ISurfaceBufferInfo& src, const uint8_t*& palette) {
  palette = nullptr;
  if (!IsPaletted(srcFormat)) return true;
  palette = src.GetPalette();
  return palette != nullptr;
}

// Runs a stretch kernel (none: nothing is drawn) over what clipping leaves of the settled rectangles.
inline void RunStretch(StretchKernel kernel, const SettledPair& pair, const uint8_t* palette) {
  StretchArgs args{};
  if (kernel && ClipStretch(pair.d, pair.locked.dst(), pair.s, pair.locked.src(), args)) {
    args.palette = palette;
    kernel(pair.locked.dst(), pair.locked.src(), args);
  }
}

}  // namespace ZelSDK::blit
