#pragma once
// The first edition's effect 061: the fading particle emitter whose particles also sway sideways and fade
// in by tweens of their own; only a negative pre-run fills the screen, and there is no emitter alpha.
#include "scene/adv/LayerEffect/ZelFadingParticleEmitter.h"

namespace ZelGame {

class CLayerDrawEffect061Sway : public CFadingParticleEmitter {
 public:
  CLayerDrawEffect061Sway()
      : CFadingParticleEmitter(61, "adv\\effect\\061\\parts01.png", false,
                               Form{/*swaying=*/true, /*onlyNegativePreRun=*/true, /*emitterAlpha=*/false}) {}
};

}  // namespace ZelGame
