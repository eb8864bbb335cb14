#!/usr/bin/env bash
# Runs each edition on the demo data in a fresh game folder (the program copied beside the demo packs)
# with scripted input (ZEL_REPLAY), the settings dialog accepted as stored (ZEL_ACCEPT_SETTINGS), and
# checks that it reaches the main loop: the support file holds the report with its "Config Caps" section,
# the replayed screenshot is written, the close box (the game-end overlay) leaves the program running, a
# second copy is refused, and SIGTERM ends it with exit code 0, no sanitizer report,
# and data/system.dat and data/comm.dat written. A replayed quit ends the other edition by itself, started
# full screen from the default settings.
set -euo pipefail
build="$1"
. "$(dirname "$0")/lib/e2e.bash"

fail() {
  echo "FAIL: $*"
  for f in "$tmp"/*.err; do [ -s "$f" ] && { echo "--- $f"; cat "$f"; }; done
  for f in "$tmp"/*/systeminfo.txt; do [ -s "$f" ] && { echo "--- $f"; iconv -f CP932 -t UTF-8 "$f" || cat "$f"; }; done
  exit 1
}

# A game folder: the program and the edition's demo packs.
make_folder() {
  local edition=$1 dir=$2
  mkdir -p "$dir"
  cp "$build/$edition/$edition" "$dir/"
  for pack in "$build/$edition"/*.dat; do [ -e "$pack" ] && cp "$pack" "$dir/"; done
  return 0
}

# Waits (at most 30 s) until the file holds the text; fails when the program ends first.
wait_for_line() {
  local pid=$1 file=$2 text=$3
  for _ in $(seq 300); do
    [ -f "$file" ] && grep -qF -- "$text" "$file" && return 0
    kill -0 "$pid" 2>/dev/null || fail "the program ended before \"$text\" appeared in $file"
    sleep 0.1
  done
  fail "no \"$text\" in $file"
}

# The support file's sections in their order: the Windows and processor sections, the video driver's
# adapter and device capabilities, the sound driver's, the game's settings; log lines (if any) follow them.
check_report_order() {
  local file=$1 prev=0 n heading
  for heading in "Windows  Caps" "CPU  Caps" "Adapter Caps" "Device Caps" "Sound Caps" "Config Caps"; do
    n=$(grep -a -n -m1 "^$heading" "$file" | cut -d: -f1)
    [ -n "$n" ] || fail "$file has no \"$heading\" section"
    [ "$n" -gt "$prev" ] || fail "$file: \"$heading\" comes before the section ahead of it"
    prev=$n
  done
  # No log line is written before the report (held back until it is written).
  n=$(grep -a -n -m1 '^Level 0 Message' "$file" | cut -d: -f1 || true)
  [ -z "$n" ] || [ "$n" -gt "$(grep -a -n -m1 '^ExtendScreen ' "$file" | cut -d: -f1)" ] ||
    fail "$file: a log line inside the report"
}

check_saved_files() {
  local dir=$1
  [ -d "$dir/data" ] || fail "no data folder in $dir"
  [ "$(stat -c %s "$dir/data/system.dat")" -eq "$2" ] || fail "data/system.dat is not $2 bytes"
  [ -f "$dir/data/comm.dat" ] || fail "no data/comm.dat"  # empty while no slot is saved
}

# Second edition: through the close box to SIGTERM.
dir="$tmp/second/game"
make_folder second-edition "$dir"
write_window_settings "$dir" 259616
touch -d '2000-01-01' "$dir/data/system.dat"
cat >"$tmp/second.replay" <<'REPLAY'
# the close box opens the game end over the logo scene, once however often it is pressed.
# Each close comes with an activation: other programs on the same display may take the focus, and an
# inactive game does not update its scenes.
20 activate 1
20 close
21 activate 1
21 close
40 screenshot shot-040.bmp
60 activate 1
60 close
REPLAY
(cd / && ZEL_REPLAY="$tmp/second.replay" exec "$dir/second-edition") 2>"$tmp/second.err" &
pid=$!
pids+=("$pid")
# The replayed screenshot comes from the main loop.
for _ in $(seq 300); do
  [ -s "$dir/shot-040.bmp" ] && break
  kill -0 "$pid" 2>/dev/null || fail "second edition ended before its screenshot"
  sleep 0.1
done
grep -q "^Windows  Caps" "$dir/systeminfo.txt" || fail "the support file has no report"
grep -q "^Config Caps-\{64\}"$'\r'"\$" "$dir/systeminfo.txt" || fail "no Config Caps section"
grep -q "^IsFrameSkip      OFF"$'\r' "$dir/systeminfo.txt" || fail "Config Caps: frame skip"
check_report_order "$dir/systeminfo.txt"
# Passes after the third close: the program still runs.
sleep 1
kill -0 "$pid" 2>/dev/null || fail "second edition ended after the close box"
# The replayed screenshot: the back buffer (640x480 in window mode) as a 24-bit BMP in the game folder.
shot="$dir/shot-040.bmp"
[ -f "$shot" ] || fail "the screenshot event wrote no picture"
[ "$(head -c 2 "$shot")" = "BM" ] || fail "the screenshot is no BMP"
[ "$(od -An -tu4 -j18 -N8 "$shot" | tr -s ' ')" = " 640 480" ] || fail "screenshot size: $(od -An -tu4 -j18 -N8 "$shot")"
[ "$(od -An -tu2 -j28 -N2 "$shot" | tr -d ' ')" = "24" ] || fail "the screenshot is not 24 bits per pixel"
[ -n "$(windows_of second-edition "$pid")" ] || fail "second edition: no window"

# A second copy in the same folder ends at once with 0 and no window of its own.
why=$(second_copy_refused "$dir/second-edition" second-edition "$tmp/second-copy.err") || fail "$why"

kill -TERM "$pid"
rc=0
wait "$pid" || rc=$?
[ "$rc" -eq 0 ] || fail "second edition exit code after SIGTERM: $rc"
clean_report "$tmp/second.err"
clean_report "$tmp/second-copy.err"
check_saved_files "$dir" 259616
[ "$(stat -c %Y "$dir/data/system.dat")" -gt "$(date -d 2001-01-01 +%s)" ] || fail "data/system.dat not rewritten at exit"

# First edition: its own logo id, ended by a replayed quit.
dir="$tmp/first/game"
make_folder first-edition "$dir"
printf '5 activate 1\n5 close\n30 quit\n' >"$tmp/first.replay"
rc=0
(cd / && ZEL_REPLAY="$tmp/first.replay" timeout 60 "$dir/first-edition") 2>"$tmp/first.err" || rc=$?
[ "$rc" -eq 0 ] || fail "first edition exit code after the replayed quit: $rc"
clean_report "$tmp/first.err"
# The default settings have the support file on; frame skip is on by default too.
check_report_order "$dir/systeminfo.txt"
grep -q "^IsFrameSkip      ON"$'\r' "$dir/systeminfo.txt" || fail "first edition Config Caps: frame skip"
check_saved_files "$dir" 206560
echo "scene_start: ok"
