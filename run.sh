#!/usr/bin/env bash
# Builds the optimised programs and the demo game, then starts the second edition
# (./run.sh --first-edition starts the first).
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
zel_install_deps

edition=second-edition
if [ "${1:-}" = "--first-edition" ]; then edition=first-edition; shift; fi

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEL_TESTS=OFF -DZEL_BENCH=OFF >/dev/null
cmake --build "$build"
exec "$build/$edition/$edition" "$@"
