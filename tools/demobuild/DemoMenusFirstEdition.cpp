// The first edition's own forms of the shared menu pictures: the music mode's strips of its 22 tracks,
// the extra menu's parts with its header and footer strips, and the profile pages of the characters the
// demo's records unlock under the first edition's names. The generator runs after the shared ones
// ("bonus", "menus"), so that its extra menu parts replace theirs in the first edition.
#include <cstdio>
#include <string>

#include "shell/ZelSystemData.h"
#include "tools/demobuild/DemoBuilder.h"

namespace zeldemo {
namespace {

constexpr uint32_t kClear = Rgb(0, 0, 0, 0);
constexpr uint32_t kLight = Rgb(255, 255, 255);

// Track k: its normal strip at (0, 20k, 240, 20k + 20) and its hover strip at (260, 20k, 500, 20k + 20).
void MusicStrips(Output& out) {
  Canvas strips(512, 20 * 22, kClear);
  for (int k = 0; k < 22; ++k) {
    char name[32];
    std::snprintf(name, sizeof name, "%02d TRACK %d", k + 1, k + 1);
    ButtonLook(strips, 0, 20 * k, 240, 20 * k + 20, NormalHue(k), false, name);
    ButtonLook(strips, 260, 20 * k, 500, 20 * k + 20, HoverHue(k), true, std::string("+") + name);
  }
  out.Png("system\\BGM\\parts02.png", strips);
}

// The six buttons of the shared rows, and the two strips drawn widened across the screen's top and
// bottom edges: the footer strip (0, 100, 512, 164) runs into the top of button 0's normal cell, which
// is drawn over it.
void ExtraParts(Output& out) {
  Canvas c(512, 425, kClear);
  c.GradientH(0, 0, 512, 64, Rgb(20, 90, 110), Rgb(60, 20, 90));
  c.Outline(0, 0, 512, 64, kLight, 2);
  c.DrawLabelCentred(0, 0, 512, 64, "EXTRA HEADER", kLight, 3);
  c.GradientH(0, 100, 512, 64, Rgb(60, 20, 90), Rgb(20, 90, 110));
  c.Outline(0, 100, 512, 64, kLight, 2);
  c.DrawLabelCentred(0, 100, 512, 50, "EXTRA FOOTER", kLight, 3);
  const struct {
    int id, top;
    const char* label;
  } buttons[6] = {{0, 150, "CG GALLERY"}, {1, 200, "REPLAY"}, {2, 250, "MUSIC"},
                  {3, 300, "CHART"},      {4, 350, "CHARACTERS"}, {5, 400, "BACK"}};
  for (const auto& b : buttons) {
    const std::string id = std::to_string(b.id);
    ButtonLook(c, 0, b.top, 190, b.top + 25, NormalHue(b.id), false, id + " " + b.label);
    ButtonLook(c, 200, b.top, 390, b.top + 25, HoverHue(b.id), true, "+" + id + " " + b.label + "+");
  }
  out.Png("system\\Extra\\parts01.png", c);
}

// The characters whose pages the demo's records unlock.
constexpr int kDemoCharacters[] = {0, 1, 3, 4, 20, 21};

void ProfilePages(Output& out) {
  for (int c : kDemoCharacters) {
    for (int page = 1; page <= ZelGame::GetCharaPageCount(c); ++page) {
      char path[64], label[32];
      std::snprintf(path, sizeof path, "system\\CharaData\\chara%02d%02d.png", c, page);
      std::snprintf(label, sizeof label, "CHARA %d PAGE %d", c, page);
      Canvas screen(640, 480);
      screen.GradientV(0, 0, 640, 480, CellHue(c + page), Rgb(10, 10, 10));
      screen.DrawLabelCentred(0, 0, 640, 480, label, kLight, 4);
      out.Png(path, screen);
    }
  }
}

}  // namespace

ZEL_DEMO_GENERATOR(menus_first_edition) {
  if (!out.firstEdition()) return;
  MusicStrips(out);
  ExtraParts(out);
  ProfilePages(out);
}

}  // namespace zeldemo
