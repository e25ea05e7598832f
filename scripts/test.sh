#!/usr/bin/env bash
# Builds the sanitized test tree and runs the whole test suite, then builds the libFuzzer
# targets with clang and runs each one for a short bounded time (scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_DEBUG_TOOLS=ON -DGAME_BUILD_TESTS=ON \
      -DCMAKE_CXX_FLAGS="-O1 -g" >/dev/null
cmake --build build/test -j "$jobs"
cd build/test
ctest --output-on-failure -j "$jobs" --timeout 300
cd ../..
bash scripts/fuzz.sh
