// The game server's one shared state: the fixtures it answers from, the players as the requests
// left them, the stdin commands' steering, and the helpers every handler module uses. server.js
// makes it once; each module of handlers/ is given it.
"use strict";

const fs = require("fs");
const path = require("path");
const { createPlayers } = require("./state");
const { createProgress } = require("./progress");

const LOGIN_PATH = "alliance/zep_api/login";
const GOLD_CAP = 9999999;

const readJson = (file) => JSON.parse(fs.readFileSync(file, "utf8"));

// What the stdin commands steer until "reset" (which empties this object in place).
const emptySteer = () => ({
  delay: new Map(),
  fail: new Set(),
  drop: new Set(),
  answer49: new Set(),
  result: new Map(),
  reorder: 0,
  master: "",
  resume: false,
  notices: [],
  noAfterTicket: false,
  finish: "",
  gachaOmit: [],
  pvpVariants: new Map(),
});

// A refused request: its reason kept in its log entry.
const refusal = (entry, status, code, reason) => {
  entry.refused = reason;
  return { status, body: { result_code: code, error: reason } };
};

// A new account: the "accounts" fixture's login of that user says "is_first_login".
const isNewAccount = (replies, userId) => Object.values((replies && replies.accounts) || {})
  .some((a) => a && a.is_first_login && String(a.usrId) === String(userId));

const pick = (from, keys) => Object.fromEntries(keys.filter((k) => k in from).map((k) => [k, from[k]]));

// The fixtures' times are written as of FIXTURE_NOW (2026-01-01 00:00 UTC). A copy served is
// moved to the server's clock: each number under one of `times` by as much as the clock is past
// FIXTURE_NOW (a friend seen ten minutes before then is seen ten minutes before now), and each
// span "NAME_in" (seconds) becomes the time "NAME_date" that long after now (a campaign stated
// to run two weeks ends two weeks after the answer).
const FIXTURE_NOW = 1767225600;
function asOfNow(records, servertime, times = []) {
  if (records === undefined || records === null) return records;
  const shift = servertime - FIXTURE_NOW;
  return JSON.parse(JSON.stringify(records), function moved(key, value) {
    if (typeof value !== "number") return value;
    if (times.includes(key)) return value + shift;
    if (!key.endsWith("_in")) return value;
    this[key.slice(0, -3) + "_date"] = servertime + value;
    return undefined;
  });
}

// The containers a state folder keeps across runs (kept.js), by name.
const KEPT_CONTAINERS = ["realTimeBattles", "runs", "bonusDays", "mapKeyGuideDone", "soldMonsters", "pvpParties",
  "tutorialParties", "joinedMonsters", "usedMaps", "evolvedItems", "usedMaterials", "skillRebirthGuideDone",
  "clearedTotals", "sessions", "unusedSessions", "tutorialSteps", "playerNames", "firstGachaStates", "devices",
  "monsterEdits", "boxAdds", "mailboxes", "monsterIdMarks", "friendChanges", "prizeBoxes", "testMonsters",
  "testCharacters", "testItems", "boxDraws", "keysOf", "storeStarts", "boughtGems", "medalsOf", "helpersChosen"];
// Its single values.
const KEPT_VALUES = ["gameDay", "nextRealTimeBattleId", "nextMapKey", "transferPassword", "generatedMails",
  "sentMails"];

function createShared(args) {
  const settings = readJson(args.settings);
  const savedata = readJson(path.join(args.fixtures, "savedata.json"));
  const master = readJson(path.join(args.fixtures, "master.json"));
  const replies = readJson(path.join(args.fixtures, "replies.json"));
  const masterData = readJson(path.join(args.fixtures, "master.json"));
  return {
    args,
    settings,
    savedata,
    master,
    replies,
    masterData, // the master data the commands may alter ("tool/resource" serves it once they did)
    masterChanged: false,
    fixtureReplies: new Map(Object.entries((replies && replies.api) || {})),
    dungeon: (replies && replies.dungeon) || { floors: [] },
    // The home page's sections of "load": running campaigns, banners and friends.
    homeSections: (replies && replies.home) || {},
    skillRebirth: (replies && replies.skill_rebirth) || {},
    exitScramble: Number(settings.exitNumberScramble) || 0,
    // user id -> the player as the requests left it
    players: createPlayers({ savedata, master, medals: replies && replies.medal_exchange,
      league: replies && replies.api && replies.api["pvp/load/getLeagueBattleInfo"],
      prizeBox: replies && replies.pvp_gacha_box, tickets: replies && replies.tickets,
      newPlayer: { isNew: (userId) => isNewAccount(replies, userId),
        player: ((replies && replies.new_account) || {}).player } }),
    progress: createProgress(masterData), // the quests' and areas' states, in the players' records
    steer: emptySteer(),
    refusal,
    pick,

    // Steered by the stdin commands.
    gachaMenuLayout: null,
    questFloors: null, // the floors of the fixture chosen by "quest"
    gameDay: 0,
    powerUpSuccess: 1, // the "success" of the power-up answers, from the stdin "powerup"

    // Counters.
    nextRealTimeBattleId: 7001,
    nextMapKey: 0, // the inventory id of the next drawn map
    generatedMails: 0,
    sentMails: 0,
    transferPassword: "",

    // Per user id.
    realTimeBattles: new Map(), // battle id -> {battle_id, reply, starts, finishes} of a real-time battle
    unmatchedRealTimeFinishes: [], // real-time finishes naming no battle this server started
    runs: new Map(), // user id -> { key, floor, floors } of the dungeon run
    bonusDays: new Map(), // user id -> the game day whose login bonus was delivered
    mapKeyGuideDone: new Set(), // user ids whose map-key guide flag is stored
    soldMonsters: new Map(), // user id -> Set of inventory ids sold by "box/sell"
    pvpParties: new Map(), // user id -> the PvP parties and selected slot of "pvp/party/changeparty"
    tutorialParties: new Map(), // user id -> { team, teamSlot } stored by "box/changeparty" or a rebirth
    joinedMonsters: new Map(), // user id -> the monsters a tutorial quest's clear added, by inventory id
    usedMaps: new Map(), // user id -> Set of map inventory ids sold or skipped
    evolvedItems: new Map(), // user id -> Set of item ids used up by "box/evolution"
    usedMaterials: new Map(), // user id -> Set of inventory ids used up by "box/powerup"
    skillRebirthGuideDone: new Set(), // user ids whose skill-rebirth guide flag is stored
    clearedTotals: new Set(), // user ids whose PvP totals "pvp/battle/resetTotalResult" cleared
    sessions: new Map(), // user id -> issued session id
    unusedSessions: new Set(), // user ids whose issued session no request has carried yet
    tutorialSteps: new Map(), // user id -> tutorial step of "update/user_info"
    playerNames: new Map(), // user id -> name of "update/namechange" or "update/new_player"
    firstGachaStates: new Map(), // user id -> "gacha_state" of "firsttutorial/update_first_gacha_state"
    devices: new Map(), // user id -> bound device UUID
    monsterEdits: new Map(), // user id -> {"%04d" id: changed fields}
    boxAdds: new Map(), // user id -> { monster, item, magicmap } records that mails gave
    helpersChosen: new Map(), // user id -> Set of the helpers' user ids (texts)
    mailboxes: new Map(), // user id -> { mails, rewarded }
    monsterIdMarks: new Map(), // user id -> the highest inventory id handed out
    friendChanges: new Map(), // user id -> { removed: Set of user ids, added: {id: record} }
    prizeBoxes: new Map(), // user id -> { drawn: { key: count } }
    boxDraws: new Map(), // user id -> box prizes drawn so far
    keysOf: new Map(), // user id + key serial id -> map keys won
    storeStarts: new Map(), // user id -> the started purchase's body
    boughtGems: new Map(), // user id -> { boxMax, boxMapMax, friendMax } added since the fixture
    medalsOf: new Map(), // user id -> { taken: reward_id -> times }
    testMonsters: new Map(), // user id -> {"%04d" id: monster record} set or added by "update/add_data"
    testCharacters: new Map(), // user id -> {"%04d": character record}
    testItems: new Map(), // user id -> {"%04d": item record}
  };
}

module.exports = { asOfNow, createShared, emptySteer, isNewAccount, readJson, KEPT_CONTAINERS, KEPT_VALUES, LOGIN_PATH, GOLD_CAP };
