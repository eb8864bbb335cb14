# Sourced (after e2e.bash) by the adventure scene's end-to-end scripts: their failure report, the pixel
# probe, the game folder and one scripted run.

fail() {
  echo "FAIL: $*"
  for f in "$tmp"/*.err; do [ -s "$f" ] && { echo "--- $f"; cat "$f"; }; done
  exit 1
}

probe() { "$build/zelprobe" "$@"; }

# make_folder <edition> <dir> <settings...>: the program, the demo packs and the settings.
make_folder() {
  local edition=$1 dir=$2
  shift 2
  mkdir -p "$dir/script"
  cp "$build/$edition/$edition" "$dir/"
  for pack in "$build/$edition"/*.dat; do [ -e "$pack" ] && cp "$pack" "$dir/"; done
  write_test_settings "$build" "$edition" "$dir" "$@"
}

# run <edition> <dir> <scenario> <replay>: one run to its replayed quit.
run() {
  local edition=$1 dir=$2 scenario=$3 replay=$4 rc=0
  (cd / && ZEL_START=1:$scenario ZEL_REPLAY="$replay" timeout 90 "$dir/$edition") 2>"$dir.err" || rc=$?
  [ "$rc" -eq 0 ] || fail "$edition on $scenario ended with $rc"
  clean_report "$dir.err"
}
