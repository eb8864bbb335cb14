// The pictures of the save, load, configuration and save-check scenes: their parts pictures with every
// button, tab, item, label and slider piece in a cell of its own (hover and selected looks in other hues,
// each named), the twenty numbered chapter pictures the slots show, and the back picture of the menus
// opened from the title.
#include <string>
#include <vector>

#include "tools/demobuild/DemoBuilder.h"

namespace zeldemo {
namespace {

constexpr uint32_t kWhite = Rgb(255, 255, 255);
constexpr uint32_t kClear = Rgb(0, 0, 0, 0);

// A rectangle (left, top, right, bottom) of a parts picture as a named cell.
struct Piece {
  int left, top, right, bottom;
  uint32_t fill;
  std::string label;
};
void Pieces(Canvas& c, const std::vector<Piece>& pieces) {
  for (const Piece& p : pieces) c.Cell(p.left, p.top, p.right - p.left, p.bottom - p.top, p.fill, p.label);
}

// A label: light text on nothing, as large as the rectangle allows, at its left edge.
void Labels(Canvas& c, const std::vector<Piece>& pieces) {
  for (const Piece& p : pieces) {
    const int w = p.right - p.left, h = p.bottom - p.top;
    int scale = 2;
    if (Canvas::LabelWidth(p.label, scale) > w - 2 || 7 * scale > h) scale = 1;
    c.DrawLabel(p.left + 2, p.top + (h - 7 * scale) / 2, p.label, Rgb(230, 235, 255), scale);
  }
}

// Dark for the normal look, light for hover, warm for selected.
uint32_t Plain(int n) { return CellHue(n, 255) & 0xFF7F7F7Fu; }
uint32_t Hover(int n) { return CellHue(n + 5, 255) | 0xFF404040u; }
constexpr uint32_t kSelected = Rgb(255, 210, 80);

// A panel: a translucent dark box with a light outline and an optional heading.
void Panel(Canvas& c, int left, int top, int right, int bottom, const std::string& heading) {
  c.FillRect(left, top, right - left, bottom - top, Rgb(20, 30, 60, 200));
  c.Outline(left, top, right - left, bottom - top, Rgb(200, 210, 255), 1);
  if (!heading.empty()) c.DrawLabel(left + 6, top + 6, heading, Rgb(255, 240, 160), 2);
}

// The header and footer strips of a menu (parts 2): the scene's name across the header.
void Strips(Output& out, const std::string& path, const std::string& name, int footerTop, int footerBottom) {
  Canvas c(512, 128, kClear);
  c.GradientV(0, 0, 512, 52, Rgb(40, 60, 130, 230), Rgb(10, 20, 60, 230));
  c.DrawLabel(12, 16, name, kWhite, 3);
  c.GradientV(0, footerTop, 512, footerBottom - footerTop, Rgb(10, 20, 60, 230), Rgb(40, 60, 130, 230));
  c.DrawLabel(12, footerTop + 14, "DEMO", Rgb(180, 190, 230), 2);
  out.Png(path, c);
}

// The save and load scenes' parts 1.
void SlotParts(Output& out, const std::string& path, const std::string& action, bool load) {
  Canvas c(512, 512, kClear);
  // Page tabs 1 to 10: normal, hover, selected.
  for (int i = 0; i < 10; ++i) {
    const std::string n = std::to_string(i + 1);
    Pieces(c, {{35 * i, 0, 35 * i + 32, 32, Plain(i), n},
               {35 * i, 35, 35 * i + 32, 67, Hover(i), n},
               {35 * i, 70, 35 * i + 32, 102, kSelected, n}});
  }
  // The slot texts' panel, the heading and the quick-save panel.
  Panel(c, 0, 105, 420, 152, "");
  c.DrawLabel(6, 110, "CHAPTER", Rgb(180, 190, 230), 1);
  c.DrawLabel(250, 110, "DATE", Rgb(180, 190, 230), 1);
  c.DrawLabel(6, 130, "COMMENT", Rgb(180, 190, 230), 1);
  Panel(c, 0, 160, 290, 203, "");
  c.DrawLabel(6, 166, load ? "LOAD" : "SAVE", Rgb(255, 240, 160), 2);
  Panel(c, 360, 0, 486, 93, "");
  c.DrawLabel(366, 6, "QUICK SAVE", Rgb(255, 240, 160), 1);
  // The empty slot, the selection frame and the protect mark.
  c.Cell(0, 240, 84, 63, Rgb(60, 60, 70), "EMPTY");
  c.Outline(120, 240, 88, 69, Rgb(255, 230, 60), 3);
  c.Outline(240, 240, 88, 69, Rgb(230, 40, 40), 2);
  c.Cell(300, 286, 26, 21, Rgb(230, 40, 40), "P");
  // The five buttons, normal and hover.
  Pieces(c, {{0, 320, 80, 342, Plain(20), "0 " + action}, {0, 360, 80, 382, Hover(20), "+0 " + action},
             {80, 320, 160, 342, Plain(21), "1 DELETE"}, {80, 360, 160, 382, Hover(21), "+1 DELETE"},
             {0, 400, 80, 422, Plain(22), "2 PROTECT"}, {0, 440, 80, 462, Hover(22), "+2 PROTECT"},
             {80, 400, 160, 422, Plain(23), "3 COMMENT"}, {80, 440, 160, 462, Hover(23), "+3 COMMENT"},
             {360, 240, 512, 265, Plain(24), "4 BACK"}, {360, 280, 512, 305, Hover(24), "+4 BACK"}});
  // The question box, its two questions and its buttons.
  c.GradientV(160, 320, 220, 123, Rgb(40, 50, 90, 240), Rgb(20, 24, 48, 240));
  c.Outline(160, 320, 220, 123, Rgb(200, 210, 255), 2);
  c.FillRect(0, 480, 142, 19, kClear);
  c.DrawLabelCentred(0, 480, 142, 19, "OVERWRITE", Rgb(255, 240, 160), 2);
  c.DrawLabelCentred(160, 480, 125, 19, "DELETE", Rgb(255, 240, 160), 2);
  const int noLeft = load ? 400 : 399;
  Pieces(c, {{400, 320, 471, 345, Plain(28), "8 YES"}, {400, 360, 471, 387, Hover(28), "+8 YES"},
             {noLeft, 400, 471, 425, Plain(29), "9 NO"}, {noLeft, 440, 471, load ? 465 : 467, Hover(29), "+9 NO"}});
  out.Png(path, c);
}

void ConfigParts(Output& out) {
  Canvas c(512, 512, kClear);
  const uint32_t label = 0;  // labels are text only
  // Labels of the sound and system page.
  Labels(c, {{0, 100, 100, 125, label, "SOUND"},       {0, 125, 100, 150, label, "VOICE"},
             {0, 150, 100, 175, label, "SKIP"},        {0, 175, 100, 200, label, "EFFECTS"},
             {0, 200, 120, 225, label, "SCREEN"},      {0, 225, 115, 250, label, "SCREEN FX"},
             {0, 250, 150, 275, label, "SKIP UNREAD"}, {0, 275, 175, 300, label, "AUTO SKIP READ"},
             {0, 300, 100, 325, label, "VOICE A"},     {0, 325, 100, 350, label, "VOICE B"},
             {0, 350, 60, 375, label, "MASTER"},       {0, 375, 60, 400, label, "MUSIC"},
             {0, 400, 60, 425, label, "SE"},           {0, 425, 60, 450, label, "VOICE"},
             {0, 450, 130, 475, label, "IF UNREAD OFF"}, {125, 150, 151, 160, label, "MIN"},
             {125, 175, 152, 185, label, "MAX"},       {125, 200, 175, 210, label, "TEST"}});
  // On and off items, normal, hover and selected.
  Pieces(c, {{100, 0, 143, 18, Plain(1), "ON"}, {100, 25, 143, 43, Hover(1), "+ON"}, {100, 50, 143, 73, kSelected, "ON"},
             {150, 0, 192, 18, Plain(2), "OFF"}, {150, 25, 192, 43, Hover(2), "+OFF"},
             {150, 50, 192, 73, kSelected, "OFF"}});
  // Check box, ticked box, slider track and thumb, test button, pressed font arrows, scroll thumb.
  c.Cell(125, 100, 11, 15, Rgb(220, 220, 230), "");
  c.Cell(150, 100, 11, 15, Rgb(80, 220, 90), "X");
  c.Cell(125, 125, 130, 10, Rgb(90, 100, 140), "");
  c.Cell(175, 100, 6, 8, Rgb(255, 230, 60), "");
  Pieces(c, {{200, 100, 214, 114, Plain(3), ">"}, {225, 100, 239, 114, Hover(3), ">"}});
  c.Cell(250, 100, 9, 9, Rgb(255, 230, 60), "");
  c.DrawLabel(252, 101, "=", Rgb(0, 0, 0), 1);
  c.Cell(275, 100, 9, 9, Rgb(255, 230, 60), "");
  c.DrawLabel(277, 101, "=", Rgb(0, 0, 0), 1);
  c.Cell(300, 100, 8, 8, Rgb(255, 230, 60), "");
  // Labels of the text page.
  Labels(c, {{375, 0, 475, 25, label, "TEXT"},         {375, 25, 500, 50, label, "TEXT SPEED"},
             {375, 50, 500, 75, label, "AUTO SPEED"},  {375, 75, 500, 100, label, "OPACITY"},
             {100, 75, 125, 90, label, "SLOW"},        {125, 75, 150, 90, label, "FAST"},
             {150, 75, 175, 90, label, "LOW"},         {175, 75, 200, 90, label, "HIGH"}});
  Panel(c, 200, 150, 362, 325, "");
  // Screen modes: normal, hover 30 lower, selected 60 lower.
  const char* modes[3] = {"FULL 16", "FULL 32", "WINDOW"};
  for (int i = 0; i < 3; ++i) {
    const int l = 120 + 90 * i;
    Pieces(c, {{l, 330, l + 67, 352, Plain(6 + i), modes[i]}, {l, 360, l + 67, 382, Hover(6 + i), modes[i]},
               {l, 390, l + 67, 412, kSelected, modes[i]}});
  }
  // Page items and the three buttons.
  Pieces(c, {{375, 100, 468, 124, Plain(10), "SOUND"}, {375, 125, 468, 149, Hover(10), "+SOUND"},
             {375, 150, 468, 179, kSelected, "SOUND"},  {375, 200, 468, 224, Plain(11), "TEXT"},
             {375, 225, 468, 249, Hover(11), "+TEXT"},  {375, 250, 468, 279, kSelected, "TEXT"},
             {150, 450, 240, 473, Plain(12), "24 DEFAULT"}, {150, 475, 240, 498, Hover(12), "+24 DEFAULT"},
             {250, 450, 340, 473, Plain(13), "25 CANCEL"},  {250, 475, 340, 498, Hover(13), "+25 CANCEL"},
             {350, 450, 512, 475, Plain(14), "26 OK"},      {350, 475, 512, 500, Hover(14), "+26 OK"}});
  out.Png("system\\config\\parts01.png", c);
  Strips(out, "system\\config\\parts02.png", "CONFIG", 75, 123);
}

}  // namespace

ZEL_DEMO_GENERATOR(slots) {
  SlotParts(out, "system\\save\\parts01.png", "SAVE", false);
  SlotParts(out, "system\\load\\parts01.png", "LOAD", true);
  Strips(out, "system\\save\\parts02.png", "SAVE", 80, 119);
  Strips(out, "system\\load\\parts02.png", "LOAD", 75, 114);

  // The chapter pictures: cell c at (90 * (c / 7), 70 * (c % 7)), 85x64.
  {
    Canvas c(270, 490, Rgb(0, 0, 0));
    for (int cell = 0; cell < 20; ++cell)
      c.Cell(90 * (cell / 7), 70 * (cell % 7), 85, 64, CellHue(cell), "CH " + std::to_string(cell));
    out.Png("system\\ScenarioThumb.png", c);
  }

  // The back picture of the menus opened from the title.
  {
    Canvas c(640, 480);
    c.GradientV(0, 0, 640, 480, Rgb(50, 40, 80), Rgb(10, 10, 30));
    for (int y = 0; y < 480; y += 40) c.FillRect(0, y, 640, 1, Rgb(70, 60, 110));
    out.Bmp24("system\\ExtraBG.bmp", c);
  }

  ConfigParts(out);

  // The save check: its box, question and yes and no.
  {
    Canvas c(450, 175, kClear);
    c.GradientV(0, 0, 222, 123, Rgb(40, 50, 90, 240), Rgb(20, 24, 48, 240));
    c.Outline(0, 0, 222, 123, Rgb(200, 210, 255), 2);
    Pieces(c, {{250, 0, 322, 27, Plain(0), "0 YES"}, {250, 50, 322, 77, Hover(0), "+0 YES"},
               {350, 0, 422, 27, Plain(1), "1 NO"}, {350, 50, 422, 77, Hover(1), "+1 NO"}});
    c.DrawLabelCentred(270, 90, 150, 25, "SAVE GAME", Rgb(255, 240, 160), 2);
    c.DrawLabelCentred(270, 115, 150, 25, "BEFORE GOING ON", Rgb(255, 240, 160), 1);
    out.Png("system\\SaveCheck\\parts01.png", c);
  }
}

}  // namespace zeldemo
