#!/usr/bin/env bash
# The first edition's forms of the shared menu scenes on its demo data, with a record that has read a few
# chapters and unlocked a few profile pages:
#   1. the extra menu (its header and footer strips) opens the music mode: the selected track clicked
#      again plays, and paused its time shows in one screenshot and not 30 passes later; back opens the
#      story chart, whose node shows its caption text, and the node's yes opens the chart again;
#   2. the character data list started directly: its second page, a character's profile page and the
#      next page by its arrow.
set -euo pipefail
build="$1"
. "$(dirname "$0")/lib/e2e.bash"
. "$(dirname "$0")/lib/menus.bash"

# The bright pixels of the play time, white at (300, 397).
time_lit() { probe lit "$tmp/$1" 298 395 370 420 200; }

seeded_folder() {
  make_folder first-edition "$tmp/$1"
  write_test_settings "$build" first-edition "$tmp/$1" chapter=0 chapter=1 chapter=12 \
    charapage=0 charapage=200 charapage=201 charapage=210
}

# 1. Music mode and story chart from the extra menu. The pause click's release is pass 203; the
#    blink hides the time for the first 30 paused frames of every 60.
seeded_folder hub
run hub first-edition window "0 activate 1
30 screenshot extra.bmp
$(click 40 240 200)
110 screenshot music.bmp
$(click 120 80 98)
140 screenshot playing.bmp
$(click 200 195 390)
215 screenshot paused-hidden.bmp
245 screenshot paused-shown.bmp
275 screenshot paused-later.bmp
$(click 290 460 410)
$(click 370 240 235)
450 screenshot chart.bmp
460 move 142 220
461 move 143 220
470 screenshot caption.bmp
471 ldown 143 220
472 lup 143 220
490 screenshot question.bmp
$(click 500 250 265)
600 screenshot chart-again.bmp
610 quit" ZEL_START=12
same_pixel hub/extra.bmp hub/music.bmp 600 300 && fail "no music mode"
# The header strip over the extra menu's background.
[ "$(probe lit "$tmp/hub/extra.bmp" 0 0 640 64 200)" -gt 100 ] || fail "no header strip in the extra menu"
# The play time is drawn while stopped, and while playing (track 0, selected from the start, clicked
# again).
[ "$(time_lit hub/music.bmp)" -gt 10 ] || fail "no play time while stopped"
[ "$(time_lit hub/playing.bmp)" -gt 10 ] || fail "no play time while playing"
[ "$(time_lit hub/paused-hidden.bmp)" -eq 0 ] || fail "the paused time shows in its hidden half"
[ "$(time_lit hub/paused-shown.bmp)" -gt 10 ] || fail "the paused time is not shown in its shown half"
[ "$(time_lit hub/paused-later.bmp)" -eq 0 ] || fail "the paused time did not blink off again"
# Every picture and music row these scenes use is in the demo: the game logged nothing into its
# systeminfo.txt.
no_warnings() {
  ! grep -q '^Level ' "$tmp/$1/systeminfo.txt" || fail "$1 logged: $(grep '^Level ' "$tmp/$1/systeminfo.txt" | iconv -f CP932 -t UTF-8)"
}
no_warnings hub
# The chart: node 0 and 1 shown; the caption text beside the chart while hovering node 1; the question
# box; yes starts the chart again without the box or the caption.
[ "$(probe lit "$tmp/hub/caption.bmp" 45 318 400 392 200)" -gt $(($(probe lit "$tmp/hub/chart.bmp" 45 318 400 392 200) + 20)) ] ||
  fail "no caption text over node 1"
same_pixel hub/caption.bmp hub/question.bmp 320 200 && fail "no question"
same_pixel hub/chart.bmp hub/chart-again.bmp 320 200 || fail "yes did not open the chart again"

# 2. The character data list started directly: page 2, character 20's profile, its next page.
seeded_folder chara
run chara first-edition window "0 activate 1
30 screenshot list.bmp
$(click 40 480 60)
70 screenshot list2.bmp
$(click 80 60 99)
130 screenshot page1.bmp
$(click 140 565 148)
170 screenshot page2.bmp
180 quit" ZEL_START=16
same_pixel chara/list.bmp chara/list2.bmp 60 99 && fail "page 2 of the list looks like page 1"
same_pixel chara/list2.bmp chara/page1.bmp 320 240 && fail "no profile page"
same_pixel chara/page1.bmp chara/page2.bmp 320 300 && fail "the next arrow did not turn the page"
no_warnings chara

echo "menu_first_edition: ok"
