/*
 * Packs one A8R8G8B8 colour into the surface's format once, then stores the ready value across the
 * clipped rectangle. SurfaceFillRect locks the surface, clips, and picks a store loop by pixel
 * size. The loops check no bounds and rely on that clipping.
 */
#include "Graphic/Blit/ZelSurfaceFillRect.h"

#include <cstring>
#include <memory>

#include "Graphic/Blit/ZelBlitClip.h"
#include "Graphic/Blit/ZelPixelTraits.h"

namespace ZelSDK {
namespace {

// FillKernel family: one per pixel size; the value is ready-packed, the loops only store it.
void Fill32(const ISurfaceBufferInfo& info, int x, int y, int width, int height, uint32_t value) {
  for (int i = 0; i < height; ++i) {
    uint8_t* row = info.GetRow(y + i) + static_cast<ptrdiff_t>(x) * 4;
    for (int j = 0; j < width; ++j) blit::Store32(row + 4 * static_cast<ptrdiff_t>(j), value);
  }
}

void Fill24(const ISurfaceBufferInfo& info, int x, int y, int width, int height, uint32_t value) {
  for (int i = 0; i < height; ++i) {
    uint8_t* row = info.GetRow(y + i) + static_cast<ptrdiff_t>(x) * 3;
    // Takes the low three bytes of the little-endian word, so alpha is dropped: 0x80112233 is
    // stored as 33 22 11.
    for (int j = 0; j < width; ++j) std::memcpy(row + 3 * static_cast<ptrdiff_t>(j), &value, 3);
  }
}

void Fill16(const ISurfaceBufferInfo& info, int x, int y, int width, int height, uint32_t value) {
  const uint16_t v = static_cast<uint16_t>(value);
  for (int i = 0; i < height; ++i) {
    uint8_t* row = info.GetRow(y + i) + static_cast<ptrdiff_t>(x) * 2;
    for (int j = 0; j < width; ++j) blit::Store16(row + 2 * static_cast<ptrdiff_t>(j), v);
  }
}

}  // namespace

int SurfaceFillRect(ISurfaceBuffer* surface, const plat::RECT* rect, const uint32_t* colour) {
  if (!surface) return 1;
  std::shared_ptr<ISurfaceBufferInfo> info;
  if (surface->Lock(info) != 0) return 0;
  // A missing accessor or colour skips the fill but still reaches Unlock, since the lock was
  // taken.
  if (info && colour) {
    const blit::Rect64 r = blit::Intersect(blit::Settle(rect, *info), *info);
    if (!r.Empty()) {
      // Narrowed to int only after Intersect has held the edges to the surface.
      const int x = static_cast<int>(r.left), y = static_cast<int>(r.top);
      const int w = static_cast<int>(r.Width()), h = static_cast<int>(r.Height());
      const uint32_t c = *colour;
      switch (surface->GetFormat()) {
        case A8R8G8B8: Fill32(*info, x, y, w, h, c); break;
        // Clears the fourth byte, whereas the X8R8G8B8 pixel write in the kernels keeps the old
        // one.
        case X8R8G8B8: Fill32(*info, x, y, w, h, c & 0x00FFFFFFu); break;
        case R8G8B8: Fill24(*info, x, y, w, h, c); break;
        case A4R4G4B4: Fill16(*info, x, y, w, h, PackedA4R4G4B4(c)); break;
        // For example 0xFFFF8000 packs to 0xFC00: red 31, green 32, blue 0.
        case R5G6B5: Fill16(*info, x, y, w, h, PackedR5G6B5(c)); break;
        // With 0 as the target word, bit 15 comes out 0 and one packed value serves every pixel,
        // with no need to read the old ones.
        case X1R5G5B5: Fill16(*info, x, y, w, h, PackedX1R5G5B5(0, c)); break;
        case A1R5G5B5: Fill16(*info, x, y, w, h, PackedA1R5G5B5(c)); break;
        default: break;  // paletted formats and formats without pixel kernels: nothing is filled
      }
    }
  }
  surface->Unlock();
  info.reset();
  return 0;
}

}  // namespace ZelSDK
