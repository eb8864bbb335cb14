// The bonus scenes' pictures: music mode, story chart, character data, scene replay and CG mode, and the
// music mode's tones. Every rectangle a scene draws is a labelled cell of its own hue, so a screenshot
// shows which piece of which picture is drawn; the story chart's connector pieces and the CG tabs' file
// words come from the game's own tables.
#include <cstdio>
#include <string>

#include "scene/menu/ZelSceneCGMode.h"
#include "scene/menu/ZelStoryChartPieces.h"
#include "shell/ZelSystemData.h"
#include "tools/demobuild/DemoBuilder.h"

namespace zeldemo {
namespace {

// Alpha 0: the parts sheets start from this, so the gaps between their cells stay transparent.
constexpr uint32_t kClear = Rgb(0, 0, 0, 0);
constexpr uint32_t kLight = Rgb(255, 255, 255);

// Formats with one conversion simply leave `b` unused. Text beyond 95 characters is cut off by
// snprintf.
std::string Format(const char* format, int a, int b = 0) {
  char text[96];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

// A look of a control by its rectangle: normal (dark) or hover/selected (bright).
void Look(Canvas& c, int left, int top, int right, int bottom, int id, bool bright, const std::string& label) {
  // Both looks of a control take their hue from the same id, which is what ties them together on a
  // sheet. The rectangle is given by its edges here, while Cell, FillRect and Outline take a width
  // and a height.
  ButtonLook(c, left, top, right, bottom, bright ? HoverHue(id) : NormalHue(id), bright, label);
}

void MusicMode(Output& out) {
  NamedScreen(out, "system\\BGM\\BG.bmp", "MUSIC", Rgb(40, 20, 70), Rgb(10, 5, 20));
  Canvas parts(300, 280, kClear);
  Look(parts, 0, 0, 190, 25, 4, false, "4 BACK");
  Look(parts, 0, 50, 190, 75, 4, true, "+4 BACK+");
  const char* round[5] = {"<", "S", "P", "II", ">"};
  // One column per button, 50 pixels apart: normal at y 100, bright at 150. Only the middle three
  // get a third look at 200. The last column ends at x 236, just short of the page controls at
  // 240.
  for (int i = 0; i < 5; ++i) {
    Look(parts, 50 * i, 100, 50 * i + 36, 136, i, false, round[i]);
    Look(parts, 50 * i, 150, 50 * i + 36, 186, i, true, round[i]);
    if (i >= 1 && i <= 3) parts.Cell(50 * i, 200, 36, 36, CellHue(20 + i), std::string("*") + round[i]);
  }
  // Each page number is a 30-pixel column with four looks stacked downwards. Ids 5 and 6 follow
  // the ids 0 to 4 of the round buttons, so the hues carry on from theirs.
  for (int p = 0; p < 2; ++p) {
    const int left = 240 + 30 * p;
    const std::string n = std::to_string(p + 1);
    parts.Cell(left, 0, 30, 30, Rgb(60, 60, 60), "-");
    Look(parts, left, 30, left + 30, 60, 5 + p, false, n);
    Look(parts, left, 60, left + 30, 90, 5 + p, true, n);
    parts.Cell(left, 90, 30, 30, CellHue(30 + p), n + "!");
  }
  parts.Cell(240, 120, 60, 30, Rgb(30, 30, 90), "PAGE 1");
  parts.Cell(240, 150, 60, 30, Rgb(90, 30, 30), "PAGE 2");
  parts.Cell(0, 250, 125, 25, Rgb(50, 50, 50), "NOT HEARD");
  out.Png("system\\BGM\\parts01.png", parts);
  // The track strips: track n of the page in its normal and hover looks.
  for (int page = 0; page < 2; ++page) {
    const int count = page == 0 ? 24 : 14;
    // One row more than there are tracks, so the bottom 20 pixels stay clear: 24 tracks give a
    // height of 500, 14 give 300.
    Canvas strips(512, 20 * (count + 1), kClear);
    for (int k = 0; k < count; ++k) {
      // Numbers run on across the pages: page 0 holds tracks 1 to 24, page 1 holds 25 to 38. The
      // id is the row `k`, so rows at the same height share a hue on both pages and the label
      // tells them apart.
      const int track = page * 24 + k + 1;
      const std::string name = Format("%02d TRACK %d", track, track);
      Look(strips, 0, 20 * k, 280, 20 * k + 20, k, false, name);
      Look(strips, 280, 20 * k, 512, 20 * k + 20, k, true, name);
    }
    out.Png(page == 0 ? "system\\BGM\\ButtonPage1.png" : "system\\BGM\\ButtonPage2.png", strips);
  }
  // A short tone of its own pitch for each track row without a piece of its own.
  for (int row = 2; row <= 53; ++row) {
    // Rows 9 and 36 to 50 get no tone from this loop.
    if (row == 9 || (row > 35 && row < 51)) continue;
    // The pitch rises by 220/24 Hz a row, so row 24 sounds at 440 Hz. The divisor has to be
    // floating point: integer division would give rows 2 to 23 the same pitch.
    const double pitch = 220.0 * (1.0 + row / 24.0);
    out.Bytes(Format("bgm\\track%02d.wav", row), Tone(0.8, pitch, pitch));
  }
}

void StoryChart(Output& out) {
  NamedScreen(out, "system\\StoryChart\\bg.bmp", "", Rgb(20, 30, 50), Rgb(5, 10, 20));
  Canvas parts(640, 500, kClear);
  for (int kind = 0; kind <= 12; ++kind) {
    int left = 0, top = 100 * kind;
    // Kinds 0 to 4 stand in the left column with the hover look 50 pixels below. Kinds 5 to 12
    // take their place from the table and have the hover look 50 pixels to the right: kind 5 is at
    // (150, 350) and its hover look at (200, 350).
    if (kind >= 5) {
      static const int cells[8][2] = {{150, 350}, {150, 400}, {150, 450}, {250, 350},
                                      {250, 400}, {250, 450}, {350, 350}, {350, 400}};
      left = cells[kind - 5][0];
      top = cells[kind - 5][1];
    }
    const int hoverLeft = kind >= 5 ? left + 50 : left, hoverTop = kind >= 5 ? top : top + 50;
    parts.Cell(left, top, 50, 50, NormalHue(kind), std::string("K").append(std::to_string(kind)));
    parts.Cell(hoverLeft, hoverTop, 50, 50, HoverHue(kind), std::string("+K").append(std::to_string(kind)));
  }
  size_t count = 0;
  // The call also sets `count`, which bounds the loop. The rectangles are the game's own, so a
  // change to its table moves these pieces without an edit here.
  const ZelGame::StoryChartPiece* pieces = ZelGame::GetStoryChartPieces(count);
  for (size_t i = 0; i < count; ++i) {
    const ZelSDK::Rect& r = pieces[i].reached;
    const ZelSDK::Rect& p = pieces[i].plain;
    parts.FillRect(r.left, r.top, r.right - r.left, r.bottom - r.top, Rgb(255, 210, 60));
    parts.FillRect(p.left, p.top, p.right - p.left, p.bottom - p.top, Rgb(0, 0, 0, 0));
    // The outline is inset by 2 pixels on each side, hence 4 less in width and height: a 50-pixel
    // piece gets a 46-pixel frame.
    parts.Outline(p.left + 2, p.top + 2, p.right - p.left - 4, p.bottom - p.top - 4, Rgb(120, 120, 140));
  }
  Look(parts, 160, 240, 354, 267, 0, false, "0 BACK");
  Look(parts, 160, 280, 354, 307, 0, true, "+0 BACK+");
  Look(parts, 200, 140, 270, 170, 1, false, "1 YES");
  Look(parts, 200, 180, 270, 210, 1, true, "+1 YES+");
  Look(parts, 320, 140, 390, 170, 2, false, "2 NO");
  Look(parts, 320, 180, 390, 210, 2, true, "+2 NO+");
  // The backing of the yes/no question, slightly see-through with alpha 240.
  parts.GradientV(200, 0, 224, 128, Rgb(40, 50, 90, 240), Rgb(20, 24, 48, 240));
  parts.Outline(200, 0, 224, 128, Rgb(200, 210, 255), 2);
  parts.DrawLabelCentred(200, 10, 224, 40, "PLAY FROM HERE", Rgb(255, 240, 160), 2);
  out.Png("system\\StoryChart\\parts01.png", parts);
  // Caption files are numbered from 01, not 00.
  for (int i = 1; i <= 28; ++i) {
    Canvas caption(240, 40, Rgb(0, 0, 0, 160));
    caption.Outline(0, 0, 240, 40, CellHue(i));
    caption.DrawLabelCentred(0, 0, 240, 40, Format("CHAPTER TEXT %02d", i), kLight, 2);
    out.Png(Format("system\\StoryChart\\text%02d.png", i), caption);
  }
}

// The characters the demo's record unlocks have profile pages.
constexpr int kDemoCharacters[] = {0, 1, 4, 20, 21};

void CharaData(Output& out) {
  NamedScreen(out, "system\\CharaData\\bg.bmp", "", Rgb(50, 30, 30), Rgb(15, 5, 5));
  Canvas parts1(500, 500, kClear);
  Look(parts1, 300, 50, 500, 75, 0, false, "0 BACK");
  Look(parts1, 300, 0, 500, 25, 0, true, "+0 BACK+");
  // Top to bottom the tabs go starred, hover, normal, and the back button likewise has its hover
  // look above the normal one; the music sheet puts normal first.
  for (int t = 0; t < 2; ++t) {
    const int left = 150 * t;
    const std::string name = "TAB " + std::to_string(t + 1);
    parts1.Cell(left, 0, 144, 36, CellHue(40 + t), "*" + name);
    Look(parts1, left, 50, left + 144, 86, 3 + t, true, name);
    Look(parts1, left, 100, left + 144, 136, 3 + t, false, name);
  }
  parts1.Cell(300, 100, 120, 25, Rgb(70, 70, 70), "LOCKED");
  const char* arrows[8] = {"<!", "<+", "<", "<-", ">!", ">+", ">", ">-"};
  for (int i = 0; i < 8; ++i) parts1.Cell(40 * i, 200, 40, 40, CellHue(50 + i), arrows[i]);
  parts1.Cell(100, 150, 25, 25, Rgb(40, 40, 40), "/");
  for (int i = 0; i < 9; ++i) parts1.Cell(125 + 25 * i, 150, 25, 25, Rgb(20, 20, 60), std::to_string(i + 1));
  for (int c = 0; c < 39; ++c) {
    // Cells fill columns of five, with a 50-pixel gap before character 20. Character 23 lands at
    // left 250, top 400. `c % 5` serves both blocks because 20 is a multiple of 5.
    const int left = c < 20 ? 50 * (c / 5) : 250 + 50 * ((c - 20) / 5);
    const int top = 250 + 50 * (c % 5);
    parts1.Cell(left, top, 42, 42, Rgb(60, 60, 60), std::to_string(c));
  }
  out.Png("system\\CharaData\\parts01.png", parts1);
  // The name labels, in the rows the scene reads (normal on the left half, hover on the right).
  struct Label {
    int left, top, width;
  };
  Canvas parts2(1000, 700, kClear);
  // Indexed by character number, so the order matters: it is not the order on the sheet, as entry
  // 3 sits at top 300 below entry 6. The first 20 stay above y 350 and the rest start there.
  const Label labels[39] = {
      {0, 0, 145},     {0, 50, 145},    {0, 100, 145},   {0, 300, 200},   {0, 150, 145},   {0, 200, 145},
      {0, 250, 145},   {150, 0, 145},   {150, 50, 145},  {150, 100, 145}, {150, 150, 145}, {150, 200, 145},
      {150, 250, 145}, {300, 300, 145}, {300, 0, 145},   {300, 50, 145},  {300, 100, 145}, {300, 150, 145},
      {300, 200, 145}, {300, 250, 145}, {0, 350, 180},   {0, 400, 180},   {0, 450, 180},   {0, 500, 180},
      {0, 550, 180},   {0, 600, 180},   {0, 650, 180},   {200, 350, 125}, {200, 400, 125}, {200, 450, 125},
      {200, 500, 125}, {200, 550, 125}, {200, 600, 125}, {200, 650, 125}, {350, 350, 140}, {350, 400, 125},
      {350, 450, 125}, {350, 500, 125}, {350, 550, 125}};
  for (int c = 0; c < 39; ++c) {
    const Label& l = labels[c];
    const std::string name = "CHARA " + std::to_string(c);
    Look(parts2, l.left, l.top, l.left + l.width, l.top + 42, c, false, name);
    // The hover copy is shifted by 450 for the first 20 characters and by 500 for the others,
    // whose labels reach x 490. Character 34 spans 350 to 490 and its hover copy 850 to 990,
    // inside the 1000-pixel sheet.
    Look(parts2, l.left + (c < 20 ? 450 : 500), l.top, l.left + (c < 20 ? 450 : 500) + l.width, l.top + 42, c, true,
         name);
  }
  // Two further labels for character 20, in the free rows at 600 and 650 under character 38. They
  // keep id 20 and so its hue.
  for (int v = 1; v <= 2; ++v) {
    const int top = 550 + 50 * v;
    const std::string name = "CHARA 20 V" + std::to_string(v);
    Look(parts2, 350, top, 475, top + 42, 20, false, name);
    Look(parts2, 850, top, 975, top + 42, 20, true, name);
  }
  out.Png("system\\CharaData\\parts02.png", parts2);
  // The number of pages comes from the game. The file name is two digits of character and then the
  // page: character 4, page 1 is 041.bmp. Hues can repeat, as character 0 page 2 and character 1
  // page 1 both use 2, so the title identifies the page.
  for (int c : kDemoCharacters)
    for (int page = 1; page <= ZelGame::GetCharaPageCount(c); ++page)
      NamedScreen(out, Format("system\\CharaData\\%02d%01d.bmp", c, page), Format("CHARA %d PAGE %d", c, page),
                  CellHue(c + page), Rgb(10, 10, 10));
}

void SceneReplay(Output& out) {
  NamedScreen(out, "system\\Memory\\parts01.bmp", "", Rgb(20, 50, 30), Rgb(5, 15, 10));
  Canvas parts(500, 500, kClear);
  // Scenes count from 1, leaving id 0 to the back button, while the grid position counts from 0.
  // Scene 6 is at left 0, top 75, with its normal look 225 pixels lower at 300.
  for (int e = 1; e <= 14; ++e) {
    const int i = e - 1;
    const int left = 100 * (i % 5), top = 75 * (i / 5);
    Look(parts, left, top, left + 100, top + 75, e, true, std::string("+").append(std::to_string(e)).append("+"));
    Look(parts, left, top + 225, left + 100, top + 300, e, false, "SCENE " + std::to_string(e));
  }
  // Takes the fifteenth slot of the upper grid, which the 14 scenes leave free.
  parts.Cell(400, 150, 100, 75, Rgb(60, 60, 60), "LOCKED");
  Look(parts, 0, 475, 200, 500, 0, false, "0 BACK");
  Look(parts, 200, 475, 400, 500, 0, true, "+0 BACK+");
  out.Png("system\\Memory\\parts02.png", parts);
  // Number 0 is the grey picture without a preview; 1 to 14 belong to the scenes.
  for (int e = 0; e <= 14; ++e) {
    Canvas preview(256, 256);
    preview.GradientV(0, 0, 256, 256, e == 0 ? Rgb(40, 40, 40) : CellHue(e), Rgb(0, 0, 0));
    preview.DrawLabelCentred(0, 0, 256, 256, e == 0 ? "NO PREVIEW" : "PREVIEW " + std::to_string(e), kLight, 2);
    out.Png(Format("system\\Memory\\prev%02d.png", e), preview);
  }
}

void CGMode(Output& out) {
  NamedScreen(out, "system\\CGMode\\bg.bmp", "", Rgb(30, 30, 60), Rgb(5, 5, 20));
  Canvas parts(500, 510, kClear);
  for (int t = 0; t < 6; ++t) {
    // Four tabs fill the left column and two start the right one. Each is 90 pixels high in three
    // bands: hover, starred, normal. Tab index 4 is therefore at left 200, top 0, which leaves
    // room below for the back button and the switched-off tab.
    const int left = t < 4 ? 0 : 200, top = 90 * (t % 4);
    const std::string name = Format("TAB %d ", t + 1) + ZelGame::kCGModeTabs[t].word;
    Look(parts, left, top, left + 200, top + 30, t, true, "+" + name);
    parts.Cell(left, top + 30, 200, 30, CellHue(60 + t), "*" + name);
    Look(parts, left, top + 60, left + 200, top + 90, t, false, name);
  }
  parts.Cell(200, 330, 200, 30, Rgb(50, 50, 50), "TAB OFF");
  Look(parts, 200, 300, 400, 330, 0, false, "0 BACK");
  Look(parts, 200, 270, 400, 300, 0, true, "+0 BACK+");
  const struct {
    int top, id;
    const char* label;
  } views[3] = {{175, 19, ">"}, {225, 21, "X"}, {275, 20, "<"}};
  // The ids do not follow the order on the sheet: the middle control has 21 and the last one 20.
  for (const auto& v : views) {
    Look(parts, 400, v.top, 450, v.top + 25, v.id, false, v.label);
    Look(parts, 400, v.top + 25, 450, v.top + 50, v.id, true, v.label);
  }
  parts.Cell(400, 0, 100, 75, Rgb(50, 50, 50), "LOCKED");
  // The frame is 79 pixels high, 4 more than the locked cell above it.
  parts.Outline(400, 75, 100, 79, Rgb(255, 255, 120), 4);
  for (int k = 0; k < 10; ++k) {
    const std::string n = std::to_string(k + 1);
    parts.Cell(40 * k, 360, 40, 40, CellHue(70 + k), "*" + n);
    Look(parts, 40 * k, 400, 40 * k + 40, 440, k, false, n);
    Look(parts, 40 * k, 440, 40 * k + 40, 480, k, true, n);
  }
  parts.Cell(0, 480, 200, 30, Rgb(20, 20, 20), "");
  out.Png("system\\CGMode\\parts01.png", parts);
  for (int t = 0; t < 6; ++t) {
    Canvas face(160, 160);
    face.GradientV(0, 0, 160, 160, CellHue(t), Rgb(0, 0, 0));
    face.DrawLabelCentred(0, 0, 160, 160, ZelGame::kCGModeTabs[t].word, kLight, 3);
    out.Png(Format("system\\CGMode\\face%d.png", t + 1), face);
  }
  // The thumbnail sheets of the pages the demo's record unlocks: tab 1 page 1 and tab 3 page 3.
  const int sheets[2][2] = {{0, 0}, {2, 2}};
  for (const auto& sheet : sheets) {
    Canvas c(400, 400, kClear);
    // Labels carry the picture's overall number, at 160 per tab and 16 per page. The second sheet
    // starts at 2 * 160 + 2 * 16 = 352, so its second cell is 353, the key used in thumb.txt
    // below; within the tab that is 33.
    for (int i = 0; i < 16; ++i)
      c.Cell(100 * (i % 4), 100 * (i / 4), 92, 70, CellHue(i + 16 * sheet[1]),
             std::to_string(sheet[0] * 160 + sheet[1] * 16 + i));
    // Pages count from 0 in the table and from 1 in the file name, so the second sheet ends in
    // _03.png.
    out.Png(std::string("system\\CGMode\\thumb") + ZelGame::kCGModeTabs[sheet[0]].word + Format("_%02d.png", sheet[1] + 1),
            c);
  }
  // The pictures: picture 0 composed of a room and a face drawn half as large again, picture 1 larger
  // than the screen (it scrolls), picture 2 in three variations, and tab 3's picture 33.
  NamedScreen(out, "system\\CGMode\\cg_room.bmp", "ROOM LAYER", Rgb(60, 90, 60), Rgb(20, 30, 20));
  {
    // At 160 by 200, the 240 by 300 rectangle in thumb.txt enlarges it one and a half times.
    Canvas face(160, 200, Rgb(200, 120, 60));
    face.Outline(0, 0, 160, 200, kLight, 3);
    face.DrawLabelCentred(0, 0, 160, 200, "FACE", kLight, 3);
    out.Png("system\\CGMode\\cg_face.png", face);
  }
  {
    Canvas wide(960, 720);
    // Eight by six cells of 120 pixels fill the picture exactly. Each label gives column and row,
    // so a screenshot shows how far the view has scrolled.
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 8; ++x) wide.Cell(120 * x, 120 * y, 120, 120, CellHue(x + 8 * y), Format("%d,%d", x, y));
    out.Png("system\\CGMode\\cg_wide.png", wide);
  }
  // The three files match the entries `#thumb 2 0` to `#thumb 2 2` below; a further variation
  // needs a line there too.
  for (int v = 0; v < 3; ++v)
    NamedScreen(out, Format("system\\CGMode\\cg_var%d.bmp", v), Format("VARIATION %d", v), CellHue(v), Rgb(0, 0, 0));
  NamedScreen(out, "system\\CGMode\\cg_kana.bmp", "KANA 33", Rgb(90, 60, 120), Rgb(10, 5, 20));
  // The file names here must match the pictures written above, and the keys the numbers on the
  // thumbnail sheets.
  out.Text("system\\CGMode\\thumb.txt",
           "; The gallery: #thumb key variation selects an entry, #image x y w h file adds a layer to it.\n"
           "#thumb 0 0\n#image 0 0 0 0 \"system\\CGMode\\cg_room.bmp\"\n"
           "#image 400 180 240 300 \"system\\CGMode\\cg_face.png\"\n"
           "#thumb 1 0\n#image 0 0 0 0 \"system\\CGMode\\cg_wide.png\"\n"
           "#thumb 2 0\n#image 0 0 0 0 \"system\\CGMode\\cg_var0.bmp\"\n"
           "#thumb 2 1\n#image 0 0 0 0 \"system\\CGMode\\cg_var1.bmp\"\n"
           "#thumb 2 2\n#image 0 0 0 0 \"system\\CGMode\\cg_var2.bmp\"\n"
           "#thumb 353 0\n#image 0 0 0 0 \"system\\CGMode\\cg_kana.bmp\"\n");
}

}  // namespace

// The builders share nothing but `out`, and each makes its own canvases, so none depends on an
// earlier one having run.
ZEL_DEMO_GENERATOR(bonus) {
  MusicMode(out);
  StoryChart(out);
  CharaData(out);
  SceneReplay(out);
  CGMode(out);
}

}  // namespace zeldemo
