/*
 * Reads a script value as whichever number type the effect asks for, so an Init needs no checks of
 * list length or stored type.
 */
#include "scene/adv/LayerEffect/ZelEffectInit.h"

#include <cmath>

namespace ZelGame {

int32_t EffectInit::Int(size_t i) const {
  if (i >= values.size()) return 0;
  const EffectValue& v = values[i];
  if (!v.isFloat) return v.i;
  // Out-of-range and non-finite floats have no integer: they read as 0.
  if (!std::isfinite(v.f) || v.f <= -2147483648.0f || v.f >= 2147483648.0f) return 0;
  return int32_t(v.f);
}

float EffectInit::Float(size_t i) const {
  if (i >= values.size()) return 0.0f;
  const EffectValue& v = values[i];
  return v.isFloat ? v.f : float(v.i);
}

EffectArgBox EffectInit::Box(size_t first) const {
  EffectArgBox box;
  // Goes through Int, so floats are truncated and slots past the list become 0.
  for (size_t k = 0; k < 6; ++k) box.v[k] = Int(first + k);
  return box;
}

}  // namespace ZelGame
