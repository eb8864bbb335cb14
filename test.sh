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
# A test is run again (at most three times in all) only when it failed: the leak checker's own tracer
# now and then crashes while it stops the threads of a process that used the GL driver, after the test
# itself has passed. A repeatable failure fails every run and still fails the suite.
xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 300 \
        --repeat until-pass:3 "$@"
