/*
 * Turns two tables of five quads into vertex lists, one per effect, and hands them out by
 * reference. Both meshes are built on the first request and shared from then on, so every caller
 * reads the same constant data.
 */
#include "scene/adv/LayerEffect/ZelEffectFrameMesh.h"

namespace ZelGame {

namespace {

// One quad: plane extents and texel extents (u grows with x, v grows as y falls).
struct MeshQuad {
  float x0, x1, y0, y1;
  float u0, u1, v0, v1;
};

// Top band, left band, window, right band, bottom band.
constexpr MeshQuad kQuads027[5] = {
    {-320, 320, 32, 240, 1, 64, 400, 401},   {-320, -32, -32, 32, 1, 2, 401, 464},
    {-32, 32, -32, 32, 2, 64, 401, 464},     {32, 320, -32, 32, 64, 65, 401, 464},
    {-320, 320, -240, -32, 1, 65, 464, 465},
};
constexpr MeshQuad kQuads028[5] = {
    {-320, 320, 32, 240, 341, 405, 131, 132}, {-320, -32, -32, 32, 341, 342, 132, 194},
    {-32, 32, -32, 32, 342, 405, 132, 194},   {32, 320, -32, 32, 404, 405, 132, 194},
    {-320, 320, -240, -32, 341, 405, 194, 195},
};

EffectFrameMesh Build(const MeshQuad (&quads)[5]) {
  EffectFrameMesh mesh{};
  // Texel edges become fractions of the picture size, so 342 gives 342 / 512 = 0.668.
  constexpr float kTexels = 512.0f;
  size_t i = 0;
  for (const MeshQuad& q : quads) {
    const EffectVertex tl{q.x0, q.y1, 0.0f, 0xFFFFFFFFu, q.u0 / kTexels, q.v0 / kTexels};
    const EffectVertex tr{q.x1, q.y1, 0.0f, 0xFFFFFFFFu, q.u1 / kTexels, q.v0 / kTexels};
    const EffectVertex bl{q.x0, q.y0, 0.0f, 0xFFFFFFFFu, q.u0 / kTexels, q.v1 / kTexels};
    const EffectVertex br{q.x1, q.y0, 0.0f, 0xFFFFFFFFu, q.u1 / kTexels, q.v1 / kTexels};
    // The triangles tl-tr-bl and tr-br-bl have the same winding. Five quads of six vertices fill
    // the 30 slots exactly, so the quad count and the mesh size must change together.
    for (const EffectVertex& v : {tl, tr, bl, tr, br, bl}) mesh[i++] = v;
  }
  return mesh;
}

}  // namespace

const EffectFrameMesh& EffectFrameMeshOf(int effectNumber) {
  static const EffectFrameMesh mesh027 = Build(kQuads027);
  static const EffectFrameMesh mesh028 = Build(kQuads028);
  return effectNumber == 28 ? mesh028 : mesh027;
}

}  // namespace ZelGame
