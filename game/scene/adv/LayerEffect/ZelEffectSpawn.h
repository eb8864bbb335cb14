#pragma once
// The spawn rule the configurable emitters share, under the shared limits of ZelEffectLimits.h, and the
// conversions their script values need so that no value overflows or leaves the int range.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "scene/adv/LayerEffect/ZelEffectLimits.h"

namespace ZelGame {

// How many objects a rate asks for in the frame of `counter`: a negative rate one on every frame whose
// counter is a multiple of it, a positive rate that many, 0 none.
int64_t SpawnsAskedFor(int64_t rate, int64_t counter);

// The spawns asked for, cut to the new-per-frame limit and to the room left under the live limit; the
// first cut is logged once through `log`.
size_t SpawnsAllowed(int64_t asked, size_t live, CEffectLimitLog& log, int effectNumber);

// Spawns what the rate asks for in the frame of `counter`, within the limits, by calling `spawn`.
template <class Spawn>
void SpawnByRate(int64_t rate, int64_t counter, size_t live, CEffectLimitLog& log, int effectNumber, Spawn spawn) {
  const size_t n = SpawnsAllowed(SpawnsAskedFor(rate, counter), live, log, effectNumber);
  for (size_t i = 0; i < n; ++i) spawn();
}

// One update of an emitter's objects: `step` moves one and answers true when it is to be removed; the
// others keep their order.
template <class T, class Step>
void StepAndRemove(std::vector<T>& objects, Step step) {
  size_t kept = 0;
  for (size_t i = 0; i < objects.size(); ++i) {
    if (step(objects[i])) continue;
    if (kept != i) objects[kept] = std::move(objects[i]);
    ++kept;
  }
  objects.resize(kept);
}

// A float truncated toward zero into the int range (NaN gives 0), as the emitters hand their float
// set-up values to RandomRange.
int32_t TruncatedInt(float v);
// A 64-bit value cut into the int range.
int32_t ClampedInt(int64_t v);

// True when the point lies more than 1,000 pixels outside the 640x480 screen in x or y: an object there
// never comes back on screen in the emitters that remove it.
inline bool FarOffScreen(float x, float y) { return x < -1000.0f || x > 1640.0f || y < -1000.0f || y > 1480.0f; }

}  // namespace ZelGame
