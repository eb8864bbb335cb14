#pragma once
// The pixel run's table: the frames of each effect drawn under Xvfb with the demo's pictures, and what
// each must show. Each effect family adds its own rows (one line each) in EffectPixelTable.cpp.
#include <vector>

#include "Auxiliary/ZelEdition.h"

namespace zeltest {

enum class PixelExpect { kBlank, kDrawn };

struct PixelFrame {
  int number;
  std::vector<int> args;
  int frame;  // the draw after this many updates
  PixelExpect expect;
  ZelSDK::EditionId edition = ZelSDK::EditionId::Second;  // drawn with that edition's classes and demo packs
};

const std::vector<PixelFrame>& PixelFrames();

}  // namespace zeltest
