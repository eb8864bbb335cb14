#!/usr/bin/env bash
# Starts each edition from a copy of the program in a fresh folder with a Japanese name,
# checks the window through the X server (title bytes, 640x480 client, shown), starts a second copy,
# which must end at once with 0 and no window, then ends the first with SIGTERM: it must exit with 0
# and without a sanitizer report. The program's folder is its game folder: data/ appears there.
set -euo pipefail
build="$1"
. "$(dirname "$0")/lib/e2e.bash"

hex() { od -An -tx1 | tr -d ' \n'; }

check_edition() {
  local edition=$1 title=$2 folder=$3
  local dir="$tmp/$edition/$folder"
  mkdir -p "$dir"
  cp "$build/$edition/$edition" "$dir/"
  write_window_settings "$dir" "$4"
  (cd / && exec "$dir/$edition") 2>"$tmp/$edition.err" &
  local pid=$!
  pids+=("$pid")

  local id=""
  for _ in $(seq 300); do
    id=$(windows_of "$edition" "$pid" | head -n1)
    [ -n "$id" ] && xwininfo -id "$id" | grep -q 'IsViewable' && break
    kill -0 "$pid" 2>/dev/null || fail "$edition ended before its window appeared"
    sleep 0.1
  done
  [ -n "$id" ] || fail "$edition: no window"

  local got want
  got=$(LC_ALL=C.UTF-8 xprop -id "$id" -notype _NET_WM_NAME | sed -e 's/^_NET_WM_NAME = "//' -e 's/"$//' | tr -d '\n' | hex)
  want=$(printf '%s' "$title" | hex)
  [ "$got" = "$want" ] || fail "$edition title bytes $got, want $want"
  local info
  info=$(xwininfo -id "$id")
  grep -q 'Width: 640$' <<<"$info" || fail "$edition client width: $info"
  grep -q 'Height: 480$' <<<"$info" || fail "$edition client height: $info"

  # A second copy while the first runs: ends at once with 0, without a window of its own.
  local why
  why=$(second_copy_refused "$dir/$edition" "$edition" "$tmp/$edition-second.err") || fail "$edition: $why"
  [ "$(windows_of "$edition" "$pid" | wc -l)" -eq 1 ] || fail "$edition: the first copy's window is gone"
  clean_report "$tmp/$edition-second.err"

  [ -d "$dir/data" ] || fail "$edition did not make data/ in its own folder"

  kill -TERM "$pid"
  local rc=0
  wait "$pid" || rc=$?
  [ "$rc" -eq 0 ] || fail "$edition exit code after SIGTERM: $rc"
  clean_report "$tmp/$edition.err"
  [ -z "$(windows_of "$edition" "$pid")" ] || fail "$edition window left behind"
}

# One folder name Shift-JIS can hold, one it cannot (entered by its own name).
check_edition second-edition "Vornake体験版２" "ゲーム🎮" 259616
check_edition first-edition "Vornake体験版" "ゲーム" 206560
echo "window_start: ok"
