// The game server's players kept in a folder across runs (`--state DIR`): every part of the
// state registered by name (a Map or a Set filled in place, or a value with its getter and
// setter) is written to DIR/state.json after each change, through a temporary file renamed over
// the old one, so that a run stopped at any moment leaves the last whole state. A state file
// that does not read whole is refused with a clear message: the server does not start on half
// of it. Without a folder nothing is read or written.
"use strict";

const fs = require("fs");
const path = require("path");

const VERSION = 1;

const encode = (key, v) => (v instanceof Map ? { $map: [...v] } : v instanceof Set ? { $set: [...v] } : v);
const decode = (key, v) => {
  if (!v || typeof v !== "object" || Array.isArray(v) || Object.keys(v).length !== 1) return v;
  if (Array.isArray(v.$map)) return new Map(v.$map);
  if (Array.isArray(v.$set)) return new Set(v.$set);
  return v;
};

class DamagedState extends Error {}

function createKept(folder) {
  const file = folder ? path.join(folder, "state.json") : "";
  const parts = new Map(); // name -> { read(), write(v) }
  let stored = null;
  if (file && fs.existsSync(file)) {
    try {
      stored = JSON.parse(fs.readFileSync(file, "utf8"), decode);
    } catch (e) {
      throw new DamagedState("the kept state " + file + " does not read (" + e.message + ")");
    }
    if (!stored || typeof stored !== "object" || stored.version !== VERSION || !stored.parts ||
        typeof stored.parts !== "object") {
      throw new DamagedState("the kept state " + file + " is not a state of version " + VERSION);
    }
  }

  const fill = (name, container, value) => {
    const kind = container instanceof Map ? Map : Set;
    if (!(value instanceof kind)) throw new DamagedState("the kept state " + file + " has no whole " + name);
    container.clear();
    if (kind === Map) for (const [k, v] of value) container.set(k, v);
    else for (const v of value) container.add(v);
  };

  return {
    on: Boolean(file),
    // Registers Maps and Sets by name ({name: container, ...}).
    containers(named) {
      for (const [name, container] of Object.entries(named)) {
        parts.set(name, { read: () => container, write: (v) => fill(name, container, v) });
      }
    },
    // Registers a value by name with its getter and setter.
    value(name, read, write) {
      parts.set(name, { read, write });
    },
    // Gives each registered part what the file holds of it; parts the file lacks keep their
    // start. Every part is checked before any is changed.
    restore() {
      if (!stored) return;
      for (const [name, part] of parts) {
        const v = stored.parts[name];
        if (v === undefined) continue;
        const now = part.read();
        if ((now instanceof Map && !(v instanceof Map)) || (now instanceof Set && !(v instanceof Set))) {
          throw new DamagedState("the kept state " + file + " has no whole " + name);
        }
      }
      for (const [name, part] of parts) {
        if (stored.parts[name] !== undefined) part.write(stored.parts[name]);
      }
    },
    // Writes the whole state.
    save() {
      if (!file) return;
      const out = { version: VERSION, parts: {} };
      for (const [name, part] of parts) out.parts[name] = part.read();
      fs.mkdirSync(folder, { recursive: true });
      const temporary = file + ".tmp";
      fs.writeFileSync(temporary, JSON.stringify(out, encode));
      fs.renameSync(temporary, file);
    },
  };
}

module.exports = { createKept, DamagedState };
