/*
 * Keeps a copy of a layer's draw parameters and runs four colour tweens beside it. Take starts
 * them together, Step counts them on by one, and Current packs their values into another copy, so
 * the stored parameters stay unfaded.
 */
#include "scene/adv/ZelLayerAfterimage.h"

namespace ZelGame {

void CLayerAfterimage::Take(const LayerDrawParam& source, int frames) {
  param = source;
  alpha.Set(source.Alpha(), 0, frames);
  red.Set(source.Red(), 0, frames);
  green.Set(source.Green(), 0, frames);
  blue.Set(source.Blue(), 0, frames);
}

void CLayerAfterimage::Step() {
  ++alpha.elapsed;
  ++red.elapsed;
  ++green.elapsed;
  ++blue.elapsed;
}

LayerDrawParam CLayerAfterimage::Current(bool alphaOnly) const {
  LayerDrawParam p = param;
  if (alphaOnly)
    p.colour = LayerDrawParam::PackColour(alpha.GetValue(), param.Red(), param.Green(), param.Blue());
  else
    p.colour = LayerDrawParam::PackColour(alpha.GetValue(), red.GetValue(), green.GetValue(), blue.GetValue());
  return p;
}

}  // namespace ZelGame
