// The first edition's scene replay and CG gallery pages: their parts pictures (every rectangle the pages
// draw a labelled cell of its own), standing characters with their bodies where the buttons are hit,
// the replay lists, the thumbnail sheets, the digits of the number sprites and the viewer's placeholder
// picture. The list pictures' words come from the game's own table.
#include <string>

#include "edition1/ZelSceneMemoryFirstEdition.h"
#include "tools/demobuild/DemoBuilder.h"

namespace zeldemo {
namespace {

constexpr uint32_t kClear = Rgb(0, 0, 0, 0);
constexpr uint32_t kLight = Rgb(255, 255, 255);

// A number with at least two digits, as the pages' file names have them.
std::string TwoDigits(int n) { return std::string(n < 10 ? "0" : "").append(std::to_string(n)); }

// The normal (dark) and the hover or selected (bright) look of control `id`.
void Plain(Canvas& c, int left, int top, int right, int bottom, int id, const std::string& label) {
  ButtonLook(c, left, top, right, bottom, NormalHue(id), false, label);
}
void Bright(Canvas& c, int left, int top, int right, int bottom, int id, const std::string& label) {
  ButtonLook(c, left, top, right, bottom, HoverHue(id), true, label);
}

// Tabs of a column: tab k's normal look at (left, top + 50 k), its pointer-over look right of it and its
// selected look right of that, each w x h, labelled in the band from labelTop to labelBottom of the tab
// (the part the pages' strips leave uncovered).
void TabColumn(Canvas& c, int count, int left, int top, int w, int h, int id, const std::string& prefix,
               int labelTop, int labelBottom) {
  for (int k = 0; k < count; ++k) {
    const int y = top + 50 * k;
    const std::string n = prefix + std::to_string(k + 1);
    Plain(c, left, y, left + w, y + h, id + k, "");
    Bright(c, left + w, y, left + 2 * w, y + h, id + k, "");
    c.Cell(left + 2 * w, y, w, h, CellHue(id + 20 + k), "");
    const int band = labelBottom - labelTop;
    c.DrawLabelCentred(left, y + labelTop, w, band, n, kLight, 2);
    c.DrawLabelCentred(left + w, y + labelTop, w, band, "+" + n, Rgb(0, 0, 0), 2);
    c.DrawLabelCentred(left + 2 * w, y + labelTop, w, band, "=" + n, Rgb(0, 0, 0), 2);
  }
}

// The header strip (0, 0, 512, 64) and a footer strip, named for the page.
void Strips(Canvas& c, int footerTop, int footerBottom, const std::string& page) {
  c.GradientV(0, 0, 512, 64, Rgb(60, 40, 100), Rgb(20, 10, 40));
  c.Outline(0, 0, 512, 64, kLight, 1);
  c.DrawLabelCentred(0, 0, 512, 64, page + " HEADER", kLight, 3);
  c.GradientV(0, footerTop, 512, footerBottom - footerTop, Rgb(20, 10, 40), Rgb(60, 40, 100));
  c.Outline(0, footerTop, 512, footerBottom - footerTop, kLight, 1);
  c.DrawLabelCentred(0, footerTop, 512, footerBottom - footerTop, page + " FOOTER", kLight, 2);
}

// A standing character of a choice page: an opaque card (so that a screenshot shows which of two
// overlapping characters is drawn last), a body where the button is hit (left..right from y 145 to 400)
// and a head above it, labelled with the character and the look (01 off, 03 normal, 02 hover).
void Stand(Output& out, const std::string& folder, int character, int look, int left, int right) {
  const int width = right + 40;
  const uint32_t hue = look == 2 ? HoverHue(character) : look == 1 ? Rgb(70, 70, 70) : NormalHue(character);
  Canvas c(width, 420, look == 2 ? Rgb(90, 90, 40) : Rgb(25, 25, 35));
  c.Outline(0, 0, width, 420, hue, 2);
  const int headLeft = (left + right) / 2 - 35;
  c.Cell(headLeft, 70, 70, 70, hue, std::to_string(character + 1));
  c.Cell(left, 145, right - left, 255, hue, "");
  c.Outline(left, 145, right - left, 255, look == 2 ? kLight : Rgb(0, 0, 0), look == 2 ? 3 : 1);
  const char* names[4] = {"", "OFF", "HOVER", "NORMAL"};
  c.DrawLabelCentred(left, 150, right - left, 100, std::string("C").append(std::to_string(character + 1)), kLight, 3);
  c.DrawLabelCentred(left, 260, right - left, 40, names[look], kLight, 2);
  c.DrawLabelCentred(left, 300, right - left, 40, TwoDigits(look), kLight, 2);
  out.Png(folder + "Stand" + TwoDigits(character + 1) + TwoDigits(look) + ".png", c);
}

// A page's character picture: 512x512 with its feet at (256, 480).
void Figure(Output& out, const std::string& path, int character) {
  Canvas c(512, 512, kClear);
  c.Cell(206, 60, 100, 100, CellHue(character), "");
  c.Cell(156, 170, 200, 310, CellHue(character, 220), "");
  c.DrawLabelCentred(156, 170, 200, 150, "CHARA " + std::to_string(character + 1), kLight, 3);
  out.Png(path, c);
}

// A sprite file whose rectangles and sprites 0..9 are the digits, 16x24 each, side by side.
void Digits(Output& out, const std::string& folder) {
  Canvas c(160, 24, kClear);
  std::string text = "#FileName \"NumberSprite.png\"\n";
  for (int d = 0; d < 10; ++d) {
    c.Cell(16 * d, 0, 16, 24, Rgb(250, 250, 210), "");
    c.DrawLabelCentred(16 * d, 0, 16, 24, std::to_string(d), Rgb(20, 20, 60), 2);
    const std::string n = std::to_string(d);
    text += "#rect " + n + " " + std::to_string(16 * d) + " 0 " + std::to_string(16 * d + 16) + " 24\n";
    text += "#sprite " + n + " 8 12 0 0 " + n + "\n";
  }
  out.Png(folder + "NumberSprite.png", c);
  out.Text(folder + "NumberSprite.txt", text);
}

// The choice pages' parts: strips, and the back button (0, 150, 200, 175) with its hover (0, 200, 200, 225).
void ChoiceParts(Output& out, const std::string& path, const std::string& page, int backId) {
  Canvas c(512, 256, kClear);
  Strips(c, 100, 147, page);
  Plain(c, 0, 150, 200, 175, backId, std::to_string(backId) + " BACK");
  Bright(c, 0, 200, 200, 225, backId, std::string("+").append(std::to_string(backId)).append(" BACK+"));
  out.Png(path, c);
}

void Replay(Output& out) {
  ChoiceParts(out, "system\\memory\\parts01.png", "REPLAY", 5);
  // The ten pictures the choice page shows: enabled characters 03 and 02, disabled ones 01 and 03.
  const struct {
    int left, right;
    bool enabled;
  } rows[5] = {{0, 150, true}, {20, 120, false}, {20, 120, true}, {20, 120, true}, {20, 120, false}};
  for (int r = 0; r < 5; ++r) {
    Stand(out, "system\\memory\\", r, rows[r].enabled ? 3 : 1, rows[r].left, rows[r].right);
    Stand(out, "system\\memory\\", r, rows[r].enabled ? 2 : 3, rows[r].left, rows[r].right);
  }

  Canvas parts(512, 512, kClear);
  Strips(parts, 96, 147, "REPLAY LIST");
  Plain(parts, 0, 160, 190, 186, 0, "0 BACK");
  Bright(parts, 0, 192, 190, 218, 0, "+0 BACK+");
  for (int t = 0; t < 2; ++t) {
    const int left = 64 * t;
    const std::string n = std::to_string(t + 1);
    Plain(parts, left, 224, left + 40, 264, 10 + t, n);
    Bright(parts, left, 272, left + 40, 312, 10 + t, "+" + n);
    parts.Cell(left, 320, 40, 40, CellHue(30 + t), "=" + n);
  }
  out.Png("system\\Memory2\\parts01.png", parts);
  for (int c = 0; c < 5; ++c) Figure(out, "system\\Memory2\\Chara" + TwoDigits(c + 1) + ".png", c);
  // The list pictures: strip 1 and 2 in their normal (top) and hover (from y 256) looks.
  auto list = [&out](const std::string& word, int id) {
    Canvas c(312, 320, kClear);
    for (int s = 0; s < 2; ++s) {
      const std::string name = word + " SCENE " + std::to_string(s + 1);
      Plain(c, 0, 32 * s, 312, 32 * s + 32, id + s, name);
      Bright(c, 0, 256 + 32 * s, 312, 288 + 32 * s, id + s, "+" + name + "+");
    }
    out.Png("system\\Memory2\\menu_" + word + ".png", c);
  };
  for (int c = 0; c < ZelGame::kMemoryListWordCount; ++c) list(ZelGame::kMemoryListWords[c], 2 * c);
  list("etc1", 8);
}

void Gallery(Output& out) {
  ChoiceParts(out, "system\\Graphics1\\parts01.png", "CG GALLERY", 6);
  const struct {
    int left, right;
  } rows[6] = {{0, 150}, {30, 110}, {30, 110}, {30, 110}, {30, 90}, {80, 150}};
  for (int r = 0; r < 6; ++r)
    for (int look = 1; look <= 3; ++look) Stand(out, "system\\Graphics1\\", r, look, rows[r].left, rows[r].right);
  Digits(out, "system\\Graphics1\\");

  Canvas parts(512, 512, kClear);
  Strips(parts, 75, 124, "CG PAGES");
  Plain(parts, 250, 150, 446, 175, 0, "0 BACK");
  Bright(parts, 250, 200, 446, 225, 0, "+0 BACK+");
  // The character tabs stand under the header strip down to y 64 (14 pixels of them), the page tabs
  // under the footer strip from y 432 (32 pixels of them).
  TabColumn(parts, 6, 0, 150, 75, 30, 20, "C", 15, 30);
  TabColumn(parts, 5, 350, 250, 50, 50, 30, "P", 0, 32);
  parts.Outline(250, 250, 100, 80, Rgb(255, 255, 120), 4);
  parts.Cell(250, 350, 92, 70, Rgb(50, 50, 50), "LOCKED");
  out.Png("system\\Graphics2\\parts01.png", parts);
  const int pages[6] = {1, 2, 3, 3, 3, 2};
  for (int c = 0; c < 6; ++c) {
    Figure(out, "system\\Graphics2\\Chara" + TwoDigits(c + 1) + ".png", c);
    for (int p = 0; p < pages[c]; ++p) {
      Canvas sheet(400, 400, kClear);
      for (int k = 0; k < 16; ++k)
        sheet.Cell(100 * (k % 4), 100 * (k / 4), 92, 70, CellHue(k + 16 * p + 3 * c),
                   std::to_string(c) + "-" + std::to_string(p) + "-" + std::to_string(k));
      out.Png("system\\Graphics2\\thumb" + std::to_string(c) + std::to_string(p) + ".png", sheet);
    }
  }

  Canvas viewer(256, 128, kClear);
  viewer.GradientV(0, 0, 200, 25, Rgb(40, 40, 80, 220), Rgb(10, 10, 30, 220));
  viewer.Outline(0, 0, 200, 25, kLight, 1);
  viewer.DrawLabelCentred(0, 0, 200, 25, "VIEWER BAR", kLight, 1);
  viewer.Cell(200, 0, 25, 25, Rgb(250, 250, 210), "/");
  const struct {
    int left, id;
    const char* label;
  } steps[3] = {{0, 2, " NEXT"}, {50, 0, " BACK"}, {100, 1, " PREV"}};
  for (const auto& s : steps) {
    Plain(viewer, s.left, 50, s.left + 50, 75, s.id, std::to_string(s.id) + s.label);
    Bright(viewer, s.left, 75, s.left + 50, 100, s.id, std::to_string(s.id) + s.label);
  }
  out.Png("system\\Graphics3\\parts01.png", viewer);
  Digits(out, "system\\Graphics3\\");
  NamedScreen(out, "adv\\bg\\bg001a.bmp", "BG001A", Rgb(80, 60, 40), Rgb(20, 10, 5));
}

}  // namespace

ZEL_DEMO_GENERATOR(BonusPagesFirstEdition) {
  if (!out.firstEdition()) return;
  Replay(out);
  Gallery(out);
}

}  // namespace zeldemo
