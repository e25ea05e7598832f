// An unreliable network on request, for the local game server and the channel peer: a seeded
// share of requests is not answered as asked. Each fault is one the client must survive:
//   "error"  an error the client handles: HTTP status 500, or result code 3 (reload), 40
//            (maintenance) or 82 (a new session)
//   "late"   the reply a real server would send too late: it goes out at once with the header
//            "X-Answer-After" (milliseconds); the headless host's transport holds it that long in
//            virtual time and fails it as timed out when that passes the client's read time-out
//   "drop"   the connection is dropped without a reply
//   "cut"    the reply is cut short: its length is announced, half its body sent, then the
//            connection ends
// A reply sent on purpose as an error or a late one carries the header "X-Fault" with its kind.
// The draws come from a small generator of its own (mulberry32), so a seed repeats its faults
// for the same order of requests.

const KINDS = ["error", "late", "drop", "cut"];
const LATE_MS = 120000;  // past any read time-out the client sets

function generator(seed) {
  let a = (Number(seed) >>> 0) || 1;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

class Faults {
  // rate: the share of requests (0..1) that meet a fault; seed: the generator's seed.
  // `now` (settable) gives the server's clock in seconds for the servertime of an error reply.
  constructor(rate = 0, seed = 1) {
    this.now = null;
    this.set(rate, seed);
  }

  set(rate, seed) {
    const r = Number(rate);
    this.rate = Number.isFinite(r) ? Math.min(1, Math.max(0, r)) : 0;
    this.random = generator(seed);
    this.counts = { error: 0, late: 0, drop: 0, cut: 0 };
  }

  // The fault for the next request, or null for a sound answer.
  pick() {
    if (this.rate <= 0 || this.random() >= this.rate) return null;
    const kind = KINDS[Math.floor(this.random() * KINDS.length) % KINDS.length];
    this.counts[kind] += 1;
    return kind;
  }

  // Answers an HTTP request with the fault (the reply `out` as the server's write() takes it:
  // { status, headers, body }). `write(res, reply)` sends a reply whole.
  answerHttp(kind, res, out, write) {
    if (kind === "drop") {
      res.socket.destroy();
      return;
    }
    if (kind === "late") {
      const headers = Object.assign({}, out.headers || {}, { "X-Answer-After": String(LATE_MS), "X-Fault": "late" });
      write(res, Object.assign({}, out, { headers }));
      return;
    }
    if (kind === "cut") {
      const body = Buffer.isBuffer(out.body) ? out.body : Buffer.from(JSON.stringify(out.body));
      res.writeHead(out.status || 200, Object.assign({ "Content-Length": body.length }, out.headers || {}));
      res.write(body.subarray(0, Math.floor(body.length / 2)), () => res.socket && res.socket.destroy());
      return;
    }
    const codes = [3, 40, 82];
    const pickCode = Math.floor(this.random() * (codes.length + 1));
    if (pickCode === codes.length) {
      write(res, { status: 500, headers: { "X-Fault": "error" }, body: { error: "server fault" }, entry: out.entry });
      return;
    }
    const code = codes[pickCode];
    const body = { result_code: code, servertime: this.now ? this.now() : Math.floor(Date.now() / 1000) };
    if (code === 40) Object.assign(body, { maintenance_end_time: "2026/12/31 12:00", maintenance_announce_link: "" });
    write(res, { status: 200, headers: { "X-Fault": "error" }, body, entry: out.entry });
  }

  // Meets a channel message with the fault: "drop" and "cut" end the connection, "error" sends
  // the peer's error message, "late" leaves it unanswered. True when the message is handled so.
  answerSocket(kind, socket) {
    if (kind === "drop" || kind === "cut") socket.disconnect(true);
    else if (kind === "error") socket.emit("message", { uri: "error", resultcode: 501 });
    return true;
  }
}

// The fault options of a command line ("--fault-rate R", "--fault-seed S") into `args`; true
// when argv[i] was one (i is moved past its value by the caller's count).
function faultOption(argv, i, args) {
  if (argv[i] === "--fault-rate") args.faultRate = Number(argv[i + 1]);
  else if (argv[i] === "--fault-seed") args.faultSeed = Number(argv[i + 1]);
  else return false;
  return true;
}

module.exports = { Faults, faultOption, LATE_MS };
