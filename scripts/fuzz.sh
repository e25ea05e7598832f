#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one for a bounded time, the targets in
# parallel, on a copy of its corpus (the run replays the corpus first). The repository is never
# written: the copies, logs and crashing inputs stay under build/fuzz/runs. A crash, leak or
# time-out fails the run and prints the input's path.
#   bash scripts/fuzz.sh [SECONDS [TARGET...]]   seconds a target (default 20, or FUZZ_SECONDS);
#                                                the named targets only (default: every one)
#   FUZZ_JOBS=N        at most N targets at once (default: one per processor)
#   FUZZ_TIMEOUT=S     seconds one input may take before it counts as a time-out (default 10)
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  -h|--help) sed -n '2,9s/^# \{0,1\}//p' "$0"; exit 0 ;;
esac
seconds=${1:-${FUZZ_SECONDS:-20}}
[[ "$seconds" =~ ^[0-9]+$ ]] && [ "$seconds" -gt 0 ] ||
  { echo "fuzz: the seconds a target are a positive whole number, not \"$seconds\" (see --help)" >&2; exit 2; }
for name in "${@:2}"; do
  [ -d "fuzz/corpus/$name" ] || [ -f "fuzz/${name}_fuzz.cpp" ] ||
    { echo "fuzz: there is no libFuzzer target $name (fuzz/*_fuzz.cpp)" >&2; exit 2; }
done
shift $(($# > 0 ? 1 : 0))
wanted=" $* "
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ is not installed; the libFuzzer targets are skipped"
  exit 0
fi
jobs=${FUZZ_JOBS:-$(nproc)}
timeout=${FUZZ_TIMEOUT:-10}
# Line tables (-g1) are all a finding's stack needs; a new tree is made for Ninja where it is
# installed (a tree keeps the generator it was made with).
generator=()
[ -f build/fuzz/CMakeCache.txt ] || ! command -v ninja >/dev/null 2>&1 || generator=(-G Ninja)
cmake "${generator[@]}" -S . -B build/fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
      -DGAME_SANITIZE=ON -DGAME_BUILD_TESTS=ON -DGAME_UNITY_BUILD=ON -DCMAKE_CXX_FLAGS="-O1" -DCMAKE_CXX_FLAGS_DEBUG="-g1" >/dev/null
cmake --build build/fuzz -j "$jobs" --target fuzz_targets

runs=$PWD/build/fuzz/runs
for want in "$@"; do
  grep -q "^$want " build/fuzz/fuzz/libfuzzer-targets.txt || { echo "fuzz: there is no libFuzzer target $want" >&2; exit 1; }
done
names=()
while read -r name exe; do
  [ -n "$name" ] || continue
  [ "$wanted" = "  " ] || [[ "$wanted" == *" $name "* ]] || continue
  names+=("$name")
  work=$runs/$name
  rm -rf "$work"
  mkdir -p "$work/corpus"
  if [ -d "fuzz/corpus/$name" ]; then
    cp -R "fuzz/corpus/$name/." "$work/corpus/"
  else
    echo "fuzz: $name has no corpus folder fuzz/corpus/$name; it starts from nothing"
  fi
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  (
    status=0
    "$exe" -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb=2048 -artifact_prefix="$work/" \
           "$work/corpus" >"$work/log" 2>&1 || status=$?
    echo "$status" >"$work/status"
  ) &
done < build/fuzz/fuzz/libfuzzer-targets.txt
wait

failed=0
for name in "${names[@]}"; do
  work=$runs/$name
  status=$(cat "$work/status" 2>/dev/null || echo "none")
  if [ "$status" = 0 ]; then
    echo "fuzz: $name ran ${seconds} s, $(grep -o 'Done [0-9]* runs' "$work/log" | tail -n 1 | cut -d' ' -f2) runs:" \
         "$(grep -o 'cov: [0-9]*' "$work/log" | tail -n 1)"
    continue
  fi
  failed=1
  echo "fuzz: $name FAILED (status $status); its log: $work/log"
  tail -n 30 "$work/log" | sed 's/^/    /'
  for input in "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-* "$work"/slow-unit-*; do
    [ -e "$input" ] && echo "fuzz: $name: the failing input: $input"
  done
done
[ ${#names[@]} -gt 0 ] || { echo "fuzz: no libFuzzer targets were listed or named" >&2; exit 1; }
exit "$failed"
