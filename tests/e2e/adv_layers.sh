#!/usr/bin/env bash
# The adventure scene's layers on screen, on a test scenario started directly: a background in place and
# under a camera move, a standing character blinking on <EyeBlink>, a colour rectangle at 50 % alpha, a
# fade over 30 frames, a rule-picture erase half done and a snapshot standing in for reset layers.
# A command after waits of T frames in all shows first in the screenshot of pass T.
set -euo pipefail
build="$1"
. "$(dirname "$0")/lib/e2e.bash"

dir="$tmp/game"
make_test_folder "$build" second-edition "$dir" textspeed=2

# Picture 1 is the demo background (a gradient, a 40-pixel grid, a white 64x64 block at the top-left);
# 1000001 the standing character (eye cells red, green, blue), 90000001 the rule picture (alpha rising to
# the right).
printf '%s\r\n' \
  '<TEXTWINDOW 0>' \
  '<LoadBG 10 1>' '<Wait 20>' \
  '<Camera 0 360 240 0 0>' '<Wait 10>' \
  '<Camera 0 320 240 0 0>' '<Wait 10>' \
  '<LoadBG 5 1000001>' '<Scroll 5 320 0 0>' '<Wait 20>' \
  '<EyeBlink 5>' '<Wait 20>' \
  '<LayerReset 5>' '<Create 8 640 480 0 0 0 0>' '<Create 6 200 100 255 255 255 0>' '<Scroll 6 400 100 0>' \
  '<Alpha 6 50 0>' '<Wait 10>' \
  '<LayerReset 6>' '<LayerReset 8>' '<Erase 10 1 30>' '<Wait 40>' \
  '<LoadBG 10 1>' '<Erase 10 6 60 90000001>' '<Wait 70>' \
  '<LoadBG 10 1>' '<Create 3 100 100 0 0 255 0>' '<SnapShot 20>' '<LayerReset 10>' '<LayerReset 3>' \
  '<Wait 1000>' >"$dir/script/script201.txt"

cat >"$tmp/run.replay" <<'REPLAY'
5 activate 1
10 screenshot a_bg.bmp
25 screenshot b_camera.bmp
62 screenshot c_blink1.bmp
66 screenshot c_blink2.bmp
70 screenshot c_blink0.bmp
85 screenshot d_alpha.bmp
105 screenshot e_fade.bmp
160 screenshot f_rule.bmp
205 screenshot g_snapshot.bmp
215 quit
REPLAY

rc=0
(cd / && ZEL_START=1:201 ZEL_REPLAY="$tmp/run.replay" timeout 90 "$dir/second-edition") 2>"$tmp/run.err" || rc=$?
[ "$rc" -eq 0 ] || fail "the run ended with $rc"
clean_report "$tmp/run.err"

pixel() { "$build/zelprobe" pixel "$dir/$1" "$2" "$3"; }
channel() { local p; p=$(pixel "$1" "$2" "$3"); echo $((16#${p:$4:2})); }  # offset 0 red, 2 green, 4 blue
near() { local v=$1 want=$2 tol=$3; [ "$v" -ge $((want - tol)) ] && [ "$v" -le $((want + tol)) ]; }

# The block on the canvas's top-left 64x64 pixels, the picture around it; 40 pixels to the left after the
# camera looks 40 pixels further right.
[ "$(pixel a_bg.bmp 2 2)" = ffffff ] || fail "no white block at (2, 2): $(pixel a_bg.bmp 2 2)"
[ "$(pixel a_bg.bmp 62 62)" = ffffff ] || fail "the block ends before (62, 62)"
[ "$(pixel a_bg.bmp 66 66)" != ffffff ] || fail "the block reaches (66, 66)"
[ "$(pixel b_camera.bmp 21 30)" = ffffff ] || fail "after the camera move no block at (21, 30)"
[ "$(pixel b_camera.bmp 26 30)" != ffffff ] || fail "after the camera move the block still reaches x = 26"

# The eyes: body point (64, 76) of the 32x16 eye part stands at screen (320, 292).
for shot in c_blink1:00ff00 c_blink2:0000ff c_blink0:ff0000; do
  got=$(pixel "${shot%%:*}.bmp" 320 292)
  [ "$got" = "${shot##*:}" ] || fail "${shot%%:*}: eye pixel $got, wanted ${shot##*:}"
done

# White at alpha 127 over black: 127; black beside it.
near "$(channel d_alpha.bmp 500 330 0)" 127 3 || fail "the 50 % rectangle is $(pixel d_alpha.bmp 500 330)"
[ "$(pixel d_alpha.bmp 300 330)" = 000000 ] || fail "the black backdrop is $(pixel d_alpha.bmp 300 330)"

# Half way through the fade the white block is at about half.
near "$(channel e_fade.bmp 10 10 0)" 127 4 || fail "the fade at frame 15 is $(pixel e_fade.bmp 10 10)"

# Half way through the rule erase: gone where the ramp's alpha is low, whole where it is high.
[ "$(channel f_rule.bmp 8 210 0)" -le 8 ] || fail "the ramp's low side still shows $(pixel f_rule.bmp 8 210)"
[ "$(channel f_rule.bmp 630 210 0)" -ge 240 ] || fail "the ramp's high side is $(pixel f_rule.bmp 630 210)"

# The snapshot: the captured background and the blue square, after both layers were reset.
[ "$(pixel g_snapshot.bmp 10 10)" = ffffff ] || fail "the snapshot shows $(pixel g_snapshot.bmp 10 10) for the block"
[ "$(pixel g_snapshot.bmp 50 430)" = 0000ff ] || fail "the snapshot shows $(pixel g_snapshot.bmp 50 430) for the square"
echo "adv_layers: ok"
