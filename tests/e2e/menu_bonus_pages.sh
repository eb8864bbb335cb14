#!/usr/bin/env bash
# The first edition's CG gallery and scene replay pages on the demo data, from the extra menu, with a
# record in which picture 1 is seen (so every thumbnail is unlocked):
#   1. the gallery: the choice of character (the hovered one drawn over its neighbour), a character's
#      thumbnails, a thumbnail's viewer, and back through the thumbnails and the choice to the extra menu;
#   2. the scene replay: the choice (the same overlap), a character's list, an entry back to the choice.
set -euo pipefail
build="$1"
. "$(dirname "$0")/lib/e2e.bash"
. "$(dirname "$0")/lib/menus.bash"

make_folder first-edition "$tmp/pages"
write_test_settings "$build" first-edition "$tmp/pages" read0=1
run pages first-edition window "0 activate 1
30 screenshot extra.bmp
$(click 40 240 130)
120 screenshot choice.bmp
$(hover 125 380 300)
140 screenshot choice-hover.bmp
$(click 150 380 300)
240 screenshot thumbs.bmp
$(hover 245 420 180)
255 screenshot thumb-hover.bmp
$(click 260 420 180)
350 screenshot viewer.bmp
$(click 360 505 455)
450 screenshot thumbs-again.bmp
$(click 460 440 410)
550 screenshot choice-again.bmp
$(click 560 500 410)
650 screenshot extra-again.bmp
$(click 660 240 165)
750 screenshot replay.bmp
$(hover 755 450 300)
770 screenshot replay-hover.bmp
$(click 780 300 300)
870 screenshot list.bmp
$(click 880 280 235)
970 screenshot replay-again.bmp
980 quit" ZEL_START=12

grep -q 'はまだありません' "$tmp/pages.err" && fail "a page has no scene"
same_pixel pages/extra.bmp pages/choice.bmp 320 240 && fail "the CG gallery did not open"
# The fourth character (323..473), hovered, is drawn over the fifth (from 410): the overlap shows the
# hovered card, as its own part does.
same_pixel pages/choice.bmp pages/choice-hover.bmp 440 110 && fail "the hovered character is not drawn over its neighbour"
[ "$(probe pixel "$tmp/pages/choice-hover.bmp" 440 110)" = "$(probe pixel "$tmp/pages/choice-hover.bmp" 340 110)" ] ||
  fail "the overlap does not show the hovered character"
same_pixel pages/choice-hover.bmp pages/thumbs.bmp 300 200 && fail "no thumbnails"
same_pixel pages/thumbs.bmp pages/thumb-hover.bmp 410 162 && fail "no frame round the hovered thumbnail"
same_pixel pages/thumbs.bmp pages/viewer.bmp 320 240 && fail "no viewer"
# Back from the viewer: the first character's first page, not the fourth's.
same_pixel pages/thumbs.bmp pages/thumbs-again.bmp 250 110 && fail "the viewer did not go back to the first character"
same_pixel pages/choice.bmp pages/choice-again.bmp 340 110 || fail "back did not reopen the choice of character"
same_pixel pages/extra.bmp pages/extra-again.bmp 320 240 || fail "back did not reopen the extra menu"

same_pixel pages/extra-again.bmp pages/replay.bmp 320 240 && fail "the scene replay did not open"
# The fourth character (383..543), hovered, over the fifth (from 490).
same_pixel pages/replay.bmp pages/replay-hover.bmp 520 110 && fail "the hovered character is not drawn over its neighbour"
[ "$(probe pixel "$tmp/pages/replay-hover.bmp" 520 110)" = "$(probe pixel "$tmp/pages/replay-hover.bmp" 400 110)" ] ||
  fail "the overlap does not show the hovered character"
same_pixel pages/replay-hover.bmp pages/list.bmp 400 200 && fail "no replay list"
# The entry was clicked where the third character stands: it is hovered now; the first is as before.
same_pixel pages/list.bmp pages/replay-again.bmp 20 350 && fail "an entry did not leave the list"
same_pixel pages/replay.bmp pages/replay-again.bmp 20 350 || fail "an entry did not go back to the choice"
exit 0
