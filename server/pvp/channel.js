// The real-time channel peer: a socket.io server on loopback that answers each "message"
// event by the message's "uri", from a reply table.
//
//   node pvp/channel.js [--port N] [--replies FILE]
//
// Port 0 (the default) picks a free port. Once listening it prints "listening PORT".
// The reply table is a JSON object: uri -> list of replies. A reply is a message object,
// sent back as the event "message", or {"$event": NAME, "$data": VALUE} for another event.
// A message reply may name keys to copy from the message it answers: "$copy": ["round"].
// The default table, replies.json beside this file, plays a rival for the PvP message set.
"use strict";

const fs = require("fs");
const http = require("http");
const { Server } = require("socket.io");

function parseArgs(argv) {
  const args = { port: 0, replies: null };
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === "--port") args.port = Number(argv[++i]);
    else if (argv[i] === "--replies") args.replies = argv[++i];
    else throw new Error("unknown argument " + argv[i]);
  }
  return args;
}

const path = require("path");

// A reply to `message`: the reply object with the keys it names copied from the message.
function fill(reply, message) {
  const out = {};
  for (const [k, v] of Object.entries(reply)) if (k !== "$copy") out[k] = v;
  for (const k of reply.$copy || []) if (message && k in message) out[k] = message[k];
  return out;
}

function main() {
  const args = parseArgs(process.argv.slice(2));
  const table = args.replies || path.join(__dirname, "replies.json");
  const replies = JSON.parse(fs.readFileSync(table, "utf8"));
  const server = http.createServer();
  const io = new Server(server, { transports: ["websocket"], serveClient: false });

  io.on("connection", (socket) => {
    socket.on("message", (payload) => {
      let message = payload;
      if (typeof payload === "string") {
        try {
          message = JSON.parse(payload);
        } catch (e) {
          return;
        }
      }
      const uri = message && typeof message.uri === "string" ? message.uri : "";
      for (const reply of replies[uri] || []) {
        if (reply && typeof reply.$event === "string") socket.emit(reply.$event, reply.$data);
        else socket.emit("message", fill(reply, message));
      }
    });
  });

  server.listen(args.port, "127.0.0.1", () => {
    process.stdout.write("listening " + server.address().port + "\n");
  });
  const stop = () => {
    io.close();
    process.exit(0);
  };
  process.on("SIGTERM", stop);
  process.on("SIGINT", stop);
}

main();
