#pragma once
// The first edition's effect 044: always the whole strip with its four bursts, whatever the script's
// arguments, and its cells drawn a little larger (scale 4.02).
#include "scene/adv/LayerEffect/ZelLayerDrawEffect044.h"

namespace ZelGame {

class CLayerDrawEffect044FirstEdition : public CLayerDrawEffect044 {
 public:
  // The values are not looked at.
  int Init(const EffectInit& v);
};

}  // namespace ZelGame
