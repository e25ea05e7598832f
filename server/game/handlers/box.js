// The box and growth: sales, parties, favourites and names, power-up, step-up, rebirths,
// evolution, skill rebirth and the magic maps' sale, skip and power-up.
"use strict";

const { levelAfter, stepUpGains } = require("../state");

module.exports = function box(s) {
  const { evolvedItems, masterData, monsterIdMarks, pick, players, refusal, replies, savedata, skillRebirth,
    soldMonsters, tutorialParties, usedMaps, usedMaterials } = s;

  // "box/favorite" ({"monster": {"%04d": {"favorite": 0 or 1, "getnew": 0}}} naming a fixture box
  // monster) and "box/nick_name_change" ({"inventory_id": "%04d", "nick_name": up to 9 characters,
  // no "="}); a refusal with a checked name comes from the stdin "result" command. Null for
  // other paths.
  function favoriteReply(entry, body, userId, servertime) {
    const api = entry.api;
    const owned = s.boxOf(userId);
    if (api === "box/favorite" && body.favorite && typeof body.favorite === "object") {
      // The tutorial status's form: {"favorite": {"character": {"%04d": 0 or 1}}}.
      const character = body.favorite.character && typeof body.favorite.character === "object"
        ? body.favorite.character : null;
      const ids = character ? Object.keys(character) : [];
      if (ids.length !== 1 || !/^[0-9]{4}$/.test(ids[0]) || !owned[ids[0]]) {
        return refusal(entry, 400, 0, "favorite.character does not name one box monster");
      }
      if (![0, 1].includes(character[ids[0]])) return refusal(entry, 400, 0, "favorite is not 0 or 1");
      return { body: { result_code: 1, servertime } };
    }
    if (api === "box/favorite") {
      const monster = body.monster && typeof body.monster === "object" ? body.monster : null;
      const ids = monster ? Object.keys(monster) : [];
      if (ids.length !== 1 || !/^[0-9]{4}$/.test(ids[0]) || !owned[ids[0]]) {
        return refusal(entry, 400, 0, "monster does not name one box monster");
      }
      const state = monster[ids[0]];
      if (!state || ![0, 1].includes(state.favorite) || state.getnew !== 0) {
        return refusal(entry, 400, 0, "favorite is not 0 or 1 with getnew 0");
      }
      return { body: { result_code: 1, servertime } };
    }
    if (api === "box/nick_name_change") {
      const id = body.inventory_id;
      const name = body.nick_name;
      if (typeof id !== "string" || !/^[0-9]{4}$/.test(id) || !owned[id]) {
        return refusal(entry, 400, 0, "inventory_id does not name a box monster");
      }
      if (typeof name !== "string" || name === "" || [...name].length > 9 || name.includes("=")) {
        return refusal(entry, 400, 0, "nick_name is not an acceptable text");
      }
      return { body: { result_code: 1, servertime } };
    }
    return null;
  }

  // "box/changeparty" of a player still in the tutorial (step below 100): "changeparty" holds
  // one to five of the slots "0000" to "0004" (the member selection sends the selected slot
  // alone, the party scene all five), each {"leader", "member1" to "member4"} with box monster
  // ids or -1; "select_party" names one of them, which has a leader. The slots sent replace the
  // stored ones (at first the save's) and "select_party" becomes the stored "teamSlot", which
  // the save of later answers carries. Null for other paths and players.
  function tutorialChangePartyReply(entry, body, userId, servertime) {
    if (entry.api !== "box/changeparty" || s.currentStep(userId) >= 100) return null;
    const saved = s.withTutorialStep(userId, s.playerSave(userId)) || {};
    const owned = saved.monster || {};
    const slots = ["0000", "0001", "0002", "0003", "0004"];
    const places = ["leader", "member1", "member2", "member3", "member4"];
    const parties = body.changeparty && typeof body.changeparty === "object" && !Array.isArray(body.changeparty)
      ? body.changeparty : null;
    const sent = parties ? Object.keys(parties) : [];
    if (!sent.length || !sent.every((slot) => slots.includes(slot) && parties[slot] && typeof parties[slot] === "object")) {
      return refusal(entry, 400, 0, "changeparty does not hold slots of 0000 to 0004");
    }
    const known = (id) => id === -1 || (Number.isInteger(id) && !!owned[String(id).padStart(4, "0")]);
    for (const slot of sent) {
      if (!places.every((place) => known(parties[slot][place]))) {
        return refusal(entry, 400, 0, "changeparty " + slot + " names a monster not in the box");
      }
    }
    const selected = body.select_party;
    if (!sent.includes(selected)) return refusal(entry, 400, 0, "select_party is not a slot sent");
    if (parties[selected].leader === -1) return refusal(entry, 400, 0, "changeparty " + selected + " has no leader");
    const stored = tutorialParties.get(userId);
    const team = JSON.parse(JSON.stringify(stored ? stored.team : saved.team || {}));
    for (const slot of sent) {
      team[slot] = {};
      for (const place of places) team[slot][place] = parties[slot][place];
    }
    tutorialParties.set(userId, { team, teamSlot: Number(selected) });
    return { body: { result_code: 1, servertime } };
  }

  // The parties of the save as the requests left them: the base of a rebirth is replaced by the
  // reborn monster, in each of the slots "0000" to "0004" its first place (as the client does).
  function replaceInParties(userId, oldId, newId) {
    const stored = tutorialParties.get(userId);
    const save = s.withTutorialStep(userId, s.playerSave(userId)) || {};
    const team = JSON.parse(JSON.stringify(stored ? stored.team : save.team || {}));
    const places = ["leader", "member1", "member2", "member3", "member4"];
    for (const slot of ["0000", "0001", "0002", "0003", "0004"]) {
      const party = team[slot];
      const place = party ? places.find((p) => party[p] === oldId) : undefined;
      if (place) party[place] = newId;
    }
    const teamSlot = stored ? stored.teamSlot : ((save.player || {}).teamSlot || 0);
    tutorialParties.set(userId, { team, teamSlot });
  }

  // "box/changeparty" ({"changeparty": "0000" to "0004", each {"leader", "member1" to "member4"}
  // with box monster ids or -1, a leader in every slot; "select_party" one of those keys)
  // answers "pvp_party_info" from the "pvp_party_info" fixture of replies.json; the parties and
  // the selected slot become the save's "team" and "teamSlot". Null for other paths.
  function changePartyReply(entry, body, userId, servertime) {
    if (entry.api !== "box/changeparty") return null;
    const owned = s.boxOf(userId);
    const slots = ["0000", "0001", "0002", "0003", "0004"];
    const places = ["leader", "member1", "member2", "member3", "member4"];
    const parties = body.changeparty && typeof body.changeparty === "object" ? body.changeparty : null;
    if (!parties || Object.keys(parties).length !== 5 || !slots.every((slot) => parties[slot])) {
      return refusal(entry, 400, 0, "changeparty does not hold the slots 0000 to 0004");
    }
    const known = (id) => id === -1 || (Number.isInteger(id) && !!owned[String(id).padStart(4, "0")]);
    const currentTeam = (s.withTestEdits(userId, s.withTutorialStep(userId, s.playerSave(userId))) || {}).team || {};
    for (const slot of slots) {
      const party = parties[slot];
      if (!places.every((place) => known(party[place]))) {
        return refusal(entry, 400, 0, "changeparty " + slot + " names a monster not in the box");
      }
      // The client sends a slot's saved leader when its leader was removed: -1 only where the
      // slot had none.
      const saved = (currentTeam[slot] && currentTeam[slot].leader) ?? -1;
      if (party.leader === -1 && saved !== -1) return refusal(entry, 400, 0, "changeparty " + slot + " has no leader");
    }
    if (!slots.includes(body.select_party)) return refusal(entry, 400, 0, "select_party is not a slot");
    const team = {};
    for (const slot of slots) team[slot] = Object.fromEntries(places.map((place) => [place, parties[slot][place]]));
    tutorialParties.set(userId, { team, teamSlot: Number(body.select_party) });
    return { body: { result_code: 1, servertime, pvp_party_info: (replies && replies.pvp_party_info) || {} } };
  }
  function newMonsterId(userId) {
    const save = s.withTestEdits(userId, s.playerSave(userId)) || {};
    const ids = [...Object.keys((savedata && savedata.monster) || {}), ...Object.keys(save.monster || {}),
      ...Object.keys(s.boxAddsOf(userId).monster)].map(Number).filter(Number.isInteger);
    const next = Math.max(monsterIdMarks.get(userId) || 0, ...ids) + 1;
    monsterIdMarks.set(userId, next);
    return next;
  }
  // A new monster of the kind joins the box at level 1 (fields laid over); answers its "%04d" id.
  function addMonster(userId, serialid, servertime, fields = {}) {
    const key = String(newMonsterId(userId)).padStart(4, "0");
    s.boxAddsOf(userId).monster[key] = Object.assign({ serialid: Number(serialid), lv: 1, exp: 0, step: 0,
      favorite: 0, getnew: 1, gettime: servertime }, fields);
    return key;
  }

  // The monster box requests; null for other paths.
  function boxReply(entry, body, userId, servertime) {
    const api = entry.api;
    if (api === "box/sell") {
      const sell = body.sell && typeof body.sell === "object" ? body.sell : null;
      const ids = sell && Array.isArray(sell.character) ? sell.character : null;
      const money = body.player && body.player.money;
      const owned = s.boxOf(userId);
      const sold = soldMonsters.get(userId) || new Set();
      if (!ids || !ids.length || !ids.every((id) => typeof id === "string" && /^[0-9]{4}$/.test(id))) {
        return refusal(entry, 400, 0, "sell.character is not a list of inventory ids");
      }
      if (!ids.every((id) => owned[id] && !sold.has(id)) || new Set(ids).size !== ids.length) {
        return refusal(entry, 400, 0, "sell.character names a monster not in the box");
      }
      if (!Number.isInteger(money) || money < 0 || money > 9999999) {
        return refusal(entry, 400, 0, "player.money is not a whole number up to 9999999");
      }
      // The gold is the server's count, whatever the client stated: each monster's master price
      // times its level, as the client counts it, added to the player's.
      const kinds = ((masterData || {}).character || {}).monster_data || {};
      const worth = ids.reduce((sum, id) => sum + Math.max(0, Number((kinds[String(owned[id].serialid)] || {}).price) || 0) *
        Math.max(0, Number(owned[id].lv) || 0), 0);
      const gold = Math.min(players.of(userId).coin + worth, 9999999);
      ids.forEach((id) => sold.add(id));
      soldMonsters.set(userId, sold);
      players.of(userId).coin = gold;
      return { body: { result_code: 1, servertime, gold, character: ids } };
    }
    if (api === "box/check_monster") return { body: { result_code: 1, servertime } };
    const tutorialParty = tutorialChangePartyReply(entry, body, userId, servertime);
    if (tutorialParty) return tutorialParty;
    const changeParty = changePartyReply(entry, body, userId, servertime);
    if (changeParty) return changeParty;
    const favorite = favoriteReply(entry, body, userId, servertime);
    if (favorite) return favorite;
    return null;
  }

  // The power-up requests; null for other paths.
  function powerUpReply(entry, body, userId, servertime) {
    const api = entry.api;
    const owned = s.boxOf(userId);
    const coin = players.of(userId).coin;
    const key = (id) => String(id).padStart(4, "0");
    if (api === "box/tutorialPowerup") {
      const material = body.material;
      if (body.powerup !== -1 || !Array.isArray(material) || material.length !== 1 || material[0] !== 0) {
        return refusal(entry, 400, 0, "not the guide's power-up");
      }
      if (!body.player || body.player.firstPowerup !== 1) return refusal(entry, 400, 0, "player.firstPowerup is not 1");
      const guide = { serialid: 100000001, lv: 2, exp: 150, skill: [101010001], getnew: 1 };
      return { body: { result_code: 1, servertime, success: 1, gold: coin, powerup: { "7": guide } } };
    }
    if (api !== "box/powerup") return null;
    const base = body.powerup;
    const ids = body.material;
    const used = usedMaterials.get(userId) || new Set();
    const isOwned = (id) => Number.isInteger(id) && owned[key(id)] && !used.has(id);
    if (!isOwned(base)) return refusal(entry, 400, 0, "powerup is not a monster in the box");
    if (!Array.isArray(ids) || ids.length < 1 || ids.length > 5 || new Set(ids).size !== ids.length) {
      return refusal(entry, 400, 0, "material is not one to five inventory ids");
    }
    if (!ids.every((id) => isOwned(id) && id !== base)) {
      return refusal(entry, 400, 0, "material names a monster not in the box");
    }
    if (!body.player || typeof body.player !== "object" || Object.keys(body.player).length) {
      return refusal(entry, 400, 0, "player is not an empty object");
    }
    const kinds = (masterData && masterData.character && masterData.character.monster_data) || {};
    const kindOf = (id) => kinds[String(owned[key(id)].serialid)] || {};
    const baseMonster = owned[key(base)];
    let exp = 0;
    for (const id of ids) {
      const gain = Number(kindOf(id).exp || 0) * Number(owned[key(id)].lv || 1);
      exp += kindOf(id).type === kindOf(base).type ? Math.ceil(gain * 1.5) : gain;
    }
    exp = Math.round(exp * (s.powerUpSuccess === 3 ? 2 : s.powerUpSuccess === 2 ? 1.5 : 1));
    ids.forEach((id) => used.add(id));
    usedMaterials.set(userId, used);
    const after = grownMonster(baseMonster, kindOf(base), exp);
    const gold = Math.max(0, coin - Number(baseMonster.lv || 1) * 100 * ids.length);
    players.of(userId).coin = gold;
    s.editMonster(userId, base, { lv: after.lv, exp: after.exp });
    return { body: { result_code: 1, servertime, success: s.powerUpSuccess, gold, material: ids, powerup: { [String(base)]: after } } };
  }

  // A power-up's base as answered: its experience with the gain, its level by that experience
  // (a map power-up's level completes at its total).
  function grownMonster(monster, kind, gain, atTotal = false) {
    const exp = Number(monster.exp || 0) + gain;
    return {
      serialid: monster.serialid,
      lv: levelAfter(kind, Number(monster.lv || 1), exp, atTotal),
      exp,
      skill: [monster.skill1, monster.skill2, monster.skill3, monster.skill4].filter((s) => s > 0),
      favorite: monster.favorite || 0,
    };
  }

  // The step-up requests; null for other paths.
  function stepUpReply(entry, body, userId, servertime) {
    const api = entry.api;
    if (api !== "box/stepup" && api !== "box/tutorialStepup") return null;
    const owned = s.boxOf(userId);
    const coin = players.of(userId).coin;
    if (!body.player || typeof body.player !== "object" || Object.keys(body.player).length) {
      return refusal(entry, 400, 0, "player is not an empty object");
    }
    const skills = body.skill;
    if (!Array.isArray(skills) || skills.length > 4 || !skills.every((id) => Number.isInteger(id) && id > 0)) {
      return refusal(entry, 400, 0, "skill is not up to four skill ids");
    }
    if (api === "box/tutorialStepup") {
      if (body.stepup !== 9998 || body.material !== 9999) return refusal(entry, 400, 0, "not the guide's step-up");
      const guide = { skill: skills, skill_state: { levelup: [], learn: [] } };
      return { body: { result_code: 1, servertime, success: 1, aftersteplv: 1, lv: 1, exp: 0, key_id: 7,
        material: 9999, gold: coin, stepup: { "9998": guide } } };
    }
    const key = (id) => String(id).padStart(4, "0");
    const used = usedMaterials.get(userId) || new Set();
    const isOwned = (id) => Number.isInteger(id) && owned[key(id)] && !used.has(id);
    const base = body.stepup;
    const material = body.material;
    if (!isOwned(base)) return refusal(entry, 400, 0, "stepup is not a monster in the box");
    if (!isOwned(material) || material === base) return refusal(entry, 400, 0, "material is not another box monster");
    const baseMonster = owned[key(base)];
    if (owned[key(material)].serialid !== baseMonster.serialid) {
      return refusal(entry, 400, 0, "material is not of the base's kind");
    }
    const steps = (masterData && masterData.character && masterData.character.power_up_data) || {};
    const step = Number(baseMonster.step || 0) + 1;
    if (step > Object.keys(steps).length) return refusal(entry, 400, 0, "stepup is at its maximum step");
    const kinds = (masterData && masterData.character && masterData.character.monster_data) || {};
    const rarity = Number((kinds[String(baseMonster.serialid)] || {}).rarity || 0);
    used.add(material);
    usedMaterials.set(userId, used);
    // The new plus values are what the client's confirmation predicts: the old ones with the
    // step-up shares of the base and the material.
    const baseGains = stepUpGains(kinds[String(baseMonster.serialid)], baseMonster, steps);
    const materialGains = stepUpGains(kinds[String(owned[key(material)].serialid)], owned[key(material)], steps);
    const plus = (name) => Number(baseMonster[name] || 0) + baseGains[name] + materialGains[name];
    players.of(userId).coin = Math.max(0, coin - rarity * step * 100);
    s.editMonster(userId, base, { step, lv: 1, exp: 0, hpPlus: plus("hpPlus"), mpPlus: plus("mpPlus"),
      atkPlus: plus("atkPlus"), defPlus: plus("defPlus"), spdPlus: plus("spdPlus"), intPlus: plus("intPlus") });
    return { body: { result_code: 1, servertime, success: 1, aftersteplv: step, lv: 1, exp: 0,
      hpPlus: plus("hpPlus"), mpPlus: plus("mpPlus"), atkPlus: plus("atkPlus"), defPlus: plus("defPlus"),
      spdPlus: plus("spdPlus"), intPlus: plus("intPlus"), material,
      gold: Math.max(0, coin - rarity * step * 100),
      stepup: { [String(base)]: { skill: skills, skill_state: { levelup: [], learn: [] } } } } };
  }

  // The rebirth requests; null for other paths.
  function rebirthReply(entry, body, userId, servertime) {
    const api = entry.api;
    const owned = s.boxOf(userId);
    const coin = players.of(userId).coin;
    const key = (id) => String(id).padStart(4, "0");
    const kinds = (masterData && masterData.character && masterData.character.monster_data) || {};
    const nextId = () => Math.max(0, ...Object.keys(owned).map(Number)) + 1;
    const reborn = (id, serialid, skills) => ({
      [String(id)]: { serialid, lv: 1, exp: 0, plus_hp: 0, plus_mp: 0, plus_atk: 0, plus_def: 0, plus_spd: 0,
        plus_int: 0, getnew: 1, gettime: servertime, nick_name: "", skills },
    });
    if (api === "box/tutorialTransmigration") {
      if ("transmigration" in body || "material" in body) return refusal(entry, 400, 0, "not the guide's rebirth");
      return { body: { result_code: 1, servertime, player: { gold: coin }, transmigration: reborn(nextId(), 100000003, [101010001]) } };
    }
    if (api !== "box/transmigration") return null;
    const request = body.transmigration;
    const used = usedMaterials.get(userId) || new Set();
    const isOwned = (id) => Number.isInteger(id) && owned[key(id)] && !used.has(id);
    if (!request || typeof request !== "object" || !isOwned(request.inventoryid)) {
      return refusal(entry, 400, 0, "transmigration.inventoryid is not a monster in the box");
    }
    const skills = request.skill;
    if (!Array.isArray(skills) || skills.length > 4 || !skills.every((s) => Number.isInteger(s) && s > 0)) {
      return refusal(entry, 400, 0, "transmigration.skill is not up to four skill ids");
    }
    const base = owned[key(request.inventoryid)];
    const records = (masterData && masterData.character && masterData.character.transmigration_data) || {};
    const record = records[String(base.serialid)];
    const baseKind = kinds[String(base.serialid)] || {};
    if (!record) return refusal(entry, 400, 0, "the base has no rebirth");
    if (Number(base.lv) !== Number(baseKind.max_level)) return refusal(entry, 400, 0, "the base is below its maximum level");
    const wanted = [1, 2, 3, 4, 5].map((n) => record["material_0" + n]).filter((m) => m > 0);
    const ids = body.material;
    if (!Array.isArray(ids) || ids.length !== wanted.length || new Set(ids).size !== ids.length) {
      return refusal(entry, 400, 0, "material is not one id per material of the rebirth");
    }
    const noOf = (serialid) => (kinds[String(serialid)] || {}).no;
    const fits = ids.every((id, i) => isOwned(id) && id !== request.inventoryid && noOf(owned[key(id)].serialid) === noOf(wanted[i]));
    if (!fits) return refusal(entry, 400, 0, "material names a monster that does not fit its slot");
    const target = kinds[String(record.trans_id)] || {};
    [request.inventoryid, ...ids].forEach((id) => used.add(id));
    usedMaterials.set(userId, used);
    const gold = Math.max(0, coin - 200 * Number(target.rarity || 0));
    players.of(userId).coin = gold;
    // The reborn monster joins the box under a new id and takes the base's place in the parties.
    const rebornId = newMonsterId(userId);
    const answer = reborn(rebornId, record.trans_id, skills);
    const slots = Object.fromEntries([0, 1, 2, 3].map((i) => ["skill" + (i + 1), skills[i] || -1]));
    s.boxAddsOf(userId).monster[key(rebornId)] = Object.assign({ serialid: record.trans_id, lv: 1, exp: 0, step: 0,
      favorite: 0, getnew: 1, gettime: servertime, nick_name: "", hpPlus: 0, mpPlus: 0, atkPlus: 0, defPlus: 0,
      spdPlus: 0, intPlus: 0 }, slots);
    replaceInParties(userId, request.inventoryid, rebornId);
    return {
      body: {
        result_code: 1, servertime, player: { gold }, monsterLibrary: { [String(record.trans_id)]: { state: 2 } },
        transmigration: answer,
      },
    };
  }

  // The load reply's skill-rebirth values.
  function evolutionReply(entry, body, userId, servertime) {
    if (entry.api !== "box/evolution") return null;
    const characters = (savedata && savedata.character) || {};
    const items = (savedata && savedata.item) || {};
    const recipes = (masterData && masterData.character && masterData.character.composition) || {};
    const evolution = body.evolution;
    const keys = evolution && typeof evolution === "object" ? Object.keys(evolution) : [];
    if (keys.length !== 1 || !characters[keys[0]]) {
      return refusal(entry, 400, 0, "evolution does not name one owned character");
    }
    const before = characters[keys[0]];
    const after = evolution[keys[0]];
    const recipe = recipes[String(before.serialid)];
    if (!recipe || !after || after.serialid !== recipe.evo_character_id || after.lv !== 1) {
      return refusal(entry, 400, 0, "evolution is not the recipe's character at level 1");
    }
    const used = evolvedItems.get(userId) || new Set();
    const materials = body.material;
    if (!Array.isArray(materials) || new Set(materials).size !== materials.length ||
        !materials.every((id) => typeof id === "string" && items[id] && !used.has(id))) {
      return refusal(entry, 400, 0, "material is not a list of owned unused items");
    }
    const needed = [1, 2, 3, 4, 5].map((n) => recipe["material_" + n]).filter((m) => m && m !== "null").sort();
    const given = materials.map((id) => items[id].serialid).sort();
    if (JSON.stringify(needed) !== JSON.stringify(given)) {
      return refusal(entry, 400, 0, "material does not match the recipe");
    }
    const player = body.player;
    if (!player || !Number.isInteger(player.money) || player.money < 0) {
      return refusal(entry, 400, 0, "player.money is not a balance of at least 0");
    }
    for (const id of materials) used.add(id);
    evolvedItems.set(userId, used);
    players.of(userId).coin = player.money;
    return { body: { result_code: 1, servertime } };
  }

  function addSkillRebirthValues(out) {
    out.transmigration_skill_open_rank = Number(skillRebirth.open_rank || 0);
    out.transskillcampaign = Number(skillRebirth.campaign || 0);
    out.transmigration_skill_special_eggs = Array.isArray(skillRebirth.special_eggs) ? skillRebirth.special_eggs : [];
  }

  // The skill-rebirth requests; null for other paths.
  function skillRebirthReply(entry, body, userId, servertime) {
    const api = entry.api;
    if (api !== "box/transmigration_skill") return null;
    const owned = s.boxOf(userId);
    const key = (id) => String(id).padStart(4, "0");
    const used = usedMaterials.get(userId) || new Set();
    const isOwned = (id) => Number.isInteger(id) && owned[key(id)] && !used.has(id);
    const request = body.transmigration;
    if (!request || typeof request !== "object" || !isOwned(request.inventoryid)) {
      return refusal(entry, 400, 0, "transmigration.inventoryid is not a monster in the box");
    }
    const skills = request.skill;
    if (!Array.isArray(skills) || skills.length < 1 || skills.length > 4 || !skills.every(Number.isInteger)) {
      return refusal(entry, 400, 0, "transmigration.skill is not one to four skill ids");
    }
    const base = owned[key(request.inventoryid)];
    const character = (masterData && masterData.character) || {};
    const recipe = (character.transmigration_skill_data || {})[String(base.serialid)];
    if (!recipe) return refusal(entry, 400, 0, "the base has no skill rebirth");
    if (Number(base.lv || 1) < 20) return refusal(entry, 400, 0, "the base is below level 20");
    const needed = [1, 2, 3, 4, 5].map((n) => Number(recipe["material_0" + n] || 0)).filter((id) => id > 0);
    const ids = body.material;
    if (!Array.isArray(ids) || ids.length !== needed.length || new Set(ids).size !== ids.length) {
      return refusal(entry, 400, 0, "material does not fill the recipe's slots");
    }
    if (!ids.every((id) => isOwned(id) && id !== request.inventoryid)) {
      return refusal(entry, 400, 0, "material names a monster not in the box");
    }
    const kinds = character.monster_data || {};
    const numberOf = (serialid) => Number((kinds[String(serialid)] || {}).no || serialid);
    const eggs = Array.isArray(skillRebirth.special_eggs) ? skillRebirth.special_eggs : [];
    const countsAs = (no) => {
      for (const pair of eggs) if (Array.isArray(pair) && pair.length >= 2 && pair[pair.length - 1] === no) return pair[0];
      return no;
    };
    if (!ids.every((id, i) => countsAs(numberOf(owned[key(id)].serialid)) === numberOf(needed[i]))) {
      return refusal(entry, 400, 0, "material does not match the recipe");
    }
    const egg = ids.some((id) => eggs.some((p) => Array.isArray(p) && p[p.length - 1] === numberOf(owned[key(id)].serialid)));
    const keepLevel = Number(skillRebirth.campaign || 0) === 1 || egg;
    const rarity = String((kinds[String(base.serialid)] || {}).rarity || 0);
    const gold = Object.values(skillRebirth.gold || {}).find((g) => String(g.rank) === rarity);
    const coin = players.of(userId).coin;
    ids.forEach((id) => used.add(id));
    usedMaterials.set(userId, used);
    const reborn = {
      serialid: base.serialid,
      lv: keepLevel ? base.lv : Math.ceil(Number(base.lv) / 2),
      exp: 0,
      step: base.step || 0,
      plus_hp: base.hpPlus || 0, plus_mp: base.mpPlus || 0, plus_atk: base.atkPlus || 0,
      plus_def: base.defPlus || 0, plus_spd: base.spdPlus || 0, plus_int: base.intPlus || 0,
      getnew: 0,
      gettime: base.gettime || 0,
      nick_name: base.nick_name || "",
      skills,
    };
    players.of(userId).coin = Math.max(0, coin - Number((gold && gold.cost) || 0));
    s.editMonster(userId, request.inventoryid, Object.assign({ lv: reborn.lv, exp: 0 },
      Object.fromEntries([0, 1, 2, 3].map((i) => ["skill" + (i + 1), skills[i] || -1]))));
    return { body: { result_code: 1, servertime, transmigration: { [String(request.inventoryid)]: reborn },
      player: { gold: players.of(userId).coin } } };
  }

  // The magic-map sale and skip: the maps must be owned maps of the save fixture not yet sold
  // or skipped; a sale's "money" must be the fixture's coin plus the maps' "sale_price" (held
  // to 9999999); a skip costs 500 gold a map and gives the first monsters of the "skip_map"
  // fixture of replies.json, one a map, each joining the box under a new inventory id. Null for
  // other paths.
  function extraMapReply(entry, body, userId, servertime) {
    const api = entry.api;
    const maps = (savedata && savedata.magicmap) || {};
    const kinds = (masterData && masterData.scenario && masterData.scenario.extra_data) || {};
    const coin = players.of(userId).coin;
    const used = usedMaps.get(userId) || new Set();
    const usable = (ids) => new Set(ids).size === ids.length && ids.every((id) => maps[String(id)] && !used.has(String(id)));
    if (api === "box/sell_map") {
      const ids = body.sell && Array.isArray(body.sell.extramap) ? body.sell.extramap : null;
      if (!ids || !ids.length || !ids.every((id) => typeof id === "string" && /^[0-9]+$/.test(id))) {
        return refusal(entry, 400, 0, "sell.extramap is not a list of inventory ids");
      }
      if (!usable(ids)) return refusal(entry, 400, 0, "sell.extramap names a map not owned");
      const worth = ids.reduce((sum, id) => sum + Number((kinds[String(maps[id].serialid)] || {}).sale_price || 0), 0);
      const money = body.player && body.player.money;
      if (money !== Math.min(coin + worth, 9999999)) return refusal(entry, 400, 0, "player.money is not the sale's gold");
      ids.forEach((id) => used.add(id));
      usedMaps.set(userId, used);
      players.of(userId).coin = money;
      return { body: { result_code: 1, servertime, gold: money, extramap: ids } };
    }
    if (api === "box/skip_map") {
      const ids = body.skip_map;
      if (!Array.isArray(ids) || ids.length < 1 || ids.length > 5 || !ids.every(Number.isInteger)) {
        return refusal(entry, 400, 0, "skip_map is not a list of one to five inventory ids");
      }
      if (!usable(ids)) return refusal(entry, 400, 0, "skip_map names a map not owned");
      if (coin < 500 * ids.length) return refusal(entry, 400, 0, "not enough gold for the skip");
      ids.forEach((id) => used.add(String(id)));
      usedMaps.set(userId, used);
      // Each monster joins the box under a new inventory id, as the answer names it.
      const monsters = ((replies && replies.skip_map && replies.skip_map.monsterdata) || []).slice(0, ids.length)
        .map((m) => {
          const skills = Array.isArray(m.skill) ? m.skill : [];
          const fields = pick(m, ["lv", "exp", "getnew", "favorite", "hpPlus", "mpPlus", "atkPlus", "defPlus", "spdPlus", "intPlus"]);
          [0, 1, 2, 3].forEach((i) => { fields["skill" + (i + 1)] = Number(skills[i]) || -1; });
          const key = addMonster(userId, m.serialid, servertime, Object.assign(fields, { gettime: 0 }));
          return Object.assign({}, m, { inventoryId: Number(key) });
        });
      players.of(userId).coin = coin - 500 * ids.length;
      return { body: { result_code: 1, servertime, monsterdata: monsters, skip_map: ids, gold: coin - 500 * ids.length } };
    }
    return null;
  }

  // The magic-map power-up: "box/mappowerup" ({"powerup" an owned inventory id, "material" one
  // to five owned maps of the save fixture not yet used, "player" {}, "type" true}) answers the
  // base with the maps' "exp" added (half as much again, truncated, for a map whose monster
  // shares the base's type; then times 1.5 for "success" 2 and 2 for 3, the stdin "powerup"
  // command's kind) and its level by that experience, kept in later saves, the used map ids as
  // "material"; the maps count as used. "firsttutorial/update_first_venture_flg" ({"venture":
  // 1}) answers a plain success. Null for other paths.
  function mapPowerUpReply(entry, body, userId, servertime) {
    const api = entry.api;
    if (api !== "box/mappowerup") return null;
    const owned = s.boxOf(userId);
    const maps = (savedata && savedata.magicmap) || {};
    const baseMonster = owned[String(body.powerup).padStart(4, "0")];
    if (!Number.isInteger(body.powerup) || !baseMonster) return refusal(entry, 400, 0, "powerup is not a monster in the box");
    const ids = body.material;
    const used = usedMaps.get(userId) || new Set();
    if (!Array.isArray(ids) || ids.length < 1 || ids.length > 5 || new Set(ids).size !== ids.length ||
        !ids.every((id) => Number.isInteger(id) && maps[String(id)] && !used.has(String(id)))) {
      return refusal(entry, 400, 0, "material is not one to five owned maps");
    }
    if (!body.player || typeof body.player !== "object" || Object.keys(body.player).length) {
      return refusal(entry, 400, 0, "player is not an empty object");
    }
    if (body.type !== true) return refusal(entry, 400, 0, "type is not true");
    const kinds = (masterData && masterData.character && masterData.character.monster_data) || {};
    const mapKinds = (masterData && masterData.scenario && masterData.scenario.extra_data) || {};
    const baseType = (kinds[String(baseMonster.serialid)] || {}).type;
    let exp = 0;
    for (const id of ids) {
      const kind = mapKinds[String(maps[String(id)].serialid)] || {};
      const gain = Number(kind.exp || 0);
      exp = (kinds[String(kind.monster_id)] || {}).type === baseType ? Math.trunc(exp + gain * 1.5) : exp + gain;
    }
    exp = Math.round(exp * (s.powerUpSuccess === 3 ? 2 : s.powerUpSuccess === 2 ? 1.5 : 1));
    ids.forEach((id) => used.add(String(id)));
    usedMaps.set(userId, used);
    const after = grownMonster(baseMonster, kinds[String(baseMonster.serialid)], exp, true);
    s.editMonster(userId, body.powerup, { lv: after.lv, exp: after.exp });
    return { body: { result_code: 1, servertime, success: s.powerUpSuccess, material: ids,
      powerup: { [String(body.powerup)]: after } } };
  }

  Object.assign(s, { addMonster, addSkillRebirthValues });
  return {
    "box/sell": boxReply,
    "box/check_monster": boxReply,
    "box/changeparty": boxReply,
    "box/favorite": boxReply,
    "box/nick_name_change": boxReply,
    "box/tutorialPowerup": powerUpReply,
    "box/powerup": powerUpReply,
    "box/transmigration_skill": skillRebirthReply,
    "box/stepup": stepUpReply,
    "box/tutorialStepup": stepUpReply,
    "box/tutorialTransmigration": rebirthReply,
    "box/transmigration": rebirthReply,
    "box/evolution": evolutionReply,
    "box/sell_map": extraMapReply,
    "box/skip_map": extraMapReply,
    "box/mappowerup": mapPowerUpReply,
  };
};
