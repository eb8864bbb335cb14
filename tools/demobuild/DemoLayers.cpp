// The adventure scene's layer pictures: backgrounds, an event picture, a standing character in two
// definitions, a rule picture and a mask, a sprite, and the frames of the frame-animation presets. Flat
// colours and labels, so that a screenshot shows at once which part of which picture is drawn.
#include <cstdio>
#include <string>

#include "scene/adv/ZelAnimationPresets.h"
#include "scene/adv/ZelStdFolders.h"
#include "tools/demobuild/DemoBuilder.h"

using zeldemo::Canvas;
using zeldemo::Rgb;

namespace {

// The standing character's picture (256x256): the body on the left half, three eye cells (red, green,
// blue) and three mouth cells (yellow, cyan, magenta) of 32x16 on the right; the body's own eyes are
// white and its own mouth black.
Canvas StandPicture() {
  Canvas c(256, 256, 0);
  c.FillRect(24, 16, 80, 240, Rgb(230, 190, 150));
  c.FillRect(8, 150, 112, 106, Rgb(60, 90, 200));
  c.DrawLabel(30, 200, "S01", Rgb(255, 255, 255), 3);
  c.FillRect(48, 60, 32, 16, Rgb(255, 255, 255));
  c.FillRect(48, 110, 32, 16, Rgb(0, 0, 0));
  const uint32_t eyes[3] = {Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255)};
  const uint32_t mouths[3] = {Rgb(255, 255, 0), Rgb(0, 255, 255), Rgb(255, 0, 255)};
  for (int i = 0; i < 3; ++i) {
    c.FillRect(160, i * 16, 32, 16, eyes[i]);
    c.FillRect(160, 64 + i * 16, 32, 16, mouths[i]);
  }
  return c;
}

std::string StandDefinition(const std::string& extra) {
  return "; standing character 1: body 128x256, eyes at (48, 60), mouth at (48, 110), standing on its feet\n"
         "#filename s01000001.png\n"
         "#std 0 0 128 256\n"
         "#eye 0 160 0 192 16\n#eye 1 160 16 192 32\n#eye 2 160 32 192 48\n"
         "#voice 0 160 64 192 80\n#voice 1 160 80 192 96\n#voice 2 160 96 192 112\n"
         "#eyepos 48 60\n#voicepos 48 110\n#offset 64 256\n" +
         extra;
}

}  // namespace

ZEL_DEMO_GENERATOR(layers) {
  // Background 1: a gradient with a 40-pixel grid and a white 64x64 block at its top-left.
  Canvas bg(640, 480, 0);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) bg.at(x, y) = Rgb(x * 255 / 639, y * 255 / 479, 64);
  for (int x = 0; x < 640; x += 40) bg.FillRect(x, 0, 1, 480, Rgb(32, 32, 32));
  for (int y = 0; y < 480; y += 40) bg.FillRect(0, y, 640, 1, Rgb(32, 32, 32));
  bg.FillRect(0, 0, 64, 64, Rgb(255, 255, 255));
  bg.DrawLabel(200, 220, "BG 0000001", Rgb(255, 255, 255), 4);
  out.Bmp24("adv\\bg\\bg0000001.bmp", bg);

  // A background of the PNG list.
  Canvas png(640, 480, Rgb(40, 120, 60));
  png.Outline(0, 0, 640, 480, Rgb(255, 255, 255), 4);
  png.DrawLabel(190, 220, "BG 0385000 PNG", Rgb(255, 255, 255), 4);
  out.Png("adv\\bg\\bg0385000.png", png);

  // The event picture of scene 1, cut 1, variant 1 (picture 90100101).
  Canvas event(640, 480, Rgb(120, 40, 120));
  event.DrawLabel(170, 220, "EVENT 01 001 01", Rgb(255, 255, 255), 4);
  out.Bmp24("adv\\event\\01\\01_001_01.bmp", event);

  // The standing character, blinking by itself, and the same one drawn as a body with overlaid parts and
  // no blinking of its own.
  const std::string folder = std::string("std\\") + ZelGame::kStdFolderNames[1] + "\\";
  out.Png(folder + "s01000001.png", StandPicture());
  out.Text(folder + "s01000001.txt", StandDefinition(""));
  out.Text(folder + "s01000002.txt", StandDefinition("#drawmode 1\n#eyepattern 1\n"));

  // The rule picture (white, alpha rising from left to right) and a mask (alpha falling off from the
  // centre) for a background.
  Canvas rule(640, 480, 0);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) rule.at(x, y) = Rgb(255, 255, 255, x * 255 / 639);
  out.Png("adv\\demo\\rule.png", rule);
  Canvas mask(640, 480, 0);
  mask.RadialGlow(320, 240, 400, Rgb(255, 255, 255));
  out.Png("adv\\demo\\overlay.png", mask);

  // A sprite: four numbered 32x32 cells shown one after another.
  Canvas sprite(128, 32, 0);
  for (int i = 0; i < 4; ++i) sprite.Cell(i * 32, 0, 32, 32, zeldemo::CellHue(i), std::to_string(i));
  out.Png("adv\\sprite\\demo.png", sprite);
  out.Text("adv\\sprite\\demo.txt",
           "#filename demo.png\n"
           "#rect 0 0 0 32 32\n#rect 1 32 0 64 32\n#rect 2 64 0 96 32\n#rect 3 96 0 128 32\n"
           "#sprite 0 16 16 0 0 0\n#sprite 1 16 16 0 0 1\n#sprite 2 16 16 0 0 2\n#sprite 3 16 16 0 0 3\n"
           "#animation 0 0 15 1 15 2 15 3 15 loop 0\n");

  // The frames of preset 1: each frame's number as its grey level (times 20) and as a label.
  const ZelGame::AnimationPreset& preset = ZelGame::kAnimationPresets[1];
  for (int f = preset.first; f <= preset.last; ++f) {
    Canvas frame(640, 480, Rgb(f * 20, f * 20, f * 20));
    frame.DrawLabel(280, 200, std::to_string(f), Rgb(255, 64, 64), 8);
    char name[64];
    std::snprintf(name, sizeof name, preset.nameFormat, f);
    out.Bmp24(name, frame);
  }
}
