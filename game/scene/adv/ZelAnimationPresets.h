#pragma once
// The frame animations that scripts start by number: sixteen rows of numbered pictures under "sec\", one
// folder per row. The demo builder makes its frames from this same table.
#include <cstdint>

namespace ZelGame {

struct AnimationPreset {
  int32_t first;
  int32_t last;
  int32_t fps;
  const char* nameFormat;  // one integer conversion: the frame number
};

constexpr int kAnimationPresetCount = 16;
extern const AnimationPreset kAnimationPresets[kAnimationPresetCount];

}  // namespace ZelGame
