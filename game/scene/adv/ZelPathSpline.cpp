/*
 * Finds the segment of a keyed path that holds the time t, turns t into the share s of that
 * segment and runs x, y and z separately through the matching polynomial. Neighbouring polynomials
 * have the same slope in s at the key they share, half the difference of the keys on either side,
 * so the path has no corner there.
 */
#include "scene/adv/ZelPathSpline.h"

namespace ZelGame {

// Runs from p0 at s = 0 to p1 at s = 1; p2 only bends it. For 0, 10, 40 the middle is 2.5.
float CatmullRomStart(float s, float p0, float p1, float p2) {
  return 0.5f * (s * s * (p0 - 2 * p1 + p2) + s * (4 * p1 - 3 * p0 - p2) + 2 * p0);
}

float CatmullRomMiddle(float s, float p0, float p1, float p2, float p3) {
  return 0.5f * (s * s * s * (3 * p1 - p0 - 3 * p2 + p3) + s * s * (2 * p0 - 5 * p1 + 4 * p2 - p3) +
                 s * (p2 - p0) + 2 * p1);
}

float CatmullRomEnd(float s, float p0, float p1, float p2) {
  return 0.5f * (s * s * (p0 - 2 * p1 + p2) + s * (p2 - p0) + 2 * p1);
}

namespace {

// Converting before subtracting keeps unsigned times from wrapping; equal times give 0 instead of
// a division by zero.
float Segment(float t, uint32_t t0, uint32_t t1) {
  const float span = static_cast<float>(t1) - static_cast<float>(t0);
  return span != 0.0f ? (t - static_cast<float>(t0)) / span : 0.0f;
}

}  // namespace

void EvalCatmullRomPath(PathPoint& out, float t, const PathKey* keys, int count) {
  if (count <= 0 || !keys) {
    out = {0.0f, 0.0f, 0.0f};
    return;
  }
  const PathKey& last = keys[count - 1];
  if (count < 3) {
    out = {last.x, last.y, last.z};
    return;
  }
  // i becomes the first key later than t. With keys at 0, 10, 20, 30, t = 15 gives i = 2 and the
  // middle formula, t = 25 gives i = 3 and the end formula.
  int i = 0;
  while (i < count && !(static_cast<float>(keys[i].time) > t)) ++i;
  if (i >= count) {
    out = {last.x, last.y, last.z};  // at or after the last key
    return;
  }
  if (i <= 1) {
    const float s = Segment(t, keys[0].time, keys[1].time);
    const PathKey &a = keys[0], &b = keys[1], &c = keys[2];
    out = {CatmullRomStart(s, a.x, b.x, c.x), CatmullRomStart(s, a.y, b.y, c.y), CatmullRomStart(s, a.z, b.z, c.z)};
  } else if (i <= count - 2) {
    const float s = Segment(t, keys[i - 1].time, keys[i].time);
    const PathKey &a = keys[i - 2], &b = keys[i - 1], &c = keys[i], &d = keys[i + 1];
    out = {CatmullRomMiddle(s, a.x, b.x, c.x, d.x), CatmullRomMiddle(s, a.y, b.y, c.y, d.y),
           CatmullRomMiddle(s, a.z, b.z, c.z, d.z)};
  } else {
    const float s = Segment(t, keys[count - 2].time, keys[count - 1].time);
    const PathKey &a = keys[count - 3], &b = keys[count - 2], &c = keys[count - 1];
    out = {CatmullRomEnd(s, a.x, b.x, c.x), CatmullRomEnd(s, a.y, b.y, c.y), CatmullRomEnd(s, a.z, b.z, c.z)};
  }
}

}  // namespace ZelGame
