#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test through CTest,
# headless under Xvfb with Mesa's software OpenGL and SDL's dummy audio driver.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
zel_install_deps

build=build/asan
cmake -S . -B "$build" -G Ninja -DZEL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug \
      -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DCMAKE_C_FLAGS_DEBUG="-O1 -g" >/dev/null
cmake --build "$build"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_AUDIODRIVER=dummy
export LIBGL_ALWAYS_SOFTWARE=1
# Mesa renders on the calling thread: fewer threads for the leak checker to stop, steadier runs.
export LP_NUM_THREADS=0
# No shader-cache thread either.
export MESA_SHADER_CACHE_DISABLE=true
export ZEL_TEST_MODE=1

jobs=$(nproc)
results="$build/Testing/results"
mkdir -p "$results"
rm -f "$results"/*.xml

run_ctest() {  # <junit file> <ctest arguments...>
  local junit=$1
  shift
  xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 300 --output-junit "$PWD/$junit" "$@"
}

# The failed tests of a JUnit file whose only failure is the leak checker's own tracer crash
# (scripts/tracer-only-failures.awk says how that is told), one name a line.
tracer_only_failures() { awk -f scripts/tracer-only-failures.awk "$1"; }

# Every failure other than the tracer crash fails the run the first time.
rc=0
run_ctest "$results/run1.xml" "$@" || rc=$?
[ "$rc" -eq 0 ] && exit 0

mapfile -t failed < <(sed -n 's/^[0-9]*:\(.*\)$/\1/p' "$build/Testing/Temporary/LastTestsFailed.log" 2>/dev/null)
mapfile -t tracer < <(tracer_only_failures "$results/run1.xml")
if [ "${#failed[@]}" -eq 0 ] || [ "${#tracer[@]}" -ne "${#failed[@]}" ]; then
  for t in "${failed[@]}"; do
    printf '%s\n' "${tracer[@]}" | grep -qxF -- "$t" || echo "test.sh: $t failed (not rerun)"
  done
  exit "$rc"
fi

# Only tracer crashes: each such test runs again, at most twice more, and every rerun is named.
for t in "${tracer[@]}"; do
  ok=0
  for attempt in 2 3; do
    echo "test.sh: rerun $attempt of $t: its only failure was the leak checker's tracer crash"
    regex="^$(printf '%s' "$t" | sed 's/[][\.*^$()+?{}|]/\\&/g')\$"
    if run_ctest "$results/rerun-$attempt.xml" -R "$regex"; then
      ok=1
      break
    fi
    if [ -z "$(tracer_only_failures "$results/rerun-$attempt.xml")" ]; then
      echo "test.sh: $t failed on its rerun for another reason"
      exit 1
    fi
  done
  [ "$ok" -eq 1 ] || { echo "test.sh: $t kept failing"; exit 1; }
done
echo "test.sh: passed; rerun after a leak-tracer crash: ${tracer[*]}"
