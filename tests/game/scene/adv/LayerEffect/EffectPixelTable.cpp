#include "EffectPixelTable.h"

namespace zeltest {

const std::vector<PixelFrame>& PixelFrames() {
  using E = PixelExpect;
  static const std::vector<PixelFrame> frames = {
      // sword strokes, streaks and slide-ins; frame strips; timed bursts; keyframed and looping compositions
      {22, {0}, 15, E::kDrawn},
      {22, {0}, 80, E::kDrawn},
      {22, {5}, 10, E::kBlank},
      {29, {0}, 3, E::kDrawn},
      {32, {}, 9, E::kDrawn},
      {30, {}, 13, E::kDrawn},
      {31, {}, 3, E::kDrawn},
      {31, {}, 16, E::kBlank},
      {31, {}, 46, E::kBlank},
      {42, {}, 2, E::kDrawn},
      {43, {1}, 2, E::kDrawn},
      {45, {0}, 10, E::kDrawn},
      {45, {6}, 1, E::kBlank},
      {46, {}, 8, E::kDrawn},
      {46, {}, 66, E::kBlank},
      {47, {}, 8, E::kDrawn},
      {47, {}, 11, E::kBlank},
      {49, {}, 4, E::kDrawn},
      {49, {}, 40, E::kDrawn},
      {50, {}, 100, E::kDrawn},
      {53, {}, 22, E::kDrawn},
      {53, {}, 100, E::kBlank},
      {54, {}, 146, E::kDrawn},
      {54, {}, 150, E::kBlank},
      {55, {}, 216, E::kDrawn},
      {57, {}, 30, E::kDrawn},
      {59, {0}, 60, E::kDrawn},
      {59, {2, 320, 240}, 60, E::kDrawn},
      {68, {}, 100, E::kDrawn},
      // screen overlays, flashes and event pictures
      {56, {200, 100}, 0, E::kDrawn},
      {56, {200, 100}, 36, E::kDrawn},
      {60, {0}, 0, E::kDrawn},
      {60, {1, 50}, 1480, E::kDrawn},
      {60, {5}, 10, E::kBlank},
      {63, {200}, 1, E::kDrawn},
      {63, {255, 0, 300}, 150, E::kDrawn},
      {63, {255, 0, 30}, 30, E::kBlank},
      {69, {}, 0, E::kDrawn},
      {69, {}, 17, E::kDrawn},
      {70, {255, 255, 0, 255, 0}, 0, E::kBlank},
      {70, {255, 255, 0, 255, 0}, 1, E::kDrawn},
      {72, {0, 128, 255, 50, 50, 10}, 5, E::kDrawn},
      {72, {255, 0, 0, 100, 0, 10}, 10, E::kBlank},
      {73, {4}, 3, E::kDrawn},
      {73, {4}, 6, E::kDrawn},
      {74, {0}, 2, E::kDrawn},
      {74, {1}, 4, E::kDrawn},
      {74, {2}, 4, E::kBlank},
  };
  return frames;
}

}  // namespace zeltest
