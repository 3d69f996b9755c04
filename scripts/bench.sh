#!/usr/bin/env bash
# Builds and runs the benchmarks on the generated data tree (Release build). Compare each
# figure with its baseline row of the same run, not with absolute times of other runs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKX_BENCH=ON -DKX_BUILD_TESTS=OFF \
      -DKX_BUILD_GUI=OFF >/dev/null
cmake --build build-bench --target kx_bench kalvex-cli kx_data
build-bench/bench/kx_bench "$@"
