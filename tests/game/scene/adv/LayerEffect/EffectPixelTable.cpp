/*
 * Lists the effect frames to draw and whether each must show something or stay blank. A row joins
 * an effect number and its arguments to a count of updates, and rows of one effect at several
 * counts pin its course: 70 is blank at 0 and drawn at 1. No row names an edition, so all take the
 * default, the second.
 */
#include "EffectPixelTable.h"

namespace zeltest {

const std::vector<PixelFrame>& PixelFrames() {
  using E = PixelExpect;
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<PixelFrame> frames = {
      // two-texture dissolves and the shattering picture
      {21, {}, 0, E::kDrawn},
      {21, {}, 70, E::kDrawn},
      {21, {}, 120, E::kBlank},
      {23, {}, 0, E::kDrawn},
      {23, {}, 45, E::kDrawn},
      {23, {}, 70, E::kBlank},
      {33, {}, 30, E::kDrawn},
      {33, {}, 90, E::kDrawn},
      {52, {2}, 7, E::kDrawn},
      {52, {3}, 45, E::kDrawn},
      {52, {0}, 60, E::kBlank},
      {58, {}, 0, E::kDrawn},
      {58, {}, 150, E::kDrawn},
      {58, {}, 230, E::kDrawn},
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
