#!/usr/bin/env bash
# Builds the benchmarks (and the host they time) in the optimised tree and runs every one, then
# prints each figure beside its goal.
# Arguments go to the benchmark program (for example --benchmark_filter=Scene).
set -euo pipefail
cd "$(dirname "$0")/.."
for arg in "$@"; do
  case "$arg" in
    -h|--help)
      cat <<'USAGE'
Usage: bash scripts/bench.sh [BENCHMARK OPTIONS]
Builds the benchmarks of bench/ in the optimised tree (build/run), runs them and prints each figure
beside its goal, then the number of goals missed.

  --benchmark_filter=REGEX   run only the benchmarks whose names match (e.g. Scene, MasterData)
  --benchmark_list_tests     list the benchmarks' names without running them
  -h, --help                 this text
Any other option goes to the benchmark program (build/run/bench/game_bench --help lists them).
USAGE
      exit 0 ;;
  esac
done
bash scripts/setup.sh
# run.sh's tree, as run.sh configures it (without the developer tools, which the album scene's
# opening time and other figures depend on), whichever of the two made it
cmake -S . -B build/run -DCMAKE_BUILD_TYPE=Release -DGAME_DEBUG_TOOLS=OFF -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=ON \
      -DGAME_UNITY_BUILD=ON >/dev/null
cmake --build build/run -j "$(nproc)" --target game_bench

out=$(mktemp)
trap 'rm -f "$out"' EXIT
status=0
build/run/bench/game_bench --benchmark_out="$out" --benchmark_out_format=json "$@" || status=$?
if [ "$status" -ne 0 ] && [ ! -s "$out" ]; then
  exit "$status"
fi

python3 - "$out" <<'PY'
import json, sys

# (benchmark name prefix, counter, label, unit scale, unit, goal test, goal text); a benchmark's
# counter is shown once, by the first line whose prefix it matches.
MB = 1024 * 1024
FIGURES = [
    ("BM_ReadSceneFilesIntoNodes/examples", "bytes_per_second", "scene files into nodes", 1 / MB, "MB/s",
     lambda v: v >= 60, ">= 60 MB/s"),
    ("BM_ReadSceneFilesIntoNodes/generated_2MB", "bytes_per_second", "scene files into nodes", 1 / MB, "MB/s",
     lambda v: v >= 60, ">= 60 MB/s"),
    ("BM_ReadSceneFilesIntoNodes/", "bytes_per_second", "scene files into nodes", 1 / MB, "MB/s", None, ""),
    ("BM_DecodeSceneFiles/generated_2MB", "bytes_per_second", "scene files decoded", 1 / MB, "MB/s",
     lambda v: v >= 150, ">= 150 MB/s"),
    ("BM_DecodeSceneFiles/", "bytes_per_second", "scene files decoded", 1 / MB, "MB/s", None, ""),
    ("BM_DecodeSceneFilesForTheReader/", "bytes_per_second", "scene files decoded for the reader", 1 / MB, "MB/s",
     None, ""),
    ("BM_LaunchToFirstScene", "launch_minus_trivial_ms", "launch to the first scene beyond a trivial program",
     1, "ms", lambda v: v < 10, "< 10 ms"),
    ("BM_LaunchToFirstScene", "launch_to_trivial", "launch to the first scene / trivial program", 1, "x", None, ""),
    ("BM_OpenEverySampleScene", "median_ms", "scene opened, median (read, build, enter, 1st frame)",
     1, "ms", None, "(a frame: 16.7 ms)"),
    ("BM_OpenEverySampleScene", "slowest_ms", "scene opened, the slowest", 1, "ms",
     lambda v: v <= 8.3, "<= 8.3 ms (half a frame)"),
    ("BM_SeededBattles/even", "seconds_per_battle", "5 v 5 battle, AI on both sides", 1000, "ms",
     lambda v: v < 0.4, "< 0.4 ms"),
    ("BM_SeededBattles/", "seconds_per_battle", "5 v 5 battle, AI on both sides", 1000, "ms", None, ""),
    ("BM_SeededBattles/", "won", "5 v 5 battles won of 1,000", 1, "", None, ""),
    ("BM_SeededBattles/", "lost", "5 v 5 battles lost of 1,000", 1, "", None, ""),
    ("BM_MainRoadPeakMemory", "run_peak_MB", "main-road run, resident peak", 1, "MB", None, ""),
    ("BM_MainRoadPeakMemory", "master_tree_MB", "main-road run, its master tree", 1, "MB", None, ""),
    ("BM_MainRoadPeakMemory", "peak_to_tree", "main-road run, peak / master tree", 1, "x", None, ""),
    ("BM_MasterDataLoad", "load_to_bare", "master load / bare picojson parse", 1, "x", lambda v: v <= 1.2, "<= 1.2"),
    ("BM_MasterDataLoad", "load_peak_to_tree", "master load peak / tree", 1, "x", lambda v: v <= 1.05, "<= 1.05"),
    ("BM_MasterDataLoad", "load_peak_MB", "master load peak", 1, "MB", None, ""),
    ("BM_MasterDataLoad", "bare_peak_MB", "bare picojson parse peak", 1, "MB", None, ""),
    ("BM_MasterDataLoad", "tree_MB", "master tree", 1, "MB", None, ""),
    ("BM_MasterDataLoad", "load_s", "master load", 1000, "ms", None, ""),
    ("BM_MasterDataLoad", "python_json_load_s", "Python json.load, same file", 1000, "ms", None, ""),
    ("BM_MasterDataLoad", "load_to_python", "master load / Python json.load (same run)", 1, "x",
     lambda v: 0 < v <= 0.6, "<= 0.6"),
    ("BM_MasterDataLookups", "lookups_per_s", "master record lookups", 1e-3, "k/s", None, ""),
    ("BM_SaveDataLoad", "bytes_per_second", "save tree load", 1 / MB, "MB/s", None, ""),
    ("BM_SaveDataLoad", "peak_MB", "save tree load peak", 1, "MB", None, ""),
    ("BM_IdleFrame", "real_time", "idle frame", 1, "ns", None, ""),
    ("BM_MapLayerGlideFrame", "real_time", "map frame while the party glides (5 x 5 floor)", 1e-3, "us",
     lambda v: v < 167, "< 167 us (1 % of a 16.7 ms frame)"),
    ("BM_RequestsThroughQueue", "real_time", "request through the queue", 1, "ns", None, ""),
    ("BM_BuildAndSignBody50Keys", "real_time", "request body of 50 keys, signed", 1, "ns", None, ""),
]

try:
    report = json.load(open(sys.argv[1]))
except ValueError:
    report = {}
runs = [b for b in report.get("benchmarks", []) if b.get("run_type", "iteration") == "iteration"]
if not runs:
    print("no benchmark ran: the filter matched none (--benchmark_list_tests lists their names)")
    sys.exit(1)
missed = 0
shown = set()
print()
print("%-58s %14s   %s" % ("figure", "value", "goal"))
for prefix, counter, label, scale, unit, test, goal in FIGURES:
    for at, b in enumerate(runs):
        if not b["name"].startswith(prefix) or counter not in b or (at, counter) in shown:
            continue
        shown.add((at, counter))
        value = b[counter] * scale
        if counter == "real_time" and b.get("time_unit") != "ns":
            value *= {"us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]]
        verdict = ""
        if test:
            ok = test(value)
            missed += 0 if ok else 1
            verdict = "%s  %s" % (goal, "met" if ok else "MISSED")
        elif goal:
            verdict = goal
        if test and b.get("label"):  # what the figure names (the slowest scene)
            verdict += ("  " if verdict else "") + b["label"]
        case = [part for part in b["name"].split("/")[1:]
                if not part.startswith("iterations:") and part not in ("real_time", "manual_time")]
        name = label + (" (" + "/".join(case) + ")" if case else "")
        print("%-58s %10.2f %-3s   %s" % (name[:58], value, unit, verdict))
print()
print("goals missed: %d" % missed)
PY
