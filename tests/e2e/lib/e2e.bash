# Sourced by the end-to-end scripts (this folder holds no tests of its own).
#
# How a scripted run works (the programs read these only with ZEL_TEST_MODE=1, which test.sh exports):
#   ZEL_TEST_MODE=1   the program's clock starts at a fixed value and moves one frame (1/60 s) per
#                     main-loop pass: no frame is dropped, replay passes are frame numbers, and the random
#                     seed is the same in every run.
#   ZEL_START=<scene id>[:<number>]
#                     the first scene in place of the logo: ZEL_START=1:201 plays scenario 201 in the
#                     adventure scene (the story position set to 201, so the scenarios after it follow).
#                     Scenes that take another input build it in game/shell/ZelTestStart.cpp.
#   ZEL_REPLAY=<file> input per pass (platform/win32/Replay.h): keys, mouse, screenshots, quit. Its mouse
#                     events also set the live pointer and buttons that the game reads; the pointer is
#                     outside the window until the first event with a point.
#   ZEL_ACCEPT_SETTINGS=1 (set below) skips the start-up settings dialog.
# Test scripts are numbered 201 to 249 (the first edition keeps read marks for 0 to 199 only) and go as
# loose Shift-JIS files into the game folder's script/ folder, beside their data/system.dat, written by
# write_test_settings. Example:
#   write_test_settings "$build" second-edition "$dir" effects=0 textspeed=3
#   (cd / && ZEL_START=1:201 ZEL_REPLAY="$tmp/run.replay" exec "$dir/second-edition") 2>"$tmp/run.err"

# Every script works in a fresh temporary folder, kills the programs it started (listed in pids) and
# removes the folder when it ends, and runs the programs with their lock folder inside it and without sound.
tmp=$(mktemp -d)
pids=()
e2e_cleanup() {
  for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap e2e_cleanup EXIT
export ZEL_LOCK_DIR="${ZEL_LOCK_DIR:-$tmp/locks}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
# The settings dialog is accepted as stored.
export ZEL_ACCEPT_SETTINGS=1

# clean_report <stderr file>: fails (through the script's own fail) on a sanitizer report. A report that
# is only the leak checker's own tracer crash (it now and then dies while it stops the threads of a
# process that used the GL driver) is named as such, so that test.sh may run the script again.
clean_report() {
  grep -qE 'Sanitizer|runtime error:' "$1" || return 0
  if grep -q 'LeakSanitizer has encountered a fatal error' "$1" &&
     ! grep -qE 'ERROR: (Address|Leak|UndefinedBehavior)Sanitizer|runtime error:' "$1"; then
    fail "leak tracer crashed in $1"
  fi
  fail "sanitizer report in $1"
}

# write_window_settings <game folder> <record size>: a data/system.dat of the edition's size that starts
# the game in window mode with V-Sync and the support file on (the other settings 0), for runs that skip
# the settings dialog (ZEL_ACCEPT_SETTINGS=1).
write_window_settings() {
  local dir=$1 size=$2
  mkdir -p "$dir/data"
  head -c "$size" /dev/zero >"$dir/data/system.dat"
  printf '\001' | dd of="$dir/data/system.dat" bs=1 seek=6 conv=notrunc status=none   # V-Sync
  printf '\001' | dd of="$dir/data/system.dat" bs=1 seek=9 conv=notrunc status=none   # support file
  printf '\002' | dd of="$dir/data/system.dat" bs=1 seek=12 conv=notrunc status=none  # screen mode 2
}

# write_test_settings <build folder> <edition> <game folder> [<name>=<value>...]: a data/system.dat of the
# edition with the game's default settings in window mode and the named changes (tools/settings).
write_test_settings() {
  local build=$1 edition=$2 dir=$3
  shift 3
  "$build/zelsettings" --edition="$edition" "$dir" "$@" || fail "zelsettings $edition $*"
}

# windows_of <class> <pid>: the shown X windows of one process (other tests run the same programs on the
# same display at the same time, so the class alone does not tell them apart).
windows_of() {
  local id
  for id in $(xwininfo -root -tree | grep -F "(\"$1\" " | awk '{print $1}'); do
    xprop -id "$id" _NET_WM_PID 2>/dev/null | grep -q "= $2\$" || continue
    xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable' && echo "$id"
  done
  return 0
}

# second_copy_refused <program> <class> <stderr file>: starts another copy while one runs; it must end
# within 10 s with 0 without ever showing a window. Prints a reason and returns 1 otherwise.
second_copy_refused() {
  local program=$1 class=$2 err=$3 pid rc=0
  "$program" 2>"$err" &
  pid=$!
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    if [ -n "$(windows_of "$class" "$pid")" ]; then
      kill -KILL "$pid" 2>/dev/null
      echo "the second copy showed a window"
      return 1
    fi
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid" 2>/dev/null
    echo "the second copy did not end"
    return 1
  fi
  wait "$pid" || rc=$?
  [ "$rc" -eq 0 ] || { echo "the second copy ended with $rc"; return 1; }
  return 0
}
