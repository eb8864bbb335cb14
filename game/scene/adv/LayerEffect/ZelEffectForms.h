#pragma once
// The factory's table of argument forms: for each edition and effect number, whether the script's
// arguments create the effect and which values its Init receives, with the conversions of each form.
#include <optional>

#include "Auxiliary/ZelEdition.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"

namespace ZelSDK {
class CDataTag;
}

namespace ZelGame {

// Nothing when the number names no effect of the edition or the argument count is not accepted.
// Missing arguments inside an accepted form read as 0.
std::optional<EffectInit> EffectInitFor(ZelSDK::EditionId edition, int number, const ZelSDK::CDataTag& args);

}  // namespace ZelGame
