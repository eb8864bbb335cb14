#!/usr/bin/env bash
# The adventure scene's screen modes in the running program, on a test scenario started directly: the
# blur's trail behind a square that jumps, the zoomed blur, the Yugami strips at 0 and 90 degrees and the
# plain picture after <YugamiEnd> has run out, a flat Wave surface, a drop bending the picture around it
# with the screen's edges in place, and the plain picture after <WaveEnd>.
# A command after waits of T frames in all shows first in the screenshot of pass T.
set -euo pipefail
build="$1"
. "$(dirname "$0")/lib/e2e.bash"

dir="$tmp/game"
make_test_folder "$build" second-edition "$dir" textspeed=2

# Picture 1 is the demo background (a gradient, a 40-pixel grid, a white 64x64 block at the top-left).
printf '%s\r\n' \
  '<TEXTWINDOW 0>' \
  '<LoadBG 10 1>' '<Create 5 40 40 255 255 255 0>' '<Scroll 5 100 100 0>' '<Wait 10>' \
  '<Blur 1>' '<Wait 20>' \
  '<Scroll 5 300 100 0>' '<Wait 20>' \
  '<Blur 2 320 240>' '<Wait 20>' \
  '<Blur 0>' '<LayerReset 5>' '<Wait 10>' \
  '<Yugami 0 20000 10000 0>' '<Wait 20>' \
  '<Yugami 90 20000 10000 0>' '<Wait 20>' \
  '<YugamiEnd 10>' '<Wait 20>' \
  '<WaveBegin 20000>' '<Wait 10>' \
  '<WavePos 330 250 30000>' '<Wait 30>' \
  '<WaveEnd>' '<Wait 1000>' >"$dir/script/script201.txt"

cat >"$tmp/run.replay" <<'REPLAY'
5 activate 1
8 screenshot a_plain.bmp
31 screenshot b_trail.bmp
48 screenshot c_settled.bmp
65 screenshot d_zoom.bmp
78 screenshot e_plain.bmp
95 screenshot f_yugami0.bmp
115 screenshot g_yugami90.bmp
135 screenshot h_yugami_end.bmp
148 screenshot i_wave_flat.bmp
170 screenshot j_wave_drop.bmp
195 screenshot k_wave_end.bmp
200 quit
REPLAY

rc=0
(cd / && ZEL_START=1:201 ZEL_REPLAY="$tmp/run.replay" timeout 90 "$dir/second-edition") 2>"$tmp/run.err" || rc=$?
[ "$rc" -eq 0 ] || fail "the run ended with $rc"
clean_report "$tmp/run.err"

pixel() { "$build/zelprobe" pixel "$dir/$1" "$2" "$3"; }
channel() { local p; p=$(pixel "$1" "$2" "$3"); echo $((16#${p:$4:2})); }  # offset 0 red, 2 green, 4 blue
differ() { "$build/zelprobe" differ "$dir/$1" "$dir/$2" "$3" "$4" "$5" "$6" 8; }

# The blur: where the square stood, its picture fades out over the frames after it jumped.
trail=$(channel b_trail.bmp 120 360 0)
settled=$(channel c_settled.bmp 120 360 0)
[ "$trail" -ge $((settled + 25)) ] || fail "no trail where the square was: red $trail, later $settled"
[ "$(channel c_settled.bmp 320 360 0)" -ge 240 ] || fail "the square at its new place is $(pixel c_settled.bmp 320 360)"
# The zoomed blur doubles the picture everywhere but at its centre.
n=$(differ d_zoom.bmp c_settled.bmp 0 0 640 480)
[ "$n" -gt 5000 ] || fail "the zoomed blur differs from the plain picture in $n pixels only"
# At the centre only the filter's softening of the grid crossing there shows.
n=$(differ d_zoom.bmp c_settled.bmp 316 236 324 244)
[ "$n" -le 16 ] || fail "the zoomed blur moved its centre ($n pixels of 64)"

# Yugami: the strips bend the picture at both angles; plain again once <YugamiEnd> has run out.
for shot in f_yugami0 g_yugami90; do
  n=$(differ $shot.bmp e_plain.bmp 0 0 640 480)
  [ "$n" -gt 5000 ] || fail "$shot differs from the plain picture in $n pixels only"
done
n=$(differ h_yugami_end.bmp e_plain.bmp 0 0 640 480)
[ "$n" -le 40 ] || fail "after <YugamiEnd> the picture differs from the plain one in $n pixels"

# Wave: flat without drops; a drop bends the middle while the edges stay; plain after <WaveEnd>.
n=$(differ i_wave_flat.bmp e_plain.bmp 0 0 640 480)
[ "$n" -le 40 ] || fail "the flat Wave surface differs from the plain picture in $n pixels"
n=$(differ j_wave_drop.bmp e_plain.bmp 230 150 430 350)
[ "$n" -gt 1000 ] || fail "the drop bends only $n pixels around it"
for edge in "0 0 640 6" "0 474 640 480" "0 0 6 480" "634 0 640 480"; do
  # shellcheck disable=SC2086
  n=$(differ j_wave_drop.bmp e_plain.bmp $edge)
  [ "$n" -le 10 ] || fail "the screen's edge $edge moved ($n pixels)"
done
n=$(differ k_wave_end.bmp e_plain.bmp 0 0 640 480)
[ "$n" -le 40 ] || fail "after <WaveEnd> the picture differs from the plain one in $n pixels"

echo "adv_modes: ok"
