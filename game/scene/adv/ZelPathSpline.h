#pragma once
// A 3D path through timed keys, evaluated with Catmull-Rom segments: a parabola on the first segment, the
// spline on the middle ones and a parabola on the last. The path passes through every key at its time;
// at and after the last key's time it holds the last key's point, before the first key's time it
// continues the first segment's curve.
#include <cstdint>

namespace ZelGame {

struct PathKey {
  float x, y, z;
  uint32_t time;  // keys in ascending time
};
static_assert(sizeof(PathKey) == 16);

struct PathPoint {
  float x, y, z;
};

// The scalar segment formulas.
float CatmullRomStart(float s, float p0, float p1, float p2);
float CatmullRomMiddle(float s, float p0, float p1, float p2, float p3);
float CatmullRomEnd(float s, float p0, float p1, float p2);

// Needs at least three keys; with fewer it gives the last key (or the origin without keys).
void EvalCatmullRomPath(PathPoint& out, float t, const PathKey* keys, int count);

}  // namespace ZelGame
