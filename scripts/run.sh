#!/usr/bin/env bash
# Builds the optimised tree and plays the headless client against the local game server and the
# channel peer, each started on a free loopback port for this run and stopped afterwards.
#
#   bash scripts/run.sh [--writable DIR] [--with SCRIPT] [--clock now] [game_host options...]
#
# Every run starts as a new player: a fresh writable folder and a server that knows nobody yet.
# --writable DIR plays on from the folder an earlier run left (made when missing; note that the
# new server knows only what that run's client saved). Without --script the bundled main road
# plays. The wall clock is fixed (so the random seed is too, and a run repeats exactly) unless
# --clock now or --wall-clock MS is given. --with SCRIPT starts a second host beside the first,
# with its own writable folder and the second test account, for the two-player scripts (both flat
# out, each the other's rival: a "wait rival" line waits for the other's transcript); each
# transcript line then starts with "A " or "B ". --debug-tools builds and runs the tree with the
# developer tools (build/run-debug-tools) and the local server in its test mode instead; the debug
# menu's script (resources/scripts/debug-menu.txt) needs it. Other options go to game_host (--help).
#
# The bundled road: `resources/scripts/main-road.txt`, which `scripts/run.sh` plays when no script
# is named: `home-road.txt` (launch to the home page against the local server, whose asset packs
# live in `server/fixtures/assets`, and the PvP top menu), then `parts/quest-from-home.txt` (a quest
# to its result and back to the quest selection). Every script of `resources/scripts/` plays alone
# from a new player (the shared roads it starts with and the `server` set-up it needs are its own
# lines; `parts/` holds pieces other scripts play); `bundled_scripts_run_test.cpp` plays each. The
# run command starts the game server (its stdin a fifo the script's `server` lines write to) and the
# channel peer on free ports, a fresh writable folder unless `--writable DIR`, a fixed wall clock
# unless `--clock now`, and with `--with B.txt` a second host ("token-second" through `--account`),
# each given the other's transcript with `--rival`; `tests/Classes/ccb/main_road_run_test.cpp` runs the roads.
set -euo pipefail
cd "$(dirname "$0")/.."

writable=""
second=""
tree=build/run
debug_tools=OFF
server_args=()
clock=(--wall-clock 1798329600000)
script=(--script resources/scripts/main-road.txt)
host_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --writable) writable="${2:?--writable needs a folder}"; shift 2 ;;
    --with) second="${2:?--with needs a script}"; shift 2 ;;
    --clock)
      [ "${2:-}" = now ] || { echo "--clock takes only \"now\"" >&2; exit 2; }
      clock=(); shift 2 ;;
    --wall-clock) clock=(--wall-clock "${2:?--wall-clock needs a time}"); shift 2 ;;
    --script) script=(--script "${2:?--script needs a file}"); shift 2 ;;
    --debug-tools) tree=build/run-debug-tools; debug_tools=ON; server_args=(--test-mode); shift ;;
    *) host_args+=("$1"); shift ;;
  esac
done

bash scripts/setup.sh
cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=Release -DGAME_DEBUG_TOOLS="$debug_tools" -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=ON >/dev/null
cmake --build "$tree" -j "$(nproc)"

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

source scripts/local-peers.sh
start_local_peers "${GAME_SETTINGS:-config/settings.json}"
export GAME_SETTINGS="$work/settings.json"

common=(--server-commands "$work/server.in" "${clock[@]}")
status=0
if [ -z "$second" ]; then
  "$tree"/game_host "${common[@]}" --writable "${writable:-$work/a}" "${script[@]}" "${host_args[@]}" || status=$?
  exit "$status"
fi

# Two hosts side by side, each transcript line marked with its host. Each transcript is also kept
# in $work/MARK.txt, where the other host's "wait rival" lines look.
play() {
  local mark=$1; shift
  { "$tree"/game_host "$@" 2>&1; echo $? >"$work/$mark.status"; } | tee "$work/$mark.txt" | sed -u "s/^/$mark /"
}
: >"$work/A.txt"; : >"$work/B.txt"
play A "${common[@]}" --rival "$work/B.txt" --writable "${writable:-$work/a}" "${script[@]}" "${host_args[@]}" &
first=$!
play B "${common[@]}" --rival "$work/A.txt" --writable "$work/b" --account token-second --script "$second" "${host_args[@]}" &
wait "$first" || true
wait $! || true
for mark in A B; do
  code=$(cat "$work/$mark.status" 2>/dev/null || echo 1)
  [ "$code" = 0 ] || { echo "host $mark exited with status $code" >&2; status=1; }
done
exit "$status"
