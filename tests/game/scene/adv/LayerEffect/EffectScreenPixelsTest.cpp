// Exact pixels of the effects' full-screen frames under Xvfb with the demo's pictures: the white screens of
// 011 and 019 and the black one of 018 within 2 levels, and the opening iris of 027 and 028 at frame 0,
// whose four bands each show the colour of the line beside the window cell (the demo draws the top line
// red, the left green, the right blue and the bottom yellow).
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Graphic/RenderDeviceFixture.h"
#include "tests/game/scene/adv/LayerEffect/EffectPixelSupport.h"
#include "tests/game/scene/adv/LayerEffect/EffectTestSupport.h"

namespace {

using namespace zeltest;

class EffectScreenPixelsTest : public EffectPixelFixture {
 protected:
  // The back buffer after the effect's draw following `frames` updates.
  std::vector<uint32_t> Frame(int number, std::initializer_list<int> args, int frames) {
    auto effect = BuildEffect(number, EffectArgs(args));
    EXPECT_TRUE(effect) << number;
    if (!effect) return {};
    for (int i = 0; i < frames; ++i) effect->Update();
    return DrawEffectFrame(*effect);
  }
};

bool Near(uint32_t pixel, uint32_t rgb) {
  return std::abs(Red(pixel) - int(rgb >> 16 & 0xFF)) <= 2 && std::abs(Green(pixel) - int(rgb >> 8 & 0xFF)) <= 2 &&
         std::abs(Blue(pixel) - int(rgb & 0xFF)) <= 2;
}

TEST_F(EffectScreenPixelsTest, WhiteBlackAndIrisScreens) {
  CreateWindowed();
  DemoPacks packs;
  ASSERT_TRUE(packs.Mounted());
  struct Screen {
    int number, frames;
    uint32_t rgb;
  } screens[] = {{11, 68, 0xFFFFFF}, {11, 200, 0xFFFFFF}, {19, 50, 0xFFFFFF}, {18, 41, 0x000000}, {18, 90, 0x000000}};
  const int points[][2] = {{0, 0}, {639, 0}, {320, 240}, {0, 479}, {639, 479}, {100, 300}, {500, 120}};
  for (const Screen& s : screens) {
    const auto px = Frame(s.number, {0}, s.frames);
    ASSERT_FALSE(px.empty());
    for (const auto& p : points)
      EXPECT_TRUE(Near(At(px, p[0], p[1]), s.rgb))
          << s.number << " frame " << s.frames << " at " << p[0] << "," << p[1] << ": " << std::hex << At(px, p[0], p[1]);
  }
  // the bands' middles: top (320, 104), left (144, 240), right (496, 240), bottom (320, 376)
  struct Band {
    int x, y;
    uint32_t rgb;
  } bands[] = {{320, 104, 0xFF0000}, {144, 240, 0x00FF00}, {496, 240, 0x0000FF}, {320, 376, 0xFFFF00}};
  for (int number : {27, 28}) {
    const auto px = Frame(number, {}, 0);
    ASSERT_FALSE(px.empty());
    for (const Band& b : bands)
      EXPECT_TRUE(Near(At(px, b.x, b.y), b.rgb)) << number << " at " << b.x << "," << b.y << ": " << std::hex << At(px, b.x, b.y);
    // the black box over the window's middle
    EXPECT_TRUE(Near(At(px, 320, 240), 0x000000)) << number;
  }
}

}  // namespace
