// Start-up: the publisher login, the account transfer, the boot, the downloads ("tool/resource",
// "assets") and the "load" answers with the player's save as the requests left it (the box's
// sales, uses, edits and gains, the tutorial step, the other test accounts).
"use strict";

const crypto = require("crypto");
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const assets = require("../assets");
const { LOGIN_PATH, asOfNow, isNewAccount } = require("../shared");

// The binary master file of "tool/resource": inflated length (u32, little-endian), then zlib.
// With `changed` (master data a command altered) that data is served instead of the file.
function masterFile(fixtures, mode, changed) {
  if (mode === "empty") return Buffer.alloc(0);
  const text = changed ? Buffer.from(JSON.stringify(changed)) : fs.readFileSync(path.join(fixtures, "master.json"));
  const length = Buffer.alloc(4);
  length.writeUInt32LE(text.length + (mode === "length" ? 1 : 0), 0);
  return Buffer.concat([length, zlib.deflateSync(text)]);
}

module.exports = function startup(s) {
  const { args, bonusDays, boxAdds, dungeon, evolvedItems, firstGachaStates, friendChanges, helpersChosen,
    homeSections, joinedMonsters, mapKeyGuideDone, masterData, monsterEdits, pick, playerNames, players, progress, refusal,
    replies, runs, savedata, sessions, skillRebirth, skillRebirthGuideDone, soldMonsters, steer,
    tutorialParties, tutorialSteps, unusedSessions, usedMaps, usedMaterials } = s;

  // The publisher login: the token names one of the fixture accounts; any other is refused
  // with result code 4.
  function login(url, servertime) {
    const token = new URLSearchParams(url.split("?")[1] || "").get("access_token") || "";
    const accounts = (replies && replies.accounts) || {};
    if (!Object.prototype.hasOwnProperty.call(accounts, token)) return { body: { result_code: 4, servertime } };
    return { body: Object.assign({ result_code: 1, servertime }, accounts[token]) };
  }

  // The account transfer: a known transfer code with its password gives the account's user id,
  // anything else result code 75.
  function transfer(body, servertime) {
    const codes = (replies && replies.transfers) || {};
    const known = Object.prototype.hasOwnProperty.call(codes, String(body.serial_code))
      ? codes[String(body.serial_code)]
      : null;
    if (!known || known.password !== body.password) return { body: { result_code: 75, servertime } };
    return { body: { result_code: 1, servertime, usrId: known.usrId } };
  }

  // The sections of a "load" answer that are not empty objects.
  function loadSection(section) {
    if (Object.prototype.hasOwnProperty.call(homeSections, section)) return homeSections[section];
    if (section === "friendlist") return s.friendFixture();
    if (section === "savedata") return savedata;
    if (section === "loginbonus") return { rush_count: 1, total_count: 1 };
    if (section === "transskillgold") return skillRebirth.gold || {};
    if (section === "helpcount") return { friend: 0, other: 0, getpt: 0, friendpt: 0 };
    if (["guerrilladata", "campaigndata", "bannerdata", "ticketdata"].includes(section)) return [];
    return {};
  }

  // The day's login bonus: its rewards once a game day, else its two counters only. The rewards
  // shown join the player's state in the same answer (the save it carries counts them): gold,
  // friend points ("friendPt") and free gems ("coin") of the day's rush and of each total and
  // campaign entry; the previews ("next_rush", "next_total") are tomorrow's and grant nothing.
  function loginBonus(userId) {
    const day = (replies && replies.loginbonus) || {};
    const counters = { rush_count: day.rush_count || 1, total_count: day.total_count || 1 };
    if (!bonusDays.has(userId)) bonusDays.set(userId, s.gameDay);
    if (bonusDays.get(userId) === s.gameDay) return counters;
    bonusDays.set(userId, s.gameDay);
    const shown = [day.rush, ...(Array.isArray(day.total) ? day.total : []),
      ...(Array.isArray(day.campaign) ? day.campaign : [])];
    for (const reward of shown.filter((r) => r && typeof r === "object")) {
      players.grant(userId, 1, reward.gold);
      players.grant(userId, 2, reward.friendPt);
      players.grant(userId, 3, reward.coin);
    }
    return Object.assign({}, day, counters);
  }

  // The save a player starts from: the fixture's, or for a new account a new player's (the
  // "new_account" fixture of replies.json): its player values, its starter alone in the box and
  // in party 0000, the tutorial's helper among its friends and the tutorial area 999 open.
  function startingSave(userId) {
    if (!isNewAccount(replies, userId)) return savedata;
    const fresh = (replies && replies.new_account) || {};
    return Object.assign({}, savedata, {
      player: Object.assign({}, savedata.player, fresh.player),
      monster: Object.assign({}, fresh.monster),
      team: Object.assign({}, fresh.team),
      friend: Object.assign({}, savedata.friend, fresh.friend),
      areas: Object.assign({}, savedata.areas, { 999: { state: 1, cnt: 0, stepAnime: 1 } }),
    });
  }

  // The save data of a player: the fixture with the stored first-time flags.
  function playerSave(userId) {
    if (!savedata || !savedata.player) return savedata;
    const start = startingSave(userId);
    const flags = {};
    if (mapKeyGuideDone.has(userId)) flags.first_get_map_key = 1;
    if (skillRebirthGuideDone.has(userId)) flags.first_transmigration_skill = 1;
    // Experience, rank, gold, gems, friend points and stamina as the requests left them.
    Object.assign(flags, players.saveFields(userId));
    // The name a name change or the first launch stored.
    if (playerNames.has(userId)) flags.name = playerNames.get(userId);
    if ("friend_count" in savedata.player) flags.friend_count = Object.keys(s.friendsOf(userId, s.friendFixture())).length;
    // The parties a tutorial "box/changeparty" stored, with their selected slot.
    const parties = tutorialParties.get(userId);
    if (parties) flags.teamSlot = parties.teamSlot;
    const joined = joinedMonsters.get(userId);
    const save = Object.assign({}, start, { player: Object.assign({}, start.player, flags) });
    if (parties) save.team = parties.team;
    if (joined) save.monster = Object.assign({}, start.monster, joined);
    progress.applyTo(save, players.progressOf(userId));
    return s.withBoughtGems(userId, withBoxChanges(userId, save));
  }

  // The player's box as its next "load" would carry it: the fixture's monsters with those the
  // requests added (draws, rewards, mails, rebirths, clears), less those sold or used up.
  function boxOf(userId) {
    const save = s.withTestEdits(userId, withTutorialStep(userId, playerSave(userId)));
    return (save && save.monster) || {};
  }

  // The box as the requests left it: sold and used-up monsters, items and maps taken out, the
  // monsters a power-up, step-up or skill rebirth changed with their new values.
  function editMonster(userId, id, fields) {
    const key = String(id).padStart(4, "0");
    const edits = monsterEdits.get(userId) || {};
    edits[key] = Object.assign({}, edits[key], fields);
    monsterEdits.set(userId, edits);
  }

  function withBoxChanges(userId, save) {
    const added = boxAdds.get(userId);
    for (const section of ["monster", "item", "magicmap"]) {
      if (added && Object.keys(added[section]).length) save[section] = Object.assign({}, save[section], added[section]);
    }
    const without = (section, gone) => {
      if (!save[section] || !gone || !gone.size) return;
      save[section] = Object.fromEntries(Object.entries(save[section]).filter(([id]) => !gone.has(id)));
    };
    const pad = (ids) => ids && new Set([...ids].map((id) => String(id).padStart(4, "0")));
    without("monster", soldMonsters.get(userId));
    without("monster", pad(usedMaterials.get(userId)));
    without("item", evolvedItems.get(userId));
    without("magicmap", usedMaps.get(userId) && new Set([...usedMaps.get(userId)].map(String)));
    const gone = friendChanges.has(userId) ? friendChanges.get(userId).removed : null;
    without("friend", gone);
    const edits = monsterEdits.get(userId) || {};
    if (save.monster && Object.keys(edits).length) {
      save.monster = Object.assign({}, save.monster);
      for (const [id, fields] of Object.entries(edits)) {
        if (save.monster[id]) save.monster[id] = Object.assign({}, save.monster[id], fields);
      }
    }
    return save;
  }

  // Another player of the same save: a login user named in the "players" fixture gets the
  // save with those player fields (its own "usrId", name and rank), for two-player runs.
  function asOtherPlayer(userId, save) {
    const other = ((replies && replies.players) || {})[userId];
    if (!other || !save || !save.player) return save;
    return Object.assign({}, save, { player: Object.assign({}, save.player, other) });
  }

  // A save with the player's tutorial step as the server keeps it: the step last posted, else
  // 0 for a new account, else the fixture's.
  function withTutorialStep(userId, save) {
    const step = tutorialSteps.has(userId) ? tutorialSteps.get(userId) : isNewAccount(replies, userId) ? 0 : undefined;
    const gacha = firstGachaStates.get(userId);
    if ((step === undefined && gacha === undefined) || !save || !save.player) return save;
    const player = Object.assign({}, save.player);
    if (step !== undefined) player.tutorial = step;
    if (gacha !== undefined) player.first_gacha_state = gacha;
    return Object.assign({}, save, { player });
  }

  // The notices the stdin command "notices" switched on, from the "notices" fixture (the helpers'
  // last logins as of the server's clock).
  function addNotices(out, cmd, servertime) {
    const fixture = (replies && replies.notices) || {};
    const on = (name) => steer.notices.includes(name);
    if (on("news") && cmd.includes("information")) out.information = fixture.information;
    if (on("helpers") && cmd.includes("helpcount")) {
      out.helpcount = fixture.helpcount;
      out.called_history = asOfNow(fixture.called_history, servertime, ["last_login_time"]);
    }
    if (on("mail") && cmd.includes("getnewcount")) out.getnewcount = fixture.getnewcount;
    if (on("attention") && cmd.includes("attention")) out.attention = fixture.attention;
  }

  // The news package named by the body's "dl" "filename": a plain file name of a zip under
  // fixtures/news; null for any other name (that request gets the master file as before).
  function newsPackage(dl) {
    const name = dl && typeof dl.filename === "string" ? dl.filename : "";
    if (!/^[A-Za-z0-9_-]+\.zip$/.test(name)) return null;
    const file = path.join(args.fixtures, "news", name);
    return fs.existsSync(file) ? fs.readFileSync(file) : null;
  }

  function loadBodyRefusal(body) {
    for (const key of ["client_type", "count", "receive_time"]) {
      if (key in body && typeof body[key] !== "number") return key + " is not a number";
    }
    for (const key of ["mail_id", "shortage_file"]) {
      if (key in body && typeof body[key] !== "string") return key + " is not a text";
    }
    return "";
  }

  // The home load's "inventoryid": when present, "character" and "item" lists of free
  // inventory ids written as four digits.
  function inventoryIdRefusal(body) {
    if (!("inventoryid" in body)) return "";
    const ids = body.inventoryid;
    if (!ids || typeof ids !== "object" || Array.isArray(ids)) return "inventoryid is not an object";
    for (const key of ["character", "item"]) {
      const list = ids[key];
      if (!Array.isArray(list) || !list.every((id) => typeof id === "string" && /^[0-9]{4,}$/.test(id))) {
        return "inventoryid " + key + " is not a list of four-digit ids";
      }
    }
    return "";
  }

  // A gacha layout package named by the body's "dl" "filename": a plain zip name under
  // fixtures/layout; null for any other name.
  function layoutPackage(dl) {
    const name = dl && typeof dl.filename === "string" ? dl.filename : "";
    if (!/^[A-Za-z0-9_-]+\.zip$/.test(name)) return null;
    const file = path.join(args.fixtures, "layout", name);
    return fs.existsSync(file) ? fs.readFileSync(file) : null;
  }

  // The start-up requests: the boot report and the language choice carry the boot post data's
  // "device"; "update/user_info" keeps the posted tutorial step. Null for other paths.
  function startUpReply(entry, body, userId, servertime) {
    const api = entry.api;
    const device = body.device && typeof body.device === "object" && !Array.isArray(body.device);
    if (api === "tool/boot") {
      return device ? { body: { result_code: 1, servertime } } : refusal(entry, 400, 0, "device is not an object");
    }
    if (api === "multi_languages/set_cur_language") {
      if (!device) return refusal(entry, 400, 0, "device is not an object");
      const language = body.current_language;
      if (!Number.isInteger(language) || language < 0 || language > 3) {
        return refusal(entry, 400, 0, "current_language is not 0 to 3");
      }
      return { body: { result_code: 1, servertime } };
    }
    if (api === "update/user_info") {
      const step = body.player && body.player.tutorial;
      if (step !== undefined && !Number.isInteger(step)) return refusal(entry, 400, 0, "tutorial is not a number");
      if (step !== undefined) tutorialSteps.set(userId, step);
      return { body: { result_code: 1, servertime } };
    }
    return null;
  }

  // What the player's next "load" save would carry of the state, with the PvP record and the
  // helpers the player's departures chose (which the client keeps in its friend section).
  function nextLoadState(userId) {
    const save = s.withTestEdits(userId, withTutorialStep(userId, playerSave(userId)));
    return Object.assign(pick(save || {}, ["player", "monster", "item", "magicmap", "team", "friend", "quests", "areas"]),
      { newmail_count: s.toldUnread(userId), friend_count: Object.keys(s.friendsOf(userId, s.friendFixture())).length },
      { pvp: players.of(userId).pvp, helpers: [...(helpersChosen.get(userId) || [])],
        questticket: players.of(userId).tickets });
  }

  // "tool/resource": the news or layout package its "dl" names, else the master file.
  function resourceReply(entry, body) {
    const news = newsPackage(body.dl) || layoutPackage(body.dl);
    if (news) return { headers: { result_code: "1", "Content-Type": "application/octet-stream" }, body: news };
    const mode = steer.master;
    steer.master = "";
    return {
      headers: { result_code: "1", "Content-Type": "application/octet-stream" },
      body: masterFile(args.fixtures, mode, s.masterChanged ? masterData : null),
    };
  }

  function loadReply(entry, body, userId, servertime) {
    const cmd = body.cmd === undefined ? ["savedata"] : body.cmd;
    if (!Array.isArray(cmd) || !cmd.every((c) => typeof c === "string")) {
      return refusal(entry, 400, 0, "cmd is not a list of names");
    }
    const why = loadBodyRefusal(body) || inventoryIdRefusal(body);
    if (why) return refusal(entry, 400, 0, why);
    if (!sessions.has(userId)) {
      sessions.set(userId, crypto.randomBytes(16).toString("hex"));
      unusedSessions.add(userId);
    }
    const out = { result_code: 1, servertime, sid: sessions.get(userId), resource: replies.resource || 0 };
    for (const section of cmd) out[section] = loadSection(section);
    // A campaign stated by how long it runs ("complete_in") ends that long after now.
    if (Array.isArray(out.campaigndata)) out.campaigndata = asOfNow(out.campaigndata, servertime);
    if (cmd.includes("friendlist")) out.friendlist = s.friendsOf(userId, out.friendlist, servertime);
    if (cmd.includes("getnewcount")) out.getnewcount = s.newCounts(userId);
    if (cmd.includes("loginbonus")) out.loginbonus = loginBonus(userId);
    if (cmd.includes("gachalayout") && s.firstDrawLayout(userId)) out.gachalayout = s.firstDrawLayout(userId);
    if (cmd.includes("savedata")) {
      out.savedata = withTutorialStep(userId, playerSave(userId));
      out.savedata = s.withTestEdits(userId, out.savedata);
      out.savedata = asOtherPlayer(userId, out.savedata);
    }
    if (cmd.includes("savedata")) {
      s.addSkillRebirthValues(out);
      // The heal time and the points counted from it go together: a client keeps its live
      // stamina as the points at the last heal time it was sent.
      out.staminaheal_time = players.healTime(userId);
      out.apiexecutedstamina = players.stamina(userId);
    }
    addNotices(out, cmd, servertime);
    delete out.temporarysavedata;
    const inPlay = runs.get(userId);
    if (cmd.includes("temporarysavedata") && steer.resume && dungeon.resume) {
      steer.resume = false;
      out.temporarysavedata = { dungeon_save: dungeon.resume, session_key: s.resumeRun(userId) };
    } else if (cmd.includes("temporarysavedata") && inPlay && inPlay.quest && inPlay.save) {
      // A quest left in play (the app was killed on the way) resumes on the floor handed out last.
      out.temporarysavedata = { dungeon_save: inPlay.save, session_key: inPlay.key };
    }
    return { body: out };
  }

  Object.assign(s, { boxOf, withTutorialStep, playerSave, editMonster, nextLoadState, asOtherPlayer });
  return {
    [LOGIN_PATH]: (entry, body, userId, servertime, url) => login(url, servertime),
    "load/exectransition": (entry, body, userId, servertime) => transfer(body, servertime),
    "tool/resource": resourceReply,
    "assets": (entry, body, userId, servertime) => ({ body: { result_code: 1, servertime, assetsList: assets.listed() || {} } }),
    "load": loadReply,
    "tool/checkalive": (entry, body, userId, servertime) => ({ body: { result_code: 1, servertime } }),
    "tool/boot": startUpReply,
    "multi_languages/set_cur_language": startUpReply,
    "update/user_info": startUpReply,
  };
};
