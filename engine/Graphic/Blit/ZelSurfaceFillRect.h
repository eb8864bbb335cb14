#pragma once
// Fill of a rectangle of a surface, or the whole surface, with one colour in the surface's own format.
#include <cstdint>

#include "Graphic/ZelSurfaceBuffer.h"
#include "platform/win32/Types.h"

namespace ZelSDK {

// colour: the 4 bytes B, G, R, A of one A8R8G8B8 pixel (a Direct3D colour word). A null rectangle means the
// whole surface; a rectangle reaching outside the surface is clipped to it. The colour is written by the
// write rule: X8R8G8B8 gets a fourth byte 0, X1R5G5B5 a bit 15 of 0. Paletted, block-compressed, depth and
// unknown formats are left unchanged. Returns 1 without a surface, else 0.
int SurfaceFillRect(ISurfaceBuffer* surface, const plat::RECT* rect, const uint32_t* colour);

}  // namespace ZelSDK
