#pragma once
// The row of five x positions that effects 028 and 029 read, computed once from the tangents of 16, 17,
// 18, 19 and 21 degrees at a distance of 1100.
#include <array>

namespace ZelGame {

const std::array<float, 5>& EffectPositionRow();

}  // namespace ZelGame
