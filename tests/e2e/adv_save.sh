#!/usr/bin/env bash
# The adventure scene's quick save and quick load end to end, and the demo played from scenario 11:
#   - run 1 plays the demo's scenario 12 to its checkpoint A, presses F5 half-way through the standing
#     character's and the camera's 120-frame moves and ends by SIGTERM: data/resume999.dat holds the
#     sections in their order with the values the script set, data/thumb999.dat is the 84x63 picture of
#     the screen without its text window, data/SaveData999.dat has 848 bytes and data/comm.dat lists
#     slot 999 with the page's summary and resume -1;
#   - run 2 on that folder presses F6: after the 36-frame cross-fade an F5 on the resumed scene's first
#     updated frame writes the same sections, and the moves end at their targets in the frames they had
#     left (compared with a run that plays them through);
#   - a truncated and a hostile quick save loaded with F6 leave the program running to a clean SIGTERM;
#   - the demo from scenario 11 by clicks (effects off, so that no wait takes frames): scenarios 11 to 15
#     follow each other and the title comes (or its logged absence while there is no title scene); in
#     014's ending mode Escape and F5 open no menu and save nothing; data/system.dat then holds the read
#     marks of scripts 11 to 14, the scene-replay entry 0 and the music-heard bit of the row 012 plays.
set -euo pipefail
build="$1"
. "$(dirname "$0")/lib/e2e.bash"
. "$(dirname "$0")/lib/adv.bash"

dump() { "$build/zeldump" "$1" || fail "zeldump cannot read $1"; }
# The values of the first record of that name (and, with a third argument, that first value).
record() { dump "$1" | awk -v n="$2" -v v="${3:-}" '$1 == n && (v == "" || $2 == v) { print; exit }'; }
# Byte <offset> of a file as a decimal number.
byte_at() { od -An -tu1 -j "$2" -N1 "$1" | tr -d ' '; }

# term_run <edition> <dir> <scenario> <replay> <file>: a run that ends by SIGTERM once <file> exists.
term_run() {
  local edition=$1 dir=$2 scenario=$3 replay=$4 file=$5 pid rc=0
  (cd / && ZEL_START=1:$scenario ZEL_REPLAY="$replay" timeout 150 "$dir/$edition") 2>"$dir.err" &
  pid=$!
  pids+=("$pid")
  for _ in $(seq 1200); do
    [ -f "$file" ] && break
    kill -0 "$pid" 2>/dev/null || fail "$edition on $scenario ended early: $(cat "$dir.err")"
    sleep 0.1
  done
  [ -f "$file" ] || fail "$edition on $scenario never wrote $file"
  sleep 0.3
  kill -TERM "$pid"
  wait "$pid" || rc=$?
  [ "$rc" -eq 0 ] || fail "$edition on $scenario ended with $rc after SIGTERM"
  clean_report "$dir.err"
}

# The flat regions of the screen and their scaled places in the thumbnail agree within a tolerance.
thumb_matches() {
  local thumb=$1 shot=$2 tx ty want
  # The black band above the picture, the white block at its left, the standing character's body and
  # the black band at the right.
  for spec in "1 1" "1 8" "33 40" "40 46" "81 20"; do
    read -r tx ty <<<"$spec"
    want=$(probe pixel "$shot" $((tx * 640 / 84 + 3)) $((ty * 480 / 63 + 3)))
    [ "$(probe near "$thumb" "$tx" "$ty" $((tx + 1)) $((ty + 1)) "$want" 12)" = 1 ] ||
      fail "thumbnail ($tx, $ty) is $(probe pixel "$thumb" "$tx" "$ty"), the screen $want"
  done
}

# --- run 1: scenario 12 to its checkpoint A, F5 half-way through the moves --------------------------------
dir="$tmp/quick"
make_folder second-edition "$dir" textspeed=0
cat >"$tmp/save.replay" <<'REPLAY'
0 activate 1
0 move 600 100
10 ldown 600 100
11 lup 600 100
70 keydown 116
70 screenshot atsave.bmp
71 keyup 116
72 keydown 32
73 keyup 32
74 screenshot hidden.bmp
REPLAY
term_run second-edition "$dir" 12 "$tmp/save.replay" "$dir/hidden.bmp"
resume="$dir/data/resume999.dat"
[ -f "$resume" ] || fail "F5 wrote no data/resume999.dat"
names=$(dump "$resume" | awk '{ print $1 }' | tr '\n' ' ')
[ "$names" = "scriptdata flagtable textwindow layer layer playbgm playse camera " ] ||
  fail "the sections are: $names"
# The standing character's scroll and the camera's move, both half-way through their 120 frames.
read -r _ number kind x0 x1 xd xe _ <<<"$(record "$resume" layer 10)"
[ "$kind" = 2 ] && [ "$x0" = '"200.000000"' ] && [ "$x1" = '"440.000000"' ] && [ "$xd" = 120 ] ||
  fail "layer 10: $(record "$resume" layer 10 | cut -c1-120)"
[ "$xe" -gt 30 ] && [ "$xe" -lt 90 ] || fail "the scroll's elapsed count is $xe"
read -r _ mode c0 c1 cd ce _ <<<"$(record "$resume" camera)"
[ "$mode" = 0 ] && [ "$c0" = '"320.000000"' ] && [ "$c1" = '"400.000000"' ] && [ "$cd" = 120 ] &&
  [ "$ce" = "$xe" ] || fail "camera: $(record "$resume" camera)"
record "$resume" flagtable | grep -q ' 120 7\( \|$\)' || fail "story flag 20 not saved: $(record "$resume" flagtable)"
[ "$(record "$resume" playse)" = 'playse 11 "se\demo\loop.wav" 0 1 100' ] || fail "$(record "$resume" playse)"
[ "$(record "$resume" playbgm)" = 'playbgm 1 100' ] || fail "$(record "$resume" playbgm)"
# The thumbnail: an 84x63 24-bit BMP of the screen, without the window (the hidden window's screen there).
thumb="$dir/data/thumb999.dat"
[ "$(head -c 2 "$thumb")" = BM ] || fail "data/thumb999.dat is no BMP"
[ "$(od -An -tu4 -j 18 -N8 "$thumb" | tr -s ' ')" = " 84 63" ] || fail "the thumbnail is not 84x63"
[ "$(od -An -tu2 -j 28 -N2 "$thumb" | tr -d ' ')" = 24 ] || fail "the thumbnail is not 24-bit"
cp "$thumb" "$tmp/thumb.bmp"
thumb_matches "$tmp/thumb.bmp" "$dir/atsave.bmp"
want=$(probe pixel "$dir/hidden.bmp" 250 440)
[ "$(probe near "$tmp/thumb.bmp" 32 57 33 58 "$want" 12)" = 1 ] ||
  fail "the thumbnail shows the text window: $(probe pixel "$tmp/thumb.bmp" 32 57), without it $want"
[ "$(stat -c %s "$dir/data/SaveData999.dat")" = 848 ] || fail "data/SaveData999.dat is not 848 bytes"
dump "$dir/data/comm.dat" >"$tmp/comm.txt"
grep ' 999 ' "$tmp/comm.txt" | grep -q '"A"' || { cat "$tmp/comm.txt"; fail "slot 999 has not the page's summary"; }
grep ' 999 ' "$tmp/comm.txt" | grep -q ' -1\( \|$\)' || { cat "$tmp/comm.txt"; fail "slot 999 has not resume -1"; }
dump "$resume" >"$tmp/run1.txt"
cp -a "$dir/data" "$tmp/data1"

# --- the moves played through, for their end ----------------------------------------------------------------
ref="$tmp/through"
make_folder second-edition "$ref" textspeed=0
printf '0 activate 1\n0 move 600 100\n10 ldown 600 100\n11 lup 600 100\n200 screenshot end.bmp\n201 quit\n' >"$tmp/through.replay"
run second-edition "$ref" 12 "$tmp/through.replay"

# --- run 2: F6, then F5 on the resumed scene's first updated frame ------------------------------------------
# F6 at pass 5 finishes the scene; pass 6 loads the slot and starts the new scene behind the cross-fade of
# passes 7 to 42; pass 43 ends the fade; pass 44 is the new scene's first update.
touch -d 2000-01-01 "$resume"  # so that the resumed scene's save shows
left=$((120 - xe))
cat >"$tmp/load.replay" <<REPLAY
0 activate 1
5 keydown 117
6 keyup 117
44 keydown 116
45 keyup 116
$((44 + left + 2)) screenshot resumed.bmp
$((44 + left + 3)) quit
REPLAY
run second-edition "$dir" 12 "$tmp/load.replay"
[ "$(stat -c %Y "$resume")" -gt 946771200 ] || fail "the resumed scene's F5 wrote no data/resume999.dat"
dump "$resume" >"$tmp/run2.txt"
diff "$tmp/run1.txt" "$tmp/run2.txt" >"$tmp/sections.diff" || { cat "$tmp/sections.diff"; fail "the resumed scene saved other sections"; }
# The standing character and the view at their targets: as in the run that played the moves through.
for spec in "100 100" "320 240" "500 200" "600 60" "200 350"; do
  read -r x y <<<"$spec"
  want=$(probe pixel "$ref/end.bmp" "$x" "$y")
  [ "$(probe near "$dir/resumed.bmp" "$x" "$y" $((x + 1)) $((y + 1)) "$want" 6)" = 1 ] ||
    fail "($x, $y) after resuming is $(probe pixel "$dir/resumed.bmp" "$x" "$y"), at the targets $want"
done

# --- damaged quick saves: truncated, then hostile ------------------------------------------------------------
for damage in truncated hostile; do
  rm -rf "$dir/data"
  cp -a "$tmp/data1" "$dir/data"
  if [ "$damage" = truncated ]; then
    head -c 150 "$tmp/data1/resume999.dat" >"$dir/data/resume999.dat"
  else
    printf '#scriptdata 12 999999 77 0 0 -5 99\n#layer 10 42 "nan" "inf"\n#selectmenu 900\n#playse 3 "..\\\\x" 0 1 500\n#camera 9\n' \
      >"$dir/data/resume999.dat"
  fi
  printf '0 activate 1\n5 keydown 117\n6 keyup 117\n90 screenshot damaged.bmp\n' >"$tmp/damaged.replay"
  rm -f "$dir/damaged.bmp"
  term_run second-edition "$dir" 12 "$tmp/damaged.replay" "$dir/damaged.bmp"
done

# --- the demo from scenario 11 to the title ------------------------------------------------------------------
play="$tmp/play"
# Without effects the waits and fades take no frames; a click every fourth pass reads every page.
make_folder second-edition "$play" textspeed=0 effects=0
{
  echo "0 activate 1"
  echo "0 move 600 100"
  for p in $(seq 10 4 600); do echo "$p ldown 600 100"; echo "$((p + 1)) lup 600 100"; done
  echo "605 screenshot last.bmp"
} >"$tmp/play.replay"
term_run second-edition "$play" 11 "$tmp/play.replay" "$play/last.bmp"
# The scenes' log goes to the system information file.
log=$(iconv -f CP932 -t UTF-8 "$play/systeminfo.txt" 2>/dev/null || true)
grep -q 'シーン 3 (CSceneTittle) はまだありません' <<<"$log" ||
  [ "$(probe lit "$play/last.bmp" 0 0 640 480 16)" -gt 0 ] || fail "no title after scenario 15"
sys="$play/data/system.dat"
for s in 11 12 14; do
  [ "$(od -An -tu1 -j $((2460 + s * 1024)) -N1 "$sys" | tr -d ' ')" != 0 ] || fail "no read marks of script $s"
done
[ "$(byte_at "$sys" 444)" = 1 ] || fail "scene-replay entry 0 is not unlocked"
[ $(($(byte_at "$sys" 258464) & 2)) -ne 0 ] || fail "music row 1 is not marked heard"

# --- 014's ending mode: Escape and F5 open no menu and save nothing ----------------------------------------
end="$tmp/ending"
make_folder second-edition "$end" textspeed=0
printf '0 activate 1\n0 move 600 100\n18 screenshot before.bmp\n20 keydown 27\n21 keyup 27\n24 keydown 116\n25 keyup 116\n30 screenshot ending.bmp\n40 ldown 600 100\n41 lup 600 100\n120 quit\n' \
  >"$tmp/ending.replay"
run second-edition "$end" 14 "$tmp/ending.replay"
[ ! -e "$end/data/resume999.dat" ] && [ ! -e "$end/data/SaveData999.dat" ] || fail "F5 saved in ending mode"
for i in 0 3 6 9; do
  y=$((20 + 28 * i + 3))
  [ "$(probe pixel "$end/ending.bmp" 474 "$y")" = "$(probe pixel "$end/before.bmp" 474 "$y")" ] ||
    fail "Escape opened the system menu in ending mode"
done

echo "adv_save: ok"
