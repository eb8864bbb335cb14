/*
 * Works out how many objects an emitter may spawn in a frame and brings script values into the int
 * range.
 */
#include "scene/adv/LayerEffect/ZelEffectSpawn.h"

#include <algorithm>
#include <cmath>

namespace ZelGame {

int64_t SpawnsAskedFor(int64_t rate, int64_t counter) {
  // A rate of -3 spawns on counters 0, 3, 6 and so on; 0 never reaches the division.
  if (rate < 0) return counter % rate == 0 ? 1 : 0;
  return rate;
}

size_t SpawnsAllowed(int64_t asked, size_t live, CEffectLimitLog& log, int effectNumber) {
  if (asked <= 0) return 0;
  // Compared before subtracting, because the unsigned difference would wrap round. With 19400 live
  // and 1500 asked for, the room of 600 decides.
  const int64_t room = live >= kEffectMaxLiveObjects ? 0 : int64_t(kEffectMaxLiveObjects - live);
  const int64_t allowed = std::min<int64_t>({asked, int64_t(kEffectMaxNewPerFrame), room});
  if (allowed < asked) log.Note(effectNumber, "new objects in a frame", asked, allowed);
  return size_t(allowed);
}

int32_t TruncatedInt(float v) {
  if (!(v == v)) return 0;
  if (v <= -2147483648.0f) return INT32_MIN;
  // The bound is 2 to the power 31, as a float cannot hold INT32_MAX exactly; converting a value
  // outside the range would be undefined.
  if (v >= 2147483648.0f) return INT32_MAX;
  return int32_t(v);
}

int32_t ClampedInt(int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace ZelGame
