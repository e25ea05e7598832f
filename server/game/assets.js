// Asset list and pack parts for the client's asset download (GET, no signature: the client
// fetches them as plain downloads).
//
//   GET /assets/list                       the asset list: <dir>/list.json with each "size"
//                                          filled from the pack file
//   GET /assets/dl/<LANG>/<name>_<NNN>.<ext> part NNN (from 1) of the pack <dir>/<LANG>/<name>.<ext>,
//                                          1 MiB each (<dir>/EN/ when LANG has no such pack);
//                                          past the end: 404
//   GET /assets/log                        the part paths requested so far, in order (the latest 2,000)
//   GET /assets/fail/<LANG>/<part name>    the next request of that part is answered 503
//
// The folder is ASSETS_DIR from the environment, else fixtures/assets. The game server's
// "assets" request answers the same list as its "assetsList".
"use strict";

const fs = require("fs");
const path = require("path");

const PART_SIZE = 1048576;
const dir = process.env.ASSETS_DIR || path.join(__dirname, "..", "fixtures", "assets");
const KEPT_PATHS = 2000; // the latest part paths "/assets/log" shows, and at most as many failing
const requested = [];
const failing = new Set();
const remember = (list, item) => {
  list.push(item);
  if (list.length > KEPT_PATHS) list.shift();
};

function send(res, status, body, type) {
  const data = Buffer.isBuffer(body) ? body : Buffer.from(JSON.stringify(body));
  res.writeHead(status, { "Content-Length": data.length, "Content-Type": type || "application/json" });
  res.end(data);
}

// The pack file of a part name ("pack_a_002.zip" -> "pack_a.zip", 2), or null.
function packOf(name) {
  const m = /^(.+)_(\d+)(\.[A-Za-z0-9]+)$/.exec(name);
  return m ? { file: m[1] + m[3], part: Number(m[2]) } : null;
}

// The asset list of the folder with each "size" filled from its pack file, or null.
function listed() {
  let out;
  try {
    out = JSON.parse(fs.readFileSync(path.join(dir, "list.json"), "utf8"));
  } catch (e) {
    return null;
  }
  for (const f of out.files || []) {
    const pack = packOf(String(f.file).replace(/%0?\d*d/, "1"));
    const file = pack && path.join(dir, f.lang || "EN", pack.file);
    if (f.size === undefined && file && fs.existsSync(file)) f.size = fs.statSync(file).size;
    delete f.lang;
  }
  return out;
}

function list(res) {
  const out = listed();
  if (!out) return send(res, 404, { error: "no asset list" });
  send(res, 200, out);
}

function part(res, lang, name) {
  remember(requested, lang + "/" + name);
  if (failing.delete(lang + "/" + name)) return send(res, 503, { error: "part failed on request" });
  const pack = packOf(name);
  if (!pack || !/^[A-Z]{2}$/.test(lang) || name.includes("..") || name.includes("/")) {
    return send(res, 404, { error: "no such part" });
  }
  // A language without packs of its own is served the English ones, as its edition is the English one.
  const own = path.join(dir, lang, pack.file);
  const file = fs.existsSync(own) ? own : path.join(dir, "EN", pack.file);
  if (!fs.existsSync(file)) return send(res, 404, { error: "no such pack" });
  const data = fs.readFileSync(file);
  const start = (pack.part - 1) * PART_SIZE;
  if (pack.part < 1 || start >= data.length) return send(res, 404, { error: "past the end" });
  send(res, 200, data.subarray(start, Math.min(start + PART_SIZE, data.length)), "application/octet-stream");
}

// True when the request was for the asset paths (and has been answered).
function handle(req, res) {
  const url = req.url.split("?")[0];
  if (!url.startsWith("/assets/")) return false;
  if (req.method !== "GET") send(res, 405, { error: "GET only" });
  else if (url === "/assets/list") list(res);
  else if (url === "/assets/log") send(res, 200, requested);
  else {
    const m = /^\/assets\/(dl|fail)\/([^/]+)\/([^/]+)$/.exec(url);
    if (m && m[1] === "fail") {
      failing.add(m[2] + "/" + m[3]);
      if (failing.size > KEPT_PATHS) failing.delete(failing.values().next().value);
      send(res, 200, { ok: true });
    } else if (m) part(res, m[2], m[3]);
    else send(res, 404, { error: "no such asset path" });
  }
  return true;
}

module.exports = { handle, listed };
