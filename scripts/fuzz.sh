#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs one for a fixed time:
#   scripts/fuzz.sh fuzz_item_reader 600
# New crash inputs land in fuzz/findings/<target>/; copy each into fuzz/regressions/<target>/
# once fixed, where the test suite replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: scripts/fuzz.sh TARGET SECONDS}
seconds=${2:-600}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKX_FUZZ=ON -DKX_SANITIZE=ON -DKX_BUILD_GUI=OFF -DKX_BUILD_TESTS=OFF >/dev/null
cmake --build build-fuzz --target "$target"
name=${target#fuzz_}
corpus=build-fuzz/corpus/$name
mkdir -p "$corpus" "fuzz/findings/$name"
cp -n fuzz/corpus/"$name"/* "$corpus"/ 2>/dev/null || true
build-fuzz/fuzz/"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="fuzz/findings/$name/" "$corpus"
