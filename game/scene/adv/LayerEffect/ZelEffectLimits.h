#pragma once
// The one limit of the emitter effects, whose spawn rates, intervals and pre-runs come from script
// arguments or saved records: at most this many new objects per frame and live objects per effect.
// Below the limits nothing changes; the first time a limit bites, the effect logs it once.
#include <cstddef>

namespace ZelGame {

constexpr size_t kEffectMaxNewPerFrame = 1000;
constexpr size_t kEffectMaxLiveObjects = 20000;

// A count of objects asked for at once (a particle set's or spark emitter's count): below 0 none, above
// the live limit the limit, which is logged (`what` names the objects).
size_t LimitedObjectCount(long long asked, const char* what);

class CEffectLimitLog {
 public:
  // Logs the first call only, naming the effect number and what was cut.
  void Note(int effectNumber, const char* what, long long asked, long long allowed);

 private:
  bool logged_ = false;
};

}  // namespace ZelGame
