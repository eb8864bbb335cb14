#!/usr/bin/env bash
# The menu scenes on the demo data, through scripted runs of the second edition:
#   1. a right click skips the logo to the title; New Game starts the adventure scene on scenario 10; the
#      close box opens the game-end dialog over it (a second close opens no second one), no returns to
#      the scene, yes ends the program with exit code 0 and the settings written;
#   2. the direct start into the extra menu: its back button leads to the title, whose quit button ends
#      the program.
set -euo pipefail
build="$1"
. "$(dirname "$0")/lib/e2e.bash"
. "$(dirname "$0")/lib/menus.bash"

# The title as the direct start shows it: the colour of its background for the checks below.
run ref second-edition window "0 activate 1
20 screenshot title.bmp
21 quit" ZEL_START=3
title_bg=$(probe pixel "$tmp/ref/title.bmp" 60 100)

# 1. A right click skips the logo; New Game; the game-end dialog over the adventure scene.
run play second-edition window "0 activate 1
100 rdown 10 10
101 rup 10 10
200 screenshot title.bmp
210 move 300 290
215 screenshot hover.bmp
220 ldown 300 290
221 lup 300 290
320 screenshot story.bmp
330 activate 1
330 close
331 activate 1
331 close
340 screenshot dialog.bmp
350 move 380 245
351 ldown 380 245
352 lup 380 245
370 screenshot back.bmp
380 activate 1
380 close
390 move 280 245
391 ldown 280 245
392 lup 280 245
600 screenshot too-late.bmp"
[ "$(probe pixel "$tmp/play/title.bmp" 60 100)" = "$title_bg" ] || fail "no title after the right click"
same_pixel play/title.bmp play/hover.bmp 240 432 || fail "title: the quit button changed away from the pointer"
same_pixel play/title.bmp play/hover.bmp 240 292 && fail "title: the new game button shows no hover look"
# The adventure scene shows the demo's scenario 10 in its window at the bottom; nothing of the title stays.
[ "$(probe count "$tmp/play/story.bmp" 60 400 580 440 200)" -gt 100 ] || fail "no text of scenario 10"
[ "$(probe pixel "$tmp/play/story.bmp" 60 100)" != "$title_bg" ] || fail "the title stayed after New Game"
# The dialog's box (216, 154)-(438, 277) and its buttons; gone again after no.
dialog_box=$(probe pixel "$tmp/play/dialog.bmp" 222 160)
[ "$dialog_box" != "$(probe pixel "$tmp/play/story.bmp" 222 160)" ] || fail "no game-end dialog"
[ "$(probe lit "$tmp/play/dialog.bmp" 226 186 426 211 200)" -gt 50 ] || fail "the game-end dialog has no caption"
same_pixel play/story.bmp play/back.bmp 222 160 || fail "the dialog stayed after no"
[ ! -e "$tmp/play/too-late.bmp" ] || fail "yes of the game-end dialog did not end the program"
[ -s "$tmp/play/data/system.dat" ] || fail "no data/system.dat written at the end"

# 2. The direct start into the extra menu; its back button leads to the title, whose quit button ends
#    the program.
run extra second-edition window "0 activate 1
30 screenshot extra.bmp
40 move 300 130
45 screenshot extra-hover.bmp
50 move 500 410
51 ldown 500 410
52 lup 500 410
120 screenshot title.bmp
130 move 300 432
135 screenshot hover.bmp
140 ldown 300 432
141 lup 300 432
400 screenshot too-late.bmp" ZEL_START=9
extra_bg=$(probe pixel "$tmp/extra/extra.bmp" 60 100)
[ "$extra_bg" != "$title_bg" ] || fail "the extra menu shows the title"
for y in 132 167 202 237 272; do
  [ "$(probe pixel "$tmp/extra/extra.bmp" 240 "$y")" != "$extra_bg" ] || fail "extra menu: no button at y $y"
done
[ "$(probe pixel "$tmp/extra/extra.bmp" 465 412)" != "$extra_bg" ] || fail "extra menu: no back button"
same_pixel extra/extra.bmp extra/extra-hover.bmp 240 132 && fail "extra menu: the CG mode button shows no hover look"
[ "$(probe pixel "$tmp/extra/title.bmp" 60 100)" = "$title_bg" ] || fail "the back button did not lead to the title"
same_pixel extra/title.bmp extra/hover.bmp 240 432 && fail "title: the quit button shows no hover look"
[ ! -e "$tmp/extra/too-late.bmp" ] || fail "the quit button did not end the program"
[ -s "$tmp/extra/data/system.dat" ] || fail "no data/system.dat written at the end"

echo "menu_scenes: ok"
