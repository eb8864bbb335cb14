#!/usr/bin/env bash
# The adventure scene's message window end to end, on test scripts started directly (ZEL_START) with
# scripted clicks and keys:
#   - the reveal: at chosen passes glyph pixels stand in exactly the character cells revealed so far; a
#     click shows the whole page; the name heads the first line and the next line starts after it; a ruby
#     reading stands above its base and its line is lowered by the ruby font's height;
#   - the frame: every background cell shows its tint at the window opacity over the cleared screen and
#     every border band its tint opaque (the first edition draws it even at opacity 0);
#   - "<PW>" and a click leave the next page alone; Space hides the window and a click brings it back;
#   - after SIGTERM data/system.dat holds the read marks of the tokens taken (none in a skipped "<If>"
#     block) and the scene-replay entry that "<MemoryFlag>" unlocked; a second run with Ctrl held passes
#     the pages read before at one wait a frame and stops where the first run stopped; a script never
#     read shows its first page and waits.
set -euo pipefail
build="$1"
. "$(dirname "$0")/lib/e2e.bash"

fail() {
  echo "FAIL: $*"
  for f in "$tmp"/*.err; do [ -s "$f" ] && { echo "--- $f"; cat "$f"; }; done
  exit 1
}

probe() { "$build/zelprobe" "$@"; }

# make_folder <edition> <dir> <settings...>: the program, the demo packs and the settings.
make_folder() {
  local edition=$1 dir=$2
  shift 2
  mkdir -p "$dir/script"
  cp "$build/$edition/$edition" "$dir/"
  for pack in "$build/$edition"/*.dat; do [ -e "$pack" ] && cp "$pack" "$dir/"; done
  write_test_settings "$build" "$edition" "$dir" "$@"
}

# run <edition> <dir> <scenario> <replay>: one run to its replayed quit.
run() {
  local edition=$1 dir=$2 scenario=$3 replay=$4 rc=0
  (cd / && ZEL_START=1:$scenario ZEL_REPLAY="$replay" timeout 90 "$dir/$edition") 2>"$dir.err" || rc=$?
  [ "$rc" -eq 0 ] || fail "$edition on $scenario ended with $rc"
  clean_report "$dir.err"
}

# The pixel (x, y) of a picture is within 4 of the colour rrggbb in every channel.
near() {
  local got=$1 want=$2 i
  for i in 0 2 4; do
    local a=$((16#${got:$i:2})) b=$((16#${want:$i:2}))
    [ $((a - b)) -le 4 ] && [ $((b - a)) -le 4 ] || return 1
  done
}
# rrggbb scaled by alpha/255 (a colour blended over black).
scaled() {
  local c=$1 a=$2
  printf '%02x%02x%02x' $((16#${c:0:2} * a / 255)) $((16#${c:2:2} * a / 255)) $((16#${c:4:2} * a / 255))
}

# --- reveal, name, ruby, frame, pages, hiding (second edition, text speed 3, opacity 204) ------------
dir="$tmp/text"
make_folder second-edition "$dir" textspeed=3 windowalpha=204
# Layout: the page "ABCDEFGH" / "xyIJ" (ruby "rr" over "xy") with the name "AB" is 10 bytes wide and
# 24 + 24 + 10 pixels high about (320, 430): its origin is (260, 401). The name stands at x 260..284,
# the first line's cells from 284 at y 401..425; the second line starts at 284, its ruby at y 425..435
# (x 291..301) and its text at y 435..459.
printf '<TEXTWINDOW 1>\r\n<Name AB>\r\nABCDEFGH\r\n<LW>{rr xy}IJ<PW>\r\nNext<PW>\r\n<Exit>\r\n' >"$dir/script/script201.txt"
cat >"$tmp/text.replay" <<'REPLAY'
0 activate 1
0 move 600 100
# After n updates at speed 3 the page shows 1 + (n - 4) / 3 characters (none before 4): a screenshot at
# pass p shows the frame drawn after p updates.
3 screenshot r03.bmp
10 screenshot r10.bmp
19 screenshot r19.bmp
30 ldown 600 100
31 lup 600 100
32 screenshot whole.bmp
40 ldown 600 100
41 lup 600 100
70 screenshot ruby.bmp
71 keydown 32
72 keyup 32
75 screenshot hidden.bmp
80 ldown 600 100
81 lup 600 100
85 screenshot shown.bmp
86 ldown 600 100
87 lup 600 100
120 screenshot next.bmp
130 quit
REPLAY
run second-edition "$dir" 201 "$tmp/text.replay"
for s in r03 r10 r19 whole ruby hidden shown next; do [ -f "$dir/$s.bmp" ] || fail "no $s.bmp"; done

# cells_shown <bmp>: how many of the first line's 8 cells hold glyph pixels, and that they come first.
cells_shown() {
  local shot=$1 i n=0 gap=0
  for i in 0 1 2 3 4 5 6 7; do
    local x=$((284 + 12 * i))
    if [ "$(probe count "$shot" "$x" 401 $((x + 12)) 425 250)" -gt 0 ]; then
      [ "$gap" -eq 0 ] || { echo "-1"; return; }
      n=$((n + 1))
    else
      gap=1
    fi
  done
  echo "$n"
}
[ "$(cells_shown "$dir/r03.bmp")" = 0 ] || fail "pass 3: cells shown $(cells_shown "$dir/r03.bmp"), expected 0"
[ "$(cells_shown "$dir/r10.bmp")" = 3 ] || fail "pass 10: cells shown $(cells_shown "$dir/r10.bmp"), expected 3"
[ "$(cells_shown "$dir/r19.bmp")" = 6 ] || fail "pass 19: cells shown $(cells_shown "$dir/r19.bmp"), expected 6"
# The name is shown from the start, at the head of the first line.
[ "$(probe count "$dir/r03.bmp" 260 401 284 425 250)" -gt 0 ] || fail "no name at the head of the first line"
[ "$(probe count "$dir/r03.bmp" 0 401 259 425 250)" -eq 0 ] || fail "glyphs left of the name"
# A click shows the whole first line at once.
[ "$(cells_shown "$dir/whole.bmp")" = 8 ] || fail "the click did not show the whole page"
# The second line: ruby above its base (lowered by the ruby font's 10 pixels), starting after the name.
ruby=$(probe count "$dir/ruby.bmp" 291 425 302 435 200)
base=$(probe count "$dir/ruby.bmp" 284 435 308 459 250)
[ "$ruby" -gt 0 ] || fail "no ruby above its base"
[ "$base" -gt 0 ] || fail "no base text on the lowered second line"
[ "$(probe count "$dir/ruby.bmp" 260 425 283 459 250)" -eq 0 ] || fail "the second line does not start after the name"
read -r first last <<<"$(probe columns "$dir/ruby.bmp" 437 459 250)"
[ "$first" -ge 284 ] && [ "$last" -lt 332 ] || fail "the second line spans $first..$last, expected within 284..332"

# The frame from (7, 386) to (633, 475): the background cells at opacity 204 over black, the bands
# opaque. Their colours are read from the frame picture itself.
pngtopnm "$build/demo-staging/second-edition/system/txtwin001.png" | ppmtobmp -bpp 24 >"$tmp/frame.bmp" 2>/dev/null ||
  fail "cannot read the frame picture"
xs=(20 100 620)
ys=(400 470 462)
for row in 0 1 2; do
  for col in 0 1 2; do
    [ "$row$col" = 11 ] && continue
    want=$(scaled "$(probe pixel "$tmp/frame.bmp" $((col * 30 + 15)) $((row * 30 + 15)))" 204)
    # Sample points inside each background cell, clear of the bands and of the text.
    x=${xs[$col]}
    y=$([ $row -eq 0 ] && echo 395 || ([ $row -eq 1 ] && echo 430 || echo 464))
    [ "$row$col" = 10 ] && x=20
    got=$(probe pixel "$dir/ruby.bmp" "$x" "$y")
    near "$got" "$want" || fail "background cell ($col, $row) at ($x, $y) is $got, expected $want"
  done
done
# The centre cell, left of the text.
want=$(scaled "$(probe pixel "$tmp/frame.bmp" 45 45)" 204)
got=$(probe pixel "$dir/ruby.bmp" 100 430)
near "$got" "$want" || fail "background centre cell is $got, expected $want"
# Bands: the top edge, the left edge, the bottom edge, the right edge and a corner.
for spec in "150 2 320 388" "122 45 9 430" "150 87 320 473" "207 45 631 430" "122 2 9 388"; do
  read -r px py sx sy <<<"$spec"
  want=$(probe pixel "$tmp/frame.bmp" "$px" "$py")
  got=$(probe pixel "$dir/ruby.bmp" "$sx" "$sy")
  near "$got" "$want" || fail "border band at ($sx, $sy) is $got, expected $want"
done
# Outside the frame the screen is clear.
[ "$(probe lit "$dir/ruby.bmp" 0 0 640 385 8)" -eq 0 ] || fail "something is drawn above the window"

# Space hides the window and its frame; a click brings them back without going on.
[ "$(probe lit "$dir/hidden.bmp" 0 380 640 480 8)" -eq 0 ] || fail "Space did not hide the window"
[ "$(probe count "$dir/shown.bmp" 291 425 302 435 200)" -gt 0 ] || fail "the click did not bring the page back"
# After "<PW>" and a click only the next page is in the window: the name (it stays) and "Next", 6 cells
# about x = 320 on one line.
read -r first last <<<"$(probe columns "$dir/next.bmp" 400 460 250)"
[ "$first" -ge 284 ] && [ "$last" -le 356 ] || fail "the next page spans $first..$last"
[ "$(probe count "$dir/next.bmp" 0 444 640 480 250)" -eq 0 ] && [ "$(probe count "$dir/next.bmp" 0 380 640 417 250)" -eq 0 ] || fail "the page before is still in the window"

# --- the first edition draws the frame whatever the opacity -----------------------------------------
dir="$tmp/first"
make_folder first-edition "$dir" windowalpha=0 textspeed=0
printf 'X<PW>\r\n<Exit>\r\n' >"$dir/script/script150.txt"
printf '0 activate 1\n20 screenshot f.bmp\n30 quit\n' >"$tmp/first.replay"
run first-edition "$dir" 150 "$tmp/first.replay"
want=$(probe pixel "$tmp/frame.bmp" 150 2)
got=$(probe pixel "$dir/f.bmp" 320 388)
near "$got" "$want" || fail "first edition at opacity 0: band $got, expected $want"
[ "$(probe lit "$dir/f.bmp" 40 400 300 460 8)" -eq 0 ] || fail "first edition at opacity 0: the background is drawn"

# --- read marks, skipped blocks, the unlocked entry, and skipping what was read -----------------------
dir="$tmp/marks"
make_folder second-edition "$dir" textspeed=0
# Tokens: 0 "Page one" 1 <PW> 2 <If 0> 3 4 5 (skipped) 6 <MemoryFlag 5> 7 "Second page" 8 <PW>
#         9 "Third" 10 <PW> 11 "Fourth page, never read" 12 <PW>
printf 'Page one<PW>\r\n<If 0>\r\nskipped<PW>\r\n<EndIf>\r\n<MemoryFlag 5>\r\nSecond page<PW>\r\nThird<PW>\r\nFourth page, never read<PW>\r\n' \
  >"$dir/script/script201.txt"
printf 'Never read<PW>\r\nAgain<PW>\r\n' >"$dir/script/script202.txt"
cat >"$tmp/marks.replay" <<'REPLAY'
0 activate 1
0 move 600 100
10 ldown 600 100
11 lup 600 100
20 ldown 600 100
21 lup 600 100
40 screenshot third.bmp
REPLAY
(cd / && ZEL_START=1:201 ZEL_REPLAY="$tmp/marks.replay" timeout 90 "$dir/second-edition") 2>"$dir.err" &
pid=$!
pids+=("$pid")
for _ in $(seq 300); do
  [ -f "$dir/third.bmp" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the first run ended early"
  sleep 0.1
done
[ -f "$dir/third.bmp" ] || fail "the first run took no screenshot"
kill -TERM "$pid"
rc=0
wait "$pid" || rc=$?
[ "$rc" -eq 0 ] || fail "the first run ended with $rc after SIGTERM"
clean_report "$dir.err"
# The read marks of script 201: bytes 2460 + 201 * 1024 and on, one bit per token.
marks=$(od -An -tu1 -j $((2460 + 201 * 1024)) -N2 "$dir/data/system.dat" | tr -s ' ')
# Tokens 0 1 2 6 7 (byte 0: 0b11000111) and 8 9 10 (byte 1: 0b00000111).
[ "$marks" = " 199 7" ] || fail "read marks of script 201 are$marks, expected 199 7"
[ "$(od -An -tu1 -j $((444 + 5)) -N1 "$dir/data/system.dat" | tr -d ' ')" = 1 ] || fail "scene-replay entry 5 not unlocked"
read -r first last <<<"$(probe columns "$dir/third.bmp" 400 460 250)"
[ "$first" -ge 288 ] && [ "$last" -le 352 ] || fail "the first run's third page spans $first..$last"

# The second run with that record and Ctrl held from its first frame: one wait a frame over the read
# pages, then the third page waits, as the first run stopped there.
printf '0 activate 1\n0 keydown 17\n3 screenshot s03.bmp\n30 screenshot s30.bmp\n31 quit\n' >"$tmp/skip.replay"
run second-edition "$dir" 201 "$tmp/skip.replay"
read -r first last <<<"$(probe columns "$dir/s30.bmp" 400 460 250)"
[ "$first" -ge 288 ] && [ "$last" -le 352 ] || fail "skipping did not stop on the third page ($first..$last)"
read -r first last <<<"$(probe columns "$dir/s03.bmp" 400 460 250)"
[ "$first" != "-" ] && [ "$last" -ge 360 ] || fail "pass 3 of the skipping run is not on the second page ($first..$last)"
# A script never read: its first page waits even with Ctrl held.
run second-edition "$dir" 202 "$tmp/skip.replay"
read -r first last <<<"$(probe columns "$dir/s30.bmp" 400 460 250)"
[ "$first" -ge 254 ] && [ "$last" -le 386 ] || fail "the unread script's first page spans $first..$last"
echo "adv_text: ok"
