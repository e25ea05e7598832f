#!/usr/bin/env bash
# Builds the sanitized test tree and runs the whole test suite, then builds the libFuzzer
# targets with clang and runs each one for a short bounded time (scripts/fuzz.sh); prints at
# its end how long the build, the tests and the fuzzing took.
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  "") ;;
  -h|--help)
    cat <<'USAGE'
Usage: bash scripts/test.sh
Builds the sanitized test tree (build/test), runs the whole test suite under CTest, then builds
the libFuzzer targets with clang and fuzzes each for 20 seconds (bash scripts/fuzz.sh --help);
prints how long the build, the tests and the fuzzing took. Takes no other arguments; one test
executable runs alone as build/test/tests/NAME --gtest_filter=PATTERN once built.
USAGE
    exit 0 ;;
  *) echo "test.sh: takes no arguments (see bash scripts/test.sh --help)" >&2; exit 2 ;;
esac
bash scripts/setup.sh
jobs=$(nproc)
started=$SECONDS
built=""
tested=""
minutes() { printf '%d min %02d s' $(($1 / 60)) $(($1 % 60)); }
# The figures, also when a step fails.
report() {
  local now=$SECONDS
  if [ -z "$built" ]; then echo "build $(minutes $((now - started))) (stopped)"
  elif [ -z "$tested" ]; then echo "build $(minutes $((built - started))), tests $(minutes $((now - built))) (stopped)"
  else echo "build $(minutes $((built - started))), tests $(minutes $((tested - built))), fuzzing $(minutes $((now - tested)))"
  fi
}
trap report EXIT
# A new tree is made for Ninja where it is installed; a tree keeps the generator it was made with.
generator=()
[ -f build/test/CMakeCache.txt ] || ! command -v ninja >/dev/null 2>&1 || generator=(-G Ninja)
# Line tables (-g1) are all a sanitizer's report needs and take a third less time to compile than
# full debug information; the test programs' own sources compile unoptimised (the library and the
# test support they run stay at -O1), which takes their compile time to about a third.
cmake "${generator[@]}" -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_DEBUG_TOOLS=ON -DGAME_BUILD_TESTS=ON \
      -DGAME_UNITY_BUILD=ON -DCMAKE_CXX_FLAGS="-O1" -DCMAKE_CXX_FLAGS_DEBUG="-g1" -DGAME_TEST_PROGRAM_OPTIONS="-O0" >/dev/null
cmake --build build/test -j "$jobs"
built=$SECONDS
cd build/test
ctest --output-on-failure -j "$jobs" --timeout 300
tested=$SECONDS
cd ../..
bash scripts/fuzz.sh
