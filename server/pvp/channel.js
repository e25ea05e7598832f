// The real-time channel peer: a socket.io server on loopback that answers each "message"
// event by the message's "uri", from a reply table.
//
//   node pvp/channel.js [--port N] [--replies FILE] [--identity UUID[:USERID]]... [--devices FILE]
//                       [--exit-with-stdin] [--fault-rate R] [--fault-seed S]
//
// --devices FILE: the game server's bound devices (its own --devices FILE: user id -> UUID, and
// "players": user id -> the player id its messages claim), each an identity as well, read again
// whenever the file has changed: the peer accepts a client's messages once the game server has
// bound its device, as the run command starts the two.
//
// --fault-rate R (0..1): that share of the messages meets a fault (game/faults.js) instead of its
// answer: the connection dropped, the peer's error message, or no answer at all.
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
// known identity signed is refused (not answered), and so is one a socket sends signed by
// another identity than its first accepted message, or claiming other ids than its signer's
// (an account id as text its user id, a player id its player id). Without identities or
// --devices messages go unchecked, as the shell's transport tests send them. A message nested deeper than MAX_DEPTH is refused
// before anything else; a message that fails in any other way is logged and dropped.
//
// Battle codes pair two clients: "requestbattlecode" registers the code it carries for its
// sender (and is answered from the table); a code belongs to its sender until it leaves or the
// code is used, and another sender of it gets "battlecodefailed" (one code per socket: a new
// one replaces the sender's last); "checkbattlecode" with a registered code sends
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
// exchange starts over; "battlerequestcancel" gives the rival "battlerequestfailed", and so does
// a side that leaves after the battle's results or while its rival asks again.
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
//   {"cmd":"battles"}                           the last paired battles: "battles [{"battleTag","rounds":
//                                               [{"round","messages","equal"}],"statuserrors","retired",
//                                               "results","dropped","repeats"}]"
//   {"cmd":"state"}                             what the peer holds: "state {"codes","matches","random",
//                                               "hosts","pending"}" (pending: uncompared rounds)
//
// Hostile input: a message must be a plain JSON object within MAX_DEPTH; ids, rounds and tags
// of the wrong type make it invalid (dropped, never relayed); what one socket can make the peer
// hold is bounded (one code, one match, MAX_ROUNDS rounds of a battle, the logs capped), and a
// finished battle's state goes with its results or once both sides left. Relays carry the
// sender's own id and typed fields; a side retires only itself and files its result only under
// the account its "battlerequest" named. A socket over the message rate limit is closed (its
// rival hears it left). On its own shutdown the peer closes the sockets without telling anyone
// that a rival left.
"use strict";

const crypto = require("crypto");
const fs = require("fs");
const http = require("http");
const path = require("path");
const readline = require("readline");
const { Server } = require("socket.io");
const { Faults, faultOption } = require("../game/faults");

// The client's messages are a few levels deep; signing walks the message recursively.
const MAX_DEPTH = 32;
// A battle's rounds the peer keeps; a round beyond makes the message invalid.
const MAX_ROUNDS = 100;
// Entries kept of the message log, the random registrations and the finished battles.
const LOG_LIMIT = 1000;
const RECORD_LIMIT = 64;
const CODE_LENGTH = 32;
// Messages a socket may send at once, and per second after that; a socket beyond is closed.
// A client sends a few a second at most, so an honest pair never meets the limit.
const RATE_BURST = 500;
const RATE_PER_SECOND = 100;

// A player id as most messages carry it (a positive integer), and as "battlerequest" and
// "battleResult" carry it (its decimal text).
const isId = (v) => Number.isSafeInteger(v) && v > 0;
const isIdText = (v) => typeof v === "string" && /^[1-9][0-9]{0,14}$/.test(v);
const isRound = (v) => Number.isInteger(v) && v >= 1 && v <= MAX_ROUNDS;

// A token bucket per socket: take() is false once the socket sent more than the limit allows.
class RateLimit {
  constructor(burst, perSecond) {
    this.burst = burst;
    this.perMs = perSecond / 1000;
    this.tokens = burst;
    this.at = Date.now();
  }

  take() {
    const t = Date.now();
    this.tokens = Math.min(this.burst, this.tokens + (t - this.at) * this.perMs);
    this.at = t;
    if (this.tokens < 1) return false;
    this.tokens -= 1;
    return true;
  }
}

// Appends to a capped log, dropping its oldest entries.
function pushCapped(list, entry, limit) {
  list.push(entry);
  if (list.length > limit) list.splice(0, list.length - limit);
}

function parseArgs(argv) {
  const args = { port: 0, replies: null, identities: [], devices: "", exitWithStdin: false };
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === "--port") args.port = Number(argv[++i]);
    else if (argv[i] === "--replies") args.replies = argv[++i];
    else if (argv[i] === "--identity") {
      const [uuid, usrId] = String(argv[++i]).split(":");
      args.identities.push({ uuid, usrId: usrId || "" });
    } else if (argv[i] === "--devices") args.devices = argv[++i];
    else if (argv[i] === "--exit-with-stdin") args.exitWithStdin = true;
    else if (faultOption(argv, i, args)) i++;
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

// The identities of the game server's devices file (none while it is missing or unreadable),
// read again only when it has changed.
function deviceIdentities(file) {
  let seen = { stamp: "", identities: [] };
  return () => {
    let stamp;
    try {
      const stat = fs.statSync(file);
      stamp = stat.mtimeMs + ":" + stat.size;
    } catch (e) {
      return [];
    }
    if (stamp !== seen.stamp) {
      let bound = {};
      try {
        bound = JSON.parse(fs.readFileSync(file, "utf8")) || {};
      } catch (e) {
        return seen.identities;  // written as it was read: the next message reads it again
      }
      const players = bound.players && typeof bound.players === "object" ? bound.players : {};
      const identities = Object.entries(bound)
        .filter(([usrId, uuid]) => typeof uuid === "string")
        .map(([usrId, uuid]) => (isId(players[usrId]) ? { uuid, usrId, playerId: players[usrId] } : { uuid, usrId }));
      seen = { stamp, identities };
    }
    return seen.identities;
  };
}

// The identity that signed the message, UNCHECKED when there are none to check, else null.
const UNCHECKED = { uuid: "", usrId: "" };
function signerOf(message, identities) {
  if (identities.length === 0) return UNCHECKED;
  if (typeof message.hashcode !== "string" || typeof message.uri !== "string") return null;
  return identities.find((id) => signature(message, id) === message.hashcode) || null;
}

// Whether a signed message may come from the socket: every message of a socket is signed by the
// identity that signed its first accepted one, and the ids it claims as its own are that
// identity's: an account id as text ("userId" of a battle request or result) its user id, a
// player id as a number ("userId", "myinfo" "userId") its player id (the game server's devices
// file names it; else the user id's number).
function actsAsSigner(message, signer, bound) {
  if (signer === UNCHECKED) return true;
  if (bound.signer && (bound.signer.uuid !== signer.uuid || bound.signer.usrId !== signer.usrId)) return false;
  if (signer.usrId) {
    const player = signer.playerId !== undefined ? signer.playerId : Number(signer.usrId);
    const info = message.myinfo && typeof message.myinfo === "object" ? message.myinfo : {};
    for (const claimed of [message.userId, info.userId]) {
      if (claimed === undefined) continue;
      if (typeof claimed === "string" ? claimed !== signer.usrId : claimed !== player) return false;
    }
  }
  bound.signer = signer;
  return true;
}

// The reason codes of "battlecodefailed": a code another client holds, a code no waiting
// host registered.
const REASON_CODE_HELD = 2;
const REASON_UNKNOWN_CODE = 3;
const PAIR_SEED = 12345;

// A battle code as a text (the client sends digits as a string; a number is taken as its
// text); null for anything else.
function codeOf(v) {
  if (typeof v === "number" && Number.isSafeInteger(v) && v >= 0) return String(v);
  if (typeof v === "string" && v.length > 0 && v.length <= CODE_LENGTH) return v;
  return null;
}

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
    if (uri === "requestbattlecode") return this.register(socket, message);
    if (uri === "checkbattlecode") return this.check(socket, message);
    const match = this.matches.get(socket.id);
    if (!match) return false;
    const self = match.host.socket === socket ? match.host : match.joiner;
    const rival = self === match.host ? match.joiner : match.host;
    const send = (side, reply) => side.socket.emit("message", reply);
    if (uri === "battlerequest") {
      // The side's account id, under which alone it may file its results.
      if (self.account === undefined && isIdText(message.userId)) self.account = message.userId;
      // Once the pair has its tag a repeated request changes nothing (a rematch has its own).
      if (match.accepted) return true;
      self.requested = true;
      if (match.host.requested && match.joiner.requested) {
        match.accepted = true;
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
      if (!Battles.valid(match, self, message, false) || ![0, 1].includes(message.confirm)) return true;
      send(rival, { uri: "rivalbattleconfirm", confirm: message.confirm, battleTag: message.battleTag,
                    userId: message.userId });
    } else if (uri === "sendbattleid") {
      const id = message.battle_id;
      if (!Battles.valid(match, self, message, false) || !Number.isSafeInteger(id) || id < 0) return true;
      send(rival, { uri: "receivebattleid", battle_id: message.battle_id });
    } else if (uri === "battlepreparecomplete") {
      self.prepared = true;
      if (match.host.prepared && match.joiner.prepared) {
        match.host.prepared = false;
        match.joiner.prepared = false;
        for (const side of [match.host, match.joiner]) send(side, { uri: "battleready", waittime: message.waittime });
      }
    } else {
      return false;
    }
    return true;
  }

  // The code is the sender's until it leaves or the code is used; a code another connected
  // client holds is refused. Answered from the table when taken.
  register(socket, message) {
    const code = codeOf(message.battlecode);
    const holder = code === null ? undefined : this.codes.get(code);
    if (code === null || (holder && holder.socket !== socket && holder.socket.connected)) {
      socket.emit("message", { uri: "battlecodefailed", reasoncode: code === null ? REASON_UNKNOWN_CODE : REASON_CODE_HELD });
      return true;
    }
    this.forget(socket);
    this.codes.set(code, { socket, message });
    return false;
  }

  // Drops the codes the socket holds.
  forget(socket) {
    for (const [code, holder] of this.codes) if (holder.socket === socket) this.codes.delete(code);
  }

  // A socket that left: its codes and its side of a match. Its match, when its rival left too,
  // is then held by nobody.
  drop(socket) {
    this.forget(socket);
    this.matches.delete(socket.id);
  }

  check(socket, message) {
    const code = codeOf(message.battlecode);
    const host = this.codes.get(code);
    if (code === null || !host || !host.socket.connected || host.socket === socket) {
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
      const self = match.host.socket === socket ? match.host : match.joiner;
      const rival = self === match.host ? match.joiner : match.host;
      // Sent before the pair has its tag: the tag is only a text here.
      const tag = message.battleTag;
      if (!Battles.isSender(self, message.userId) || !isId(message.enemyId) || typeof tag !== "string" ||
          tag.length > CODE_LENGTH) return true;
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
    pushCapped(this.searches, { userId: info.userId, search_count: message.search_count,
                                search_range: message.search_range }, LOG_LIMIT);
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

// Rematches of a finished pair's battle. A side that leaves once the battle is over (both
// results in), or while its rival asks again, declines: its own "battlerequestcancel" may never
// be heard, as socket.io drops a message that arrives together with its sender's disconnect.
// The rival hears one "battlerequestfailed" either way.
class Rematch {
  constructor(pairing, battles) {
    this.pairing = pairing;
    this.battles = battles;
  }

  drop(socket, notify) {
    const match = this.pairing.matches.get(socket.id);
    if (!match || !notify) return;
    const self = match.host.socket === socket ? match.host : match.joiner;
    const rival = self === match.host ? match.joiner : match.host;
    if (self.declined || rival.gone || !(rival.again || this.battles.over(match))) return;
    this.decline(self, rival);
  }

  decline(self, rival) {
    self.again = false;
    rival.again = false;
    self.declined = true;
    rival.socket.emit("message", { uri: "battlerequestfailed", reasoncode: REASON_DECLINED });
  }

  handle(socket, message) {
    const uri = message.uri;
    const rematch = uri === "battlerequestcancel" || (uri === "battlerequest" && message.isReBattle === 1);
    const match = rematch ? this.pairing.matches.get(socket.id) : undefined;
    if (!match) return false;
    const self = match.host.socket === socket ? match.host : match.joiner;
    const rival = self === match.host ? match.joiner : match.host;
    if (uri === "battlerequestcancel") {
      if (!self.declined) this.decline(self, rival);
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
      side.declined = false;
      side.prepared = false;
      side.socket.emit("message", { uri: "battlerequestaccepted", battleTag: match.tag,
                                    isMaster: side === match.host ? 1 : 0 });
    }
    return true;
  }
}

// The rival's code of a round whose two status lists differ ("error" 501 is the client's own).
const STATUS_ERROR_CODE = 503;

// In battle a pair's messages pass between them: a side's first "battle" of a round reaches
// the rival (a repeat is dropped); once both sides' lists of a round are in, the two
// "pvp_statusinfo_list" are compared and a mismatch gives both "statuserror";
// "sendbattleretire" gives both "receivebattleretire"; "battleResult" is answered with
// "resultcode" 1; a side whose connection drops gives its rival "error" with "user". Each
// carries the pair's tag and the sender's own id, else it is dropped. Every battle is recorded
// by its tag; a battle's round state goes once both results are in.
class Battles {
  constructor(pairing) {
    this.pairing = pairing;
    this.records = new Map();  // battle tag -> record (a rematch's pair fights under a new tag)
  }

  record(match) {
    const tag = match.tag;
    if (!this.records.has(tag)) {
      this.records.set(tag, { battleTag: tag, rounds: new Map(), statuserrors: 0, retired: [], results: [],
                              dropped: [], repeats: 0 });
      if (this.records.size > RECORD_LIMIT) this.records.delete(this.records.keys().next().value);
    }
    return this.records.get(tag);
  }

  // The sender's id as its registration named it (undefined when it named none).
  static idOf(side) {
    const info = (side.info && side.info.myinfo) || {};
    return isId(info.userId) ? info.userId : undefined;
  }

  // Whether v is the side's player id as registered (any id when it registered none).
  static isSender(side, v) {
    const own = Battles.idOf(side);
    return isId(v) && (own === undefined || v === own);
  }

  // Whether the message names the pair's battle and its sender: its player id as registered,
  // or for a result the text of its account's id as its "battlerequest" named it.
  static valid(match, self, message, idText) {
    if (!match.tag || message.battleTag !== match.tag) return false;
    if (idText) return isIdText(message.userId) && message.userId === self.account;
    return Battles.isSender(self, message.userId);
  }

  handle(socket, message) {
    const match = this.pairing.matches.get(socket.id);
    const uri = message.uri;
    if (!match || !["battle", "sendbattleretire", "battleResult"].includes(uri)) return false;
    const self = match.host.socket === socket ? match.host : match.joiner;
    const rival = self === match.host ? match.joiner : match.host;
    if (!Battles.valid(match, self, message, uri === "battleResult")) return true;
    const record = this.record(match);
    if (uri === "battle") {
      if (!isRound(message.round)) return true;
      const round = this.take(match, record, self, message);
      if (!round) return true;
      rival.socket.emit("message", message);
      this.compare(match, record, round);
    } else if (uri === "sendbattleretire") {
      // A side retires only itself, by the id it registered: the list holds members only.
      if (message.userId !== Battles.idOf(self)) return true;
      if (!record.retired.includes(message.userId)) record.retired.push(message.userId);
      const retire = { uri: "receivebattleretire", battleTag: message.battleTag, userId: message.userId };
      for (const side of [match.host, match.joiner]) side.socket.emit("message", retire);
    } else {
      if (![0, 1, 2].includes(message.result)) return true;
      const side = self === match.host ? "host" : "joiner";
      if (!record.results.some((r) => r.side === side)) {
        record.results.push({ side, userId: message.userId, result: message.result, battleTag: message.battleTag });
      }
      // Both results in: the battle is over and its rounds' lists are no longer needed.
      if (record.results.length === 2) {
        for (const round of record.rounds.values()) round.statuses = undefined;
      }
      socket.emit("message", { uri: "battleResult", resultcode: 1 });
    }
    return true;
  }

  // Takes the side's round and returns its entry; null for a repeat (or a round after the
  // battle ended), which is dropped. The lists are kept as digests until the rival's are in.
  take(match, record, self, message) {
    const side = self === match.host ? "host" : "joiner";
    let round = record.rounds.get(message.round);
    if (!round) {
      if (record.results.length === 2) return null;
      round = { messages: 0, statuses: {} };
      record.rounds.set(message.round, round);
    }
    if (!round.statuses || side in round.statuses) {
      record.repeats += 1;
      return null;
    }
    round.messages += 1;
    round.statuses[side] = sha1(canonical(Array.isArray(message.pvp_statusinfo_list) ? message.pvp_statusinfo_list : []));
    return round;
  }

  // Once both sides' lists of the round are in: equal, or a status error for both.
  compare(match, record, round) {
    if (round.messages !== 2) return;
    round.equal = round.statuses.host === round.statuses.joiner;
    round.statuses = { host: "", joiner: "" };  // compared: a later repeat of either side is still dropped
    if (round.equal) return;
    record.statuserrors += 1;
    for (const s of [match.host, match.joiner]) s.socket.emit("message", { uri: "statuserror", resultcode: STATUS_ERROR_CODE });
  }

  // A side's connection dropped: its rival hears of it (unless the peer itself closed it).
  drop(socket, notify) {
    const match = this.pairing.matches.get(socket.id);
    if (!match) return;
    const self = match.host.socket === socket ? match.host : match.joiner;
    const rival = self === match.host ? match.joiner : match.host;
    self.gone = true;
    if (!notify || rival.gone) return;
    const userId = ((self.info && self.info.myinfo) || {}).userId;
    if (match.tag) this.record(match).dropped.push(userId);
    rival.socket.emit("message", { uri: "error", resultcode: 501, user: userId });
  }

  // Whether the match's current battle has both results.
  over(match) {
    const record = match.tag ? this.records.get(match.tag) : undefined;
    return record !== undefined && record.results.length === 2;
  }

  // Rounds with one side's list in.
  pending() {
    let n = 0;
    for (const r of this.records.values()) {
      for (const round of r.rounds.values()) n += round.statuses && round.messages === 1 ? 1 : 0;
    }
    return n;
  }

  // What the test command returns: one entry per battle, rounds with their message count and
  // whether the two status lists were equal.
  summary() {
    return [...this.records.values()].map((r) => {
      const rounds = [...r.rounds.entries()].map(([round, v]) => ({ round, messages: v.messages, equal: v.equal === true }));
      return Object.assign({}, r, { rounds });
    });
  }
}

function main() {
  const args = parseArgs(process.argv.slice(2));
  const table = args.replies || path.join(__dirname, "replies.json");
  const replies = new Map(Object.entries(JSON.parse(fs.readFileSync(table, "utf8"))));
  const identities = args.identities;
  const devices = args.devices ? deviceIdentities(args.devices) : null;
  const received = [];
  const pairing = new Pairing();
  const matching = new Matching(pairing);
  const battles = new Battles(pairing);
  const rematch = new Rematch(pairing, battles);
  const faults = new Faults(args.faultRate, args.faultSeed);
  const server = http.createServer();
  const io = new Server(server, { transports: ["websocket"], serveClient: false });

  function answer(socket, payload, bound) {
    let message = payload;
    if (typeof payload === "string") {
      try {
        message = JSON.parse(payload);
      } catch (e) {
        return;
      }
    }
    if (!message || typeof message !== "object" || Object.getPrototypeOf(message) !== Object.prototype) return;
    const uri = typeof message.uri === "string" && message.uri.length <= 64 ? message.uri : "";
    const known = devices ? identities.concat(devices()) : identities;
    const signer = withinDepth(message, MAX_DEPTH) && (known.length > 0 || !devices) ? signerOf(message, known) : null;
    const accepted = signer !== null && actsAsSigner(message, signer, bound);
    pushCapped(received, { uri, accepted }, LOG_LIMIT);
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

  // Closed by the peer itself (its shutdown, the "disconnect" command): nobody left on their own.
  let stopping = false;
  const closedByPeer = (reason) => stopping || reason === "server namespace disconnect" || reason === "server shutting down";
  io.on("connection", (socket) => {
    const limit = new RateLimit(RATE_BURST, RATE_PER_SECOND);
    const bound = { signer: null };  // the identity the socket's messages are signed by
    let flooded = false;
    socket.on("disconnect", (reason) => {
      // A flooder the peer closed left as if on its own: its rival hears of it.
      const notify = flooded || !closedByPeer(reason);
      matching.drop(socket);
      rematch.drop(socket, notify);
      battles.drop(socket, notify);
      pairing.drop(socket);
    });
    socket.on("message", (payload) => {
      if (flooded) return;
      if (!limit.take()) {
        flooded = true;
        process.stderr.write("socket closed: over the message rate limit\n");
        socket.disconnect(true);
        return;
      }
      const fault = faults.pick();
      if (fault) {
        faults.answerSocket(fault, socket);
        return;
      }
      try {
        answer(socket, payload, bound);
      } catch (e) {
        process.stderr.write("message dropped: " + e.message + "\n");
      }
    });
  });

  const commands = new Map(Object.entries({
    identity: (c) => identities.push({ uuid: String(c.uuid || ""), usrId: String(c.usrId || "") }),
    send: (c) => io.emit("message", c.message),
    disconnect: () => {
      stopping = true;
      io.disconnectSockets(true);
      stopping = false;
    },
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
      } else if (c && c.cmd === "state") {
        process.stdout.write("state " + JSON.stringify({ codes: pairing.codes.size, matches: pairing.matches.size,
          random: matching.random.size, hosts: matching.hosts.size, pending: battles.pending() }) + "\n");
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
    stopping = true;
    io.close();
    process.exit(0);
  };
  process.on("SIGTERM", stop);
  process.on("SIGINT", stop);
}

main();
