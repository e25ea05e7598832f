#!/usr/bin/env bash
# Builds the host and the sample pack in the optimised tree (nothing else) and plays the headless
# client against the local game server and the channel peer, each started on a free loopback port
# for this run and stopped afterwards.
#
#   bash scripts/run.sh [options] [game_host options...]   (--help lists the options)
#
# Every run starts as a new player: a fresh writable folder and a server that knows nobody yet.
# --writable DIR plays on from the folder an earlier run left (made when missing), and the game
# server keeps its players beside it in DIR.server, so a later run goes on where this one ended. Without --script the bundled main road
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
# each given the other's transcript with `--rival`; `tests/Classes/ccb/roads/main_road_run_test.cpp` runs the roads.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  cat <<'USAGE'
Usage: bash scripts/run.sh [options] [game_host options]
Builds the host and its sample pack (build/run) and plays the headless client against the local
game server and the channel peer, each on a free loopback port; prints the transcript on standard output.
Without --script the bundled main road plays (resources/scripts/main-road.txt).

  --script FILE      the host script to play (its verbs: build/run/game_host --help, once built)
  --with FILE        a second host beside the first, playing FILE as the second test account;
                     needs --script; each transcript line starts with "A " or "B "
  --writable DIR     the client's writable folder (a folder, made when missing, and kept), and
                     the game server's players beside it in DIR.server, so a later run goes on
                     from what this one saved; default: a fresh one per run
  --debug-tools      build and run with the developer tools (build/run-debug-tools) and the local
                     server in its test mode; scripts whose first line says "# Needs the developer
                     tools" need it
  --clock now        the machine's wall clock instead of the fixed one
  --wall-clock MS    another fixed wall clock (Unix milliseconds)
  --pictures DIR     pictures of the screens and DIR/index.html (with --with: DIR/A and DIR/B,
                     and DIR/index.html showing both side by side by time)
  -h, --help         this text
Other options go to game_host (build/run/game_host --help lists them and the script's verbs).
The build's progress goes to build/run.log (build/run-debug-tools.log); launch lines to standard
error. The exit status is each host's: 0 when every script played to its end.
USAGE
}

fail() { echo "run.sh: $*" >&2; echo "run.sh: see bash scripts/run.sh --help" >&2; exit 2; }
need() { [ $# -ge 2 ] && [ -n "$2" ] || fail "$1 needs a value"; }
needs_tools() { head -n 1 "$1" | grep -q '^# Needs the developer tools'; }

writable=""
second=""
pictures=""
tree=build/run
debug_tools=OFF
server_args=()
clock=(--wall-clock 1798329600000)
script=(--script resources/scripts/main-road.txt)
script_given=""
host_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help) usage; exit 0 ;;
    --writable) need "$@"; writable=$2; shift 2 ;;
    --with) need "$@"; second=$2; shift 2 ;;
    --clock)
      [ "${2:-}" = now ] || fail "--clock takes only \"now\""
      clock=(); shift 2 ;;
    --wall-clock)
      need "$@"; [[ "$2" =~ ^[0-9]+$ ]] || fail "--wall-clock takes Unix milliseconds, not \"$2\""
      clock=(--wall-clock "$2"); shift 2 ;;
    --script) need "$@"; script=(--script "$2"); script_given=$2; shift 2 ;;
    --pictures) need "$@"; pictures=$2; shift 2 ;;
    --debug-tools) tree=build/run-debug-tools; debug_tools=ON; server_args=(--test-mode); shift ;;
    *) host_args+=("$1"); shift ;;
  esac
done
[ -z "$writable" ] || [ ! -e "$writable" ] || [ -d "$writable" ] || fail "--writable $writable is not a folder"
[ -z "$writable" ] || server_args+=(--state "${writable%/}.server")
[ -z "$pictures" ] || [ ! -e "$pictures" ] || [ -d "$pictures" ] || fail "--pictures $pictures is not a folder"
[ -z "$second" ] || [ -n "$script_given" ] || fail "--with needs --script (the first host's script)"
for f in "${script[1]}" ${second:+"$second"}; do
  [ -f "$f" ] || fail "no script $f"
  [ "$debug_tools" = ON ] || ! needs_tools "$f" || fail "$f needs the developer tools: add --debug-tools"
done

log=$tree.log
mkdir -p build
echo "run.sh: building $tree (progress in $log)" >&2
# A new tree is made for Ninja where it is installed (one schedule for every target's sources); a
# tree keeps the generator it was made with.
generator=()
[ -f "$tree/CMakeCache.txt" ] || ! command -v ninja >/dev/null 2>&1 || generator=(-G Ninja)
if ! { bash scripts/setup.sh &&
       cmake "${generator[@]}" -S . -B "$tree" -DCMAKE_BUILD_TYPE=Release -DGAME_DEBUG_TOOLS="$debug_tools" -DGAME_BUILD_TESTS=OFF \
             -DGAME_BUILD_BENCH=OFF -DGAME_UNITY_BUILD=ON &&
       cmake --build "$tree" -j "$(nproc)" --target game_host scene_pack text_pack floor_pack sound_pack; } >"$log" 2>&1; then
  tail -n 30 "$log" >&2
  echo "run.sh: the build failed; its log: $log" >&2
  exit 1
fi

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

# The host's exit status as the user should read it.
report() {
  local who=$1 code=$2
  if [ "$code" -gt 128 ]; then
    echo "run.sh: $who was killed by signal $((code - 128)) ($(kill -l "$((code - 128))" 2>/dev/null || echo "?"), status $code)" >&2
  elif [ "$code" -ne 0 ]; then
    echo "run.sh: $who exited with status $code" >&2
  fi
}

common=(--server-commands "$work/server.in" "${clock[@]}")
status=0
if [ -z "$second" ]; then
  "$tree"/game_host "${common[@]}" --writable "${writable:-$work/a}" ${pictures:+--pictures "$pictures"} \
    "${script[@]}" "${host_args[@]}" || status=$?
  report "the host" "$status"
  exit "$status"
fi

# Two hosts side by side, each transcript line marked with its host. Each transcript is also kept
# in $work/MARK.txt, where the other host's "wait rival" lines look.
play() {
  local mark=$1; shift
  { local code=0; "$tree"/game_host "$@" 2>&1 || code=$?; echo "$code" >"$work/$mark.status"; } |
    tee "$work/$mark.txt" | sed -u "s/^/$mark /"
}
: >"$work/A.txt"; : >"$work/B.txt"
play A "${common[@]}" --rival "$work/B.txt" --writable "${writable:-$work/a}" ${pictures:+--pictures "$pictures/A"} \
  "${script[@]}" "${host_args[@]}" &
first=$!
play B "${common[@]}" --rival "$work/A.txt" --writable "$work/b" ${pictures:+--pictures "$pictures/B"} \
  --account token-second --script "$second" "${host_args[@]}" &
wait "$first" || true
wait $! || true
for mark in A B; do
  code=$(cat "$work/$mark.status" 2>/dev/null || echo 1)
  report "host $mark" "$code"
  [ "$code" = 0 ] || status=$code
done
[ -z "$pictures" ] || python3 tools/contact-sheet.py "$pictures" A B
exit "$status"
