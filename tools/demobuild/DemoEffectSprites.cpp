// The sprite files of the numbered effects. 013's set cuts three numbered cells of its picture
// (DemoEffects.cpp) into three sprites around their centres; its animation 0 loops over them, four frames
// each.
#include "DemoBuilder.h"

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
}
