#!/usr/bin/env bash
# Starts the second edition as a player meets it when something is wrong: the save index holds slots
# outside 0..9999 (kept, byte for byte as the writer writes them, after a start and a SIGTERM), a write a
# kill interrupted left its temporary file (removed at start), the settings file has the wrong size and
# the save index cannot be read (both set aside as .bad, the defaults used, no warning_log.txt), there is
# no sound card (a message box in the program's own font, the text on stderr, SIGTERM ends it with 0),
# and the single-instance lock cannot be made (a message box, the text on stderr, a failure code).
set -euo pipefail
build="$1"
. "$(dirname "$0")/lib/e2e.bash"
edition=second-edition

fail() {
  echo "FAIL: $*"
  for f in "$tmp"/*.err; do [ -s "$f" ] && { echo "--- $f"; cat "$f"; }; done
  exit 1
}

make_folder() {
  mkdir -p "$1/data"
  cp "$build/$edition/$edition" "$1/"
}

# Starts the program in its folder; waits (at most 30 s) for a shown window of it titled $3.
start_until_window() {
  local dir=$1 err=$2 title=$3 id="" name
  (cd / && exec "$dir/$edition") 2>"$err" &
  started=$!
  pids+=("$started")
  for _ in $(seq 300); do
    for id in $(windows_of "$edition" "$started"); do
      name=$(LC_ALL=C.UTF-8 xprop -id "$id" -notype _NET_WM_NAME 2>/dev/null | sed -e 's/^_NET_WM_NAME = "//' -e 's/"$//')
      [ "$name" = "$title" ] && return 0
    done
    kill -0 "$started" 2>/dev/null || fail "$dir: the program ended before a window \"$title\" appeared"
    sleep 0.1
  done
  fail "$dir: no window \"$title\""
}

# SIGTERM to the last started program; its exit code in rc.
terminate() {
  rc=0
  kill -TERM "$started"
  wait "$started" || rc=$?
}

# The text of a packed tagged data file (header of 128 bytes, then a zlib stream), through gzip.
unpacked() {
  { printf '\037\213\010\000\000\000\000\000\000\003'; tail -c +131 "$1"; } | gzip -dc 2>/dev/null || true
}

game_title="Vornake体験版２"
error_title="エラー"

# 1. Slots -5, 12 and 10000 and a stale temporary file.
dir="$tmp/slots"
make_folder "$dir"
write_window_settings "$dir" 259616
printf '#savedataindex -5,1,0,"05/01/01 10:00","minus",0\n#savedataindex 12,2,1,"05/01/02 11:00","twelve",-1\n#savedataindex 10000,3,0,"05/01/03 12:00","big",0\n' \
  >"$dir/data/comm.dat"
stale="$dir/data/.comm.dat.tmp2147483646-0"
printf 'half a write' >"$stale"
start_until_window "$dir" "$tmp/slots.err" "$game_title"
[ ! -e "$stale" ] || fail "the stale temporary file is still there"
terminate
[ "$rc" -eq 0 ] || fail "exit code after SIGTERM: $rc"
clean_report "$tmp/slots.err"
text=$(unpacked "$dir/data/comm.dat")
for slot in -5 12 10000; do
  grep -q "^#savedataindex $slot," <<<"$text" || fail "slot $slot is not in data/comm.dat: $text"
done
cp "$dir/data/comm.dat" "$tmp/comm-first.dat"
start_until_window "$dir" "$tmp/slots2.err" "$game_title"
terminate
[ "$rc" -eq 0 ] || fail "exit code after the second SIGTERM: $rc"
cmp -s "$tmp/comm-first.dat" "$dir/data/comm.dat" || fail "data/comm.dat changed when it was read and written back"

# 2. A settings file of the wrong size and a save index that does not inflate.
dir="$tmp/damaged"
make_folder "$dir"
head -c 1000 /dev/zero >"$dir/data/system.dat"
{ printf 'ZFPFile\000\144'; head -c 119 /dev/zero; printf 'not a zlib stream'; } >"$dir/data/comm.dat"
cp "$dir/data/comm.dat" "$tmp/comm-damaged.dat"
start_until_window "$dir" "$tmp/damaged.err" "$game_title"
terminate
[ "$rc" -eq 0 ] || fail "exit code after SIGTERM with damaged files: $rc"
clean_report "$tmp/damaged.err"
[ "$(stat -c %s "$dir/data/system.dat.bad")" -eq 1000 ] || fail "data/system.dat was not set aside"
cmp -s "$tmp/comm-damaged.dat" "$dir/data/comm.dat.bad" || fail "data/comm.dat was not set aside"
[ "$(stat -c %s "$dir/data/system.dat")" -eq 259616 ] || fail "no settings file of the defaults written"
[ ! -e "$dir/warning_log.txt" ] || fail "warning_log.txt appeared: $(iconv -f CP932 -t UTF-8 "$dir/warning_log.txt")"

# 3. No sound card.
dir="$tmp/nosound"
make_folder "$dir"
write_window_settings "$dir" 259616
SDL_AUDIODRIVER=no-such-driver start_until_window "$dir" "$tmp/nosound.err" "$error_title"
grep -qF "サウンドカードが見つかりませんでした" "$tmp/nosound.err" || fail "the no-sound-card text is not on stderr"
terminate
[ "$rc" -eq 0 ] || fail "exit code after SIGTERM at the message box: $rc"
clean_report "$tmp/nosound.err"

# 4. The lock's folder cannot be made (a file stands where it should be).
dir="$tmp/nolock"
make_folder "$dir"
write_window_settings "$dir" 259616
printf 'x' >"$tmp/notafolder"
ZEL_LOCK_DIR="$tmp/notafolder/locks" start_until_window "$dir" "$tmp/nolock.err" "$error_title"
grep -qF "ロックファイルを作成できない" "$tmp/nolock.err" || fail "the lock text is not on stderr"
terminate
[ "$rc" -ne 0 ] || fail "the program ended with 0 without its lock"
clean_report "$tmp/nolock.err"
echo "player_start: ok"
