# Sourced (after e2e.bash, whose fail and probe they use) by the adventure scene's end-to-end scripts:
# the game folder and one scripted run.

# make_folder <edition> <dir> <settings...>: the program, the demo packs and the settings.
make_folder() { make_test_folder "$build" "$@"; }

# run <edition> <dir> <scenario> <replay>: one run to its replayed quit.
run() {
  local edition=$1 dir=$2 scenario=$3 replay=$4 rc=0
  (cd / && ZEL_START=1:$scenario ZEL_REPLAY="$replay" timeout 90 "$dir/$edition") 2>"$dir.err" || rc=$?
  [ "$rc" -eq 0 ] || fail "$edition on $scenario ended with $rc"
  clean_report "$dir.err"
}
