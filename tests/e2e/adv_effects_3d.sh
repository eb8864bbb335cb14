#!/usr/bin/env bash
# The two-texture effects in the running adventure scene: a test scenario puts the mask dissolve (021), the
# The two-texture effects in the running adventure scene: a test scenario puts the mask dissolve (021), the
# shattering picture (058), the spark bursts (052), the waterfall burst (041) and the dragon with rising
# motes (038) into a layer in turn and clears it. The screenshots show the dissolving picture over the
# whole screen, then nothing once it is gone, the character picture at its own size in the top-left corner,
# then its trembling fragments on the same pixels, streaks and sparks, the waterfall's backdrop over the
# whole screen with its streams, the dark blue that closes over it, the dragon's backdrop over the whole
# screen with the dragon's lower half, and a black screen at the end.
set -euo pipefail
build="$1"
. "$(dirname "$0")/lib/e2e.bash"

fail() {
  echo "FAIL: $*"
  [ -s "$tmp/run.err" ] && cat "$tmp/run.err"
  exit 1
}

dir="$tmp/game"
make_test_folder "$build" second-edition "$dir" effects=1

printf '<TEXTWINDOW 0>\r\n<Effect 10 21>\r\n<Wait 200>\r\n<LayerReset 10>\r\n<Effect 10 58>\r\n<Wait 200>\r\n<LayerReset 10>\r\n<Effect 10 52 3>\r\n<Wait 100>\r\n<LayerReset 10>\r\n<Effect 10 41>\r\n<Wait 150>\r\n<LayerReset 10>\r\n<Effect 10 38 0>\r\n<Wait 100>\r\n<LayerReset 10>\r\n<Wait 30>\r\n<Exit>\r\n' \
  >"$dir/script/script233.txt"
# The script starts within the first passes: 021 is about 40 and 160 frames old at the first two
# screenshots (gone from frame 120 on), 058 about 60 (its first phase) and 150 (trembling) at the next two,
# the spark bursts of 052 in mode 3 about 50 (A's and B's second streaks and C's first, sparks), the
# waterfall burst about 40 (two columns pouring) and 85 (the dark blue, from 69 to 100), the dragon of 038
# about 50 past its pre-run.
{
  echo "5 activate 1"
  echo "45 screenshot dissolve.bmp"
  echo "165 screenshot dissolved.bmp"
  echo "265 screenshot whole.bmp"
  echo "355 screenshot pieces.bmp"
  echo "455 screenshot burst.bmp"
  echo "545 screenshot waterfall.bmp"
  echo "590 screenshot darkblue.bmp"
  echo "705 screenshot dragon.bmp"
  echo "775 screenshot cleared.bmp"
  echo "780 quit"
} >"$tmp/run.replay"

# Runs the scenario of the number with the replay file; no failed draw.
run_scenario() {
  local rc=0
  (cd / && ZEL_START=1:$1 ZEL_REPLAY="$2" timeout 120 "$dir/second-edition") 2>"$tmp/run.err" || rc=$?
  [ "$rc" -eq 0 ] || fail "scenario $1 ended with $rc"
  clean_report "$tmp/run.err"
  if grep -q '描画失敗' "$tmp/run.err"; then fail "a draw failed"; fi
}
run_scenario 233 "$tmp/run.replay"
for shot in dissolve dissolved whole pieces burst waterfall darkblue dragon cleared; do [ -f "$dir/$shot.bmp" ] || fail "no $shot.bmp"; done
# ZEL_KEEP_SHOTS=<folder> keeps the screenshots for people to look at.
if [ -n "${ZEL_KEEP_SHOTS:-}" ]; then cp "$dir"/*.bmp "$ZEL_KEEP_SHOTS/"; fi

lit() { "$build/zelprobe" lit "$dir/$1.bmp" "$2" "$3" "$4" "$5" 24; }
# 40 frames in, the threshold (340) raises the mask's alpha by 85 or more: the picture shows nearly everywhere (its outlines and labels are dark).
n=$(lit dissolve 0 0 640 480)
[ "$n" -gt 250000 ] || fail "the dissolve shows only $n lit pixels"
n=$(lit dissolved 0 0 640 480)
[ "$n" -eq 0 ] || fail "the dissolved picture still shows $n pixels"
# The demo's character (250x330) in the top-left corner, nothing beside or below it; its fragments on the
# same place while they tremble.
for shot in whole pieces; do
  n=$(lit "$shot" 0 0 250 330)
  [ "$n" -gt 20000 ] || fail "$shot.bmp shows only $n lit pixels of the character"
  n=$(lit "$shot" 260 0 640 480)
  [ "$n" -eq 0 ] || fail "$shot.bmp shows $n pixels beside the character"
  n=$(lit "$shot" 0 340 640 480)
  [ "$n" -eq 0 ] || fail "$shot.bmp shows $n pixels below the character"
done
n=$(lit burst 0 0 640 480)
[ "$n" -gt 1000 ] || fail "the spark bursts show only $n lit pixels"
# The waterfall's backdrop (160x128 at scale 4.1) covers the screen; the dark blue covers what lies under
# the columns.
n=$(lit waterfall 0 0 640 480)
[ "$n" -gt 250000 ] || fail "the waterfall burst shows only $n lit pixels"
n=$("$build/zelprobe" near "$dir/darkblue.bmp" 0 0 640 480 000055 4)
[ "$n" -gt 100000 ] || fail "the dark blue covers only $n pixels"
# The dragon's backdrop covers the screen, the lower half of the dragon over it.
n=$(lit dragon 0 0 640 480)
[ "$n" -gt 250000 ] || fail "the dragon's backdrop shows only $n lit pixels"
n=$(lit cleared 0 0 640 480)
[ "$n" -eq 0 ] || fail "the cleared layer still shows $n pixels"

# The face in the flying cloak (024) in a scenario of its own: about 12 frames in, the face over the cloak
# pieces and the unfolding cloth; about 100 and 130 frames in, the face over the unfolded cloth with the
# four bands spinning round it (elsewhere at the two moments); then the cleared layer.
printf '<TEXTWINDOW 0>\r\n<Effect 10 24>\r\n<Wait 200>\r\n<LayerReset 10>\r\n<Wait 60>\r\n<Exit>\r\n' \
  >"$dir/script/script234.txt"
{
  echo "5 activate 1"
  echo "17 screenshot cloak.bmp"
  echo "105 screenshot bands.bmp"
  echo "135 screenshot bands2.bmp"
  echo "235 screenshot cloak_cleared.bmp"
  echo "240 quit"
} >"$tmp/run024.replay"
run_scenario 234 "$tmp/run024.replay"
for shot in cloak bands bands2 cloak_cleared; do [ -f "$dir/$shot.bmp" ] || fail "no $shot.bmp"; done
if [ -n "${ZEL_KEEP_SHOTS:-}" ]; then cp "$dir"/cloak*.bmp "$dir"/bands*.bmp "$ZEL_KEEP_SHOTS/"; fi
near() { "$build/zelprobe" near "$dir/$1.bmp" 0 0 640 480 "$2" "$3"; }
# the face's skin behind the cloak pieces, and later in at least one of the two shots (a band close to the
# eye can pass in front of it)
n=$(near cloak fad7b4 6)
[ "$n" -gt 2000 ] || fail "cloak.bmp shows only $n pixels of the face"
n=$(near bands fad7b4 6)
n2=$(near bands2 fad7b4 6)
[ "$n" -gt 2000 ] || [ "$n2" -gt 2000 ] || fail "the bands' shots show only $n and $n2 pixels of the face"
# the bands move: the two later shots differ outside the face
n=$("$build/zelprobe" differ "$dir/bands.bmp" "$dir/bands2.bmp" 0 0 640 480 24)
[ "$n" -gt 3000 ] || fail "the bands did not move ($n pixels differ)"
n=$(lit cloak_cleared 0 0 640 480)
[ "$n" -eq 0 ] || fail "the cleared layer still shows $n pixels"

# The first edition's own dragon: its only variant whatever the argument, its backdrop over the screen.
first="$tmp/first"
make_test_folder "$build" first-edition "$first" effects=1
printf '<TEXTWINDOW 0>\r\n<Effect 10 38 1>\r\n<Wait 100>\r\n<Exit>\r\n' >"$first/script/script233.txt"
printf '60 screenshot dragon.bmp\n70 quit\n' >"$tmp/first.replay"
rc=0
(cd / && ZEL_START=1:233 ZEL_REPLAY="$tmp/first.replay" timeout 120 "$first/first-edition") 2>"$tmp/run.err" || rc=$?
[ "$rc" -eq 0 ] || fail "the first edition's scenario 233 ended with $rc"
clean_report "$tmp/run.err"
if grep -q '描画失敗' "$tmp/run.err"; then fail "a draw of the first edition failed"; fi
[ -f "$first/dragon.bmp" ] || fail "no dragon.bmp of the first edition"
if [ -n "${ZEL_KEEP_SHOTS:-}" ]; then cp "$first/dragon.bmp" "$ZEL_KEEP_SHOTS/dragon_first.bmp"; fi
n=$("$build/zelprobe" lit "$first/dragon.bmp" 0 0 640 480 24)
[ "$n" -gt 250000 ] || fail "the first edition's dragon shows only $n lit pixels"
echo "adv_effects_3d: ok"
