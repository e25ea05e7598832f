// The real-time channel peer: a socket.io server on loopback that answers each "message"
// event by the message's "uri", from a reply table.
//
//   node pvp/channel.js [--port N] [--replies FILE] [--identity UUID[:USERID]]... [--exit-with-stdin]
//
// Port 0 (the default) picks a free port. Once listening it prints "listening PORT".
// The reply table is a JSON object: uri -> list of replies. A reply is a message object,
// sent back as the event "message", or {"$event": NAME, "$data": VALUE} for another event.
// A message reply may name keys to copy from the message it answers: "$copy": ["round"].
// The default table, replies.json beside this file, plays a rival for the PvP message set
// (it answers "pingstat" with "getpingstat").
//
// Signatures: once an identity is known (--identity, or the "identity" command), every
// message must carry "hashcode", the client's SHA-1 of UUID "+" uri "?" the message's compact
// JSON with "hashcode" empty, and "&" user id when the client has one; a message that no
// known identity signed is refused (not answered). Without identities messages go unchecked,
// as the shell's transport tests send them. A message nested deeper than MAX_DEPTH is refused
// before anything else; a message that fails in any other way is logged and dropped.
//
// Battle codes pair two clients: "requestbattlecode" registers the code it carries for its
// sender (and is answered from the table); "checkbattlecode" with a registered code sends
// "matchedbattlecode" to both (each with the other's "myinfo" as "rivalinfo" and the host's
// rules), an unknown code gets "battlecodefailed". From then on the pair's messages are passed
// between them instead of answered from the table: both "battlerequest" give
// "battlerequestaccepted" with one tag ("isMaster" 1 for the host only); once both sent
// "deckselected", each gets the other's as "rivaldeckselected"; "battleconfirm" and
// "sendbattleid" reach the rival as "rivalbattleconfirm" and "receivebattleid"; both
// "battlepreparecomplete" give "battleready".
//
// Random and condition matching pair two clients the same way: a random registrant gets
// "waitformatch" and, once another one of its battle kind waits, both get "matchedbattlecode"
// in its matching form ("isattacker" 1 for the one that waited first). Every registration's
// "search_count" is recorded. A condition host gets "waitforoptionmatch" and is listed in
// "battleoptioninfo"; "enteroptionmatching" naming a waiting host as "enemyId" pairs the two
// (the joiner attacks), otherwise it gets "optionmatchingfailed". The host's
// "optionmatchingattackerok" gives its rival "optionmatchingattackergobattle". From the
// match on the exchange is the battle-code pairs'.
//
// A pair may fight again: a "battlerequest" with "isReBattle" 1 gets "battlerequestwaiting"
// until the rival asked too, then both get "battlerequestaccepted" with a new tag and the
// exchange starts over; "battlerequestcancel" gives the rival "battlerequestfailed".
//
// With --exit-with-stdin it ends when its standard input closes. Tests steer it with one JSON
// object per line on stdin; each is acknowledged with a line "ok CMD" (or "log {...}"):
//   {"cmd":"identity","uuid":"U","usrId":"7"}   accepts messages that identity signed
//   {"cmd":"send","message":{"uri":"battle"}}   sends the message to every connected client
//   {"cmd":"log"}                               connections and the messages received so far:
//                                               {"connections":N,"messages":[{"uri","accepted"}]}
//   {"cmd":"disconnect"}                        closes every client connection
//   {"cmd":"searches"}                          the random registrations so far:
//                                               "searches [{"userId","search_count","search_range"}]"
//   {"cmd":"battles"}                           every paired battle: "battles [{"battleTag","rounds":
//                                               [{"round","messages","equal"}],"statuserrors","retired",
//                                               "results","dropped"}]"
"use strict";

const crypto = require("crypto");
const fs = require("fs");
const http = require("http");
const path = require("path");
const readline = require("readline");
const { Server } = require("socket.io");

// The client's messages are a few levels deep; signing walks the message recursively.
const MAX_DEPTH = 32;

function parseArgs(argv) {
  const args = { port: 0, replies: null, identities: [], exitWithStdin: false };
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === "--port") args.port = Number(argv[++i]);
    else if (argv[i] === "--replies") args.replies = argv[++i];
    else if (argv[i] === "--identity") {
      const [uuid, usrId] = String(argv[++i]).split(":");
      args.identities.push({ uuid, usrId: usrId || "" });
    } else if (argv[i] === "--exit-with-stdin") args.exitWithStdin = true;
    else throw new Error("unknown argument " + argv[i]);
  }
  return args;
}

// A reply to `message`: the reply object with the keys it names copied from the message.
function fill(reply, message) {
  const out = {};
  for (const [k, v] of Object.entries(reply)) if (k !== "$copy") out[k] = v;
  for (const k of reply.$copy || []) if (message && k in message) out[k] = message[k];
  return out;
}

// The client's compact JSON: keys in ascending byte order, "/" escaped, control characters
// as \u00xx, every number a decimal integer (truncated), other text as UTF-8.
function escapeString(s) {
  const map = { '"': '\\"', "\\": "\\\\", "/": "\\/", "\b": "\\b", "\f": "\\f", "\n": "\\n", "\r": "\\r", "\t": "\\t" };
  let out = '"';
  for (const ch of s) {
    const code = ch.codePointAt(0);
    if (map[ch]) out += map[ch];
    else if (code < 0x20 || code === 0x7f) out += "\\u" + code.toString(16).padStart(4, "0");
    else out += ch;
  }
  return out + '"';
}

function byteOrder(a, b) {
  return Buffer.compare(Buffer.from(a, "utf8"), Buffer.from(b, "utf8"));
}

function canonical(v) {
  if (v === null || v === undefined) return "null";
  if (typeof v === "boolean") return v ? "true" : "false";
  if (typeof v === "number") return String(Math.trunc(v) || 0);
  if (typeof v === "string") return escapeString(v);
  if (Array.isArray(v)) return "[" + v.map(canonical).join(",") + "]";
  const keys = Object.keys(v).sort(byteOrder);
  return "{" + keys.map((k) => escapeString(k) + ":" + canonical(v[k])).join(",") + "}";
}

const sha1 = (text) => crypto.createHash("sha1").update(text, "utf8").digest("hex");

function signature(message, identity) {
  const unsigned = Object.assign({}, message, { hashcode: "" });
  let text = identity.uuid + "+" + message.uri + "?" + canonical(unsigned);
  if (identity.usrId) text += "&" + identity.usrId;
  return sha1(text);
}

// True when no value in v is nested deeper than `limit` (walked without recursion).
function withinDepth(v, limit) {
  const stack = [[v, 1]];
  while (stack.length > 0) {
    const [item, depth] = stack.pop();
    if (item === null || typeof item !== "object") continue;
    if (depth > limit) return false;
    for (const child of Object.values(item)) stack.push([child, depth + 1]);
  }
  return true;
}

function signedByOneOf(message, identities) {
  if (identities.length === 0) return true;
  if (typeof message.hashcode !== "string" || typeof message.uri !== "string") return false;
  return identities.some((id) => signature(message, id) === message.hashcode);
}

// The reason code of "battlecodefailed" for a code no waiting host registered.
const REASON_UNKNOWN_CODE = 3;
const PAIR_SEED = 12345;

// Battle-code pairs: the registered codes and, per socket, its match.
class Pairing {
  constructor() {
    this.codes = new Map();  // code -> {socket, message}
    this.matches = new Map();  // socket id -> match
    this.tags = 0;
  }

  // True when the message was the pairing's to handle (the table then stays silent).
  handle(socket, message) {
    const uri = message.uri;
    if (uri === "requestbattlecode") {
      this.codes.set(String(message.battlecode), { socket, message });
      return false;
    }
    if (uri === "checkbattlecode") return this.check(socket, message);
    const match = this.matches.get(socket.id);
    if (!match) return false;
    const self = match.host.socket === socket ? match.host : match.joiner;
    const rival = self === match.host ? match.joiner : match.host;
    const send = (side, reply) => side.socket.emit("message", reply);
    if (uri === "battlerequest") {
      self.requested = true;
      if (match.host.requested && match.joiner.requested) {
        match.tag = "tag-" + ++this.tags;
        for (const side of [match.host, match.joiner]) {
          send(side, { uri: "battlerequestaccepted", battleTag: match.tag, isMaster: side === match.host ? 1 : 0 });
        }
      }
    } else if (uri === "deckselected") {
      // A side that hears the rival's choice is asked to confirm at once and can no longer
      // choose, so neither hears it before both have chosen.
      self.deck = message;
      if (match.host.deck && match.joiner.deck) {
        for (const [side, other] of [[match.host, match.joiner], [match.joiner, match.host]]) {
          send(side, { uri: "rivaldeckselected", partyslot: other.deck.partyslot, enemyId: other.deck.userId,
                       areaid: "1", seed: PAIR_SEED });
        }
        match.host.deck = undefined;
        match.joiner.deck = undefined;
      }
    } else if (uri === "battleconfirm") {
      send(rival, { uri: "rivalbattleconfirm", confirm: message.confirm, battleTag: message.battleTag,
                    userId: message.userId });
    } else if (uri === "sendbattleid") {
      send(rival, { uri: "receivebattleid", battle_id: message.battle_id });
    } else if (uri === "battlepreparecomplete") {
      self.prepared = true;
      if (match.host.prepared && match.joiner.prepared) {
        for (const side of [match.host, match.joiner]) send(side, { uri: "battleready", waittime: message.waittime });
      }
    } else {
      return false;
    }
    return true;
  }

  check(socket, message) {
    const code = String(message.battlecode);
    const host = this.codes.get(code);
    if (!host || !host.socket.connected || host.socket === socket) {
      socket.emit("message", { uri: "battlecodefailed", reasoncode: REASON_UNKNOWN_CODE });
      return true;
    }
    this.codes.delete(code);
    const match = { host: { socket: host.socket, info: host.message }, joiner: { socket, info: message } };
    this.matches.set(host.socket.id, match);
    this.matches.set(socket.id, match);
    const rules = host.message.battleinfo || {};
    const battleinfo = { waittime: rules.waittime, isHpTwice: rules.isHpTwice, battleKind: rules.battleKind,
                         limitLevel: rules.limitLevel, pvp_rank: 1, average_mon_level: 10 };
    for (const [side, other] of [[match.host, match.joiner], [match.joiner, match.host]]) {
      side.socket.emit("message", { uri: "matchedbattlecode", pingtimeout: 10, pingintervaltime: 10, battleinfo,
                                    rivalinfo: (other.info && other.info.myinfo) || {} });
    }
    return true;
  }
}

const PING = { pingtimeout: 10, pingintervaltime: 10 };

// Random and condition matching; a match joins the pairing's, whose relays take over.
class Matching {
  constructor(pairing) {
    this.pairing = pairing;
    this.random = new Map();  // socket id -> {socket, message}, in order of registration
    this.hosts = new Map();  // socket id -> {socket, message}
    this.searches = [];
  }

  handle(socket, message) {
    const uri = message.uri;
    if (uri === "registerrandommatching") return this.registerRandom(socket, message);
    if (uri === "registeroptionmatching") {
      this.hosts.set(socket.id, { socket, message });
      socket.emit("message", Object.assign({ uri: "waitforoptionmatch" }, PING));
      return true;
    }
    if (uri === "getoptionmatchinglist") return this.list(socket);
    if (uri === "enteroptionmatching") return this.enter(socket, message);
    if (uri === "optionmatchingattackerok") {
      const match = this.pairing.matches.get(socket.id);
      if (!match) return false;
      const rival = match.host.socket === socket ? match.joiner : match.host;
      rival.socket.emit("message", { uri: "optionmatchingattackergobattle", userId: message.userId,
                                     battleTag: message.battleTag });
      return true;
    }
    return false;
  }

  drop(socket) {
    this.random.delete(socket.id);
    this.hosts.delete(socket.id);
  }

  registerRandom(socket, message) {
    const info = message.myinfo || {};
    this.searches.push({ userId: info.userId, search_count: message.search_count, search_range: message.search_range });
    const kind = (message.battleinfo || {}).battleKind;
    for (const [id, waiting] of this.random) {
      const rules = waiting.message.battleinfo || {};
      if (id !== socket.id && waiting.socket.connected && rules.battleKind === kind) {
        this.random.delete(id);
        this.random.delete(socket.id);
        this.pair(waiting, { socket, message }, 1);
        return true;
      }
    }
    this.random.set(socket.id, { socket, message });
    socket.emit("message", Object.assign({ uri: "waitformatch" }, PING));
    return true;
  }

  list(socket) {
    if (this.hosts.size === 0) return false;
    const enemyList = [];
    for (const { socket: other, message } of this.hosts.values()) {
      if (other !== socket) enemyList.push({ enemyInfo: message.myinfo || {}, battleInfo: message.battleinfo || {} });
    }
    socket.emit("message", { uri: "battleoptioninfo", enemyList });
    return true;
  }

  enter(socket, message) {
    for (const [id, waiting] of this.hosts) {
      if (id !== socket.id && waiting.socket.connected && (waiting.message.myinfo || {}).userId === message.enemyId) {
        this.hosts.delete(id);
        this.pair(waiting, { socket, message }, 0);
        return true;
      }
    }
    socket.emit("message", { uri: "optionmatchingfailed", reasoncode: REASON_UNKNOWN_CODE });
    return true;
  }

  // The first side keeps its rules for both; hostAttacks tells who attacks.
  pair(first, second, hostAttacks) {
    const match = { host: { socket: first.socket, info: first.message },
                    joiner: { socket: second.socket, info: second.message } };
    this.pairing.matches.set(first.socket.id, match);
    this.pairing.matches.set(second.socket.id, match);
    const rules = first.message.battleinfo || {};
    const battleinfo = { waittime: rules.waittime, battleKind: rules.battleKind, limitLevel: rules.limitLevel };
    const sides = [[match.host, match.joiner, hostAttacks], [match.joiner, match.host, 1 - hostAttacks]];
    for (const [side, other, attacker] of sides) {
      const info = other.info.myinfo || {};
      const leader = info.leader || {};
      side.socket.emit("message", Object.assign({ uri: "matchedbattlecode", isattacker: attacker, battleinfo,
        rivalinfo: { userId: info.userId, leader: { lv: leader.lv, serialId: leader.serialId, step: leader.step } } },
        PING));
    }
  }
}

const REASON_DECLINED = 1;

// Rematches of a finished pair's battle.
class Rematch {
  constructor(pairing) {
    this.pairing = pairing;
  }

  handle(socket, message) {
    const uri = message.uri;
    const rematch = uri === "battlerequestcancel" || (uri === "battlerequest" && message.isReBattle === 1);
    const match = rematch ? this.pairing.matches.get(socket.id) : undefined;
    if (!match) return false;
    const self = match.host.socket === socket ? match.host : match.joiner;
    const rival = self === match.host ? match.joiner : match.host;
    if (uri === "battlerequestcancel") {
      self.again = false;
      rival.again = false;
      rival.socket.emit("message", { uri: "battlerequestfailed", reasoncode: REASON_DECLINED });
      return true;
    }
    self.again = true;
    if (!rival.again) {
      socket.emit("message", { uri: "battlerequestwaiting" });
      return true;
    }
    match.tag = "tag-" + ++this.pairing.tags;
    for (const side of [match.host, match.joiner]) {
      side.again = false;
      side.prepared = false;
      side.socket.emit("message", { uri: "battlerequestaccepted", battleTag: match.tag,
                                    isMaster: side === match.host ? 1 : 0 });
    }
    return true;
  }
}

// The rival's code of a round whose two status lists differ ("error" 501 is the client's own).
const STATUS_ERROR_CODE = 503;

// In battle a pair's messages pass between them: "battle" reaches the rival; each round's two
// "pvp_statusinfo_list" are compared and a mismatch gives both "statuserror"; "sendbattleretire"
// gives both "receivebattleretire"; "battleResult" is answered with "resultcode" 1; a side that
// drops out gives its rival "error" with "user". Every battle is recorded by its tag.
class Battles {
  constructor(pairing) {
    this.pairing = pairing;
    this.records = new Map();  // battle tag -> record (a rematch's pair fights under a new tag)
  }

  record(match) {
    const tag = match.tag || "";
    if (!this.records.has(tag)) {
      this.records.set(tag, { battleTag: tag, rounds: {}, statuserrors: 0, retired: [], results: [], dropped: [] });
    }
    return this.records.get(tag);
  }

  handle(socket, message) {
    const match = this.pairing.matches.get(socket.id);
    const uri = message.uri;
    if (!match || !["battle", "sendbattleretire", "battleResult"].includes(uri)) return false;
    const self = match.host.socket === socket ? match.host : match.joiner;
    const rival = self === match.host ? match.joiner : match.host;
    const record = this.record(match);
    if (uri === "battle") {
      rival.socket.emit("message", message);
      this.compare(match, record, self, message);
    } else if (uri === "sendbattleretire") {
      record.retired.push(message.userId);
      const retire = { uri: "receivebattleretire", battleTag: message.battleTag, userId: message.userId };
      for (const side of [match.host, match.joiner]) side.socket.emit("message", retire);
    } else {
      record.results.push({ userId: message.userId, result: message.result, battleTag: message.battleTag });
      socket.emit("message", { uri: "battleResult", resultcode: 1 });
    }
    return true;
  }

  compare(match, record, self, message) {
    const key = String(message.round);
    const round = record.rounds[key] || (record.rounds[key] = { messages: 0, statuses: {} });
    round.messages += 1;
    round.statuses[self === match.host ? "host" : "joiner"] = canonical(message.pvp_statusinfo_list || []);
    if (round.messages !== 2) return;
    round.equal = round.statuses.host === round.statuses.joiner;
    if (round.equal) return;
    record.statuserrors += 1;
    for (const side of [match.host, match.joiner]) {
      side.socket.emit("message", { uri: "statuserror", resultcode: STATUS_ERROR_CODE });
    }
  }

  drop(socket) {
    const match = this.pairing.matches.get(socket.id);
    if (!match) return;
    const self = match.host.socket === socket ? match.host : match.joiner;
    const rival = self === match.host ? match.joiner : match.host;
    const userId = ((self.info && self.info.myinfo) || {}).userId;
    this.record(match).dropped.push(userId);
    rival.socket.emit("message", { uri: "error", resultcode: 501, user: userId });
  }

  // What the test command returns: one entry per battle, rounds with their message count and
  // whether the two status lists were equal.
  summary() {
    return [...this.records.values()].map((r) => {
      const rounds = Object.entries(r.rounds).map(([round, v]) => ({ round: Number(round), messages: v.messages,
                                                                      equal: v.equal === true }));
      return Object.assign({}, r, { rounds });
    });
  }
}

function main() {
  const args = parseArgs(process.argv.slice(2));
  const table = args.replies || path.join(__dirname, "replies.json");
  const replies = new Map(Object.entries(JSON.parse(fs.readFileSync(table, "utf8"))));
  const identities = args.identities;
  const received = [];
  const pairing = new Pairing();
  const matching = new Matching(pairing);
  const rematch = new Rematch(pairing);
  const battles = new Battles(pairing);
  const server = http.createServer();
  const io = new Server(server, { transports: ["websocket"], serveClient: false });

  function answer(socket, payload) {
    let message = payload;
    if (typeof payload === "string") {
      try {
        message = JSON.parse(payload);
      } catch (e) {
        return;
      }
    }
    if (!message || typeof message !== "object" || Array.isArray(message)) return;
    const uri = typeof message.uri === "string" ? message.uri : "";
    const accepted = withinDepth(message, MAX_DEPTH) && signedByOneOf(message, identities);
    received.push({ uri, accepted });
    if (!accepted) return;
    if (rematch.handle(socket, message)) return;
    if (matching.handle(socket, message)) return;
    if (battles.handle(socket, message)) return;
    if (pairing.handle(socket, message)) return;
    const answers = replies.get(uri);
    for (const reply of Array.isArray(answers) ? answers : []) {
      if (reply && typeof reply.$event === "string") socket.emit(reply.$event, reply.$data);
      else if (reply && typeof reply === "object") socket.emit("message", fill(reply, message));
    }
  }

  io.on("connection", (socket) => {
    socket.on("disconnect", () => {
      matching.drop(socket);
      battles.drop(socket);
    });
    socket.on("message", (payload) => {
      try {
        answer(socket, payload);
      } catch (e) {
        process.stderr.write("message dropped: " + e.message + "\n");
      }
    });
  });

  const commands = new Map(Object.entries({
    identity: (c) => identities.push({ uuid: String(c.uuid || ""), usrId: String(c.usrId || "") }),
    send: (c) => io.emit("message", c.message),
    disconnect: () => io.disconnectSockets(true),
  }));
  if (args.exitWithStdin) {
    const lines = readline.createInterface({ input: process.stdin });
    lines.on("line", (line) => {
      let c;
      try {
        c = JSON.parse(line);
      } catch (e) {
        process.stdout.write("error bad command\n");
        return;
      }
      if (c && c.cmd === "battles") {
        process.stdout.write("battles " + JSON.stringify(battles.summary()) + "\n");
      } else if (c && c.cmd === "searches") {
        process.stdout.write("searches " + JSON.stringify(matching.searches) + "\n");
      } else if (c && c.cmd === "log") {
        process.stdout.write("log " + JSON.stringify({ connections: io.engine.clientsCount, messages: received }) + "\n");
      } else if (c && commands.has(c.cmd)) {
        commands.get(c.cmd)(c);
        process.stdout.write("ok " + c.cmd + "\n");
      } else {
        process.stdout.write("error unknown command\n");
      }
    });
    lines.on("close", () => stop());
  }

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
