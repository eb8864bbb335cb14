#!/usr/bin/env bash
# The save, load and configuration scenes as a player meets them (second edition, demo data):
#  1. From the title, Load with no saves shows empty pages, and a right click returns to the title.
#  2. A saved game at story position 39 (written by zelsettings) loaded from the title plays a loose script
#     039; the story flow then opens the save check: yes, a click on an empty slot saves, a typed comment
#     is stored, back ends the save check and scenario 40 starts. SIGTERM ends the program with 0.
#  3. After a new start, Load from the title lists the saved slot with its chapter picture, chapter title,
#     date and comment; a click on it (the remembered slot, so its second click) loads it: scenario 40.
#  4. The configuration opened from the title sets the text speed to its fastest and the window opacity to
#     0; after a restart the adventure scene shows its page at once without the window's background, where
#     a run before showed it revealed over the default opacity.
set -euo pipefail
build="$1"
. "$(dirname "$0")/lib/e2e.bash"

probe() { "$build/zelprobe" "$@"; }

# A 256x128 white 24-bit picture under the message window frame's name (the picture loader goes by the
# contents): the frame's background slice then shows the window opacity as grey over black.
write_frame_picture() {
  local file=$1/system/txtwin001.png
  mkdir -p "$(dirname "$file")"
  # BMP header: size 54 + 98304, pixels at 54; 40-byte header, 256 x 128, 1 plane, 24 bits, no compression.
  printf 'BM\x36\x80\x01\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00\x00\x01\x00\x00\x80\x00\x00\x00\x01\x00\x18\x00\x00\x00\x00\x00\x00\x80\x01\x00\x13\x0b\x00\x00\x13\x0b\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00' >"$file"
  head -c 98304 /dev/zero | tr '\0' '\377' >>"$file"
}

make_folder() {
  local dir=$1
  shift
  mkdir -p "$dir/script"
  cp "$build/second-edition/second-edition" "$dir/"
  for pack in "$build/second-edition"/*.dat; do [ -e "$pack" ] && cp "$pack" "$dir/"; done
  write_test_settings "$build" second-edition "$dir" "$@"
}

# run <name> <dir> <start> <replay>: runs the program to its replayed quit; exit code 0, no sanitizer report.
run() {
  local name=$1 dir=$2 start=$3 replay=$4 rc=0
  (cd / && ZEL_START=$start ZEL_REPLAY="$replay" timeout 120 "$dir/second-edition") 2>"$tmp/$name.err" || rc=$?
  [ "$rc" -eq 0 ] || fail "$name ended with $rc"
  clean_report "$tmp/$name.err"
}

# Screenshots are 640x480 back buffers. The load scene's slot item k of a page stands at
# (31 + 87 * (k % 5), 108 + 66 * (k / 5)), 84x63; the empty slot's look is the demo's grey 3c3c46.
slot_pixel() { probe pixel "$1" $((31 + 87 * ($2 % 5) + 42)) $((108 + 66 * ($2 / 5) + 8)); }

# --- 1. no saves
dir="$tmp/empty"
make_folder "$dir"
cat >"$tmp/empty.replay" <<'REPLAY'
5 activate 1
60 screenshot title.bmp
70 move 320 327
71 ldown 320 327
72 lup 320 327
140 screenshot load.bmp
150 rdown 320 240
151 rup 320 240
220 screenshot back.bmp
230 quit
REPLAY
run empty "$dir" 3 "$tmp/empty.replay"
for shot in title load back; do [ -f "$dir/$shot.bmp" ] || fail "no $shot.bmp"; done
for k in 0 7 19; do
  [ "$(slot_pixel "$dir/load.bmp" $k)" = 3c3c46 ] || fail "slot item $k is not empty: $(slot_pixel "$dir/load.bmp" $k)"
done
[ "$(probe pixel "$dir/back.bmp" 320 100)" = "$(probe pixel "$dir/title.bmp" 320 100)" ] ||
  fail "back did not return to the title"
[ "$(probe pixel "$dir/load.bmp" 320 100)" != "$(probe pixel "$dir/title.bmp" 320 100)" ] ||
  fail "the load scene was not shown"

# --- 2. the save check after scenario 39
dir="$tmp/game"
make_folder "$dir" slot5=39:SEEDED
printf '<TEXTWINDOW 0>\r\nChapter end.<PW>\r\n<Exit>\r\n' >"$dir/script/script039.txt"
printf '<TEXTWINDOW 0>\r\nScenario forty.<PW>\r\n<Exit>\r\n' >"$dir/script/script040.txt"
cat >"$tmp/check.replay" <<'REPLAY'
5 activate 1
# The load scene from the title: slot 5 selected, then loaded by its second click.
70 move 320 327
71 ldown 320 327
72 lup 320 327
140 move 100 200
141 move 102 200
142 ldown 102 200
143 lup 102 200
150 screenshot list.bmp
160 ldown 102 200
161 lup 102 200
# Scenario 39's page, a click, its end: the save check.
260 screenshot scenario39.bmp
270 ldown 320 240
271 lup 320 240
380 screenshot check.bmp
390 move 280 242
391 move 281 242
392 ldown 281 242
393 lup 281 242
420 screenshot nested.bmp
# Slot 0 of page 0, empty: saved with one click. Then the comment, typed and ended by Enter.
430 move 70 140
431 move 72 140
432 ldown 72 140
433 lup 72 140
450 move 370 440
451 move 372 440
452 ldown 372 440
453 lup 372 440
460 char 0x4D
461 char 0x59
462 char 0x20
463 char 0x4E
464 char 0x4F
465 char 0x54
466 char 0x45
470 keydown 13
472 keyup 13
480 screenshot saved.bmp
# Back: the save check ends and scenario 40 starts.
490 move 540 412
491 move 541 412
492 ldown 541 412
493 lup 541 412
600 screenshot scenario40.bmp
REPLAY
(cd / && ZEL_START=3 ZEL_REPLAY="$tmp/check.replay" exec "$dir/second-edition") 2>"$tmp/check.err" &
pid=$!
pids+=("$pid")
for _ in $(seq 600); do
  [ -f "$dir/scenario40.bmp" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended before its last screenshot"
  sleep 0.1
done
[ -f "$dir/scenario40.bmp" ] || fail "no scenario40.bmp"
sleep 0.5
kill -TERM "$pid"
rc=0
wait "$pid" || rc=$?
[ "$rc" -eq 0 ] || fail "SIGTERM ended the program with $rc"
clean_report "$tmp/check.err"
for shot in list scenario39 check nested saved; do [ -f "$dir/$shot.bmp" ] || fail "no $shot.bmp"; done
[ "$(slot_pixel "$dir/list.bmp" 5)" != 3c3c46 ] || fail "the seeded slot 5 shows as empty"
[ "$(probe count "$dir/scenario39.bmp" 0 400 640 460 128)" -gt 0 ] || fail "scenario 39 showed no text"
[ "$(probe count "$dir/scenario40.bmp" 0 400 640 460 128)" -gt 0 ] || fail "scenario 40 showed no text"
[ "$(slot_pixel "$dir/nested.bmp" 0)" = 3c3c46 ] || fail "slot 0 was not empty before the save"
[ "$(slot_pixel "$dir/saved.bmp" 0)" != 3c3c46 ] || fail "slot 0 still shows as empty after the save"
# The index: slot 0 with its comment and a chapter picture (no resume file).
"$build/zeldump" "$dir/data/comm.dat" >"$tmp/comm.txt" || fail "data/comm.dat cannot be read"
grep -q '^savedataindex 0 [0-9]* 0 "[0-9/ :]*" "MY NOTE" [0-9][0-9]*$' "$tmp/comm.txt" ||
  fail "data/comm.dat lacks slot 0: $(cat "$tmp/comm.txt")"
grep -q '^savedataindex 5 2 0 "26/12/31 12:00" "SEEDED" 2$' "$tmp/comm.txt" || fail "slot 5 was lost: $(cat "$tmp/comm.txt")"
[ -f "$dir/data/SaveData000.dat" ] || fail "no data/SaveData000.dat"
[ ! -f "$dir/data/resume000.dat" ] || fail "the save check wrote a resume file"

# --- 3. a new start: Load from the title lists slot 0 and loads it
cat >"$tmp/again.replay" <<'REPLAY'
5 activate 1
70 move 320 327
71 ldown 320 327
72 lup 320 327
140 screenshot list2.bmp
150 move 70 140
151 move 72 140
152 ldown 72 140
153 lup 72 140
260 screenshot loaded.bmp
270 quit
REPLAY
run again "$dir" 3 "$tmp/again.replay"
[ "$(slot_pixel "$dir/list2.bmp" 0)" != 3c3c46 ] || fail "slot 0 shows as empty after the restart"
[ "$(slot_pixel "$dir/list2.bmp" 0)" = "$(slot_pixel "$dir/saved.bmp" 0)" ] || fail "slot 0 shows another picture"
# The selected slot's chapter title (111, 383), date (346, 383) and comment (115, 402) in white.
[ "$(probe count "$dir/list2.bmp" 346 383 440 397 250)" -gt 0 ] || fail "no date drawn"
[ "$(probe count "$dir/list2.bmp" 115 402 200 416 250)" -gt 0 ] || fail "no comment drawn"
[ "$(probe count "$dir/loaded.bmp" 0 400 640 460 128)" -gt 0 ] || fail "loading slot 0 showed no scenario text"
[ "$(probe pixel "$dir/loaded.bmp" 320 100)" = "$(probe pixel "$dir/scenario40.bmp" 320 100)" ] ||
  fail "loading slot 0 did not show scenario 40"

# --- 4. the configuration's text speed and opacity reach the adventure scene
dir="$tmp/config"
make_folder "$dir" textspeed=5 windowalpha=204
write_frame_picture "$dir"
printf '<TEXTWINDOW 1>\r\nHarness page one.<PW>\r\n<Exit>\r\n' >"$dir/script/script201.txt"
cat >"$tmp/config.replay" <<'REPLAY'
5 activate 1
70 move 320 362
71 ldown 320 362
72 lup 320 362
140 screenshot config.bmp
# The text page, then the text speed slider to its right end and the opacity slider to its left end.
150 move 200 432
151 move 201 432
152 ldown 201 432
153 lup 201 432
160 screenshot textpage.bmp
170 move 387 192
171 move 386 192
172 ldown 386 192
174 move 420 192
176 lup 420 192
180 move 375 282
181 move 374 282
182 ldown 374 282
184 move 260 282
186 lup 260 282
190 screenshot changed.bmp
200 move 540 412
201 move 541 412
202 ldown 541 412
203 lup 541 412
270 quit
REPLAY
cat >"$tmp/adv.replay" <<'REPLAY'
5 activate 1
12 screenshot early.bmp
60 screenshot late.bmp
70 quit
REPLAY
# Before: the page is revealed over the default opacity (white at 204 over black).
run before "$dir" 1:201 "$tmp/adv.replay"
early=$(probe count "$dir/early.bmp" 100 418 540 443 250)
late=$(probe count "$dir/late.bmp" 100 418 540 443 250)
[ "$early" -lt "$late" ] || fail "the default text speed showed the page at once ($early then $late)"
[ "$(probe pixel "$dir/late.bmp" 50 430)" = cccccc ] ||
  fail "the window background is not at the default opacity: $(probe pixel "$dir/late.bmp" 50 430)"
run config "$dir" 3 "$tmp/config.replay"
for shot in config textpage changed; do [ -f "$dir/$shot.bmp" ] || fail "no $shot.bmp"; done
run after "$dir" 1:201 "$tmp/adv.replay"
early=$(probe count "$dir/early.bmp" 100 418 540 443 250)
late=$(probe count "$dir/late.bmp" 100 418 540 443 250)
[ "$early" -gt 0 ] && [ "$early" -eq "$late" ] || fail "the page was not shown at once ($early then $late)"
[ "$(probe pixel "$dir/late.bmp" 50 430)" = 000000 ] ||
  fail "the window background is not at the chosen opacity: $(probe pixel "$dir/late.bmp" 50 430)"
echo "save_load_config: ok"
