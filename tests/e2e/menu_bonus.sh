#!/usr/bin/env bash
# The bonus scenes on the demo data, through scripted runs of the second edition with a record that has
# unlocked some of everything:
#   1. the extra menu opens the music mode (a heard track plays) and the story chart, whose node 1 and yes
#      restart the story at scenario 10;
#   2. the character list and a character's pages, and the CG mode: a composed picture, a large one
#      scrolled with the controls hidden, and back to the extra menu;
#   3. the scene replay menu: entry 9 replays scenario 2 (a test script) and its end reopens the menu;
#   4. after scenario 10 the opening movie plays and Enter skips it; after scenario 4 the missing preview
#      movie shows its failure text, which a right click passes to the title.
set -euo pipefail
build="$1"
. "$(dirname "$0")/lib/e2e.bash"
. "$(dirname "$0")/lib/menus.bash"

rclick() { printf '%s rdown 10 10\n%s rup 10 10\n' "$1" $(($1 + 1)); }

unlocks="bgm=1 bgm=2 chapter2=0 chapter2=1 charapage=0 charapage=40 charapage=41 charapage=200 charapage=202
cg=0 cg=16 cg=32 cg=33 cg=34 memory=1 memory=9"
seeded_folder() {
  make_folder second-edition "$tmp/$1"
  # shellcheck disable=SC2086
  write_test_settings "$build" second-edition "$tmp/$1" $unlocks
}

# 1. Music mode and story chart.
seeded_folder hub
run hub second-edition window "0 activate 1
30 screenshot extra.bmp
$(click 40 240 200)
120 screenshot music.bmp
$(click 130 63 99)
160 screenshot playing.bmp
$(rclick 170)
$(click 240 240 235)
320 screenshot chart.bmp
330 move 143 220
331 move 144 220
340 screenshot caption.bmp
341 ldown 144 220
342 lup 144 220
360 screenshot question.bmp
$(click 370 250 266)
470 screenshot story.bmp
480 quit" ZEL_START=9
extra_bg=$(probe pixel "$tmp/hub/extra.bmp" 60 100)
music_bg=$(probe pixel "$tmp/hub/music.bmp" 600 300)
[ "$music_bg" != "$(probe pixel "$tmp/hub/extra.bmp" 600 300)" ] || fail "no music mode"
# Track 1 is heard (its strip), track 3 is not (the blank strip); the played track gets the bar.
same_pixel hub/music.bmp hub/playing.bmp 300 100 && fail "the played track shows no bar"
same_pixel hub/music.bmp hub/music.bmp 100 144
[ "$(probe pixel "$tmp/hub/music.bmp" 100 145)" != "$(probe pixel "$tmp/hub/music.bmp" 100 101)" ] || fail "heard and unheard tracks look alike"
grep -q 'track02\|demo02' "$tmp/hub.err" && fail "music errors: $(cat "$tmp/hub.err")"
# The chart: nodes 0 and 1 shown, node 2 not; the caption while hovering node 1; the question.
[ "$(probe pixel "$tmp/hub/chart.bmp" 65 220)" != "$(probe pixel "$tmp/hub/chart.bmp" 222 240)" ] || fail "no node 0"
same_pixel hub/chart.bmp hub/caption.bmp 100 310 && fail "no caption over node 1"
same_pixel hub/caption.bmp hub/question.bmp 300 200 && fail "no question"
[ "$(probe count "$tmp/hub/story.bmp" 60 400 580 440 200)" -gt 100 ] || fail "yes did not restart the story at scenario 10"

# 2. Character data and CG mode.
seeded_folder gallery
run gallery second-edition window "0 activate 1
$(click 30 240 270)
110 screenshot list.bmp
$(click 120 53 295)
200 screenshot page1.bmp
$(click 210 565 148)
230 screenshot page2.bmp
$(rclick 240)
300 screenshot back-list.bmp
$(rclick 310)
$(click 360 240 130)
440 screenshot thumbs.bmp
$(click 450 260 119)
480 screenshot composed.bmp
$(click 490 100 100)
500 screenshot hidden.bmp
$(rclick 510)
$(rclick 520)
$(click 530 357 119)
$(click 545 100 100)
560 move 640 479
561 move 639 479
570 screenshot scrolled.bmp
580 move 0 0
581 move 1 0
590 screenshot scrolled-back.bmp
$(rclick 600)
$(rclick 610)
$(rclick 620)
700 screenshot extra.bmp
710 quit" ZEL_START=9
same_pixel gallery/list.bmp gallery/page1.bmp 320 240 && fail "no character page"
same_pixel gallery/page1.bmp gallery/page2.bmp 320 240 && fail "the next arrow did not turn the page"
same_pixel gallery/list.bmp gallery/back-list.bmp 60 100 || fail "back from the pages did not reopen the list"
same_pixel gallery/thumbs.bmp gallery/composed.bmp 300 100 && fail "no picture in the viewer"
same_pixel gallery/composed.bmp gallery/hidden.bmp 500 450 && fail "the controls did not hide"
same_pixel gallery/scrolled.bmp gallery/scrolled-back.bmp 300 200 && fail "the large picture did not scroll"
same_pixel gallery/extra.bmp hub/extra.bmp 60 100 || fail "the CG mode did not return to the extra menu"

# 3. Scene replay: entry 9 replays scenario 2, whose end reopens the replay menu.
make_folder second-edition "$tmp/replay"
write_test_settings "$build" second-edition "$tmp/replay" memory=9 memory=1
mkdir -p "$tmp/replay/script"
printf '<TEXTWINDOW 0>\r\nReplay of scenario two.<PW>\r\n<Exit>\r\n' >"$tmp/replay/script/script002.txt"
run replay second-edition window "0 activate 1
$(click 30 240 165)
110 screenshot menu.bmp
$(click 120 270 274)
240 screenshot story.bmp
$(click 250 320 300)
$(click 270 320 300)
$(click 290 320 300)
420 screenshot menu-again.bmp
430 quit" ZEL_START=9
same_pixel replay/menu.bmp replay/story.bmp 60 60 && fail "entry 9 did not start the replay"
[ "$(probe count "$tmp/replay/story.bmp" 60 400 580 440 200)" -gt 50 ] || fail "no text of the replayed scenario"
same_pixel replay/menu.bmp replay/menu-again.bmp 60 60 || fail "the replay's end did not reopen the menu"

# 4. The movies: the opening after scenario 10 (a one-page test script here), skipped by Enter early (it
#    would play until about pass 125); the
#    missing preview after scenario 4, its failure text passed by a right click to the title.
make_folder second-edition "$tmp/movie"
mkdir -p "$tmp/movie/script"
printf '<TEXTWINDOW 0>\r\nThe end of scenario ten.<PW>\r\n<Exit>\r\n' >"$tmp/movie/script/script010.txt"
# The scenario after the opening shows nothing for a while, so that no picture of its own is taken for
# the movie.
printf '<Wait 600>\r\n<Exit>\r\n' >"$tmp/movie/script/script011.txt"
run movie second-edition window "0 activate 1
$(click 30 320 300)
$(click 50 320 300)
$(click 70 320 300)
100 screenshot movie.bmp
102 keydown 13
103 keyup 13
150 screenshot after.bmp
155 quit" ZEL_START=1:10
grey=$(probe pixel "$tmp/movie/movie.bmp" 320 300)
[ "${grey:0:2}" = "${grey:2:2}" ] && [ "${grey:2:2}" = "${grey:4:2}" ] && [ "$grey" != 000000 ] || fail "no movie frame: $grey"
band=$(colour movie/movie.bmp 320 10)
[ "$band" = red ] || fail "the movie's red band is $band"
after=$(probe pixel "$tmp/movie/after.bmp" 320 300)
[ "${after:0:2}" = "${after:2:2}" ] && [ "$after" != 000000 ] && fail "Enter did not skip the movie: $after"

make_folder second-edition "$tmp/preview"
mkdir -p "$tmp/preview/script"
printf '<TEXTWINDOW 0>\r\nThe end of scenario four.<PW>\r\n<Exit>\r\n' >"$tmp/preview/script/script004.txt"
run preview second-edition window "0 activate 1
$(click 30 320 300)
$(click 50 320 300)
$(click 70 320 300)
150 screenshot failure.bmp
$(rclick 160)
260 screenshot title.bmp
270 quit" ZEL_START=1:4
[ "$(probe lit "$tmp/preview/failure.bmp" 0 0 400 64 200)" -gt 100 ] || fail "no failure text for the missing movie"
[ "$(probe lit "$tmp/preview/failure.bmp" 0 100 640 480 200)" -lt 10 ] || fail "the failure screen is not black below the text"
[ "$(probe pixel "$tmp/preview/title.bmp" 60 100)" != "$(probe pixel "$tmp/preview/failure.bmp" 60 100)" ] || fail "no title after the failure text"

echo "menu_bonus: ok"
