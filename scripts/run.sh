#!/usr/bin/env bash
# Builds the optimised tree and runs the headless client against the local game server,
# which is started on a free loopback port and stopped afterwards; arguments go to the host.
# With --debug-tools first, the tree with the developer tools (build/run-debug-tools) is built
# and run instead (the debug menu's scripts, resources/scripts/debug-menu.txt, need it).
set -euo pipefail
cd "$(dirname "$0")/.."
tree=build/run
debug_tools=OFF
if [ "${1:-}" = "--debug-tools" ]; then
  shift
  tree=build/run-debug-tools
  debug_tools=ON
fi
bash scripts/setup.sh
cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=Release -DGAME_DEBUG_TOOLS="$debug_tools" -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=ON >/dev/null
cmake --build "$tree" -j "$(nproc)"

server_args=()
if command -v node >/dev/null 2>&1; then
  work=$(mktemp -d)
  server_pid=""
  cleanup() {
    if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
    rm -rf "$work"
  }
  trap cleanup EXIT
  node server/game/server.js --port 0 >"$work/server.out" </dev/null &
  server_pid=$!
  port=""
  for _ in $(seq 1 200); do
    port=$(sed -n 's/^listening \([0-9][0-9]*\)$/\1/p' "$work/server.out")
    [ -n "$port" ] && break
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.05
  done
  if [ -n "$port" ]; then
    # The client's settings with the local server as its game server and asset host.
    node -e 'const fs = require("fs"); const s = JSON.parse(fs.readFileSync(process.argv[1], "utf8"));
             s.serverDomain = s.stagingServerDomain = "127.0.0.1:" + process.argv[2] + "/";
             s.assetsDownloadBase = "127.0.0.1:" + process.argv[2] + "/assets/dl/";
             fs.writeFileSync(process.argv[3], JSON.stringify(s));' \
      "${GAME_SETTINGS:-config/settings.json}" "$port" "$work/settings.json"
    export GAME_SETTINGS="$work/settings.json"
    server_args=(--server "http://127.0.0.1:$port/")
  else
    echo "the local game server did not start; running without it" >&2
  fi
fi

# A script plays in real time (the local server's answers take wall-clock time); with none
# named, the bundled road from launch to the home page.
road_args=()
case " $* " in
  *" --script "*) road_args=(--realtime) ;;
  *) road_args=(--realtime --seconds 34 --script resources/scripts/main-road.txt) ;;
esac

status=0
"$tree"/game_host "${server_args[@]}" "${road_args[@]}" "$@" || status=$?
exit "$status"
