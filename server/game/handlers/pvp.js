// PvP: parties, rival lists, the battles (offline, endless, league and real-time), records,
// totals and the prize box.
"use strict";

const { asOfNow } = require("../shared");

module.exports = function pvp(s) {
  const { clearedTotals, fixtureReplies, players, prizeBoxes, pvpParties, realTimeBattles, refusal, replies,
    steer, unmatchedRealTimeFinishes } = s;

  // PvP parties: "pvp/party/changeparty" ({"changeparty": "0000" to "0004", each "leader",
  // "member1" to "member4" (box monster ids or -1), "strategy0" to "strategy4" and "unusedskill0"
  // to "unusedskill4" (numbers); "select_party" a four-digit slot text) stores the five parties
  // and the selected slot; a following "pvp/party/get_party_list" answers them. Null for other
  // paths, and for the party list before a change was stored.
  function pvpPartyReply(entry, body, userId, servertime) {
    const api = entry.api;
    if (api === "pvp/party/get_party_list") {
      const stored = pvpParties.get(userId);
      if (!stored) return null;
      return { body: { result_code: 1, servertime, pvp_party_info: stored.parties,
                       pvp_user_info: { partyslot: stored.slot } } };
    }
    if (api !== "pvp/party/changeparty") return null;
    const owned = s.boxOf(userId);
    const slots = ["0000", "0001", "0002", "0003", "0004"];
    const members = ["leader", "member1", "member2", "member3", "member4"];
    const parties = body.changeparty && typeof body.changeparty === "object" ? body.changeparty : null;
    if (!parties || Object.keys(parties).length !== 5 || !slots.every((slot) => parties[slot])) {
      return refusal(entry, 400, 0, "changeparty does not hold the slots 0000 to 0004");
    }
    const known = (id) => id === -1 || (Number.isInteger(id) && !!owned[String(id).padStart(4, "0")]);
    const numbers = (party, prefix) => [0, 1, 2, 3, 4].every((k) => Number.isInteger(party[prefix + k]));
    for (const slot of slots) {
      const party = parties[slot];
      if (!members.every((member) => known(party[member]))) {
        return refusal(entry, 400, 0, "changeparty " + slot + " names a monster not in the box");
      }
      if (!numbers(party, "strategy") || !numbers(party, "unusedskill")) {
        return refusal(entry, 400, 0, "changeparty " + slot + " lacks a tactic or an unused-skill mask");
      }
    }
    if (typeof body.select_party !== "string" || !/^[0-9]{4}$/.test(body.select_party)) {
      return refusal(entry, 400, 0, "select_party is not a four-digit text");
    }
    pvpParties.set(userId, { parties, slot: Number(body.select_party) });
    return { body: { result_code: 1, servertime } };
  }

  // The rival lists: "pvp/rival/get_freebattle_list" keeps the fixture rivals whose
  // "average_mon_level" and "leader_level" lie in the ranges of "condition_info" ("min_level" to
  // "max_level", "leader_min_level" to "leader_max_level"; a maximum of 0 is no limit), drawn from
  // the fixture list and the "pvp_free_rivals" rivals, and answers result code 35 when none does;
  // "pvp/rival/get_leaguebattle_list" takes "partyslot" 0 to 4.
  // Both answer the fixture otherwise. Null for other paths.
  function pvpRivalListReply(entry, body, userId, servertime) {
    const api = entry.api;
    if (api === "pvp/rival/get_leaguebattle_list") {
      if (!Number.isInteger(body.partyslot) || body.partyslot < 0 || body.partyslot > 4) {
        return refusal(entry, 400, 0, "partyslot is not a slot 0 to 4");
      }
      return null;
    }
    if (api !== "pvp/rival/get_freebattle_list") return null;
    const condition = body.condition_info;
    if (!condition || typeof condition !== "object") return null;
    const within = (value, min, max) => !(max > 0) || (value >= (min || 0) && value <= max);
    const fixture = fixtureReplies.get(api) || {};
    const rivals = (fixture.pvp_freebattle_list || []).concat((replies && replies.pvp_free_rivals) || []);
    const matching = rivals.filter((r) =>
      within(r.average_mon_level || 0, condition.min_level, condition.max_level) &&
      within(r.leader_level || 0, condition.leader_min_level, condition.leader_max_level));
    if (!matching.length) return { body: { result_code: 35, servertime } };
    return { body: Object.assign({ servertime }, fixture, { pvp_freebattle_list: matching }) };
  }

  // The battle history: "pvp/battle/getRecordList" ({"battle_kind_list": [kinds]}) answers the
  // fixture records and the "pvp_battle_records" ones whose "battle_kind" / 100 is one of the
  // kinds sent, with an empty "assetsList"; result code 35 comes from the stdin "result" command.
  // Null for other paths.
  function pvpRecordListReply(entry, body, userId, servertime) {
    if (entry.api !== "pvp/battle/getRecordList") return null;
    const kinds = body.battle_kind_list;
    if (!Array.isArray(kinds) || !kinds.every(Number.isInteger)) {
      return refusal(entry, 400, 0, "battle_kind_list is not a list of kinds");
    }
    const fixture = fixtureReplies.get(entry.api) || {};
    const stored = (fixture.pvp_battle || []).concat((replies && replies.pvp_battle_records) || []);
    const records = asOfNow(stored.filter((r) => kinds.includes(Math.floor((r.battle_kind || 0) / 100))), servertime,
      ["create_time"]);
    return { body: Object.assign({ servertime }, fixture, { pvp_battle: records, assetsList: {} }) };
  }

  // The PvP search by player id: "pvp/friend/get_friend_id" ({"targetid": an integer}) answers
  // the player of the "pvp_players" fixture with that id in "pvp_friend_list", an empty list for
  // an unknown id. Null for other paths.
  function pvpFriendIdReply(entry, body, userId, servertime) {
    if (entry.api !== "pvp/friend/get_friend_id") return null;
    if (!Number.isInteger(body.targetid)) return refusal(entry, 400, 0, "targetid is not an integer");
    const found = ((replies && replies.pvp_players) || {})[String(body.targetid)];
    return { body: { result_code: 1, servertime, pvp_friend_list: found ? [found] : [] } };
  }

  // The player of an account by its login id or its save's "usrId" (the hosts of a two-player
  // run, as their login saves name them); null for another id.
  function accountPlayer(id) {
    const key = String(id);
    const players = Object.values((replies && replies.accounts) || {}).map((a) => ({ login: String(a.usrId),
      player: (s.asOtherPlayer(String(a.usrId), s.savedata) || {}).player || {} }));
    const found = players.find((p) => p.login === key) || players.find((p) => String(p.player.usrId) === key);
    return found && found.player.name ? found.player : null;
  }

  // The rival's card: "pvp/load/getuserinfo" ({"viewer_id": the rival's user id}) answers the
  // fixture's card under the rival's own name when the id is an account's, so the rival found is
  // the player the channel paired. Null for other paths and ids.
  function pvpRivalInfoReply(entry, body, userId, servertime) {
    if (entry.api !== "pvp/load/getuserinfo") return null;
    const rival = accountPlayer(body.viewer_id);
    if (!rival) return null;
    return { body: Object.assign({ servertime }, fixtureReplies.get(entry.api) || { result_code: 1 }, { name: rival.name }) };
  }

  // The offline battle start: "pvp/battle/confirmBattle", "pvp/battle/startBattle" and
  // "pvp/battle/startBattleEndless" take a "pvp_battle_history" object with integer
  // "battle_kind", "attacker_id" and "defender_id" and an "atk_partyslot" 0 to 4; the endless
  // start also "campaign_id", "start_battle_num" and "is_gold" 0 or 1. Their fixtures answer
  // a valid body (the "changed_leader" and "changed_party" variants come from the stdin
  // "result" command). Null for other paths and for valid bodies.
  function pvpBattleStartCheck(entry, body) {
    const api = entry.api;
    if (api !== "pvp/battle/confirmBattle" && api !== "pvp/battle/startBattle" &&
        api !== "pvp/battle/startBattleEndless") return null;
    const history = body.pvp_battle_history;
    if (!history || typeof history !== "object") return refusal(entry, 400, 0, "pvp_battle_history is missing");
    for (const key of ["battle_kind", "attacker_id", "defender_id"]) {
      if (!Number.isInteger(history[key])) return refusal(entry, 400, 0, key + " is not an integer");
    }
    if (!Number.isInteger(history.atk_partyslot) || history.atk_partyslot < 0 || history.atk_partyslot > 4) {
      return refusal(entry, 400, 0, "atk_partyslot is not a slot 0 to 4");
    }
    if (api === "pvp/battle/startBattleEndless") {
      if (!Number.isInteger(history.campaign_id) || !Number.isInteger(history.start_battle_num)) {
        return refusal(entry, 400, 0, "campaign_id or start_battle_num is not an integer");
      }
      if (history.is_gold !== 0 && history.is_gold !== 1) return refusal(entry, 400, 0, "is_gold is not 0 or 1");
    }
    return null;
  }

  // The battle's end: "pvp/battle/finishBattle" and "pvp/battle/finishBattleEndless" take a
  // "pvp_battle_history" object with integer "battle_id" and "winner_id"; the check log
  // "pvp/battle/write_pvp_cs_log" a "rcs_list" list and an integer "bid"; the round's log
  // "pvp/battle/write_pvp_action_log" a "csi" list. Their fixtures answer a valid body (league,
  // "challenger_flg", endless and "campaign_bonus" variants come from the stdin "result"
  // command); the "log" command shows the bodies. Null for other paths and for valid bodies.
  function pvpBattleFinishCheck(entry, body) {
    const api = entry.api;
    if (api === "pvp/battle/finishBattle" || api === "pvp/battle/finishBattleEndless") {
      const history = body.pvp_battle_history;
      if (!history || typeof history !== "object") return refusal(entry, 400, 0, "pvp_battle_history is missing");
      for (const key of ["battle_id", "winner_id"]) {
        if (!Number.isInteger(history[key])) return refusal(entry, 400, 0, key + " is not an integer");
      }
    } else if (api === "pvp/battle/write_pvp_cs_log") {
      if (!Array.isArray(body.rcs_list)) return refusal(entry, 400, 0, "rcs_list is not a list");
      if (!Number.isInteger(body.bid)) return refusal(entry, 400, 0, "bid is not an integer");
    } else if (api === "pvp/battle/write_pvp_action_log") {
      if (!Array.isArray(body.csi)) return refusal(entry, 400, 0, "csi is not a list");
    }
    return null;
  }

  // The offline battles and the PvP record (state.js "pvp"). The answers are the path's variant or
  // fixture with the player's state laid in:
  // - "pvp/load/getLeagueBattleInfo": the league points ("rating"), the tickets ("ticket_count",
  //   "use_ticket_count"), the wins and losses ("ranking_score") and the prize box's points
  //   ("now_user_gacha_point"); "pvp/battle/enterLeagueBattle" takes a battle's tickets (none left:
  //   refused) and answers those left;
  //   "pvp/load/getEndlessBattleInfo": each event's win chain and highest win chain as played.
  // - "pvp/battle/startBattleEndless" with "is_gold" 1 pays the event's "use_gold" (too little is
  //   refused).
  // - "pvp/battle/finishBattle" of a league or challenger battle ("battle_kind" 6xx or 8xx): the
  //   "pvp_league_points" fixture of replies.json ("win", "lose", "box_points" a win adds to the
  //   prize box) moves the points; the answer's "leaguebattle_info" carries the points before and
  //   after, the win chain and "ranking_score". "pvp/battle/finishBattleEndless": a win counts one
  //   more in the event's chain, a loss ends it ("win_chain", "highest_win_chain"; "battle_no" stays
  //   the answer's); reaching the "get_count" of one of the event's rewards adds it to the answer's
  //   "campaign_bonus".
  // - A start or finish grants its own "campaign_bonus" as it answers (kind 1 gold, 2 friend
  //   points, 3 and 6 gems, 4 monsters, 7 maps, 9 league tickets), as the client adds the
  //   currencies when it reads them. The battle is won when "winner_id" is the attacker's.
  // A variant laid over the answer wins, and the state follows the points and chains it states.
  // Null for other paths.
  function pvpBattleReply(entry, body, userId, servertime) {
    const api = entry.api;
    const answer = () => JSON.parse(JSON.stringify(steer.pvpVariants.get(api) || fixtureReplies.get(api) || { result_code: 1 }));
    const pvp = players.of(userId).pvp;
    const endlessEvents = () => {
      const info = steer.pvpVariants.get("pvp/load/getEndlessBattleInfo") || fixtureReplies.get("pvp/load/getEndlessBattleInfo") || {};
      return ((info.endlessbattle_info || {}).campaign_data_array) || [];
    };
    const runOf = (event) => pvp.endless[event.campaign_id] ||
      (pvp.endless[event.campaign_id] = { battle_no: 0, win_chain: Number(event.win_chain) || 0,
        highest_win_chain: Number(event.highest_win_chain) || 0 });
    if (api === "pvp/load/getLeagueBattleInfo") {
      const out = answer();
      out.leaguebattle_info = Object.assign({}, out.leaguebattle_info, { rating: pvp.rating, ticket_count: pvp.tickets,
        use_ticket_count: pvp.ticketCost, now_user_gacha_point: pvp.boxPoints });
      out.ranking_score = Object.assign({}, out.ranking_score, { win: pvp.win, lose: pvp.lose });
      return { body: Object.assign(out, { servertime }) };
    }
    if (api === "pvp/load/getEndlessBattleInfo") {
      const out = answer();
      for (const event of ((out.endlessbattle_info || {}).campaign_data_array) || []) {
        const run = pvp.endless[event.campaign_id];
        if (run) Object.assign(event, { win_chain: run.win_chain, highest_win_chain: run.highest_win_chain });
      }
      return { body: Object.assign(out, { servertime }) };
    }
    if (api === "pvp/battle/enterLeagueBattle") {
      if (pvp.tickets < pvp.ticketCost) return refusal(entry, 400, 0, "no league ticket left");
      pvp.tickets -= pvp.ticketCost;
      const out = answer();
      out.leaguebattle_info = Object.assign({}, out.leaguebattle_info, { ticket_count: pvp.tickets });
      return { body: Object.assign(out, { servertime }) };
    }
    const history = body.pvp_battle_history || {};
    if (api === "pvp/battle/startBattle" || api === "pvp/battle/startBattleEndless") {
      if (api === "pvp/battle/startBattleEndless") {
        const event = endlessEvents().find((e) => e.campaign_id === history.campaign_id);
        if (event) runOf(event);
        const fee = event && history.is_gold === 1 ? Math.max(0, Number(event.use_gold) || 0) : 0;
        if (!players.spendGold(userId, fee)) return refusal(entry, 400, 0, "not enough gold");
      }
      const out = answer();
      for (const r of Array.isArray(out.campaign_bonus) ? out.campaign_bonus : []) {
        s.grantReward(userId, Number(r.kind), r.id, Number(r.num), servertime);
      }
      return { body: Object.assign(out, { servertime }) };
    }
    if (api !== "pvp/battle/finishBattle" && api !== "pvp/battle/finishBattleEndless") return null;
    const won = history.winner_id === history.attacker_id;
    const kind = Math.floor((Number(history.battle_kind) || 0) / 100);
    const variant = steer.pvpVariants.get(api) || {};
    const out = answer();
    const bonus = Array.isArray(out.campaign_bonus) ? out.campaign_bonus : [];
    if (api === "pvp/battle/finishBattle" && (kind === 6 || kind === 8)) {
      const points = (replies && replies.pvp_league_points) || {};
      const moved = players.leagueResult(userId, won, { win: Number(points.win) || 0, lose: Number(points.lose) || 0,
        boxPoints: won ? Number(points.box_points) || 0 : 0 });
      const told = variant.leaguebattle_info || {};
      if (Number.isInteger(told.new_leaguepoint)) pvp.rating = told.new_leaguepoint;
      out.leaguebattle_info = Object.assign({ old_leaguepoint: moved.before, new_leaguepoint: pvp.rating,
        rankup_enable: 0, now_rankup_enable: 0, win_chain: pvp.winChain, exist_lp_campaign: 0,
        ranking_score: { win: pvp.win, lose: pvp.lose } }, told);
    }
    if (api === "pvp/battle/finishBattleEndless") {
      const event = endlessEvents().find((e) => e.campaign_id === history.campaign_id);
      if (event) {
        runOf(event);
        const run = players.endlessResult(userId, event.campaign_id, won);
        const stored = pvp.endless[event.campaign_id];
        for (const key of ["win_chain", "highest_win_chain"]) {
          if (Number.isInteger(variant[key])) stored[key] = variant[key];
          out[key] = stored[key];
        }
        if (won) {
          for (const r of event.attend_data_array || []) {
            if (r.get_count !== run.win_chain || !(Number(r.item_type) > 0)) continue;
            bonus.push({ kind: r.item_type, num: r.num, id: r.item_id, name: r.name, campaign_id: event.campaign_id,
              campaign_id_sub: 0, item_name: r.item_name || "", item_path: r.item_path || "" });
          }
        }
      }
    }
    if (bonus.length) out.campaign_bonus = bonus;
    for (const r of bonus) s.grantReward(userId, Number(r.kind), r.id, Number(r.num), servertime);
    return { body: Object.assign(out, { servertime }) };
  }

  // The PvP top menu and the total record: "pvp/load/getPvpInfo" takes the first-PvP state
  // ("first_pvp" 0, 20 or 30) and answers its fixture; "pvp/battle/getTotalResult" answers the
  // fixture totals until "pvp/battle/resetTotalResult" clears them for that player, then none.
  // Maintenance, a barred account and result code 35 come from the stdin "result" command.
  // Null for other paths.
  function pvpMenuReply(entry, body, userId, servertime) {
    const api = entry.api;
    if (api === "pvp/load/getPvpInfo") {
      if (![0, 20, 30].includes(body.first_pvp)) return refusal(entry, 400, 0, "first_pvp is not 0, 20 or 30");
      // The ranking's period: begun before the fixture's now, ending as its spans say after now.
      const info = asOfNow(fixtureReplies.get(api) || { result_code: 1 }, servertime, ["commence_date"]);
      return { body: Object.assign({ servertime }, info) };
    }
    if (api === "pvp/battle/getTotalResult") {
      const totals = clearedTotals.has(userId) ? { result_code: 1, pvp_total_results: [] } : fixtureReplies.get(api);
      return { body: Object.assign({ servertime }, totals || { result_code: 1 }) };
    }
    if (api === "pvp/battle/resetTotalResult") {
      clearedTotals.add(userId);
      return { body: { result_code: 1, servertime } };
    }
    return null;
  }

  // The PvP prize box: "pvp/gacha/get_summary", "pvp/gacha/execbox" ({"times" 1 to 10}),
  // "pvp/gacha/exec_box_reset" and "pvp/load/get_summary_rewards", each with "viewer_id" the
  // user id as a string, "box_gacha_id" the fixture box's id and "box_no" 1. The box of the
  // "pvp_gacha_box" fixture is kept per user and its points in the player's PvP record: a draw
  // takes the cost of each prize from the points and draws the undrawn prizes in key order, which
  // join the player unless they are letters (gold, friend points, gems, monsters, maps; refused with
  // result code 400 when the points or the prizes run short); a reset puts every prize back.
  // Result codes 94 to 96 come from the stdin "result" command. Null for other paths.
  function prizeBoxReply(entry, body, userId, servertime) {
    const api = entry.api;
    const paths = ["pvp/gacha/get_summary", "pvp/gacha/execbox", "pvp/gacha/exec_box_reset",
                   "pvp/load/get_summary_rewards"];
    if (!paths.includes(api)) return null;
    const fixture = (replies && replies.pvp_gacha_box) || {};
    if (body.viewer_id !== userId) return refusal(entry, 400, 0, "viewer_id is not the user id as a string");
    if (body.box_gacha_id !== fixture.box_gacha_id) return refusal(entry, 400, 0, "box_gacha_id is not the box");
    if (body.box_no !== 1) return refusal(entry, 400, 0, "box_no is not 1");
    if (api === "pvp/load/get_summary_rewards") {
      return { body: Object.assign({ result_code: 1, servertime }, fixture.summary_rewards || {}) };
    }
    if (!prizeBoxes.has(userId)) prizeBoxes.set(userId, { drawn: {} });
    const box = prizeBoxes.get(userId);
    const pvp = players.of(userId).pvp;
    const rewards = fixture.rewards || {};
    const keys = Object.keys(rewards).sort();
    const summary = () => ({
      total_point: pvp.boxPoints, can_reset: 1,
      gacha_content: { rewards, rewards_drawn_status: Object.fromEntries(keys.map((k) => [k, box.drawn[k] || 0])) },
    });
    if (api === "pvp/gacha/get_summary") {
      return { body: Object.assign({ result_code: 1, servertime, gacha_layout: fixture.gacha_layout || {} }, summary()) };
    }
    if (api === "pvp/gacha/exec_box_reset") {
      box.drawn = {};
      return { body: { result_code: 1, servertime, summary: summary() } };
    }
    const times = body.times;
    if (!Number.isInteger(times) || times < 1 || times > 10) return refusal(entry, 400, 0, "times is not 1 to 10");
    const cost = fixture.cost || 0;
    const left = keys.flatMap((k) => Array(Math.max(0, rewards[k].max_num - (box.drawn[k] || 0))).fill(k));
    if (left.length < times) return refusal(entry, 400, 0, "fewer prizes left than drawn");
    if (pvp.boxPoints < times * cost) return refusal(entry, 400, 0, "too few points");
    pvp.boxPoints -= times * cost;
    const drawn = {};
    left.slice(0, times).forEach((k, i) => {
      box.drawn[k] = (box.drawn[k] || 0) + 1;
      const r = rewards[k];
      // The prize joins the player at once (a letter's prize comes by mail).
      if (!r.is_letter) s.grantReward(userId, r.reward_type, r.reward_id, Math.max(0, Number(r.number) || 0), servertime);
      drawn[String(i + 1).padStart(2, "0")] = {
        name: r.name, type: r.reward_type, id: r.reward_id, num: r.number, count: 1,
        prize_order: r.prize_order, is_letter: r.is_letter || 0,
      };
    });
    return { body: { result_code: 1, servertime, draw_result: { rewards: drawn, magic_map: [] }, summary: summary() } };
  }

  // Real-time battles: "pvp/battle/startBattleRealTime" (the attacker) opens a battle record
  // with a new "battle_id" and the fixture's seed, rounds and parties (its sides named as their
  // accounts' players where the ids name accounts); "...Sub" (the defender)
  // naming that id in "pvp_battle_history" gets the same reply, so both sides fight one battle;
  // an unknown id is refused. "pvp/battle/finishBattleRealTime" is kept in the battle's record
  // with its sender; one from a player who started no side of it, or naming another winner than
  // a finish before it, is refused (result code 90). The "realtimebattles" command lists the records. Null for other paths.
  // A "pvpvariant" of either start is laid over its reply (its "pvp_battle_history" over the
  // reply's): "short" ends the battles after few rounds, a "...Sub" variant gives the defender
  // another seed than the attacker's.
  const RESULT_REFUSED = 90;  // a real-time result the server does not take
  function realTimeBattleReply(entry, body, userId, servertime) {
    const api = entry.api;
    const history = (body && body.pvp_battle_history) || {};
    const overlaid = (reply) => {
      const variant = steer.pvpVariants.get(api);
      if (!variant) return reply;
      return Object.assign({}, reply, variant, {
        pvp_battle_history: Object.assign({}, reply.pvp_battle_history, variant.pvp_battle_history) });
    };
    if (api === "pvp/battle/startBattleRealTime") {
      if (!Number.isInteger(history.attacker_id) || !Number.isInteger(history.defender_id)) {
        return refusal(entry, 400, 0, "pvp_battle_history names no attacker and defender");
      }
      const battleId = s.nextRealTimeBattleId++;
      const fixture = overlaid(JSON.parse(JSON.stringify(fixtureReplies.get(api) || {})));
      // Each battle its own seed (a rematch of a pair fights on a new one); the first the fixture's.
      const baseSeed = Number((fixture.pvp_battle_history || {}).seed) || 0;
      const seed = (baseSeed + (battleId - 7001) * 7919) % 100000;
      fixture.pvp_battle_history = Object.assign({}, fixture.pvp_battle_history, { battle_id: battleId, seed,
        attacker_id: history.attacker_id, defender_id: history.defender_id });
      // Each side an account names goes by that player's name and level, whichever side it fights.
      for (const [side, id] of [["atk_user_info", history.attacker_id], ["def_user_info", history.defender_id]]) {
        const player = accountPlayer(id);
        if (player) fixture[side] = Object.assign({}, fixture[side], { name: player.name, rank: player.rank });
      }
      realTimeBattles.set(battleId, { battle_id: battleId, reply: fixture, starts: [userId], finishes: [] });
      return { body: Object.assign({ servertime }, fixture) };
    }
    if (api === "pvp/battle/startBattleRealTimeSub") {
      const record = realTimeBattles.get(history.battle_id);
      if (!record) return refusal(entry, 400, 0, "battle_id names no battle");
      record.starts.push(userId);
      return { body: Object.assign({ servertime }, overlaid(record.reply)) };
    }
    if (api === "pvp/battle/finishBattleRealTime") {
      const record = realTimeBattles.get(history.battle_id);
      // A battle's result comes from its two players, and names one winner however often it comes.
      if (record && !record.starts.includes(userId)) {
        return refusal(entry, 200, RESULT_REFUSED, "the sender is not in that battle");
      }
      const claimed = record && record.finishes.find((f) => (f.body.pvp_battle_history || {}).winner_id !== history.winner_id);
      if (claimed) return refusal(entry, 200, RESULT_REFUSED, "another winner was already reported");
      if (record) record.finishes.push({ userId, body });
      else unmatchedRealTimeFinishes.push({ userId, body });
      return { body: Object.assign({ servertime }, fixtureReplies.get(api) || { result_code: 1 }) };
    }
    return null;
  }

  return {
    "pvp/party/get_party_list": pvpPartyReply,
    "pvp/party/changeparty": pvpPartyReply,
    "pvp/load/getPvpInfo": pvpMenuReply,
    "pvp/battle/getTotalResult": pvpMenuReply,
    "pvp/battle/resetTotalResult": pvpMenuReply,
    "pvp/gacha/get_summary": prizeBoxReply,
    "pvp/gacha/execbox": prizeBoxReply,
    "pvp/gacha/exec_box_reset": prizeBoxReply,
    "pvp/load/get_summary_rewards": prizeBoxReply,
    "pvp/rival/get_leaguebattle_list": pvpRivalListReply,
    "pvp/rival/get_freebattle_list": pvpRivalListReply,
    "pvp/friend/get_friend_id": pvpFriendIdReply,
    "pvp/load/getuserinfo": pvpRivalInfoReply,
    "pvp/battle/confirmBattle": pvpBattleStartCheck,
    "pvp/battle/startBattle": [pvpBattleStartCheck, pvpBattleReply],
    "pvp/battle/startBattleEndless": [pvpBattleStartCheck, pvpBattleReply],
    "pvp/battle/finishBattle": [pvpBattleFinishCheck, pvpBattleReply],
    "pvp/battle/finishBattleEndless": [pvpBattleFinishCheck, pvpBattleReply],
    "pvp/battle/write_pvp_cs_log": pvpBattleFinishCheck,
    "pvp/battle/write_pvp_action_log": pvpBattleFinishCheck,
    "pvp/load/getEndlessBattleInfo": pvpBattleReply,
    "pvp/load/getLeagueBattleInfo": pvpBattleReply,
    "pvp/battle/enterLeagueBattle": pvpBattleReply,
    "pvp/battle/getRecordList": pvpRecordListReply,
    "pvp/battle/startBattleRealTime": realTimeBattleReply,
    "pvp/battle/startBattleRealTimeSub": realTimeBattleReply,
    "pvp/battle/finishBattleRealTime": realTimeBattleReply,
  };
};
