/*
 * Fills caller-owned buffers with two 4x4 vertex grids, the background in 0 to 15 and the border
 * in 16 to 31, then indexes the cells of both. The buffers must hold kFrameVertexCount and
 * kFrameIndexCount elements.
 */
#include "scene/adv/ZelFrameMesh.h"

namespace ZelGame {

void BuildFrameMesh(FrameVertex* vertices, uint16_t* indices, const ZelSDK::Rect& rect, int alpha,
                    const ZelSDK::Point& textureSize) {
  const float w = textureSize.x > 0 ? static_cast<float>(textureSize.x) : 1.0f;
  const float h = textureSize.y > 0 ? static_cast<float>(textureSize.y) : 1.0f;
  const float L = static_cast<float>(rect.left), T = static_cast<float>(rect.top);
  const float R = static_cast<float>(rect.right), B = static_cast<float>(rect.bottom);
  // Only the low byte is kept, so 256 would come out as 0.
  const uint32_t a = static_cast<uint32_t>(alpha & 0xFF);
  const float v[4] = {0.0f, 30.0f / h, 60.0f / h, 90.0f / h};
  // Background: half a pixel in and one pixel off each edge, in the window's opacity.
  const float bx[4] = {L + 0.5f, L + 29.5f, R - 30.5f, R - 1.5f};
  const float by[4] = {T + 0.5f, T + 29.5f, B - 30.5f, B - 1.5f};
  const float bu[4] = {0.0f, 30.0f / w, 60.0f / w, 90.0f / w};
  // Border: on the rectangle's edges, opaque.
  const float ox[4] = {L, L + 30.0f, R - 30.0f, R};
  const float oy[4] = {T, T + 30.0f, B - 30.0f, B};
  const float ou[4] = {120.0f / w, 150.0f / w, 180.0f / w, 210.0f / w};
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      vertices[row * 4 + col] = {bx[col], by[row], 0.0f, 1.0f, 0x00FFFFFFu | a << 24, bu[col], v[row]};
      vertices[16 + row * 4 + col] = {ox[col], oy[row], 0.0f, 1.0f, 0xFFFFFFFFu, ou[col], v[row]};
    }
  }
  // Each number is a cell's top left vertex; 21, the border's centre, is absent. 17 cells of 6
  // indices make 102.
  static const uint16_t kCells[17] = {0, 1, 2, 4, 5, 6, 8, 9, 10, 16, 17, 18, 20, 22, 24, 25, 26};
  int k = 0;
  for (uint16_t a0 : kCells) {
    // The two triangles wind in opposite directions, so both show only without face culling.
    const uint16_t cell[6] = {a0, static_cast<uint16_t>(a0 + 4), static_cast<uint16_t>(a0 + 1),
                              static_cast<uint16_t>(a0 + 4), static_cast<uint16_t>(a0 + 1),
                              static_cast<uint16_t>(a0 + 5)};
    for (uint16_t i : cell) indices[k++] = i;
  }
}

}  // namespace ZelGame
