#!/usr/bin/env bash
# The demo's first scenario (script 10, what New Game starts) played in each edition on the demo packs
# with scripted clicks: the first page stands centred with the speaker's name at its head, the ruby page
# shows its reading above the line, and the clicks and the one-second wait lead to "<Exit>", after which
# the window is gone; no run leaves a sanitizer report.
set -euo pipefail
build="$1"
. "$(dirname "$0")/lib/e2e.bash"

# Text speed 0: each page is whole in the frame after it starts. The waits of the scenario: a line wait,
# three page waits, "<Wait 60>", then two page waits, a line wait and two page waits before "<Exit>".
cat >"$tmp/demo.replay" <<'REPLAY'
0 activate 1
0 move 600 100
15 screenshot first.bmp
20 ldown 600 100
21 lup 600 100
25 screenshot two.bmp
30 ldown 600 100
31 lup 600 100
38 screenshot ruby.bmp
40 ldown 600 100
41 lup 600 100
50 ldown 600 100
51 lup 600 100
120 ldown 600 100
121 lup 600 100
130 ldown 600 100
131 lup 600 100
140 ldown 600 100
141 lup 600 100
150 ldown 600 100
151 lup 600 100
160 ldown 600 100
161 lup 600 100
180 screenshot end.bmp
190 quit
REPLAY

for edition in second-edition first-edition; do
  dir="$tmp/$edition"
  make_test_folder "$build" "$edition" "$dir" textspeed=0
  rc=0
  (cd / && ZEL_START=1:10 ZEL_REPLAY="$tmp/demo.replay" timeout 90 "$dir/$edition") 2>"$tmp/$edition.err" || rc=$?
  [ "$rc" -eq 0 ] || fail "$edition ended with $rc"
  clean_report "$tmp/$edition.err"
  for shot in first two ruby end; do [ -f "$dir/$shot.bmp" ] || fail "$edition took no $shot.bmp"; done
  # The first page: the name (3 characters) and a widest line of 18, 42 cells of 12 pixels about x = 320,
  # so the name starts at x = 68; its two lines about y = 430, the second after the line wait's click.
  read -r first last <<<"$(probe columns "$dir/first.bmp" 406 430 250)"
  [ "$first" -ge 66 ] && [ "$first" -le 74 ] || fail "$edition: the first page starts at x = $first"
  [ "$(probe count "$dir/first.bmp" 0 430 640 460 250)" -eq 0 ] || fail "$edition: the second line before the click"
  [ "$(probe count "$dir/two.bmp" 140 430 580 454 250)" -gt 0 ] || fail "$edition: no second line after the click"
  # The ruby page: one line of 34 pixels about y = 430, its reading in the 10 rows from y = 413 over the
  # base (x 236 to 332), nothing in those rows elsewhere.
  [ "$(probe count "$dir/ruby.bmp" 236 413 332 423 200)" -gt 0 ] || fail "$edition: no reading above its base"
  [ "$(probe count "$dir/ruby.bmp" 0 413 230 423 200)" -eq 0 ] || fail "$edition: a reading left of its base"
  # After "<Exit>" the scene has ended and nothing is drawn.
  [ "$(probe lit "$dir/end.bmp" 0 0 640 480 8)" -eq 0 ] || fail "$edition: the scenario did not end"
done
echo "adv_demo: ok"
