#include "scene/adv/LayerEffect/ZelPositionRow.h"

#include <cmath>

namespace ZelGame {

const std::array<float, 5>& EffectPositionRow() {
  // Computed on first use: the effects may start before or after any other static object.
  static const std::array<float, 5> row = {
      float(std::tan(0.27925268809000653) * 1100.0 + 300.0), float(std::tan(0.29670598109563195) * 1100.0 + 200.0),
      float(std::tan(double(0.31415927f)) * 1100.0 + 100.0), float(std::tan(0.33161256710688275) * 1100.0),
      float(std::tan(double(0.36651915f)) * 1100.0 - 250.0)};
  return row;
}

}  // namespace ZelGame
