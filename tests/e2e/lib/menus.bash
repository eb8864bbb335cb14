# Sourced by the menu scenes' end-to-end scripts: game folders, scripted runs and the colour checks of
# their screenshots.

fail() {
  echo "FAIL: $*"
  for f in "$tmp"/*.err; do [ -s "$f" ] && { echo "--- $f"; cat "$f"; }; done
  exit 1
}

# make_folder <edition> <dir> [full]: the program, the demo packs and the default settings in window mode,
# or with "full" in full screen without frame skipping, where the passes are not paced and run as fast
# as they can (the frame clock still counts one frame per pass; replayed points would be window pixels
# there, so runs with the mouse stay in window mode).
make_folder() {
  local edition=$1 dir=$2
  mkdir -p "$dir"
  cp "$build/$edition/$edition" "$dir/"
  for pack in "$build/$edition"/*.dat; do [ -e "$pack" ] && cp "$pack" "$dir/"; done
  # The movies lie loose beside the program.
  for movie in "$build/$edition"/*.ampg; do [ -e "$movie" ] && cp "$movie" "$dir/"; done
  if [ "${3:-}" = full ]; then
    write_test_settings "$build" "$edition" "$dir" screenmode=1 frameskip=0
  else
    write_test_settings "$build" "$edition" "$dir"
  fi
}

# run <name> <edition> <window|full> <replay text> [<environment>...]: runs the program in its own game
# folder; fails unless it ends by itself with exit code 0 and no sanitizer report.
run() {
  local name=$1 edition=$2 mode=$3 replay=$4 rc=0
  shift 4
  [ -d "$tmp/$name" ] || make_folder "$edition" "$tmp/$name" "$mode"
  printf '%s\n' "$replay" >"$tmp/$name.replay"
  (cd / && env "$@" ZEL_REPLAY="$tmp/$name.replay" timeout 240 "$tmp/$name/$edition") 2>"$tmp/$name.err" || rc=$?
  [ "$rc" -eq 0 ] || fail "$name ended with exit code $rc"
  clean_report "$tmp/$name.err"
}

probe() { "$build/zelprobe" "$@"; }

# colour <shot> <x> <y>: the pixel's dominant hue: red, green, blue, orange, purple, black or mixed.
colour() {
  local p r g b
  p=$(probe pixel "$tmp/$1" "$2" "$3") || fail "cannot read $1"
  r=$((16#${p:0:2})) g=$((16#${p:2:2})) b=$((16#${p:4:2}))
  if [ $((r + g + b)) -lt 24 ]; then echo black
  elif [ "$r" -gt $((g + 30)) ] && [ "$g" -gt $((b + 30)) ]; then echo orange
  elif [ "$r" -gt $((2 * g)) ] && [ "$b" -gt $((2 * g)) ]; then echo purple
  elif [ "$r" -gt $((2 * g)) ] && [ "$r" -gt $((2 * b)) ]; then echo red
  elif [ "$g" -gt $((2 * r)) ] && [ "$g" -gt $((2 * b)) ]; then echo green
  elif [ "$b" -gt $((2 * r)) ] && [ "$b" -gt $((2 * g)) ]; then echo blue
  else echo "mixed:$p"; fi
}
expect_colour() {
  local got
  got=$(colour "$1" "$2" "$3")
  [ "$got" = "$4" ] || fail "$1 at ($2, $3): $got, expected $4"
}
# click <pass> <x> <y>: the pointer comes over two passes, then a press and a release.
click() { printf '%s move %s %s\n%s move %s %s\n%s ldown %s %s\n%s lup %s %s\n' \
  "$1" $(($2 - 1)) "$3" $(($1 + 1)) "$2" "$3" $(($1 + 2)) "$2" "$3" $(($1 + 3)) "$2" "$3"; }

# same_pixel <shot a> <shot b> <x> <y>
same_pixel() { [ "$(probe pixel "$tmp/$1" "$3" "$4")" = "$(probe pixel "$tmp/$2" "$3" "$4")" ]; }

# hover <pass> <x> <y>: the pointer comes over two passes.
hover() { printf '%s move %s %s\n%s move %s %s\n' "$1" $(($2 - 1)) "$3" $(($1 + 1)) "$2" "$3"; }
