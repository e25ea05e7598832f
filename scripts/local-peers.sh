# Sourced by the run scripts: starts the local game server and the channel peer, each on a free
# loopback port, with their output in $work (which the caller makes and cleans up, killing the
# pids in $pids). The server reads its steering commands (the scripts' "server" lines) from the
# fifo $work/server.in, which stays open as descriptor 3 so that the server never sees the end of
# its input before the run ends. Writes $work/settings.json: the client's settings (from $1) with
# the local server as game server and asset host, and the peer's port. The peer checks every
# message's signature against the devices the game server bound ($work/devices.json). Further
# arguments go to
# both peers (e.g. --fault-rate R --fault-seed S), and the array $server_args (if set) to the game
# server alone. Sets $game_port and $channel_port.

# Starts a node peer on a free port reading INPUT, with its output in $work/NAME.out; sets $port.
# (The input is the command's own: a background job's standard input is /dev/null otherwise.)
start_peer() {
  local name=$1 input=$2; shift 2
  : >"$work/$name.out"  # there before the first look, which may come before the peer's own redirect
  node "$@" --port 0 <"$input" >"$work/$name.out" &
  pids+=($!)
  port=""
  for _ in $(seq 1 200); do
    port=$(sed -n 's/^listening \([0-9][0-9]*\)$/\1/p' "$work/$name.out")
    [ -n "$port" ] && break
    kill -0 "${pids[-1]}" 2>/dev/null || break
    sleep 0.05
  done
  [ -n "$port" ] || { echo "the local $name did not start" >&2; exit 1; }
}

start_local_peers() {
  local settings=$1; shift
  command -v node >/dev/null 2>&1 || { echo "node is needed for the local game server (scripts/setup.sh)" >&2; exit 1; }
  rm -f "$work/server.in"
  mkfifo "$work/server.in"
  exec 3<>"$work/server.in"
  start_peer server "$work/server.in" server/game/server.js --save-checks --devices "$work/devices.json" \
    "${server_args[@]}" "$@"
  game_port=$port
  start_peer channel /dev/null server/pvp/channel.js --devices "$work/devices.json" "$@"
  channel_port=$port
  node -e 'const fs = require("fs"); const s = JSON.parse(fs.readFileSync(process.argv[1], "utf8"));
           s.serverDomain = s.stagingServerDomain = "127.0.0.1:" + process.argv[2] + "/";
           s.assetsDownloadBase = "127.0.0.1:" + process.argv[2] + "/assets/dl/";
           s.channelPort = Number(process.argv[3]);
           fs.writeFileSync(process.argv[4], JSON.stringify(s));' \
    "$settings" "$game_port" "$channel_port" "$work/settings.json"
}
