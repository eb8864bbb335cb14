#!/usr/bin/env bash
# The first edition played end to end on its demo packs:
#   - its second scenario (script 001) started directly: at the choice F5 saves quickly and F6 loads the
#     save again, which shows the same three buttons of the choice once more; after SIGTERM the records
#     have the edition's sizes (data/system.dat 206,560 bytes, data/SaveData999.dat 808);
#   - New Game from the title: scenarios 0 and 1 show their pages at the foot of the screen, the flow goes
#     on through the opening movie and scenarios 2 to 4 to the preview movie, which (no story flag 57,
#     no such movie file) shows its failure text at the head of the screen until a right click, and the
#     title comes back;
#   - a slot of page 2 saved before SIGTERM is the one the load scene shows selected after the next start.
set -euo pipefail
build="$1"
. "$(dirname "$0")/lib/e2e.bash"
. "$(dirname "$0")/lib/adv.bash"

button_fill=203c78  # system\menuwin001.png, the choice buttons' face (tools/demobuild/DemoAdvMenus.h)

# choice_shown <shot>: the three buttons of the choice at x 170 on the rows 180, 240 and 300.
choice_shown() {
  local y
  for y in 180 240 300; do
    [ "$(probe near "$1" 170 "$y" 171 $((y + 1)) "$button_fill" 6)" = 1 ] || return 1
  done
}

# --- a quick save at the open choice and its quick load ------------------------------------------------
dir="$tmp/quick"
make_folder first-edition "$dir" textspeed=0
cat >"$tmp/quick.replay" <<'REPLAY'
0 activate 1
0 move 600 100
30 ldown 600 100
31 lup 600 100
60 screenshot choice.bmp
70 keydown 116
71 keyup 116
90 keydown 40
91 keyup 40
92 keydown 13
93 keyup 13
130 screenshot taken.bmp
140 keydown 117
141 keyup 117
240 screenshot loaded.bmp
REPLAY
(cd / && ZEL_START=1:1 ZEL_REPLAY="$tmp/quick.replay" timeout 150 "$dir/first-edition") 2>"$tmp/quick.err" &
pid=$!
pids+=("$pid")
for _ in $(seq 1200); do
  [ -s "$dir/loaded.bmp" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the quick-save run ended early"
  sleep 0.1
done
[ -s "$dir/loaded.bmp" ] || fail "the quick-save run took no loaded.bmp"
sleep 0.3
kill -TERM "$pid"
rc=0
wait "$pid" || rc=$?
[ "$rc" -eq 0 ] || fail "the quick-save run ended with $rc after SIGTERM"
clean_report "$tmp/quick.err"
choice_shown "$dir/choice.bmp" || fail "no choice of three before the quick save"
! choice_shown "$dir/taken.bmp" || fail "the choice is still open after Return"
choice_shown "$dir/loaded.bmp" || fail "the quick load does not show the choice again"
[ "$(stat -c %s "$dir/data/system.dat")" -eq 206560 ] || fail "data/system.dat is not 206,560 bytes"
[ "$(stat -c %s "$dir/data/SaveData999.dat")" -eq 808 ] || fail "data/SaveData999.dat is not 808 bytes"
[ -f "$dir/data/resume999.dat" ] || fail "the quick save wrote no data/resume999.dat"

# --- New Game from the title to the title again --------------------------------------------------------
# Text speed 0; Down and Return every 12 frames pass each page and take the choice's first item (and end
# the opening movie early) up to scenario 4's last page; the preview movie's failure text then waits for
# the right click at frame 560. The frames of the screenshots are those of the frame clock.
dir="$tmp/story"
make_folder first-edition "$dir" textspeed=0
cp "$build/first-edition/opening320x240.ampg" "$dir/"
{
  printf '0 activate 1\n30 move 300 290\n40 ldown 300 290\n41 lup 300 290\n'
  for ((f = 120; f <= 384; f += 12)); do
    printf '%d keydown 40\n%d keyup 40\n%d keydown 13\n%d keyup 13\n' $f $((f + 1)) $((f + 4)) $((f + 5))
  done
  for f in 30 130 170 230 290 370 500 550 650; do printf '%d screenshot s%04d.bmp\n' $f $f; done
  printf '560 rdown 300 300\n561 rup 300 300\n660 quit\n'
} | sort -n -s -k1,1 >"$tmp/story.replay"
rc=0
(cd / && ZEL_START=3 ZEL_REPLAY="$tmp/story.replay" timeout 240 "$dir/first-edition") 2>"$tmp/story.err" || rc=$?
[ "$rc" -eq 0 ] || fail "the story run ended with $rc"
clean_report "$tmp/story.err"
for f in 0030 0130 0170 0230 0290 0370 0500 0550 0650; do [ -f "$dir/s$f.bmp" ] || fail "no screenshot s$f.bmp"; done
title_bg=$(probe pixel "$dir/s0030.bmp" 60 100)
foot_text() { probe count "$dir/s$1.bmp" 60 400 580 470 200; }
[ "$(foot_text 0130)" -gt 100 ] || fail "scenario 0 shows no page"
[ "$(probe pixel "$dir/s0130.bmp" 60 100)" != "$title_bg" ] || fail "the title stayed after New Game"
choice_shown "$dir/s0170.bmp" || fail "scenario 1 shows no choice"
[ "$(probe lit "$dir/s0230.bmp" 0 100 640 380 40)" -gt 100000 ] || fail "the opening movie shows no picture"
[ "$(foot_text 0290)" -gt 100 ] || fail "scenario 2 or 3 shows no page"
[ "$(foot_text 0370)" -gt 100 ] || fail "scenario 3 or 4 shows no page"
# The failure text in the rows at the head of the screen, nothing else; still there before the click.
for f in 0500 0550; do
  [ "$(probe lit "$dir/s$f.bmp" 0 0 640 80 60)" -gt 3000 ] || fail "s$f: no failure text of the preview movie"
  [ "$(probe lit "$dir/s$f.bmp" 0 100 640 480 40)" -eq 0 ] || fail "s$f: more than the failure text"
done
[ "$(probe pixel "$dir/s0650.bmp" 60 100)" = "$title_bg" ] || fail "no title after the right click"

# --- the slot remembered across a restart ---------------------------------------------------------------
# S opens the save scene; on page tab 2 a click on the first slot, the item already selected, saves into
# slot 20; the save button then asks to overwrite it (answered no) and back returns to the story; SIGTERM
# ends the run. After the next start the load scene shows page 2 with that slot, where a folder without the
# record shows page 1.
dir="$tmp/page"
make_folder first-edition "$dir" textspeed=0
printf 'A page.<PW>\r\nB page.<PW>\r\n<Exit>\r\n' >"$dir/script/script201.txt"
cat >"$tmp/page.replay" <<'REPLAY'
0 activate 1
30 keydown 83
31 keyup 83
110 move 126 88
111 move 125 88
112 ldown 125 88
113 lup 125 88
130 move 72 138
131 move 71 138
132 ldown 71 138
133 lup 71 138
160 move 80 440
161 ldown 80 440
162 lup 80 440
210 move 381 242
211 move 380 242
212 ldown 380 242
213 lup 380 242
250 move 491 410
251 move 490 410
252 ldown 490 410
253 lup 490 410
340 screenshot back.bmp
REPLAY
(cd / && ZEL_START=1:201 ZEL_REPLAY="$tmp/page.replay" timeout 150 "$dir/first-edition") 2>"$tmp/page.err" &
pid=$!
pids+=("$pid")
for _ in $(seq 1200); do
  [ -s "$dir/back.bmp" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the save run ended early"
  sleep 0.1
done
[ -s "$dir/back.bmp" ] || fail "the save run took no back.bmp"
sleep 0.3
kill -TERM "$pid"
rc=0
wait "$pid" || rc=$?
[ "$rc" -eq 0 ] || fail "the save run ended with $rc after SIGTERM"
clean_report "$tmp/page.err"
[ -f "$dir/data/SaveData020.dat" ] || fail "no save in slot 20, the first of page 2"
[ "$(od -An -tu4 -j205532 -N4 "$dir/data/system.dat" | tr -d ' ')" = 20 ] || fail "the save-list page does not hold slot 20"
printf '0 activate 1\n60 screenshot load.bmp\n70 quit\n' >"$tmp/load.replay"
fresh="$tmp/fresh"
make_folder first-edition "$fresh"
for d in "$dir" "$fresh"; do
  rc=0
  (cd / && ZEL_START=5 ZEL_REPLAY="$tmp/load.replay" timeout 90 "$d/first-edition") 2>"$tmp/load.err" || rc=$?
  [ "$rc" -eq 0 ] || fail "the load scene's run ended with $rc"
  clean_report "$tmp/load.err"
done
# Tab 2 (from x 109) has the chosen tab's yellow face and tab 1 (from x 72) its own, the other way
# round in the fresh folder; the selected slot shows the saved game's date.
chosen=ffd250
[ "$(probe pixel "$dir/load.bmp" 113 78)" = "$chosen" ] && [ "$(probe pixel "$dir/load.bmp" 76 78)" != "$chosen" ] ||
  fail "the load scene does not show page 2 after the restart"
[ "$(probe pixel "$fresh/load.bmp" 76 78)" = "$chosen" ] && [ "$(probe pixel "$fresh/load.bmp" 113 78)" != "$chosen" ] ||
  fail "the fresh folder's load scene does not show page 1"
[ "$(probe count "$dir/load.bmp" 330 378 450 394 200)" -gt 0 ] || fail "the selected slot shows no date"
[ "$(probe count "$fresh/load.bmp" 330 378 450 394 200)" -eq 0 ] || fail "an empty slot shows a date"

echo "first_edition_play: ok"
