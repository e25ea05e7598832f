// Test mode (--test-mode): the test and data-editing paths, the debug menu's commands and the
// quest selection tool's direct start. Its answer comes before any route (testModeReply).
"use strict";

module.exports = function debug(s) {
  const { args, dungeon, master, masterData, players, refusal, runs, savedata, testCharacters, testItems,
    testMonsters } = s;

  // ---- Test mode: the developer tools' test and data-editing paths ----
  const TEST_PATHS = ["update/add_data", "update/add_randomdata", "update/debug_stamina_heal"];
  const isTestPath = (api) => api.startsWith("test/") || TEST_PATHS.includes(api);


  // The save of a later "load" with what the test paths changed.
  function withTestEdits(userId, save) {
    if (!save || !save.player) return save;
    let out = save;
    if (testMonsters.has(userId)) {
      out = Object.assign({}, out, { monster: Object.assign({}, out.monster || {}, testMonsters.get(userId)) });
    }
    return withMenuEdits(userId, out);
  }

  // "update/add_data": owned monsters take the posted level and experience change, new ids get a
  // level-1 monster of the posted kind.
  function addData(entry, body, userId, servertime) {
    const isInt = Number.isInteger;
    const posted = body.monster;
    if (!posted || typeof posted !== "object" || Array.isArray(posted) || !Object.keys(posted).length) {
      return refusal(entry, 400, 0, "monster is not an object of monsters");
    }
    const kinds = ((masterData.character || {}).monster_data) || {};
    const edits = Object.assign({}, testMonsters.get(userId) || {});
    const answer = {};
    for (const [id, fields] of Object.entries(posted)) {
      if (!/^[0-9]{1,4}$/.test(id) || !fields || typeof fields !== "object" || !isInt(fields.serialid)) {
        return refusal(entry, 400, 0, "monster " + id + " is not an id with a serialid");
      }
      if (("lv" in fields && !isInt(fields.lv)) || ("exp" in fields && !isInt(fields.exp))) {
        return refusal(entry, 400, 0, "monster " + id + " lv or exp is not a number");
      }
      const key = String(Number(id)).padStart(4, "0");
      const owned = edits[key] || ((savedata && savedata.monster) || {})[key];
      if (owned) {
        if (owned.serialid !== fields.serialid) return refusal(entry, 400, 0, "monster " + id + " is of another kind");
        edits[key] = Object.assign({}, owned, { lv: "lv" in fields ? fields.lv : owned.lv,
          exp: Math.max(0, owned.exp + (fields.exp || 0)) });
      } else {
        const kind = kinds[String(fields.serialid)];
        if (!kind) return refusal(entry, 400, 0, "monster " + id + " names no master monster");
        edits[key] = { serialid: fields.serialid, lv: 1, exp: 0, step: 0, name: kind.name || "", skill1: 0, skill2: 0,
          skill3: 0, skill4: 0, skill_lv: 1, skill_exp: 0, hpPlus: 0, mpPlus: 0, atkPlus: 0, defPlus: 0, spdPlus: 0,
          intPlus: 0, healPlus: 0, favorite: 0, getnew: 1, gettime: servertime };
      }
      answer[id] = { key_id: Number(id), gettime: edits[key].gettime || servertime };
    }
    testMonsters.set(userId, edits);
    return { body: { result_code: 1, servertime, monster: answer } };
  }

  // The answer to a test path; null for other paths.
  function testModeReply(entry, body, userId, servertime) {
    const api = entry.api;
    if (args.testMode && api === "dungeon/start" && body.select_party !== undefined && !("mapkeyid" in body)) {
      return directQuestStart(entry, body, userId, servertime);
    }
    if (!isTestPath(api)) return null;
    if (!args.testMode) return refusal(entry, 404, 0, "test mode is off");
    if (api === "update/debug_stamina_heal") {
      const stamina = body.new_stamina;
      if (!Number.isInteger(stamina) || stamina < 0 || stamina > 999) {
        return refusal(entry, 400, 0, "new_stamina is not 0 to 999");
      }
      players.setStamina(userId, stamina);
      return { body: Object.assign({ result_code: 1, servertime }, s.staminaFields(userId)) };
    }
    const menuAnswer = debugMenuReply(entry, body, userId, servertime);
    if (menuAnswer) return menuAnswer;
    if (api === "update/add_data") return addData(entry, body, userId, servertime);
    return refusal(entry, 404, 0, "no test fixture for " + api);
  }

  // ---- Test mode: the debug menu's commands ----
  // Plain answers to the test commands (their bodies checked); "update/add_data" of "character"
  // and "item" records ("%04d" free ids, text "serialid") kept for later "load" saves; an empty
  // "monster" set (nothing to raise) answered without change.

  const MENU_COMMANDS = {
    "test/all_max": () => true,
    "test/memcache_clear": () => true,
    "test/skip_first_tutorial": () => true,
    "test/set_pow_tutorial": () => true,
    "test/getAllExtMap": (body) => Number.isInteger((body.player || {}).count),
    "test/get_all_s_monsters": (body) => Number.isInteger(body.add_rank),
    "update/add_randomdata": (body) => Number.isInteger(body.lv) && body.lv >= 1,
  };

  function withMenuEdits(userId, save) {
    let out = save;
    if (testCharacters.has(userId)) {
      out = Object.assign({}, out, { character: Object.assign({}, out.character || {}, testCharacters.get(userId)) });
    }
    if (testItems.has(userId)) {
      out = Object.assign({}, out, { item: Object.assign({}, out.item || {}, testItems.get(userId)) });
    }
    return out;
  }

  // Records keyed "%04d" with a text "serialid" naming a master record; null when one is not.
  function postedRecords(posted, known) {
    if (posted === undefined) return {};
    if (!posted || typeof posted !== "object" || Array.isArray(posted)) return null;
    const records = {};
    for (const [id, fields] of Object.entries(posted)) {
      if (!/^[0-9]{4}$/.test(id) || !fields || typeof fields.serialid !== "string" || !known[fields.serialid]) {
        return null;
      }
      records[id] = fields;
    }
    return records;
  }

  function debugMenuReply(entry, body, userId, servertime) {
    const api = entry.api;
    const check = MENU_COMMANDS[api];
    if (check) {
      if (!check(body || {})) return refusal(entry, 400, 0, api + " body is not as expected");
      return { body: { result_code: 1, servertime } };
    }
    if (api !== "update/add_data") return null;
    const monster = body.monster;
    if (monster && typeof monster === "object" && !Array.isArray(monster) && !Object.keys(monster).length) {
      return { body: { result_code: 1, servertime, monster: {} } };
    }
    if (monster !== undefined || (body.character === undefined && body.item === undefined)) return null;
    const tables = masterData.character || {};
    const characters = postedRecords(body.character, tables.character_data || {});
    const items = postedRecords(body.item, tables.item_data || {});
    if (!characters) return refusal(entry, 400, 0, "character is not an object of known characters");
    if (!items) return refusal(entry, 400, 0, "item is not an object of known items");
    const owned = withTestEdits(userId, s.playerSave(userId)) || {};
    const taken = Object.keys(characters).find((id) => (owned.character || {})[id]) ||
      Object.keys(items).find((id) => (owned.item || {})[id]);
    if (taken) return refusal(entry, 400, 0, "inventory id " + taken + " is taken");
    const stamp = (records) => Object.fromEntries(Object.entries(records).map(([id, fields]) =>
      [id, Object.assign({}, fields, { gettime: fields.gettime || servertime })]));
    testCharacters.set(userId, Object.assign({}, testCharacters.get(userId) || {}, stamp(characters)));
    testItems.set(userId, Object.assign({}, testItems.get(userId) || {}, stamp(items)));
    return { body: { result_code: 1, servertime } };
  }

  function directQuestStart(entry, body, userId, servertime) {
    const isInt = Number.isInteger;
    if (body.select_party !== "0000") return refusal(entry, 400, 0, "select_party is not 0000");
    const save = s.withTutorialStep(userId, s.playerSave(userId));
    if (!isInt(body.tutorial) || body.tutorial !== save.player.tutorial) {
      return refusal(entry, 400, 0, "tutorial is not the player's step");
    }
    const dungeonBody = body.dungeon || {};
    const quest = ((master.scenario || {}).quest_data || {})[String(dungeonBody.quest_id)];
    if (!quest || dungeonBody.area_id !== quest.area_id || dungeonBody.stamina_cost !== quest.stamina_cost) {
      return refusal(entry, 400, 0, "dungeon names no quest of its area at its cost");
    }
    const help = body.help;
    const leader = help && help.leader;
    const numbers = ["key_id", "serialid", "lv", "exp", "hpPlus", "mpPlus", "atkPlus", "defPlus", "spdPlus", "favorite"];
    if (!help || !isInt(help.usrId) || ![0, 1].includes(help.friendFlag) || !leader ||
        !numbers.every((key) => isInt(leader[key])) || !Array.isArray(leader.skill_ids) ||
        leader.skill_ids.length !== 4 || !leader.skill_ids.every(isInt)) {
      return refusal(entry, 400, 0, "help is not a user with a leader monster");
    }
    const floors = s.questFloors || dungeon.floors;
    if (!floors.length) return refusal(entry, 404, 0, "no dungeon fixture");
    const key = s.startRun(userId, 0, floors, { helper: help, quest: dungeonBody });
    return { body: { result_code: 1, servertime, dungeon_save: s.runFloor(runs.get(userId), floors[0]), session_key: key } };
  }

  Object.assign(s, { withTestEdits, testModeReply });
  return {

  };
};
