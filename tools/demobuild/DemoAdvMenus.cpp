// The pictures of the adventure scene's menus: the choice button, the parts picture with the ten
// system-menu buttons (normal on the left, highlighted on the right, each its own colour) and the
// backlog's close button, arrows, knob and track at the places their tables give, and the picture the
// system menu shows.
#include "tools/demobuild/DemoAdvMenus.h"

#include "tools/demobuild/DemoBuilder.h"

namespace zeldemo {

uint32_t SystemMenuButtonTint(int button, bool highlighted) {
  const uint32_t hue = CellHue(button + 40);
  if (!highlighted) return (hue & 0xFF000000u) | ((hue >> 1) & 0x007F7F7Fu);  // the hue at half brightness
  return hue;
}

}  // namespace zeldemo

namespace {

// Top to bottom, as the menu's buttons stand.
const char* const kMenuLabels[10] = {"SAVE", "LOAD", "CONFIG", "SKIP", "AUTO", "BACKLOG", "HIDE", "PICTURE",
                                     "TITLE", "GAME END"};

void DrawBacklogParts(zeldemo::Canvas& canvas) {
  const uint32_t white = zeldemo::Rgb(255, 255, 255);
  // The close button, the up and down arrows: normal in the top row, pressed 30 pixels below.
  struct Part {
    int x, w, h;
    const char* label;
    uint32_t normal, pressed;
  } parts[] = {
      {360, 16, 16, "X", zeldemo::Rgb(200, 40, 40), zeldemo::Rgb(255, 140, 140)},
      {390, 15, 15, "^", zeldemo::Rgb(40, 160, 40), zeldemo::Rgb(140, 255, 140)},
      {420, 15, 15, "V", zeldemo::Rgb(40, 40, 200), zeldemo::Rgb(140, 140, 255)},
  };
  for (const Part& p : parts) {
    canvas.FillRect(p.x, 0, p.w, p.h, p.normal);
    canvas.DrawLabelCentred(p.x, 0, p.w, p.h, p.label, white);
    canvas.FillRect(p.x, 30, p.w, p.h, p.pressed);
    canvas.DrawLabelCentred(p.x, 30, p.w, p.h, p.label, white);
  }
  canvas.FillRect(450, 0, 15, 14, zeldemo::Rgb(230, 200, 40));  // the knob
  canvas.GradientV(480, 0, 16, 480, zeldemo::Rgb(90, 90, 110), zeldemo::Rgb(40, 40, 60));  // the track
}

}  // namespace

ZEL_DEMO_GENERATOR(AdvMenus) {
  zeldemo::Canvas button(zeldemo::kChoiceButtonWidth, zeldemo::kChoiceButtonHeight, zeldemo::kChoiceButtonFill);
  button.Outline(0, 0, button.width(), button.height(), zeldemo::Rgb(200, 210, 255), 2);
  out.Png("system\\menuwin001.png", button);

  zeldemo::Canvas parts(512, 512, 0);
  for (int i = 0; i < 10; ++i) {
    for (int highlighted = 0; highlighted < 2; ++highlighted) {
      const int x = highlighted ? 180 : 0, y = i * 30;
      parts.FillRect(x, y, 150, 25, zeldemo::SystemMenuButtonTint(i, highlighted != 0));
      parts.Outline(x, y, 150, 25, zeldemo::Rgb(255, 255, 255), 1);
      parts.DrawLabelCentred(x, y, 150, 25, kMenuLabels[i], zeldemo::Rgb(255, 255, 255), 2);
    }
  }
  DrawBacklogParts(parts);
  out.Png("system\\adv\\parts01.png", parts);

  zeldemo::Canvas picture(zeldemo::kMenuPictureWidth, zeldemo::kMenuPictureHeight, zeldemo::kMenuPictureFill);
  picture.Outline(0, 0, picture.width(), picture.height(), zeldemo::Rgb(255, 255, 255), 3);
  picture.DrawLabelCentred(0, 0, picture.width(), picture.height(), "PICTURE", zeldemo::Rgb(255, 255, 255), 4);
  out.Png("system\\adv\\parts02.png", picture);
}
