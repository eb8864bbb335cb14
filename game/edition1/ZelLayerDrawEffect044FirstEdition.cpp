/*
 * Init drops its argument and hands Setup the constants 0 and 4.02.
 */
#include "edition1/ZelLayerDrawEffect044FirstEdition.h"

namespace ZelGame {

int CLayerDrawEffect044FirstEdition::Init(const EffectInit&) { return Setup(0, 4.02f); }

}  // namespace ZelGame
