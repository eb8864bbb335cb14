#!/usr/bin/env bash
# The cut-ins and flashes that end on a full screen, in the running adventure scene over the demo's
# background 1: a test scenario puts 011, 018, 019 and 025 one after another into layer 10, holds each 100
# frames and clears the layer. Screenshots every 20 passes must show, in this order, 011's white screen,
# 018's black one, 019's white one, something else (019 cleared, 025 flying in), 025's white screen, and
# at last the background again. (Other frames of these and the other effects of the family are drawn by
# the pixel run; here the order of the shots, not their exact frames, is what counts.)
set -euo pipefail
build="$1"
. "$(dirname "$0")/lib/e2e.bash"

fail() {
  echo "FAIL: $*"
  [ -s "$tmp/run.err" ] && { echo "--- run.err"; cat "$tmp/run.err"; }
  exit 1
}

dir="$tmp/game"
make_test_folder "$build" second-edition "$dir" effects=1

{
  printf '<TEXTWINDOW 0>\r\n<LoadBG 30 1>\r\n<Wait 20>\r\n'
  for effect in '11 0' '18' '19' '25'; do
    printf '<Effect 10 %s>\r\n<Wait 100>\r\n<LayerReset 10>\r\n' "$effect"
  done
  printf '<Wait 60>\r\n<Exit>\r\n'
} >"$dir/script/script241.txt"

shots=$(seq 20 20 440)
{
  echo "5 activate 1"
  for f in $shots; do echo "$f screenshot shot$f.bmp"; done
  echo "450 quit"
} >"$tmp/run.replay"

rc=0
(cd / && ZEL_START=1:241 ZEL_REPLAY="$tmp/run.replay" timeout 170 "$dir/second-edition") 2>"$tmp/run.err" || rc=$?
[ "$rc" -eq 0 ] || fail "scenario 241 ended with $rc"
clean_report "$tmp/run.err"
if grep -q '描画失敗' "$tmp/run.err"; then fail "a draw failed"; fi

# A shot's colour: white or black when five points (away from the background's white block and its
# white label) all are, else "other".
colour_of() {
  local seen="" xy got
  for xy in "639 479" "10 470" "600 20" "200 300" "500 400"; do
    got=$("$build/zelprobe" pixel "$1" $xy)
    case "$got" in ffffff) seen="$seen w" ;; 000000) seen="$seen b" ;; *) seen="$seen o" ;; esac
  done
  case "$seen" in " w w w w w") echo white ;; " b b b b b") echo black ;; *) echo other ;; esac
}
sequence=""
for f in $shots; do
  [ -f "$dir/shot$f.bmp" ] || fail "no shot$f.bmp"
  c=$(colour_of "$dir/shot$f.bmp")
  # successive shots of one colour count once
  [ "${sequence##* }" = "$c" ] || sequence="$sequence $c"
done
# The frame clock makes the passes exact: 011 from pass 20 (white by 100), 018 from 120 (its white flash
# at 140, black from 180), 019 from 220 (white at once, again from 270), 025 from 320 (white from 384),
# the background from 420 on.
expected=" other white other white other black white other white other white other"
[ "$sequence" = "$expected" ] || fail "the shots show$sequence"
for shot in "100 white" "180 black" "200 black" "300 white" "400 white" "440 other"; do
  set -- $shot
  [ "$(colour_of "$dir/shot$1.bmp")" = "$2" ] || fail "shot$1.bmp is not $2"
done
cmp -s "$dir/shot20.bmp" "$dir/shot440.bmp" || fail "the background differs after the layer was cleared"
echo "adv_strikes: ok"
