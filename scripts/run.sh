#!/usr/bin/env bash
# Builds the optimised tree and runs the headless client; arguments go to the host.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/run -DCMAKE_BUILD_TYPE=Release -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=ON >/dev/null
cmake --build build/run -j "$(nproc)"
exec build/run/game_host "$@"
