// The pictures of the two-texture effects: the dissolving picture and its mask (021), the shattering
// character with its mask (058), and the sword-flash streak of the spark bursts (052). The masks are alpha
// ramps, so a screenshot shows the dissolve sweeping across; the character has transparent 8x8 blocks,
// blocks with a single opaque pixel, and a size that is no multiple of 8.
#include <string>

#include "DemoBuilder.h"

namespace {

using zeldemo::Canvas;
using zeldemo::CellHue;
using zeldemo::Rgb;

// White with an alpha rising from 0 at the left edge to 255 at the right (or top to bottom).
Canvas AlphaRamp(int width, int height, bool across) {
  Canvas c(width, height, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int a = across ? x * 255 / (width - 1) : y * 255 / (height - 1);
      c.at(x, y) = Rgb(255, 255, 255, a);
    }
  return c;
}

// A figure of numbered cells: a head and a body, transparent around them, with lone opaque pixels.
Canvas Character(int width, int height) {
  Canvas c(width, height, 0);
  const int headR = width / 5, headX = width / 2, headY = headR + 8;
  for (int y = headY - headR; y <= headY + headR; ++y)
    for (int x = headX - headR; x <= headX + headR; ++x)
      if ((x - headX) * (x - headX) + (y - headY) * (y - headY) <= headR * headR && x >= 0 && y >= 0 && x < width &&
          y < height)
        c.at(x, y) = Rgb(255, 210, 170);
  c.DrawLabelCentred(headX - headR, headY - headR, 2 * headR, 2 * headR, "058", Rgb(40, 40, 40), 3);
  const int bodyTop = headY + headR + 4, bodyW = width * 3 / 4, bodyX = (width - bodyW) / 2;
  const int cellH = (height - bodyTop - 8) / 4;
  for (int i = 0; i < 4; ++i) c.Cell(bodyX, bodyTop + i * cellH, bodyW, cellH, CellHue(i), std::to_string(i));
  // single opaque pixels in otherwise empty blocks at the corners
  c.at(3, 3) = Rgb(255, 255, 255);
  c.at(width - 12, 5) = Rgb(255, 255, 255);
  return c;
}

}  // namespace

ZEL_DEMO_GENERATOR(Effects3D) {
  Canvas hoge(640, 480, 0);
  hoge.Cell(0, 0, 640, 480, Rgb(60, 90, 200), "021 hoge");
  for (int i = 0; i < 8; ++i) hoge.Cell(i * 80, 400, 80, 80, CellHue(i), std::to_string(i));
  out.Bmp24("adv\\effect\\021\\hoge.bmp", hoge);
  out.Png("adv\\effect\\021\\mask.png", AlphaRamp(640, 480, true));

  constexpr int kCharaW = 250, kCharaH = 330;
  out.Png("adv\\effect\\058\\chara.png", Character(kCharaW, kCharaH));
  out.Png("adv\\effect\\058\\mask.png", AlphaRamp(kCharaW, kCharaH, false));

  // 033: the figure (50, 100, 150, 260), the sparkle (50, 50, 100, 100), its flicker (50, 0, 100, 50) and
  // the streak (0, 0, 50, 256); the layout picture is loaded and never drawn
  Canvas sparkles(256, 512, 0);
  sparkles.Cell(50, 100, 100, 160, Rgb(90, 160, 220), "033");
  sparkles.RadialGlow(75, 75, 25, Rgb(255, 255, 255));
  sparkles.RadialGlow(75, 25, 25, Rgb(255, 240, 160));
  sparkles.GradientV(0, 0, 50, 256, Rgb(255, 255, 255, 255), Rgb(160, 200, 255, 0));
  out.Png("adv\\effect\\033\\Parts01.png", sparkles);
  out.Bmp24("adv\\effect\\033\\配置.bmp", Canvas(64, 64, Rgb(0, 0, 0)));

  // the streak (0, 0, 256, 32): a white core fading to its edges, with the narrower cut (0, 5, 256, 27)
  Canvas streak(256, 32, 0);
  streak.GradientV(0, 0, 256, 16, Rgb(255, 200, 80, 0), Rgb(255, 255, 255, 255));
  streak.GradientV(0, 16, 256, 16, Rgb(255, 255, 255, 255), Rgb(255, 200, 80, 0));
  streak.Outline(0, 5, 256, 22, Rgb(255, 120, 0), 1);
  streak.DrawLabel(4, 12, "052", Rgb(200, 60, 0));
  out.Png("adv\\effect\\052\\Parts01.png", streak);
}
