// The menu scenes' pictures and the system sounds: the logo pictures, the title and the extra menu
// (backgrounds and parts pictures), and the parts of the game-end and go-to-title dialogs. In every parts
// picture a button's normal and hover looks have different hues and carry its control id, so that a
// screenshot shows which look of which button is drawn.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/demobuild/DemoBuilder.h"

namespace zeldemo {
namespace {

constexpr uint32_t kWhite = Rgb(255, 255, 255);
constexpr uint32_t kBlack = Rgb(0, 0, 0);

struct MenuButton {
  int id;
  int top;  // normal look at (0, top, 190, top + 25), hover look at (200, top, 390, top + 25)
  const char* label;
};

void MenuParts(Output& out, const std::string& path, int height, const std::vector<MenuButton>& buttons) {
  Canvas c(390, height, Rgb(0, 0, 0, 0));
  for (const MenuButton& b : buttons) {
    const std::string id = std::to_string(b.id);
    ButtonLook(c, 0, b.top, 190, b.top + 25, NormalHue(b.id), false, id + " " + b.label);
    ButtonLook(c, 200, b.top, 390, b.top + 25, HoverHue(b.id), true, "+" + id + " " + b.label + "+");
  }
  out.Png(path, c);
}

// The dialog parts: the 222x123 box at the top-left corner, yes and no with their hover looks, and the
// captions at the given rectangles.
struct Caption {
  int left, top, right, bottom;
  std::vector<std::string> lines;
};
void DialogParts(Output& out, const std::string& path, const std::vector<Caption>& captions) {
  Canvas c(450, 175, Rgb(0, 0, 0, 0));
  c.GradientV(0, 0, 222, 123, Rgb(40, 50, 90, 240), Rgb(20, 24, 48, 240));
  c.Outline(0, 0, 222, 123, Rgb(200, 210, 255), 2);
  ButtonLook(c, 250, 0, 322, 28, NormalHue(0), false, "0 YES");
  ButtonLook(c, 250, 50, 322, 78, HoverHue(0), true, "+0 YES+");
  ButtonLook(c, 350, 0, 422, 28, NormalHue(1), false, "1 NO");
  ButtonLook(c, 350, 50, 422, 78, HoverHue(1), true, "+1 NO+");
  for (const Caption& caption : captions) {
    const int w = caption.right - caption.left, h = caption.bottom - caption.top;
    c.FillRect(caption.left, caption.top, w, h, Rgb(0, 0, 0, 0));
    const int lineHeight = h / int(caption.lines.size());
    for (size_t i = 0; i < caption.lines.size(); ++i)
      c.DrawLabelCentred(caption.left, caption.top + int(i) * lineHeight, w, lineHeight, caption.lines[i],
                         Rgb(255, 240, 160), 2);
  }
  out.Png(path, c);
}

}  // namespace

// A short mono 16-bit Wave tone at 22050 Hz: the frequency glides from `from` to `to` Hz and the
// loudness falls to silence at the end.
std::vector<unsigned char> Tone(double seconds, double from, double to) {
  constexpr int kRate = 22050;
  const int frames = int(seconds * kRate);
  std::vector<unsigned char> bytes;
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(v >> (8 * i)));
  };
  auto text = [&](const char* t) {  // (pushed bytewise: an initializer-list insert trips GCC 12's -Wstringop-overflow)
    for (; *t; ++t) bytes.push_back(static_cast<unsigned char>(*t));
  };
  auto u16 = [&](uint16_t v) {
    bytes.push_back(static_cast<unsigned char>(v));
    bytes.push_back(static_cast<unsigned char>(v >> 8));
  };
  const uint32_t dataBytes = uint32_t(frames) * 2;
  text("RIFF");
  u32(36 + dataBytes);
  text("WAVEfmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  text("data");
  u32(dataBytes);
  double phase = 0.0;
  for (int i = 0; i < frames; ++i) {
    const double t = double(i) / frames;
    phase += 2.0 * 3.14159265358979 * (from + (to - from) * t) / kRate;
    const double envelope = std::min(1.0, i / 200.0) * (1.0 - t);
    u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(9000.0 * envelope * std::sin(phase)))));
  }
  return bytes;
}

// A full-screen picture with its name written large in the middle.
void NamedScreen(Output& out, const std::string& path, const std::string& name, uint32_t top, uint32_t bottom) {
  Canvas c(640, 480);
  c.GradientV(0, 0, 640, 480, top, bottom);
  c.Outline(8, 8, 624, 464, kWhite, 2);
  int scale = 8;
  while (scale > 1 && Canvas::LabelWidth(name, scale) > 600) --scale;
  c.DrawLabelCentred(0, 0, 640, 480, name, kWhite, scale);
  out.Bmp24(path, c);
}

// One look of a button: its hue, an outline and the label (dark text on the light hover look, light text
// on the dark normal look).
void ButtonLook(Canvas& c, int left, int top, int right, int bottom, uint32_t fill, bool hover,
                const std::string& label) {
  const int w = right - left, h = bottom - top;
  c.FillRect(left, top, w, h, fill);
  c.Outline(left, top, w, h, hover ? kBlack : kWhite, hover ? 2 : 1);
  int scale = 2;
  if (Canvas::LabelWidth(label, scale) > w - 4 || 7 * scale > h - 4) scale = 1;
  c.DrawLabelCentred(left, top, w, h, label, hover ? kBlack : kWhite, scale);
}

// Normal looks in dark shades, hover looks in bright ones of another hue.
uint32_t NormalHue(int id) {
  const uint32_t hue = CellHue(id);
  return Rgb(int(hue >> 16 & 255) / 3, int(hue >> 8 & 255) / 3, int(hue & 255) / 3);
}
uint32_t HoverHue(int id) { return CellHue(id + 7); }

ZEL_DEMO_GENERATOR(menus) {
  // The logo pictures in the order they are shown (the first edition has no second warning).
  NamedScreen(out, "system\\logo\\warning.bmp", "WARNING", Rgb(120, 20, 20), Rgb(40, 0, 0));
  NamedScreen(out, "system\\logo\\osusume.bmp", "OSUSUME", Rgb(20, 90, 40), Rgb(0, 30, 10));
  if (!out.firstEdition())
    NamedScreen(out, "system\\logo\\warning2.bmp", "WARNING 2", Rgb(130, 80, 10), Rgb(40, 20, 0));
  NamedScreen(out, "system\\logo\\Tarnwick.bmp", "TARNWICK", Rgb(30, 60, 140), Rgb(5, 10, 50));
  NamedScreen(out, "system\\logo\\Orvanel.bmp", "ORVANEL", Rgb(100, 30, 120), Rgb(30, 5, 40));

  // The title: the game's name over a gradient, and a frame where the buttons stand (x 225, y 280..445).
  {
    Canvas c(640, 480);
    c.GradientV(0, 0, 640, 480, Rgb(30, 40, 110), Rgb(150, 90, 60));
    c.DrawLabelCentred(0, 60, 640, 120, "VORNAKE", kWhite, 10);
    c.DrawLabelCentred(0, 180, 640, 40, "DEMO TITLE", Rgb(230, 230, 255), 3);
    c.Outline(210, 268, 220, 186, Rgb(230, 230, 255), 1);
    out.Bmp24("system\\title\\bg.bmp", c);
  }
  MenuParts(out, "system\\title\\parts01.png", 185,
            {{0, 0, "NEW GAME"}, {1, 40, "LOAD"}, {2, 80, "CONFIG"}, {3, 120, "EXTRA"}, {4, 160, "QUIT"}});

  // The extra menu.
  {
    Canvas c(640, 480);
    c.GradientV(0, 0, 640, 480, Rgb(20, 70, 70), Rgb(10, 20, 40));
    c.DrawLabelCentred(0, 20, 640, 80, "EXTRA", kWhite, 8);
    c.Outline(210, 108, 220, 190, Rgb(200, 255, 240), 1);
    out.Bmp24("system\\Extra\\bg.bmp", c);
  }
  MenuParts(out, "system\\Extra\\parts01.png", 425,
            {{0, 150, "CG MODE"}, {1, 200, "REPLAY"}, {2, 250, "MUSIC"}, {3, 300, "CHART"}, {4, 350, "CHARACTERS"},
             {5, 400, "BACK"}});

  // The dialogs.
  DialogParts(out, "system\\GameEnd\\parts01.png", {{250, 100, 450, 125, {"QUIT THE GAME"}}});
  DialogParts(out, "system\\GotoTittle\\parts01.png",
              {{250, 100, 450, 125, {"BACK TO TITLE"}}, {250, 125, 425, 175, {"BACK TO THE", "REPLAY MENU"}}});

  // The system sounds: a short rising pip (decide) and a falling one (cancel).
  out.Bytes("se\\system\\sys00.wav", Tone(0.12, 880.0, 1320.0));
  out.Bytes("se\\system\\sys01.wav", Tone(0.15, 660.0, 330.0));
}

}  // namespace zeldemo
