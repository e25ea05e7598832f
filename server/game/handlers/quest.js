// Quests and dungeons: the departure and its checks, the floors of a run, its settlement, the
// battle's speed and revivals, quest tickets and the helpers offered.
"use strict";

const crypto = require("crypto");
const { asOfNow } = require("../shared");
const { levelAfter } = require("../state");

module.exports = function quest(s) {
  const { dungeon, exitScramble, helpersChosen, master, masterData, pick, players, progress, refusal, replies,
    runs, savedata, steer, usedMaps } = s;

  // The "dungeon_results" variant the stdin command "finish" chose, once; none: no keys.
  function finishVariant() {
    const variants = (replies && replies.dungeon_results) || {};
    const chosen = variants[steer.finish] || {};
    steer.finish = "";
    return JSON.parse(JSON.stringify(chosen));
  }

  // Why a departure's "mapkeyid" is refused: other than -1 (no map) it must name an owned map of
  // the save fixture.
  function mapKeyRefusal(body) {
    if (!("mapkeyid" in body) || body.mapkeyid === -1) return "";
    const maps = (savedata && savedata.magicmap) || {};
    return Number.isInteger(body.mapkeyid) && maps[String(body.mapkeyid)] ? "" : "mapkeyid names no owned map";
  }

  // The quest result's and the magic-map list's requests; null for other paths.
  function afterQuestReply(entry, body, userId, servertime) {
    const api = entry.api;
    if (api === "friend/request") {
      const friend = body.friend;
      if (!friend || typeof friend !== "object" || typeof friend.usrId !== "string" || !/^[0-9]+$/.test(friend.usrId)) {
        return refusal(entry, 400, 0, "friend usrId is not a decimal id");
      }
      return { body: { result_code: 1, servertime } };
    }
    if (api === "box/check_map") return { body: { result_code: 1, servertime } };
    return null;
  }

  // The finished area step animations: "stepanime" is a list of area id texts (digits).
  function stepAnimeReply(entry, body, userId, servertime) {
    const areas = body.stepanime;
    if (!Array.isArray(areas) || !areas.every((id) => typeof id === "string" && /^[0-9]+$/.test(id))) {
      return refusal(entry, 400, 0, "stepanime is not a list of area ids");
    }
    progress.stepAnime(players.progressOf(userId), savedata, areas);
    return { body: { result_code: 1, servertime } };
  }

  // The helpers offered for a quest: the "helpers" fixture for a body with a positive
  // "maxLv" and an integer "quest_id".
  function helperList(entry, body, userId, servertime) {
    if (!Number.isInteger(body.maxLv) || body.maxLv < 1) return refusal(entry, 400, 0, "maxLv is not a level");
    if (!Number.isInteger(body.quest_id)) return refusal(entry, 400, 0, "quest_id is not a number");
    const helpers = (replies && replies.helpers) || {};
    const userlist = asOfNow(helpers.userlist || {}, servertime, ["friend_active"]);
    return { body: { result_code: 1, servertime, userlist, ex_enable: helpers.ex_enable || {} } };
  }

  // Why a departure's "dungeon/start" body is refused; "" when it names a party of the fixture
  // save, a quest of the master fixture with its stamina cost, the player's tutorial step, and
  // a helper whose leader and friend flag are those of the "helpers" fixture (when listed).
  function departureRefusal(body, userId) {
    const isInt = Number.isInteger;
    const party = body.select_party;
    if (typeof party !== "string" || !/^000[0-4]$/.test(party)) return "select_party is not 0000 to 0004";
    if (!savedata.team || !savedata.team[party]) return "select_party names no party of the save";
    if (![0, 1].includes(body.friendFlag)) return "friendFlag is not 0 or 1";
    if (!isInt(body.mapkeyid)) return "mapkeyid is not a number";
    const save = s.withTutorialStep(userId, s.playerSave(userId));
    if (!isInt(body.tutorial) || body.tutorial !== save.player.tutorial) return "tutorial is not the player's step";
    const dungeonBody = body.dungeon || {};
    const quest = ((master.scenario || {}).quest_data || {})[String(dungeonBody.quest_id)];
    if (!quest || dungeonBody.area_id !== quest.area_id) return "dungeon names no quest of its area";
    if (dungeonBody.stamina_cost !== quest.stamina_cost) return "dungeon stamina_cost is not the quest's";
    const help = body.help;
    if (!help || typeof help !== "object" || !isInt(help.usrId) || ![0, 1].includes(help.friendFlag)) {
      return "help is not a user and a friend flag";
    }
    const leader = help.leader;
    const numbers = ["key_id", "serialid", "lv", "friend_lv", "friend_active", "exp", "step", "hpPlus", "mpPlus",
      "atkPlus", "defPlus", "spdPlus", "intPlus", "favorite", "type"];
    if (!leader || !numbers.every((key) => isInt(leader[key])) || typeof leader.friend_nm !== "string" ||
        !Array.isArray(leader.skill_ids) || leader.skill_ids.length !== 4 || !leader.skill_ids.every(isInt)) {
      return "help leader is not a monster record";
    }
    const listed = Object.values(((replies && replies.helpers) || {}).userlist || {}).find((u) => u.usrId === help.usrId);
    if (listed && (listed.leader.serialid !== leader.serialid || listed.friend !== help.friendFlag)) {
      return "help is not the listed helper";
    }
    return "";
  }

  // The battle's requests: speed, revival, the gem purchase's cancel, the birth.
  function battleReply(entry, body, userId, servertime) {
    const api = entry.api;
    if (api === "dungeon/set_speed") {
      if (typeof body.viewer_id !== "string") return refusal(entry, 400, 0, "viewer_id is not a text");
      if (![1, 2, 4].includes(body.speed)) return refusal(entry, 400, 0, "speed");
      return { body: { result_code: 1, servertime } };
    }
    if (api === "dungeon/retry") {
      const run = runs.get(userId);
      if (!run || body.session_key !== run.key) return refusal(entry, 400, 0, "session_key");
      for (const key of ["retryFlag", "rebirth_flag"]) {
        if (body[key] !== "0" && body[key] !== "1") return refusal(entry, 400, 0, key);
      }
      for (const key of ["uid", "access_token"]) {
        if (typeof body[key] !== "string") return refusal(entry, 400, 0, key + " is not a text");
      }
      // One ally ("retryFlag" "0") costs coin cost record 6, the whole party ("1") record 7, free
      // gems first. A defeat's revival is paid once: the same revival again (the posted run's
      // "rebirth_count" says it was granted already, its answer was lost) is answered unpaid.
      const byDefeat = body.rebirth_flag === "1";
      const save = body.dungeon_save;
      const counted = save && typeof save === "object" ? save.rebirth_count : undefined;
      const repeated = byDefeat && Number.isInteger(counted) && counted < run.revivals;
      if (!repeated) {
        if (!s.payGems(userId, s.coinCost(body.retryFlag === "1" ? 7 : 6))) return refusal(entry, 400, 0, "not enough gems");
        if (byDefeat) run.revivals += 1;
      }
      const owned = s.gemBalance(userId);
      return { body: { result_code: 1, servertime, player: { coin: owned.paid, fcoin: owned.free } } };
    }
    if (api === "payment_android/cancel") return { body: { result_code: 1, servertime } };
    if (api === "update/registerBirth") {
      const birth = typeof body.birth === "string" ? body.birth : "";
      if (!/^[0-9]{6}01$/.test(birth)) return refusal(entry, 400, 0, "birth");
      const now = new Date(servertime * 1000);
      const age = now.getUTCFullYear() - Number(birth.slice(0, 4)) -
        (now.getUTCMonth() + 1 < Number(birth.slice(4, 6)) ? 1 : 0);
      return { body: { result_code: 1, servertime, age_group: age < 16 ? 1 : age < 19 ? 2 : 3 } };
    }
    return null;
  }

  // One ticket of the area is used; the area stays open for a day.
  function openTicket(userId, serialid, servertime) {
    const left = players.useTicket(userId, serialid);
    const out = { result_code: 1, servertime, serialid, commence_date: servertime, complete_date: servertime + 86400 };
    if (steer.noAfterTicket) steer.noAfterTicket = false;
    else out.after_ticket = { serialid, count: left };
    return out;
  }

  // The quest's settlement: the departure's area and quest, the run's drops as the server counted
  // them, granted unless the run was escaped, the player block before and after and the helper. A
  // "dungeon_results" variant of the stdin command "finish" is laid over it, and the player
  // record follows what was answered.
  function dungeonResult(run, escaped, userId, postedParty) {
    const result = { drop_gold: escaped ? 0 : run.gold, escaped: escaped ? 1 : 0 };
    if (run.quest) Object.assign(result, { area_id: run.quest.area_id, quest_id: run.quest.quest_id });
    const helper = run.helper;
    const friendPt = !escaped && helper ? (helper.friendFlag === 1 ? 10 : 5) : 0;
    result.player = players.settle(userId, escaped ? {} : { exp: run.exp, gold: run.gold, friendPt });
    if (run.team) result.party = membersResult(run, escaped ? 0 : run.exp, postedParty, userId);
    if (helper) {
      const leader = helper.leader || {};
      result.help = { usrId: helper.usrId, friendFlag: helper.friendFlag, friend_active: leader.friend_active || 0,
        friend_nm: leader.friend_nm || "", friend_lv: leader.friend_lv || 0 };
    }
    const variant = finishVariant();
    for (const key of ["player", "help"]) {
      if (variant[key]) variant[key] = Object.assign({}, result[key], variant[key]);
    }
    Object.assign(result, variant);
    players.follow(userId, result.player);
    return result;
  }

  // The inventory ids of the departing party's places, leader first (-1 for an empty place).
  function departingTeam(userId, slot) {
    const team = ((s.withTestEdits(userId, s.withTutorialStep(userId, s.playerSave(userId))) || {}).team || {})[slot] || {};
    return ["leader", "member1", "member2", "member3", "member4"].map((place) => (Number.isInteger(team[place]) ? team[place] : -1));
  }

  // The settlement's "party": each owned member of the departing party gains the run's
  // experience and reaches its level as the result screen counts it (a level's total completes
  // it); a member the last posted copy shows fallen (no HP), or one at its kind's maximum level,
  // gains nothing. The box keeps the new values.
  function membersResult(run, gain, postedParty, userId) {
    const owned = s.boxOf(userId);
    const kinds = ((masterData || {}).character || {}).monster_data || {};
    const posted = postedParty && typeof postedParty === "object" ? postedParty : {};
    const party = {};
    run.team.forEach((id, i) => {
      const monster = id >= 0 ? owned[String(id).padStart(4, "0")] : null;
      if (!monster) return;
      const kind = kinds[String(monster.serialid)] || {};
      const member = posted["member" + i];
      const fell = !!member && typeof member === "object" && typeof member.hp === "number" && member.hp <= 0;
      const lv = Number(monster.lv) || 1;
      const exp = Number(monster.exp) || 0;
      const afterExp = fell || lv >= (Number(kind.max_level) || 1) ? exp : exp + gain;
      const after = { after_lv: levelAfter(kind, lv, afterExp, true), after_exp: afterExp,
        before_lv: lv, before_exp: exp, result: fell ? 1 : 0 };
      party["member" + i] = Object.assign({ key_id: id }, after);
      s.editMonster(userId, id, { lv: after.after_lv, exp: afterExp, before_lv: lv, before_exp: exp, result: after.result });
    });
    return party;
  }

  // What a settlement gives and takes stays in later saves, as the client stores it: the map of a
  // magic-map quest ("mapkeyid"; 0 names no map, so no owned map has inventory id 0) is used up,
  // the monsters of "add_monster" join the box, and a clear not escaped moves the quest and area
  // states.
  function keepClearsGains(userId, result) {
    if (result.escaped !== 1) {
      const id = (v) => (Number.isInteger(v) ? v : 0);
      progress.clear(players.progressOf(userId), savedata, id(result.quest_id), id(result.area_id));
    }
    if (Number.isInteger(result.mapkeyid) && result.mapkeyid !== 0) {
      const used = usedMaps.get(userId) || new Set();
      used.add(result.mapkeyid);
      usedMaps.set(userId, used);
    }
    const added = result.add_monster;
    if (!added || typeof added !== "object" || "serialid" in added) return;
    for (const [id, m] of Object.entries(added)) {
      if (!m || typeof m !== "object") continue;
      s.boxAddsOf(userId).monster[String(id).padStart(4, "0")] = Object.assign({ step: 0, favorite: 0, getnew: 1 },
        pick(m, ["serialid", "lv", "exp", "gettime", "hpPlus", "mpPlus", "atkPlus", "defPlus", "spdPlus", "intPlus"]),
        { serialid: Number(m.serialid) },
        Array.isArray(m.skill_ids) ? Object.fromEntries([0, 1, 2, 3].map((i) => ["skill" + (i + 1), Number(m.skill_ids[i]) || -1])) : {});
    }
  }

  // A floor of the run as the server hands it out: the run's totals so far, the helper chosen
  // at the departure in the party, and the party's members as the last posted copy left them.
  function runFloor(run, floor, postedParty) {
    const save = Object.assign({}, floor, { drop_exp: run.exp, drop_gold: run.gold });
    // A departure's floors name the departing quest (the floor files stay the fixture's area's).
    if (run.quest && floor.floor) save.floor = Object.assign({}, floor.floor, { quest_id: run.quest.quest_id });
    const party = Object.assign({}, floor.party);
    // A member the player owns is at its level in the box, as the client keeps it after the run.
    const owned = run.userId ? s.boxOf(run.userId) : {};
    for (const [key, member] of Object.entries(party)) {
      const mine = key !== "friend" && member && owned[String(member.key_id).padStart(4, "0")];
      if (mine && Number.isInteger(Number(mine.lv))) party[key] = Object.assign({}, member, { lv: Number(mine.lv) });
    }
    if (postedParty && typeof postedParty === "object") {
      for (const [key, member] of Object.entries(postedParty)) {
        if (party[key] && member && typeof member === "object") {
          party[key] = Object.assign({}, party[key], pick(member, ["hp", "mp", "dead_flag"]));
        }
      }
    }
    if (run.helper) party.friend = helperMember(run.helper, postedParty && postedParty.friend);
    save.party = party;
    return save;
  }

  // The party's "friend" of a departure's helper: its leader's kind, level, plus values, step
  // and skills, full HP and MP of its kind at that level (the client corrects them on the first
  // floor), or as the last posted copy left them.
  function helperMember(helper, posted) {
    const leader = helper.leader || {};
    const kind = (((masterData || {}).character || {}).monster_data || {})[String(leader.serialid)] || {};
    const level = Number(leader.lv) || 1;
    const grown = (low, high) => {
      const span = Math.max(1, (Number(kind.max_level) || 1) - 1);
      return Math.round(Number(low || 0) + (Number(high || low || 0) - Number(low || 0)) * Math.min(1, (level - 1) / span));
    };
    const member = { usrId: helper.usrId, serialid: leader.serialid, lv: level };
    for (const key of ["hpPlus", "mpPlus", "atkPlus", "defPlus", "spdPlus", "intPlus", "step"]) {
      member[key] = Number(leader[key]) || 0;
    }
    member.friendFlag = helper.friendFlag;
    member.hp = grown(kind.default_hp, kind.max_hp) + member.hpPlus;
    member.mp = grown(kind.default_mp, kind.max_mp) + member.mpPlus;
    member.skill_ids = Array.isArray(leader.skill_ids) ? leader.skill_ids.slice(0, 4) : [0, 0, 0, 0];
    if (posted && typeof posted === "object") Object.assign(member, pick(posted, ["hp", "mp", "dead_flag"]));
    return member;
  }

  // The player's stamina now, with its base time.
  function staminaFields(userId) {
    return { apiexecutedstamina: players.stamina(userId), staminaheal_time: players.healTime(userId) };
  }

  // A run's floor under a fresh key; a next floor goes on with the run's totals, helper and map.
  function startRun(userId, floor, floors, from) {
    const key = crypto.randomBytes(8).toString("hex");
    const carried = from || {};
    runs.set(userId, { key, userId, floor, floors: floors || dungeon.floors, exp: carried.exp || 0, gold: carried.gold || 0,
      helper: carried.helper || null, quest: carried.quest || null, team: carried.team || null, mapKey: carried.mapKey,
      tutorialQuest: carried.tutorialQuest, revivals: carried.revivals || 0, save: null });
    return key;
  }

  // The saved run goes on from its first floor under the key of the run in progress, if any.
  function resumeRun(userId) {
    const run = runs.get(userId);
    if (!run) return startRun(userId, 0);
    run.floor = 0;
    return run.key;
  }

  // Why a progress body is refused; null when it carries the run's key and a sound copy.
  function progressRefusal(body, run) {
    if (!run || body.session_key !== run.key) return "session_key";
    const save = body.dungeon_save;
    if (!save || typeof save !== "object" || save.init_flag !== 1) return "init_flag";
    const stair = save.stair;
    if (!Number.isInteger(stair) || stair < 0 || stair % 1000 < 100) return "stair";
    const k = (Math.floor(stair / 1000) ^ ((stair % 1000) + exitScramble)) >>> 0;
    // Decoded, the exit number is EXIT_BASE + k with k of four digits at most.
    return k > 9999 ? "stair" : null;
  }

  function openTicketReply(entry, body, userId, servertime) {
    if (typeof body.triggertime !== "number") return refusal(entry, 400, 0, "triggertime");
    if (typeof body.serialid !== "string" || !/^[0-9]+$/.test(body.serialid)) {
      return refusal(entry, 400, 0, "serialid");
    }
    return { body: openTicket(userId, body.serialid, servertime) };
  }

  // A departure (its body names "select_party") or the host's bare start.
  function questStartReply(entry, body, userId, servertime) {
    const departure = body.select_party !== undefined;
    if (departure) {
      const why = departureRefusal(body, userId);
      if (why) return refusal(entry, 400, 0, why);
    }
    const floors = s.questFloors || dungeon.floors;
    if (!floors.length) return refusal(entry, 404, 0, "no dungeon fixture");
    const mapWhy = mapKeyRefusal(body);
    if (mapWhy) return refusal(entry, 400, 0, mapWhy);
    // Too little stamina is the game's refusal 6, which opens the client's stamina dialog.
    if (departure && !players.spendStamina(userId, body.dungeon.stamina_cost)) {
      return { body: Object.assign({ result_code: 6, servertime }, staminaFields(userId)) };
    }
    if (departure) progress.depart(players.progressOf(userId), savedata, body.dungeon.quest_id, body.dungeon.area_id);
    const key = startRun(userId, 0, floors, { helper: departure ? body.help : null, quest: departure ? body.dungeon : null,
      team: departure ? departingTeam(userId, body.select_party) : null });
    if (departure && body.help && Number.isInteger(Number(body.help.usrId))) {
      if (!helpersChosen.has(userId)) helpersChosen.set(userId, new Set());
      helpersChosen.get(userId).add(String(body.help.usrId));
    }
    const run = runs.get(userId);
    if ("mapkeyid" in body && body.mapkeyid !== -1) run.mapKey = body.mapkeyid;
    run.save = runFloor(run, floors[0]);
    return { body: Object.assign({ result_code: 1, servertime, dungeon_save: run.save,
      session_key: key }, departure ? staminaFields(userId) : {}) };
  }

  // "dungeon/returnfloor", "dungeon/finish" and "dungeon/escape": the next floor, or the result.
  function progressReply(entry, body, userId, servertime) {
    const api = entry.api;
    const run = runs.get(userId);
    const why = progressRefusal(body, run);
    if (why) return refusal(entry, 400, 0, why);
    const next = run.floor + 1;
    const drops = players.floorDrops(body.dungeon_save, api !== "dungeon/escape" && next >= run.floors.length);
    run.exp += drops.exp;
    run.gold += drops.gold;
    if (api === "dungeon/escape" || next >= run.floors.length) {
      runs.delete(userId);
      const tutorialClear = run.tutorialQuest && api === "dungeon/finish";
      if (tutorialClear) {
        const gains = s.tutorialQuestGains(run.tutorialQuest);
        run.exp += gains.exp;
        run.gold += gains.gold;
      }
      const result = dungeonResult(run, api === "dungeon/escape", userId, body.dungeon_save.party);
      if (run.mapKey !== undefined && api !== "dungeon/escape") result.mapkeyid = run.mapKey;
      if (tutorialClear) {
        Object.assign(result, s.tutorialClear(run.tutorialQuest, userId, result.player));
      } else {
        keepClearsGains(userId, result);
      }
      return { body: { result_code: 1, servertime, dungeon_result: result } };
    }
    // The next floor begins where the party left this one: its save names the exit taken, and
    // the party goes on as the posted copy left it.
    const nextKey = startRun(userId, next, run.floors, run);
    const nextSave = Object.assign(runFloor(run, run.floors[next], body.dungeon_save.party),
      { stair: body.dungeon_save.stair });
    runs.get(userId).save = nextSave;
    return { body: { result_code: 1, servertime, dungeon_save: nextSave, session_key: nextKey } };
  }

  Object.assign(s, { staminaFields, startRun, runFloor, resumeRun });
  return {
    "dungeon/openticketquest": openTicketReply,
    "dungeon/start": questStartReply,
    "dungeon/returnfloor": progressReply,
    "dungeon/finish": progressReply,
    "dungeon/escape": progressReply,
    "load/userfriendlist": helperList,
    "dungeon/stepanime": stepAnimeReply,
    "dungeon/set_speed": battleReply,
    "dungeon/retry": battleReply,
    "payment_android/cancel": battleReply,
    "update/registerBirth": battleReply,
    "friend/request": afterQuestReply,
    "box/check_map": afterQuestReply,
  };
};
