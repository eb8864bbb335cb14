// The pictures of the face in the flying cloak (effect 024): the face, the fluttering cloth and its shading
// mask (800x800), the shock ring, the cloak's five numbered pieces, and the two band textures, numbered
// along their width so that a screenshot shows which way the bands spin.
#include <cmath>
#include <string>

#include "DemoBuilder.h"

namespace {

using zeldemo::Canvas;
using zeldemo::CellHue;
using zeldemo::Rgb;

void Disc(Canvas& c, int cx, int cy, int r, uint32_t colour) {
  for (int y = cy - r; y <= cy + r; ++y)
    for (int x = cx - r; x <= cx + r; ++x)
      if (x >= 0 && y >= 0 && x < c.width() && y < c.height() && (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r)
        c.at(x, y) = colour;
}

// A head with eyes over shoulders, labelled; the effect hangs it from (65, 50).
Canvas Face() {
  Canvas c(128, 256, 0);
  c.FillRect(14, 150, 100, 106, Rgb(70, 60, 120));
  Disc(c, 64, 80, 52, Rgb(250, 215, 180));
  Disc(c, 44, 72, 7, Rgb(40, 40, 60));
  Disc(c, 84, 72, 7, Rgb(40, 40, 60));
  c.FillRect(50, 106, 28, 5, Rgb(180, 80, 80));
  c.DrawLabelCentred(14, 170, 100, 40, "024", Rgb(255, 255, 255), 3);
  return c;
}

// The cloth's wavy sheet: inside a band that waves along x, opaque enough to show, clear elsewhere.
bool InCloth(int x, int y) {
  const double middle = 400 + 70 * std::sin(x / 65.0), half = 150 + 50 * std::sin(x / 41.0);
  return std::fabs(y - middle) < half;
}

Canvas Cloth() {
  Canvas c(800, 800, 0);
  for (int y = 0; y < 800; ++y)
    for (int x = 0; x < 800; ++x)
      if (InCloth(x, y)) {
        const int stripe = (x / 40 + y / 40) % 2;
        c.at(x, y) = stripe ? Rgb(170, 20, 40, 190) : Rgb(210, 40, 60, 190);
      }
  c.DrawLabelCentred(300, 360, 200, 80, "CLOTH", Rgb(255, 230, 230), 4);
  return c;
}

// Dark folds over the cloth, where the cloth is.
Canvas ClothMask() {
  Canvas c(800, 800, 0);
  for (int y = 0; y < 800; ++y)
    for (int x = 0; x < 800; ++x)
      if (InCloth(x, y)) {
        const int fold = int(100 * (0.5 + 0.5 * std::sin(x / 23.0 + y / 90.0)));
        c.at(x, y) = Rgb(0, 0, 30, fold);
      }
  return c;
}

// A bright ring, added to the picture: brightest on its rim, clear in the middle and outside.
Canvas Ring() {
  Canvas c(240, 240, 0);
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 240; ++x) {
      const double d = std::hypot(x - 119.5, y - 119.5), rim = std::fabs(d - 100.0);
      if (rim < 18.0) c.at(x, y) = Rgb(200, 230, 255, int(255 * (1.0 - rim / 18.0)));
    }
  return c;
}

// A band texture: eight numbered cells along u.
Canvas Band(int width, int height, int firstHue) {
  Canvas c(width, height, 0);
  const int cell = width / 8;
  for (int i = 0; i < 8; ++i) c.Cell(i * cell, 0, cell, height, CellHue(firstHue + i), std::to_string(i));
  return c;
}

}  // namespace

ZEL_DEMO_GENERATOR(CloakRings) {
  out.Png("adv\\effect\\024\\顔.png", Face());
  out.Png("adv\\effect\\024\\ヒラヒラ.png", Cloth());
  out.Png("adv\\effect\\024\\ヒラヒラマスク.png", ClothMask());
  out.Png("adv\\effect\\024\\ワッカ.png", Ring());
  // the cloak's five pieces, numbered as the effect shows them one after another
  Canvas cloak(422, 360, 0);
  const int pieces[5][4] = {{40, 0, 100, 160}, {0, 200, 138, 360}, {138, 0, 422, 135}, {138, 160, 422, 230},
                            {138, 280, 422, 310}};
  for (int i = 0; i < 5; ++i) {
    const int* r = pieces[i];
    cloak.Cell(r[0], r[1], r[2] - r[0], r[3] - r[1], Rgb(40 + 30 * i, 30, 90 + 25 * i), std::to_string(i));
  }
  out.Png("adv\\effect\\024\\マント.png", cloak);
  out.Png("adv\\effect\\024\\テ.png", Band(512, 32, 0));
  out.Png("adv\\effect\\024\\テ２.png", Band(512, 24, 8));
}
