#!/usr/bin/env bash
# Builds Kalvex Pro with its tests (installing missing Debian packages first) and runs the
# whole suite headless; then builds the engine and its tests again with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs them once more, so memory errors fail the run too.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKX_BUILD_TESTS=ON >/dev/null
cmake --build build-test -j "$jobs"
(cd build-test && ctest --output-on-failure -j "$jobs")

if [ "${KX_SKIP_SANITIZERS:-0}" != 1 ]; then
  echo "== Sanitizer build (ASan + UBSan) =="
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKX_SANITIZE=ON \
        -DKX_BUILD_GUI=OFF -DKX_BUILD_TESTS=ON >/dev/null
  cmake --build build-asan -j "$jobs"
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
  (cd build-asan && ctest --output-on-failure -j "$jobs")
fi
