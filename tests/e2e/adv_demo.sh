#!/usr/bin/env bash
# The demo's first scenario (script 10, what New Game starts) played in each edition on the demo packs
# with scripted clicks: the first page stands centred with the speaker's name at its head, the ruby page
# shows its reading above the line, and the clicks, the one-second wait, the keys that pass every later
# page and take the choice lead to "<Exit>", after which the window is gone; no run leaves a sanitizer
# report.
set -euo pipefail
build="$1"
. "$(dirname "$0")/lib/e2e.bash"

# Text speed 0: each page is whole in the frame after it starts. The scenario first fades its background
# in and waits 30 frames; its waits then: a line wait, three page waits, "<Wait 60>", and the pages of
# the effects, the choice and the end.
{
  cat <<'REPLAY'
0 activate 1
0 move 600 100
55 screenshot first.bmp
60 ldown 600 100
61 lup 600 100
65 screenshot two.bmp
70 ldown 600 100
71 lup 600 100
78 screenshot ruby.bmp
80 ldown 600 100
81 lup 600 100
90 ldown 600 100
91 lup 600 100
REPLAY
  # From the end of the one-second wait on, every page is passed by Down and Return, so that the run does
  # not depend on the number of pages that follow: on a page Down does nothing and Return ends its wait;
  # at the choice Down lights its first open item and Return takes it.
  for ((f = 160; f < 1000; f += 12)); do
    printf '%d keydown 40\n%d keyup 40\n%d keydown 13\n%d keyup 13\n' $f $((f + 1)) $((f + 4)) $((f + 5))
  done
  printf '1040 screenshot end.bmp\n1050 quit\n'
} >"$tmp/demo.replay"

for edition in second-edition first-edition; do
  dir="$tmp/$edition"
  make_test_folder "$build" "$edition" "$dir" textspeed=0
  # The scenario that follows shows nothing for a while, so that the end's screenshot is not taken from it.
  printf '<Wait 6000>\r\n<Exit>\r\n' >"$dir/script/script011.txt"
  rc=0
  (cd / && ZEL_START=1:10 ZEL_REPLAY="$tmp/demo.replay" timeout 240 "$dir/$edition") 2>"$tmp/$edition.err" || rc=$?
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
  # After "<Exit>" the scene has ended: below the top rows nothing is drawn (in the second edition the
  # opening movie's scene follows, which without the movie shows its failure text in the top rows, and
  # then the empty scenario 11; the first edition's save check follows instead, which the keys answer).
  if [ "$edition" = second-edition ]; then
    [ "$(probe lit "$dir/end.bmp" 0 80 640 480 8)" -eq 0 ] || fail "$edition: the scenario did not end"
  fi
done
echo "adv_demo: ok"
