#!/usr/bin/env bash
# The scripted start of the adventure scene: a run started on a test scenario (ZEL_START=1:201) shows its
# first page, and two runs of one replay file over a text-only script give identical screenshots (the
# frame clock, the fixed seed and the replayed input make runs repeatable).
set -euo pipefail
build="$1"
. "$(dirname "$0")/lib/e2e.bash"

fail() {
  echo "FAIL: $*"
  for f in "$tmp"/*.err; do [ -s "$f" ] && { echo "--- $f"; cat "$f"; }; done
  exit 1
}

make_folder() {
  local dir=$1
  mkdir -p "$dir/script"
  cp "$build/second-edition/second-edition" "$dir/"
  for pack in "$build/second-edition"/*.dat; do [ -e "$pack" ] && cp "$pack" "$dir/"; done
  write_test_settings "$build" second-edition "$dir" textspeed=2
  # A page without a frame, a click, the second page; then the end.
  printf '<TEXTWINDOW 0>\r\nHarness page one.<PW>\r\nPage two.<PW>\r\n<Exit>\r\n' >"$dir/script/script201.txt"
}

cat >"$tmp/run.replay" <<'REPLAY'
5 activate 1
30 screenshot a.bmp
70 screenshot b.bmp
80 move 320 240
81 ldown 320 240
82 lup 320 240
100 screenshot c.bmp
110 quit
REPLAY

for run in 1 2; do
  dir="$tmp/run$run"
  make_folder "$dir"
  rc=0
  (cd / && ZEL_START=1:201 ZEL_REPLAY="$tmp/run.replay" timeout 60 "$dir/second-edition") 2>"$tmp/run$run.err" || rc=$?
  [ "$rc" -eq 0 ] || fail "run $run ended with $rc"
  clean_report "$tmp/run$run.err"
  for shot in a b c; do [ -f "$dir/$shot.bmp" ] || fail "run $run took no $shot.bmp"; done
done

probe() { "$build/zelprobe" "$@"; }
# The first page, centred on (320, 430): partly shown at pass 30, whole at 70; after the click page two.
a=$(probe count "$tmp/run1/a.bmp" 0 400 640 460 128)
b=$(probe count "$tmp/run1/b.bmp" 0 400 640 460 128)
[ "$a" -gt 0 ] || fail "no text at pass 30"
[ "$b" -gt "$a" ] || fail "the page did not go on revealing ($a then $b bright pixels)"
read -r first last <<<"$(probe columns "$tmp/run1/b.bmp" 400 460 128)"
# 17 characters of 12 pixels centred on x = 320: from 218 to 422.
[ "$first" -ge 214 ] && [ "$first" -le 224 ] || fail "page one starts at x = $first"
[ "$last" -ge 410 ] && [ "$last" -le 424 ] || fail "page one ends at x = $last"
read -r first last <<<"$(probe columns "$tmp/run1/c.bmp" 400 460 128)"
# "Page two." is 9 characters: 108 pixels from 266.
[ "$first" -ge 262 ] && [ "$first" -le 272 ] || fail "page two starts at x = $first"
[ "$last" -le 376 ] || fail "page two ends at x = $last"

for shot in a b c; do
  cmp -s "$tmp/run1/$shot.bmp" "$tmp/run2/$shot.bmp" || fail "$shot.bmp differs between the two runs"
done
echo "adv_harness: ok"
