#!/usr/bin/env bash
# Builds Kalvex Pro (installing missing Debian packages first) and starts the main program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKX_BUILD_TESTS=OFF >/dev/null
cmake --build build
exec build/bin/kalvex-rod91 "$@"
