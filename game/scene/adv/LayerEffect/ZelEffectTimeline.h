#pragma once
// Small pieces shared by the effects that play fixed timelines of picture cuts: stepping tweens and key
// tracks, key tracks that start again once they have run out, world matrices built from the driver's own
// set and multiply calls, full-screen fills and the three-column cell grid of the backdrop sheets.
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelVideoCardDriver.h"

namespace ZelSDK {
class CRenderDevice;
}

namespace ZelGame {

// One frame of a tween the owner advances by hand (it stops counting at the largest value).
template <typename T>
inline void StepTween(ZelSDK::TweenFields<T>& tween) {
  if (tween.elapsed < INT32_MAX) ++tween.elapsed;
}

// One frame of a tween that swings back and forth: once it has run out, its start and end change places
// and it runs again from elapsed 0.
template <typename T>
inline void StepSwinging(ZelSDK::TweenFields<T>& tween) {
  StepTween(tween);
  if (tween.elapsed >= tween.duration) {
    const T start = tween.start;
    tween.start = tween.end;
    tween.end = start;
    tween.elapsed = 0;
  }
}

// One frame of a key track that starts again from its first key once its last key has run out.
template <class Track>
inline void StepRestarting(Track& track) {
  track.Step();
  if (track.IsFinished()) track.Seek(0);
}

// The keys of the byte, float and int tracks, for key tables.
using ByteKey = ZelSDK::CKeyframeTrack::Key;
using FloatKey = ZelSDK::CKeyframeTrackFloat::Key;
using IntKey = ZelSDK::CKeyframeTrackInt::Key;

// Key lists written as tables: SetTrack(track, {{value, frames}, ...}).
template <class Track>
inline void SetTrack(Track& track, std::initializer_list<typename Track::Key> keys) {
  track.SetKeys(keys.begin(), keys.size());
}

// Sets the driver's world matrix to the first matrix and multiplies the others onto it in order (world :=
// matrix x world, so the matrix given last acts first on a vertex). Nothing without a driver.
void SetDriverWorld(ZelSDK::CRenderDevice& device, std::initializer_list<ZelSDK::Matrix> matrices);

ZelSDK::Matrix EffectRotationX(float angle);
ZelSDK::Matrix EffectRotationY(float angle);
ZelSDK::Matrix EffectRotationZ(float angle);
ZelSDK::Matrix EffectScaling(float x, float y, float z);

// A fill of the whole 640x480 screen in one colour.
void FillEffectScreen(ZelSDK::CRenderDevice& device, uint8_t r, uint8_t g, uint8_t b, uint8_t alpha);

// Cell k of a backdrop sheet of three columns of 160x120 cells on a 170x130 pitch.
inline ZelSDK::Rect BackdropGridCell(int k) {
  const int column = k % 3, row = k / 3;
  return {170 * column, 130 * row, 170 * column + 160, 130 * row + 120};
}

// Entry i of a table, or `outside` when i does not index it.
template <typename T, size_t N>
inline T TableEntry(const T (&table)[N], long long i, T outside) {
  return i >= 0 && i < (long long)N ? table[i] : outside;
}

}  // namespace ZelGame
