#!/usr/bin/env bash
# Plays the sanitized test tree's host at random against the local game server and the channel
# peer (each on a free port), and prints what it found.
#
#   bash scripts/random-play.sh SEED SECONDS [--faults RATE] [--account TOKEN] [--keep DIR]
#
# SECONDS is virtual time. --faults RATE (0..1) makes that share of the server's and the peer's
# answers meet a network fault, seeded by SEED. --account picks the player (default token-new, a
# new player; token-main is past the tutorial). The transcript, and on a failure the replay script
# random-SEED.txt, the picture random-SEED.png and random-SEED-writable/ (the writable folder as
# the failing launch found it, which the replay starts from with --writable-from), stay in DIR
# (default: a folder under /tmp that is printed). It prints each launch's share of time on each
# screen and its longest stay. Exits with the host's status.
set -euo pipefail
cd "$(dirname "$0")/.."
usage() { sed -n '2,14s/^# \{0,1\}//p' "$0"; }
fail() { echo "random-play.sh: $*" >&2; echo "usage: bash scripts/random-play.sh SEED SECONDS [--faults RATE] [--account TOKEN] [--keep DIR] (--help)" >&2; exit 2; }
case "${1:-}" in -h|--help) usage; exit 0 ;; esac
[ $# -ge 2 ] || fail "a seed and a length in virtual seconds are needed"
seed=$1
seconds=$2
[[ "$seed" =~ ^[0-9]+$ ]] || fail "the seed is a whole number, not \"$seed\""
[[ "$seconds" =~ ^[0-9]+$ ]] && [ "$seconds" -gt 0 ] || fail "the length is a positive number of virtual seconds, not \"$seconds\""
shift 2
rate=0
account=token-new
keep=""
while [ $# -gt 0 ]; do
  case "$1" in
    --faults)
      [ -n "${2:-}" ] || fail "--faults needs a rate"
      [[ "$2" =~ ^(0(\.[0-9]+)?|1(\.0*)?)$ ]] || fail "--faults takes a rate from 0 to 1, not \"$2\""
      rate=$2; shift 2 ;;
    --account) [ -n "${2:-}" ] || fail "--account needs a token"; account=$2; shift 2 ;;
    --keep) [ -n "${2:-}" ] || fail "--keep needs a folder"; keep=$2; shift 2 ;;
    *) fail "unknown option $1" ;;
  esac
done

tree=build/test
if [ ! -x "$tree/game_host" ]; then
  bash scripts/setup.sh
  cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_DEBUG_TOOLS=ON -DGAME_BUILD_TESTS=ON \
        -DGAME_UNITY_BUILD=ON -DCMAKE_CXX_FLAGS="-O1 -g" >/dev/null
fi
cmake --build "$tree" -j "$(nproc)" --target game_host scene_pack text_pack floor_pack >/dev/null

work=${keep:-$(mktemp -d /tmp/random-play.XXXXXX)}
mkdir -p "$work"
pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done; }
trap cleanup EXIT

source scripts/local-peers.sh
start_local_peers config/settings.json --fault-rate "$rate" --fault-seed "$seed"

started=$SECONDS
status=0
GAME_SETTINGS="$work/settings.json" "$tree/game_host" --random "$seed" --seconds "$seconds" --account "$account" \
  --wall-clock 1798329600000 --writable "$work/w" --resources "$tree/resources" \
  --server-commands "$work/server.in" --findings "$work" >"$work/transcript.txt" 2>&1 || status=$?

echo "seed $seed, $seconds virtual seconds, fault rate $rate, account $account: status $status" \
     "after $((SECONDS - started)) s of wall time"
echo "actions $(grep -c '] random ' "$work/transcript.txt" || true)," \
     "launches $(grep -c 'random play, seed' "$work/transcript.txt" || true)," \
     "scenes $(grep -o '] scene .*' "$work/transcript.txt" | sort -u | wc -l)," \
     "faults met $(grep -c '] fault \|failed: ' "$work/transcript.txt" || true)"
# Each launch's time on each screen and its longest stay.
grep -o '\] host    screens: .*' "$work/transcript.txt" | sed 's/^\] host    //' || true
grep -E '\] (warn|error) ' "$work/transcript.txt" | sed 's/^\[[^]]*\] //' | sort | uniq -c | sort -rn | head -20 || true
if [ "$status" != 0 ]; then
  grep -E 'stuck|going nowhere|error line|sanitizer|crash|uncaught|findings|ERROR|runtime error' "$work/transcript.txt" | head -20 || true
  [ -f "$work/random-$seed.txt" ] && { echo "--- replay script $work/random-$seed.txt (tail)"; tail -15 "$work/random-$seed.txt"; }
  # The replay, while this run's server still runs: a later launch's kept folder holds a session
  # only that server knows.
  replay_clock=$(sed -n '2s/.*--wall-clock \([0-9]*\).*/\1/p' "$work/random-$seed.txt" 2>/dev/null || true)
  if [ -n "$replay_clock" ]; then
    from=()
    [ -d "$work/random-$seed-writable" ] && from=(--writable-from "$work/random-$seed-writable")
    rm -rf "$work/replay-w"
    GAME_SETTINGS="$work/settings.json" "$tree/game_host" --script "$work/random-$seed.txt" "${from[@]}" \
      --wall-clock "$replay_clock" --account "$account" --writable "$work/replay-w" --resources "$tree/resources" \
      --server-commands "$work/server.in" --seconds 600 >"$work/replay.txt" 2>&1 || true
    echo "--- the replay's last lines ($work/replay.txt)"
    grep -E '\] (scene|error|dialog  opened) |ERROR|runtime error' "$work/replay.txt" | tail -5 || true
  fi
fi
echo "transcript: $work/transcript.txt"
exit "$status"
