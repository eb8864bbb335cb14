// The numbered effects' files besides the manifest's pictures: 013's sprite set (three numbered cells of
// its picture cut into three sprites around their centres; its animation 0 loops over them, four frames
// each), the beam sprite set of effect 055 (its picture is in the manifest; animation 1 loops over its
// four cells) and the first edition's whole-screen picture of effect 053.
#include "DemoBuilder.h"

using zeldemo::Canvas;
using zeldemo::Rgb;

ZEL_DEMO_GENERATOR(EffectSprites) {
  out.Text("adv\\effect\\013\\parts02.txt",
           "#filename \"parts02.png\"\n"
           "#rect 0 0 0 64 32\n"
           "#rect 1 64 0 128 32\n"
           "#rect 2 0 32 64 64\n"
           "#sprite 0 32 16 0 0 0\n"
           "#sprite 1 32 16 0 0 1\n"
           "#sprite 2 32 16 0 0 2\n"
           "#animation 0 0 4 1 4 2 4 \"loop\" 0\n");
  out.Text("adv\\sprite\\beam01.txt",
           "#filename beam01.png\n"
           "#rect 0 0 0 64 128\n#rect 1 64 0 128 128\n#rect 2 128 0 192 128\n#rect 3 192 0 256 128\n"
           "#sprite 0 32 64 0 0 0\n#sprite 1 32 64 0 0 1\n#sprite 2 32 64 0 0 2\n#sprite 3 32 64 0 0 3\n"
           "#animation 0 0 60\n"
           "#animation 1 0 2 1 2 2 2 3 2 loop 0\n");
  if (out.firstEdition()) {
    Canvas character(640, 480, 0);
    character.Cell(0, 0, 640, 480, Rgb(200, 120, 200), "053 CHARA");
    out.Bmp24("adv\\effect\\053\\キャラ.bmp", character);
  }
}
