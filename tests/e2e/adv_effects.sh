#!/usr/bin/env bash
# The screen overlays in the running adventure scene: a test scenario puts each overlay into a layer with
# one accepted argument form, holds it for a while and clears the layer. The screenshots show the random
# flash with chance 0 filling the screen red, the blink with equal percentages filling it blue, the event
# sequence on its fourth picture once its hold frame has passed, the fog band, the film noise, the
# pulsing and the shaking event pictures and the looping frames; the layer cleared, the screen is black.
set -euo pipefail
build="$1"
. "$(dirname "$0")/lib/e2e.bash"

# game_folder <dir> <settings...>: the second edition, its demo packs and its settings.
game_folder() {
  local dir=$1
  shift
  mkdir -p "$dir/script"
  cp "$build/second-edition/second-edition" "$dir/"
  for pack in "$build/second-edition"/*.dat; do [ -e "$pack" ] && cp "$pack" "$dir/"; done
  write_test_settings "$build" second-edition "$dir" "$@"
}

# play <dir> <scenario> <name>: one run to its replayed quit ($tmp/<name>.replay, stderr in $tmp/<name>.err),
# without a sanitizer report or a failed draw.
play() {
  local dir=$1 scenario=$2 name=$3 rc=0
  (cd / && ZEL_START=1:$scenario ZEL_REPLAY="$tmp/$name.replay" timeout 120 "$dir/second-edition") \
    2>"$tmp/$name.err" || rc=$?
  [ "$rc" -eq 0 ] || fail "scenario $scenario ended with $rc"
  clean_report "$tmp/$name.err"
  if grep -q '描画失敗' "$tmp/$name.err"; then fail "a draw failed in scenario $scenario"; fi
}

dir="$tmp/game"
game_folder "$dir" effects=1
# Each overlay holds 60 frames in layer 10, then the layer is cleared.
{
  printf '<TEXTWINDOW 0>\r\n'
  for effect in '70 255 0 0 255 0' '72 0 0 255 100 100 10' '73 0' '60 0' '63 200' '74 0' '69' '56 480 300'; do
    printf '<Effect 10 %s>\r\n<Wait 60>\r\n<LayerReset 10>\r\n' "$effect"
  done
  printf '<Wait 60>\r\n<Exit>\r\n'
} >"$dir/script/script217.txt"

# The script starts within the first passes; each overlay's screenshot is taken 40 frames into its 60.
{
  echo "5 activate 1"
  n=0
  for shot in flash blink sequence fog noise pulse shake frames cleared; do
    echo "$((45 + 60 * n)) screenshot $shot.bmp"
    n=$((n + 1))
  done
  echo "$((45 + 60 * n)) quit"
} >"$tmp/run.replay"

play "$dir" 217 run
for shot in flash blink sequence fog noise pulse shake frames cleared; do
  [ -f "$dir/$shot.bmp" ] || fail "no $shot.bmp"
done

probe() { "$build/zelprobe" "$@"; }
expect_pixel() {  # <shot> <x> <y> <rrggbb>
  local got
  got=$(probe pixel "$dir/$1.bmp" "$2" "$3")
  [ "$got" = "$4" ] || fail "$1.bmp at ($2, $3) is $got, not $4"
}
staging="$build/demo-staging/second-edition"

# 070 with chance 0 and 072 with equal percentages fill the whole screen with their colour.
for xy in "0 0" "639 479" "320 240" "10 470"; do
  expect_pixel flash $xy ff0000
  expect_pixel blink $xy 0000ff
done
# 073 with hold frame 0 shows "06_203_58" (scaled 1.375 x 1.1 about the centre): screen (40, 40) is its
# texel (52, 58).
expect_pixel sequence 40 40 "$(probe pixel "$staging/adv/event/06/06_203_58.bmp" 52 58)"
# 060 with alpha 255: the fog picture is stretched 1.88 times over the whole height, so the screen's top
# and bottom rows show its plain hue (its texel rows 5.6 and 250), the same in both copies side by side.
fog=$(probe pixel "$dir/fog.bmp" 320 10)
[ "$fog" != 000000 ] || fail "no fog at the top of the screen"
for xy in "320 470" "20 10" "620 470"; do expect_pixel fog $xy "$fog"; done
# The others: not black where they draw.
for shot in fog noise pulse shake; do
  lit=$(probe lit "$dir/$shot.bmp" 0 0 640 480 40)
  [ "$lit" -gt 100000 ] || fail "$shot.bmp shows only $lit lit pixels"
done
lit=$(probe lit "$dir/frames.bmp" 0 0 640 480 40)
[ "$lit" -gt 10000 ] || fail "frames.bmp shows only $lit lit pixels"
lit=$(probe lit "$dir/cleared.bmp" 0 0 640 480 16)
[ "$lit" -eq 0 ] || fail "the cleared layer still shows $lit pixels"

# The demo's own scenario 10 (from the packs): clicked through at text speed 3, one click every 40 frames,
# it reaches the background under the fog band (kind 0 at 70 %) at frame 680, the random white flash
# (chance 10) at 760 and the film noise at 840.
demo="$tmp/demo"
game_folder "$demo" effects=1 textspeed=3
{
  echo "0 activate 1"
  echo "0 move 600 100"
  for i in $(seq 1 21); do echo "$((40 * i)) ldown 600 100"; echo "$((40 * i + 1)) lup 600 100"; done
  echo "750 screenshot fog.bmp"
  for f in $(seq 770 2 830); do echo "$f screenshot flash$f.bmp"; done
  echo "870 screenshot noise.bmp"
  echo "880 quit"
} >"$tmp/demo.replay"
play "$demo" 10 demo
# The background's white block at the top-left shows through the fog at 30 %: the fog's blue dominates.
near() {  # <rrggbb> <rrggbb> <tolerance>
  local i
  for i in 0 2 4; do
    local a=$((16#${1:$i:2})) b=$((16#${2:$i:2}))
    [ $((a - b)) -le "$3" ] && [ $((b - a)) -le "$3" ] || return 1
  done
}
got=$(probe pixel "$demo/fog.bmp" 10 10)
near "$got" "$(printf '%02x%02x%02x' $((0x${fog:0:2} * 178 / 255 + 77)) $((0x${fog:2:2} * 178 / 255 + 77)) \
  $((0x${fog:4:2} * 178 / 255 + 77)))" 6 || fail "the demo's fog over the white block is $got"
# The flash lights the screen in some frames and not in others.
lit=0 dark=0
for f in $(seq 770 2 830); do
  px=$(probe pixel "$demo/flash$f.bmp" 10 10)
  if [ "$px" = "$got" ]; then dark=$((dark + 1)); else lit=$((lit + 1)); fi
done
[ "$lit" -gt 0 ] && [ "$dark" -gt 0 ] || fail "the demo's flash lit $lit of $((lit + dark)) frames"
# The film noise: the top-left is no longer the fog's plain colour and differs from pixel to pixel.
n1=$(probe pixel "$demo/noise.bmp" 10 10) n2=$(probe pixel "$demo/noise.bmp" 13 11) n3=$(probe pixel "$demo/noise.bmp" 17 14)
[ "$n1" != "$got" ] && { [ "$n1" != "$n2" ] || [ "$n2" != "$n3" ]; } || fail "no film noise in the demo ($n1 $n2 $n3)"
echo "adv_effects: ok"
