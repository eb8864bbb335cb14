#pragma once
// The nine-slice window frame cut from one picture: a background slice (the 90x90 square at (0, 0)) drawn
// in the window's opacity and a border slice (the 90x90 square at (120, 0)) drawn opaque over it, each
// cut into 30-pixel cells. The mesh is 32 pre-transformed vertices and 34 triangles (the border's centre
// cell is left out).
#include <cstdint>

#include "Graphic/ZelVideoCardDriver.h"

namespace ZelGame {

struct FrameVertex {
  float x, y, z, rhw;
  uint32_t color;  // bytes blue, green, red, alpha from the lowest
  float u, v;
};
static_assert(sizeof(FrameVertex) == 28);

constexpr int kFrameVertexCount = 32;
constexpr int kFrameIndexCount = 102;

// rect: left, top, right, bottom in screen pixels; alpha 0..255; textureSize: the picture's width and
// height (a size of 0 is taken as 1).
void BuildFrameMesh(FrameVertex* vertices, uint16_t* indices, const ZelSDK::Rect& rect, int alpha,
                    const ZelSDK::Point& textureSize);

}  // namespace ZelGame
