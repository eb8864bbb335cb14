/*
 * Cuts requested object counts to the shared live limit and writes the warnings that report a cut.
 */
#include "scene/adv/LayerEffect/ZelEffectLimits.h"

#include "Auxiliary/ZelWarningLog.h"

namespace ZelGame {

size_t LimitedObjectCount(long long asked, const char* what) {
  if (asked <= 0) return 0;
  // The limit itself passes unlogged: 20000 gives 20000, while 20001 logs a warning and gives
  // 20000.
  if (asked <= (long long)kEffectMaxLiveObjects) return size_t(asked);
  ZelSDK::WarningLog(ZelSDK::SourceLocation(".\\scene\\adv\\LayerEffect\\ZelEffectLimits", __LINE__), 0,
                     "%s %lld cut to %zu", what, asked, kEffectMaxLiveObjects);
  return kEffectMaxLiveObjects;
}

void CEffectLimitLog::Note(int effectNumber, const char* what, long long asked, long long allowed) {
  // The flag belongs to this object, so each log warns once for itself, whatever is cut later.
  if (logged_) return;
  logged_ = true;
  ZelSDK::WarningLog(ZelSDK::SourceLocation(".\\scene\\adv\\LayerEffect\\ZelEffectLimits", __LINE__), 0,
                     "effect %03d: %s %lld cut to %lld", effectNumber, what, asked, allowed);
}

}  // namespace ZelGame
