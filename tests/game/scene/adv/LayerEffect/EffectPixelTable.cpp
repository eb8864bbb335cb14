#include "EffectPixelTable.h"

namespace zeltest {

const std::vector<PixelFrame>& PixelFrames() {
  using E = PixelExpect;
  static const std::vector<PixelFrame> frames = {
      // sprite-set scenes and backdrops
      {4, {}, 0, E::kDrawn},
      {4, {}, 5, E::kDrawn},
      {5, {}, 10, E::kDrawn},
      {5, {}, 60, E::kDrawn},
      {8, {}, 0, E::kDrawn},
      {8, {}, 7, E::kDrawn},
      {9, {}, 3, E::kDrawn},
      {48, {0}, 0, E::kDrawn},
      {48, {2}, 5, E::kBlank},
      {51, {}, 0, E::kDrawn},
      {51, {}, 20, E::kDrawn},
      {64, {1}, 3, E::kDrawn},
      {67, {0}, 3, E::kDrawn},
      // configurable emitters
      {6, {0, 480, 640, 480, 0, 0, 0, -1, 0, 8, 20, 60, 2, 1}, 0, E::kDrawn},
      {6, {0, 480, 640, 480, 0, 0, 0, -1, 0, 8, 20, 60, 0, 1}, 5, E::kBlank},
      {7, {0}, 0, E::kDrawn},
      {7, {3}, 10, E::kDrawn},
      {7, {1}, 20, E::kBlank},
      {15, {0, 0, 480, 640, 0, 0, 0, -100, -80, 100, 500, 1000, 2000, -5, 1000, 16, 40}, 10, E::kDrawn},
      {34, {0}, 0, E::kDrawn},
      {34, {1}, 30, E::kDrawn},
      {34, {2}, 30, E::kBlank},
      {62, {0, 480, 640, 480, 0, 0, 1000, 3000, 0, 0, 1, 0, -100, -80, 2}, 10, E::kDrawn},
      {61, {0}, 0, E::kDrawn},
      {61, {3}, 10, E::kBlank},
      {71, {11}, 30, E::kDrawn},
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
