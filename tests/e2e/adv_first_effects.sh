#!/usr/bin/env bash
# The first edition's own effect forms in its running adventure scene: the demo's scenario 246 holds each
# of them 60 frames in layer 10 and clears it. The screenshots, 15 frames into each hold, show the sword
# strokes, the character over its background, the fire composition covering the screen and the swaying
# particles; once the scenario has reached its <Exit>, the title follows. (The other forms the scenario
# names are checked only for running through.)
set -euo pipefail
build="$1"
. "$(dirname "$0")/lib/e2e.bash"
. "$(dirname "$0")/lib/adv.bash"

dir="$tmp/first"
make_folder first-edition "$dir" effects=1 textspeed=0

shots=(strokes022 empty038 character043 empty044 fire048 empty052 empty059 fog060 particles061 cleared)
{
  echo "5 activate 1"
  n=0
  for shot in "${shots[@]}"; do
    echo "$((20 + 60 * n)) screenshot $shot.bmp"
    n=$((n + 1))
  done
  echo "$((20 + 60 * n + 60)) screenshot next.bmp"
  echo "$((20 + 60 * n + 70)) quit"
} >"$tmp/run.replay"

run first-edition "$dir" 246 "$tmp/run.replay"
for shot in "${shots[@]}" next; do [ -f "$dir/$shot.bmp" ] || fail "no $shot.bmp"; done
if grep -q '描画失敗' "$dir.err"; then fail "a draw failed"; fi

lit() { probe lit "$dir/$1.bmp" "$2" "$3" "$4" "$5" 16; }
# Each own form draws something; 048's backdrop (scaled 2.52 about the centre) covers the whole screen.
for shot in strokes022 character043 fire048 particles061; do
  [ "$(lit $shot 0 0 640 480)" -gt 0 ] || fail "$shot.bmp is black"
done
for xy in "2 2" "637 2" "2 477" "637 477"; do
  read -r x y <<<"$xy"
  [ "$(lit fire048 "$x" "$y" $((x + 1)) $((y + 1)))" -eq 1 ] || fail "fire048.bmp is black at ($x, $y)"
done
# The layer cleared, the screen is black in the scenario's last wait; after its <Exit> the title is shown.
[ "$(lit cleared 0 0 640 480)" -eq 0 ] || fail "cleared.bmp is not black"
[ "$(lit next 0 0 640 480)" -gt 100000 ] || fail "no title after scenario 246"
echo "ok"
