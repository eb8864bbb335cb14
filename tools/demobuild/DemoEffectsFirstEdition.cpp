// The pictures of the first edition's own effect forms, written into the first edition's output only.
#include "DemoBuilder.h"

ZEL_DEMO_GENERATOR(EffectsFirstEdition) {
  if (!out.firstEdition()) return;
  // 048's centre piece, drawn unscaled from its foot at the middle of the fire
  zeldemo::Canvas parts(100, 250, 0);
  parts.Cell(0, 0, 100, 250, zeldemo::CellHue(48), "048 P01");
  out.Png("adv\\effect\\048\\Parts01.png", parts);
}
