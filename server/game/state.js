// The players as the local server keeps them: one record per user, started from the save
// fixture's player (a new account's from the new player's values over it) and changed by the
// requests, and the accounting of a quest run.
//
// A record holds the experience and rank, gold, paid and free gems, friend points and places,
// and the stamina as points at a base time: the stamina now is those points plus one per
// STAMINA_SECONDS since the base, at most the maximum. The server's clock is the wall clock
// moved on by `advance` (the stdin command "clock"), so that a test sees stamina come back
// without waiting. Once a request has told the game's own clock (`heardGameClock`: the headless
// host's header "X-Game-Clock", its virtual wall clock in milliseconds), the server's clock is
// that clock, never going back: a host that plays flat out counts stamina as the client counts
// it, and a host on a fixed wall clock hears the same times whatever the machine's date.
// `saveFields` is what a "load" save's player carries of the record, and `settle` the player
// block of a quest's settlement.
//
// Medals ("medal") start from the medal exchange's count and pay for its rewards. The PvP record
// (`pvp`) holds the league points ("rating"), the league tickets (item 809001; a league battle's
// entry takes "use_ticket_count" of them), the league's wins, losses and win chain, the prize
// box's points (won in league battles, spent on draws) and each endless event's run (battle
// number, win chain, highest win chain). `grant` adds a reward of a currency kind (1 gold, 2
// friend points, 3 and 6 free gems); the server adds the monsters and maps of the other kinds.
//
// A publisher payment counts once, whether the publisher or the client's balance request tells
// of it first (`paymentCredited`, `paymentReported`).
//
// The quest tickets (`tickets`: ticket serial id text -> count) start from the "tickets" fixture;
// opening a ticket area takes one (`useTicket`), a mail's "quest_ticket" adds its count as the
// client adds it to its list (`addTickets`: a serial id not held yet starts at the count).
//
// The quests' and areas' states (`progressOf`) are the records progress.js writes over the save
// fixture's.
//
// A monster's level follows its experience as the client counts it (`levelAfter`): the total a
// level needs is (level x 0.7851174618551707) ^ 2.6508875739644973 times the kind's "grow_type",
// rounded in single precision, and the level rises while the experience is above its level's
// total (a power-up) or at least that total (a map power-up, a quest's members), up to the
// kind's "max_level". A step-up's base gains each stat's step-up share of itself and of its
// material (`stepUpGains`): the stat at the monster's level on its kind's curve, with its plus
// value, times its step's "power_adjust".
//
// A run's drops are counted by the server from the floors it handed out: each enemy that the
// posted progress copy marks defeated (result 1) adds its master "drop_exp" and "drop_gold",
// and the bag's gold items count on the last floor.
"use strict";

const STAMINA_SECONDS = 600;
const GOLD_CAP = 9999999;
const FRIEND_POINT_CAP = 10000;
const GOLD_ITEM = 900504;
const GOLD_ITEM_VALUE = 100;
const DEFEATED = 1;

const int = (v, fallback = 0) => (Number.isInteger(v) ? v : fallback);

// The experience that finishes the level, as the client counts it in single precision.
function levelTotal(level, growType) {
  const rate = Math.fround(Number(growType));
  if (!(rate >= 0) || level <= 0) return 0;
  const total = Math.round(Math.fround(Math.pow(Math.fround(level) * 0.7851174618551707, 2.6508875739644973) * rate));
  return Math.min(2147483647, total);
}

// The level a monster of the kind reaches from `level` with `exp` experience; with `atTotal`
// the level's total itself completes it.
function levelAfter(kind, level, exp, atTotal = false) {
  const cap = int(kind && kind.max_level, 1);
  let lv = int(level, 1);
  const completes = (total) => (atTotal ? exp >= total : exp > total);
  while (completes(levelTotal(lv, kind && kind.grow_type))) {
    if (lv >= cap) return cap;
    lv++;
  }
  return lv;
}

const STATS = [["hp", "hpPlus"], ["mp", "mpPlus"], ["attack", "atkPlus"], ["defense", "defPlus"],
  ["speed", "spdPlus"], ["intelli", "intPlus"]];
const roundAway = (v) => Math.sign(v) * Math.round(Math.abs(v));

// The six plus values a monster brings into a step-up, as the client predicts them: each stat
// at the level's share of the kind's curve (the sum in single precision) with the plus value,
// rounded, times the step's adjust (a leading letter, then a decimal: "x1.5"), written with four
// decimals and rounded up.
function stepUpGains(kind, monster, steps) {
  const k = kind || {};
  const level = int(Number(monster.lv), 1);
  const maxLevel = int(k.max_level, 1);
  const progress = (level - 1) / (maxLevel === 1 ? 1 : maxLevel - 1);
  const record = (steps || {})[String(Math.max(0, int(Number(monster.step))))] || {};
  const adjust = Math.fround(parseFloat(String(record.power_adjust || "").slice(1)) || 0);
  const gains = {};
  for (const [stat, plus] of STATS) {
    const low = Number(k["default_" + stat] || 0);
    const high = Number(k["max_" + stat] || 0);
    const factor = Math.pow(progress, Number(k["grow_" + stat] || 0) / 100);
    const value = roundAway(Math.fround(Math.fround(low + (high - low) * factor) + int(Number(monster[plus]))));
    gains[plus] = Math.ceil(Number((value * adjust).toFixed(4)));
  }
  return gains;
}

function createPlayers({ savedata, master, medals, league, prizeBox, tickets, newPlayer }) {
  const saved = (savedata && savedata.player) || {};
  // A new account starts as a new player (`newPlayer.player` over the save fixture's player).
  const fresh = newPlayer && newPlayer.player && typeof newPlayer.player === "object" ? newPlayer.player : null;
  const startOf = (userId) => (fresh && newPlayer.isNew(userId) ? Object.assign({}, saved, fresh) : saved);
  const leagueInfo = (league && league.leaguebattle_info) || {};
  const leagueScore = (league && league.ranking_score) || {};
  const ranks = ((master && master.user) || {}).user_rank_exp || {};
  const enemies = ((master && master.scenario) || {}).enemy_data || {};
  const records = new Map();
  let offset = 0;
  // The game clock as first heard (serverAt: that in seconds, the server's clock then) and the latest heard.
  let game = null;

  const base = () => (game ? game.serverAt + Math.floor((game.latest - game.first) / 1000) : Math.floor(Date.now() / 1000));
  // One request's answer reads one clock: the first reading holds until the handler's run ends,
  // so a time it keeps (a heal's base) is never a second past the "servertime" it answers with.
  let held = null;
  const now = () => {
    if (held === null) {
      held = base() + offset;
      queueMicrotask(() => { held = null; });
    }
    return held;
  };
  function heardGameClock(millis) {
    held = null;
    const ms = Number(millis);
    if (!Number.isFinite(ms) || ms <= 0) return;
    if (!game) game = { first: ms, latest: ms, serverAt: Math.floor(ms / 1000) };
    else game.latest = Math.max(game.latest, ms);
  }
  const rankRecord = (rank) => ranks["UR" + String(rank).padStart(6, "0")];

  function of(userId) {
    if (!records.has(userId)) {
      const fixture = startOf(userId);
      records.set(userId, {
        exp: int(fixture.exp),
        rank: int(fixture.rank, 1),
        coin: int(fixture.coin),
        gems: { paid: int(fixture.stone), free: int(fixture.fstone) },
        friendPt: int(fixture.friendPt),
        friendMax: int(fixture.friendMax),
        staminaMax: int(fixture.staminaMax),
        staminaPoints: int(fixture.stamina),
        staminaBase: now(),
        payments: { publisher: [], client: [] },  // payments one side told of and the other not yet
        tickets: Object.fromEntries(Object.entries(tickets || {}).map(([id, n]) => [id, int(Number(n))])),
        medal: int(medals && medals.medal_count, int(fixture.medal)),
        pvp: {
          rating: int(leagueInfo.rating), win: int(leagueScore.win), lose: int(leagueScore.lose), winChain: 0,
          tickets: int(leagueInfo.ticket_count), ticketCost: int(leagueInfo.use_ticket_count, 1),
          boxPoints: int(prizeBox && prizeBox.total_point),
          endless: {},  // campaign id -> { battle_no, win_chain, highest_win_chain }
        },
        progress: { quests: {}, areas: {} },  // progress.js: the quest and area records written over the fixture's
      });
    }
    return records.get(userId);
  }

  // The player's quest and area records (a record kept by an earlier run may have none yet).
  function progressOf(userId) {
    const p = of(userId);
    if (!p.progress) p.progress = { quests: {}, areas: {} };
    return p.progress;
  }

  function stamina(userId) {
    const p = of(userId);
    const grown = p.staminaPoints + Math.floor(Math.max(0, now() - p.staminaBase) / STAMINA_SECONDS);
    return Math.min(Math.max(p.staminaPoints, p.staminaMax), grown);
  }

  // The stamina becomes n from now on; a point under way keeps its time.
  function setStamina(userId, n) {
    const p = of(userId);
    const t = now();
    const current = stamina(userId);
    if (current < p.staminaMax) p.staminaBase += Math.floor(Math.max(0, t - p.staminaBase) / STAMINA_SECONDS) * STAMINA_SECONDS;
    else p.staminaBase = t;
    p.staminaPoints = Math.max(0, n);
  }

  // Takes the cost from the stamina; false (nothing taken) when there is too little.
  function spendStamina(userId, cost) {
    const current = stamina(userId);
    if (!Number.isInteger(cost) || cost < 0 || current < cost) return false;
    setStamina(userId, current - cost);
    return true;
  }

  // Rank after gaining experience: each next rank whose record's total experience is reached.
  function rankFor(rank, exp) {
    let r = rank;
    for (let next = rankRecord(r + 1); next && exp >= int(next.accumulate_exp, Infinity); next = rankRecord(r + 1)) r++;
    return r;
  }

  // Grants a settlement's gains and answers its player block, before and after.
  function settle(userId, gains) {
    const p = of(userId);
    const before = { exp: p.exp, rank: p.rank, friendPt: p.friendPt, fcoin: p.gems.free };
    p.exp += Math.max(0, int(gains.exp));
    p.coin = Math.min(GOLD_CAP, p.coin + Math.max(0, int(gains.gold)));
    p.friendPt = Math.min(FRIEND_POINT_CAP, p.friendPt + Math.max(0, int(gains.friendPt)));
    p.rank = rankFor(p.rank, p.exp);
    if (p.rank !== before.rank) {
      const record = rankRecord(p.rank);
      p.staminaMax = int(record.max_stamina_num, p.staminaMax);
      p.friendMax = int(record.max_friend_num, p.friendMax);
      setStamina(userId, p.staminaMax);
    }
    return {
      before_exp: before.exp, after_exp: p.exp, before_rank: before.rank, after_rank: p.rank,
      stamina: stamina(userId), staminaMax: p.staminaMax, before_fcoin: before.fcoin, after_fcoin: p.gems.free,
      before_friendPt: before.friendPt, after_friendPt: p.friendPt, after_gold: p.coin, coin: p.gems.paid,
      friendMax: p.friendMax,
    };
  }

  // A settlement block as answered (a steering variant may have changed it): the record follows
  // its after values, so that later saves say what the client stored.
  function follow(userId, block) {
    const p = of(userId);
    if (Number.isInteger(block.after_exp)) p.exp = block.after_exp;
    if (Number.isInteger(block.after_rank)) p.rank = block.after_rank;
    if (Number.isInteger(block.after_gold)) p.coin = block.after_gold;
    if (Number.isInteger(block.after_friendPt)) p.friendPt = block.after_friendPt;
    if (Number.isInteger(block.after_fcoin)) p.gems.free = block.after_fcoin;
  }

  // A reward of a currency kind joins the player: 1 gold, 2 friend points, 3 and 6 free gems.
  // False for the other kinds (monsters, maps, items), which the caller adds to the box.
  function grant(userId, kind, num) {
    const p = of(userId);
    const n = Math.max(0, int(num));
    if (kind === 1) p.coin = Math.min(GOLD_CAP, p.coin + n);
    else if (kind === 2) p.friendPt = Math.min(FRIEND_POINT_CAP, p.friendPt + n);
    else if (kind === 3 || kind === 6) p.gems.free += n;
    else return false;
    return true;
  }

  // Takes gold; false (nothing taken) when there is too little.
  function spendGold(userId, cost) {
    const p = of(userId);
    if (!Number.isInteger(cost) || cost < 0 || p.coin < cost) return false;
    p.coin -= cost;
    return true;
  }

  // A league battle's result: the points won or lost (never below 0), the win or loss counted,
  // the win chain; answers the points before and after.
  function leagueResult(userId, won, { win = 0, lose = 0, boxPoints = 0 } = {}) {
    const pvp = of(userId).pvp;
    const before = pvp.rating;
    pvp.rating = Math.max(0, pvp.rating + (won ? win : -lose));
    if (won) {
      pvp.win++;
      pvp.winChain++;
      pvp.boxPoints += Math.max(0, boxPoints);
    } else {
      pvp.lose++;
      pvp.winChain = 0;
    }
    return { before, after: pvp.rating };
  }

  // An endless event's run: a win counts one battle more in the chain, a loss ends the chain.
  function endlessResult(userId, campaignId, won) {
    const runs = of(userId).pvp.endless;
    const run = runs[campaignId] || (runs[campaignId] = { battle_no: 0, win_chain: 0, highest_win_chain: 0 });
    run.battle_no++;
    run.win_chain = won ? run.win_chain + 1 : 0;
    run.highest_win_chain = Math.max(run.highest_win_chain, run.win_chain);
    return Object.assign({}, run);
  }

  // A quest ticket of the serial id is used; answers the tickets left (never below 0).
  function useTicket(userId, serialId) {
    const held = of(userId).tickets;
    held[serialId] = Math.max(0, int(held[serialId]) - 1);
    return held[serialId];
  }

  function addTickets(userId, serialId, count) {
    const held = of(userId).tickets;
    const n = int(count);
    held[serialId] = serialId in held ? held[serialId] + n : n;
  }

  // The base of the stamina a reply states: the start of the point under way (now when full).
  function healTime(userId) {
    const p = of(userId);
    const t = now();
    return stamina(userId) >= p.staminaMax ? t : t - (Math.max(0, t - p.staminaBase) % STAMINA_SECONDS);
  }

  // The player fields of a "load" save that the record keeps.
  function saveFields(userId) {
    const p = of(userId);
    return { exp: p.exp, rank: p.rank, coin: p.coin, stone: p.gems.paid, fstone: p.gems.free, friendPt: p.friendPt,
      friendMax: p.friendMax, stamina: stamina(userId), staminaMax: p.staminaMax, medal: p.medal };
  }

  // The experience and gold a posted progress copy's floor dropped: its defeated enemies, and
  // on the run's last floor the bag's gold items.
  function floorDrops(save, lastFloor) {
    const out = { exp: 0, gold: 0 };
    const count = (holder) => {
      const group = holder && typeof holder === "object" ? holder.enemy : null;
      for (const e of Object.values(group && typeof group === "object" ? group : {})) {
        if (!e || e.result !== DEFEATED) continue;
        const record = enemies[String(e.enemy_id)] || {};
        out.exp += Math.max(0, int(record.drop_exp));
        out.gold += Math.max(0, int(record.drop_gold));
      }
    };
    const rooms = (save && save.floor && save.floor.room) || {};
    for (const room of Object.values(typeof rooms === "object" ? rooms : {})) {
      if (!room || typeof room !== "object") continue;
      count(room.enemy);
      for (const box of Object.values(room.treasure_box && typeof room.treasure_box === "object" ? room.treasure_box : {})) {
        count(box);
      }
    }
    const gold = save && save.item && save.item[String(GOLD_ITEM)];
    if (lastFloor && gold) out.gold += Math.max(0, int(gold.unit)) * GOLD_ITEM_VALUE;
    return out;
  }

  // A publisher payment reaches the server twice: from the publisher (its stand-in's stdin
  // command) and as the "addcoin" of the client's next balance request, which a client that left
  // the paying scene never sends. Whichever comes first adds the gems; the other, of the same
  // amount, is matched to it and adds nothing.
  const credit = (userId, gems, mine, theirs) => {
    const p = of(userId);
    const pending = p.payments[theirs];
    const at = pending.indexOf(gems);
    if (at >= 0) {
      pending.splice(at, 1);
      return;
    }
    p.gems.paid += gems;
    p.payments[mine].push(gems);
  };

  return {
    now,
    heardGameClock,
    paymentCredited: (userId, gems) => credit(userId, gems, "publisher", "client"),
    paymentReported: (userId, gems) => credit(userId, gems, "client", "publisher"),
    advance: (seconds) => { offset += Math.max(0, int(seconds)); held = null; },
    of, progressOf, stamina, setStamina, spendStamina, settle, follow, saveFields, floorDrops, rankFor,
    healTime, grant, spendGold, leagueResult, endlessResult, useTicket, addTickets,
    // What a run keeps for the next (kept.js): the records and the clock's advance.
    records,
    offset: () => offset,
    setOffset: (v) => { offset = Math.max(0, int(v)); held = null; },
  };
}

module.exports = { createPlayers, levelAfter, stepUpGains, STAMINA_SECONDS };
