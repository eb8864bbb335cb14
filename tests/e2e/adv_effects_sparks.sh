#!/usr/bin/env bash
# The spark scenes in the running adventure scene, in both editions: a test scenario puts the shaking
# fighter (040), the whole strip of background cells with its spark bursts (044) and 044's segment 3 into a
# layer in turn and clears it. The screenshots show the fighter's backdrop over the whole screen, a cell of
# the strip over the whole screen, nothing once the strip and its bursts are over, and then, 45 frames
# into 044 with the argument 3, nothing in the second edition (its segment 3 lasts 8 frames) but a cell in
# the first (which always plays the whole strip), and a black screen at the end.
set -euo pipefail
build="$1"
. "$(dirname "$0")/lib/e2e.bash"

# The script starts in the first pass: 040 is about 40 frames old at the first screenshot, 044 (from about
# pass 80) about 16 at the second (its run of cells with the counters 12 to 21) and about 100 at the third,
# and 044 with the argument 3 (from about pass 200) about 45 at the fourth (the whole strip's run of cells
# with the counters 42 to 51).
script='<TEXTWINDOW 0>\r\n<Effect 10 40>\r\n<Wait 80>\r\n<LayerReset 10>\r\n<Effect 10 44>\r\n<Wait 120>\r\n<LayerReset 10>\r\n<Effect 10 44 3>\r\n<Wait 60>\r\n<LayerReset 10>\r\n<Wait 30>\r\n<Exit>\r\n'
replay='5 activate 1\n40 screenshot fighter.bmp\n96 screenshot strip.bmp\n180 screenshot after.bmp\n245 screenshot part.bmp\n290 screenshot cleared.bmp\n295 quit\n'

for edition in second-edition first-edition; do
  dir="$tmp/$edition"
  make_test_folder "$build" "$edition" "$dir" effects=1
  printf "$script" >"$dir/script/script236.txt"
  printf "$replay" >"$tmp/$edition.replay"
  rc=0
  (cd / && ZEL_START=1:236 ZEL_REPLAY="$tmp/$edition.replay" timeout 120 "$dir/$edition") 2>"$tmp/$edition.err" || rc=$?
  [ "$rc" -eq 0 ] || fail "$edition: scenario 236 ended with $rc"
  clean_report "$tmp/$edition.err"
  if grep -q '描画失敗' "$tmp/$edition.err"; then fail "$edition: a draw failed"; fi
  for shot in fighter strip after part cleared; do [ -f "$dir/$shot.bmp" ] || fail "$edition: no $shot.bmp"; done
  # ZEL_KEEP_SHOTS=<folder> keeps the screenshots for people to look at.
  if [ -n "${ZEL_KEEP_SHOTS:-}" ]; then
    for f in "$dir"/*.bmp; do cp "$f" "$ZEL_KEEP_SHOTS/${edition}_$(basename "$f")"; done
  fi

  lit() { probe lit "$dir/$1.bmp" 0 0 640 480 24; }
  # the backdrop (a cell 4.01 times its size) and a cell of the strip cover the screen
  n=$(lit fighter)
  [ "$n" -gt 250000 ] || fail "$edition: the fighter's scene shows only $n lit pixels"
  n=$(lit strip)
  [ "$n" -gt 250000 ] || fail "$edition: the strip shows only $n lit pixels"
  n=$(lit after)
  [ "$n" -eq 0 ] || fail "$edition: the ended strip still shows $n pixels"
  n=$(lit part)
  if [ "$edition" = second-edition ]; then
    [ "$n" -eq 0 ] || fail "second edition: segment 3 still shows $n pixels after its end"
  else
    [ "$n" -gt 250000 ] || fail "first edition: 044 with an argument shows only $n lit pixels of the whole strip"
  fi
  n=$(lit cleared)
  [ "$n" -eq 0 ] || fail "$edition: the cleared layer still shows $n pixels"
done
echo "adv_effects_sparks: ok"
