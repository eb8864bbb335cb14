#!/usr/bin/env bash
# The configurable emitters and the sprite-set effects in the running adventure scene: a test scenario
# puts speed lines, a fog ribbon, falling leaves, falling pieces (034 preset 0 and 062), fading particles
# (061 preset 0, 071 preset 11), the speed scene, the attack, the fire backdrops and the sprite-set
# backdrops one after another into layer 10, holds each for 60 frames and clears the layer. Each
# screenshot, 40 frames into its effect, shows lit pixels; the cleared layer is black.
set -euo pipefail
build="$1"
. "$(dirname "$0")/lib/e2e.bash"

fail() {
  echo "FAIL: $*"
  [ -s "$tmp/run.err" ] && cat "$tmp/run.err"
  exit 1
}

dir="$tmp/game"
mkdir -p "$dir/script"
cp "$build/second-edition/second-edition" "$build/second-edition"/*.dat "$dir/"
write_test_settings "$build" second-edition "$dir" effects=1

shots=(lines ribbon leaves pieces falling particles motes speed attack fire fire2 backdrop composition light cleared)
effects=('6 0 480 640 480 0 0 0 -1 0 8 20 60 2 1' '7 3 60'
         '15 0 0 480 640 0 0 0 -100 -80 100 500 1000 2000 -5 1000 16 40' '34 0'
         '62 0 480 640 480 0 0 1000 3000 0 0 1 0 -100 -80 2' '61 0' '71 11' '4' '5' '8' '9' '48 0' '51' '64 1')
{
  printf '<TEXTWINDOW 0>\r\n'
  for effect in "${effects[@]}"; do printf '<Effect 10 %s>\r\n<Wait 60>\r\n<LayerReset 10>\r\n' "$effect"; done
  printf '<Wait 60>\r\n<Exit>\r\n'
} >"$dir/script/script226.txt"
{
  echo "5 activate 1"
  for n in "${!shots[@]}"; do echo "$((45 + 60 * n)) screenshot ${shots[$n]}.bmp"; done
  echo "$((45 + 60 * ${#shots[@]})) quit"
} >"$tmp/run.replay"

rc=0
(cd / && ZEL_START=1:226 ZEL_REPLAY="$tmp/run.replay" timeout 120 "$dir/second-edition") 2>"$tmp/run.err" || rc=$?
[ "$rc" -eq 0 ] || fail "scenario 226 ended with $rc"
clean_report "$tmp/run.err"
if grep -q '描画失敗' "$tmp/run.err"; then fail "a draw failed"; fi

# lit <shot> <at least>: the shot's pixels brighter than 16 in some channel.
lit() {
  [ -f "$dir/$1.bmp" ] || fail "no $1.bmp"
  local n
  n=$("$build/zelprobe" lit "$dir/$1.bmp" 0 0 640 480 16)
  [ "$n" -ge "$2" ] || fail "$1.bmp shows only $n lit pixels"
}
lit lines 500
lit ribbon 500
lit leaves 20000
lit pieces 500
lit falling 2000
lit particles 2000
lit motes 2000
for shot in speed attack fire fire2 backdrop composition light; do lit "$shot" 100000; done
n=$("$build/zelprobe" lit "$dir/cleared.bmp" 0 0 640 480 16)
[ "$n" -eq 0 ] || fail "the cleared layer still shows $n pixels"
echo "adv_emitters: ok"
