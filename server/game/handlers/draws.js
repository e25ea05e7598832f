// Draws and the shop: the gem, friend-point, campaign, box and tutorial draws, the stamina heal,
// gem balances and purchases, paid extensions and the medal exchange.
"use strict";

module.exports = function draws(s) {
  const { boughtGems, boxDraws, firstGachaStates, keysOf, master, masterData, medalsOf, players, refusal,
    replies, savedata, settings, steer, storeStarts } = s;

  // The gacha layout on the way back from the helper selection: a "cmd" list naming
  // "gachalayout" (and optionally "savedata"); the layout is the "gachalayout" fixture key.
  function gachaLayoutReply(entry, body, userId, servertime) {
    const cmd = body.cmd;
    if (!Array.isArray(cmd) || !cmd.every((c) => typeof c === "string") || !cmd.includes("gachalayout")) {
      return refusal(entry, 400, 0, "cmd does not name gachalayout");
    }
    const out = { result_code: 1, servertime, gachalayout: s.gachaMenuLayout || (replies && replies.gachalayout) || {} };
    if (cmd.includes("savedata")) out.savedata = s.withTutorialStep(userId, s.playerSave(userId));
    return { body: out };
  }

  // A player's gems as the server keeps them: the save fixture's, then purchases and draws.
  function gemBalance(userId) {
    return players.of(userId).gems;
  }

  // count new owned maps of the serial ids in turn (map 1 when none are given).
  function newMaps(count, serialList, servertime) {
    const isInt = Number.isInteger;
    const serials = Array.isArray(serialList) && serialList.length ? serialList : [1];
    const extra = ((masterData && masterData.scenario) || {}).extra_data || {};
    savedata.magicmap = savedata.magicmap || {};
    if (!s.nextMapKey) s.nextMapKey = Math.max(0, ...Object.keys(savedata.magicmap).map(Number).filter(isInt)) + 1;
    const maps = {};
    for (let i = 0; i < count; i++) {
      const serialid = serials[i % serials.length];
      const key = s.nextMapKey++;
      const map = { serialid, rarity: (extra[String(serialid)] || {}).rarity || 1, rank: 1, clear_count: 0, count: 1,
        getnew: 1, mapkeyid: key, gettime: servertime, deleteflg: 0 };
      maps[String(key)] = map;
      savedata.magicmap[String(key)] = map;
    }
    return maps;
  }

  // Takes price gems, free gems first; false when there are too few.
  function payGems(userId, price) {
    const gems = gemBalance(userId);
    if (gems.paid + gems.free < price) return false;
    const fromFree = Math.min(gems.free, price);
    gems.free -= fromFree;
    gems.paid -= price - fromFree;
    return true;
  }

  // The friend-point, campaign and box draws: a friend body, or a gem body naming the gacha id of
  // the "gacha_campaign_exec" or "gacha_box_exec" fixture; null for the gem draw.

  function drawVariantReply(entry, body, userId, servertime) {
    const isInt = Number.isInteger;
    const campaign = (replies && replies.gacha_campaign_exec) || {};
    const box = (replies && replies.gacha_box_exec) || {};
    if (body.gacha === "friend") {
      const gemKeys = ["item_id", "access_token", "platform", "client_type", "app_id", "uid"].filter((k) => k in body);
      if (gemKeys.length) return refusal(entry, 400, 0, "friend draw with " + gemKeys.join(", "));
      if (!isInt(body.count) || body.count < 1 || body.count > 10) return refusal(entry, 400, 0, "count is not 1 to 10");
      if (typeof body.gachaid !== "string" || body.gachaid === "") return refusal(entry, 400, 0, "gachaid");
      const fixture = (replies && replies.gacha_friend_exec) || {};
      const player = players.of(userId);
      const price = (Number(fixture.cost) || 0) * body.count;
      if (player.friendPt < price) return refusal(entry, 400, 0, "not enough friend points");
      player.friendPt -= price;
      return { body: { result_code: 1, servertime, info: { stage: 1 }, magicmap: newMaps(body.count, fixture.maps, servertime),
        next_valid_time: "", left_free_times: 0, summary: { after_friendpt: player.friendPt } } };
    }
    const kind = body.gachaid === campaign.gachaid ? campaign : body.gachaid === box.gachaid ? box : null;
    if (!kind || typeof body.gachaid !== "string" || body.gachaid === "") return null;
    if (body.gacha !== "rare" || body.count !== 1) return refusal(entry, 400, 0, "not a single gem draw");
    if (body.item_id !== (Number(settings.publisherItemId) || 6666)) return refusal(entry, 400, 0, "item_id");
    if (body.app_id !== (Number(settings.publisherAppId) || 100023)) return refusal(entry, 400, 0, "app_id");
    if (!payGems(userId, Number(kind.cost) || 0)) return refusal(entry, 400, 0, "not enough gems");
    const gems = gemBalance(userId);
    const summary = { after_coin: gems.paid, after_fcoin: gems.free };
    if (kind === campaign) {
      return { body: { result_code: 1, servertime, info: { stage: 1 }, magicmap: newMaps(1, campaign.maps, servertime),
        next_valid_time: String(campaign.next_valid_time || ""), remain_count: Number(campaign.remain_count) || 0,
        omake: { message: "" }, summary } };
    }
    const prizes = Array.isArray(box.prizes) && box.prizes.length ? box.prizes : [{ type: 1, count: 100, serialid: 0 }];
    const drawn = boxDraws.get(userId) || 0;
    boxDraws.set(userId, drawn + 1);
    const prize = prizes[drawn % prizes.length];
    if (prize.type === 1) players.of(userId).coin = Math.min(9999999, players.of(userId).coin + prize.count);
    if (prize.type === 6) gemBalance(userId).free += prize.count;
    summary.after_fcoin = gems.free;
    summary.after_gold = players.of(userId).coin;
    const out = { result_code: 1, servertime, info: { stage: 1 }, next_valid_time: "", left_free_times: 0,
      info_item: { type: prize.type, serialid: prize.serialid || 0, count: prize.count }, summary };
    if (prize.type === 7) out.magicmap = newMaps(1, [prize.serialid], servertime);
    if (prize.type === 8) {
      const key = userId + ":" + prize.serialid;
      keysOf.set(key, (keysOf.get(key) || 0) + prize.count);
      summary.after_key = keysOf.get(key);
    }
    return { body: out };
  }

  // A gem draw of one or ten maps; the stdin "gacha" command leaves parts out of one answer.
  // The first-draw lesson ("first_gacha_state" 0, 10 or 20 as the server keeps it): the load's
  // "gachalayout" is the "tutorial_gacha" fixture's "gachalayout"; null outside the lesson.
  function firstGachaState(userId) {
    if (firstGachaStates.has(userId)) return firstGachaStates.get(userId);
    return ((savedata && savedata.player) || {}).first_gacha_state;
  }
  function firstDrawLayout(userId) {
    const fixture = (replies && replies.tutorial_gacha) || {};
    return [0, 10, 20].includes(firstGachaState(userId)) && fixture.gachalayout ? fixture.gachalayout : null;
  }

  // The tutorial draw: exactly {"gacha": "tutorial", "gachaid": "", "player": {}, "count": 1}, once
  // per lesson (refused at "first_gacha_state" 30 or 100). It answers one new map of the "tutorial_gacha" fixture's "maps" and its "stage",
  // and moves the player's "first_gacha_state" to 30 (staging reached).
  function tutorialDrawReply(entry, body, userId, servertime) {
    const basic = ["api", "resource", "version", "usrId"];
    const keys = Object.keys(body).filter((k) => !basic.includes(k)).sort();
    if (keys.join(",") !== "count,gacha,gachaid,player" || body.gachaid !== "" || body.count !== 1 ||
        !body.player || typeof body.player !== "object" || Object.keys(body.player).length) {
      return refusal(entry, 400, 0, "not the tutorial draw body");
    }
    if ([30, 100].includes(firstGachaState(userId))) return refusal(entry, 400, 0, "first draw done");
    const fixture = (replies && replies.tutorial_gacha) || {};
    firstGachaStates.set(userId, 30);
    return { body: { result_code: 1, servertime, info: { stage: Number(fixture.stage) || 1 },
      magicmap: newMaps(1, fixture.maps, servertime) } };
  }

  function gachaExecReply(entry, body, userId, servertime) {
    const isInt = Number.isInteger;
    if (body.gacha !== "rare") return refusal(entry, 400, 0, "gacha is not rare");
    if (body.count !== 1 && body.count !== 10) return refusal(entry, 400, 0, "count is not 1 or 10");
    if (typeof body.gachaid !== "string" || body.gachaid === "") return refusal(entry, 400, 0, "gachaid");
    if (body.item_id !== (Number(settings.publisherItemId) || 6666)) return refusal(entry, 400, 0, "item_id");
    if (body.app_id !== (Number(settings.publisherAppId) || 100023)) return refusal(entry, 400, 0, "app_id");
    if (typeof body.access_token !== "string" || typeof body.uid !== "string" || body.client_type !== 2 ||
        !isInt(body.platform)) {
      return refusal(entry, 400, 0, "account fields");
    }
    const fixture = (replies && replies.gacha_exec) || {};
    const cost = Number(fixture.cost) || 0;
    const price = body.count === 10 ? Math.trunc(cost * 10 * (Number(fixture.ten_time_discount) || 1)) : cost;
    const gems = gemBalance(userId);
    if (gems.paid + gems.free < price) return refusal(entry, 400, 0, "not enough gems");
    const fromFree = Math.min(gems.free, price);
    gems.free -= fromFree;
    gems.paid -= price - fromFree;
    const maps = newMaps(body.count, fixture.maps, servertime);
    const omit = steer.gachaOmit;
    steer.gachaOmit = [];
    const out = { result_code: 1, servertime, next_valid_time: "", left_free_times: 0,
      summary: { after_coin: gems.paid, after_fcoin: gems.free } };
    if (!omit.includes("info")) out.info = { stage: 1 };
    if (!omit.includes("magicmap")) out.magicmap = maps;
    if (!omit.includes("omake")) {
      out.omake = { message: String(fixture.omake || "") };
      // The bonus the message announces comes as a mail.
      if (fixture.omake_reward && typeof fixture.omake_reward === "object") {
        s.sendRewardMail(userId, String(fixture.omake || ""), fixture.omake_reward, servertime);
      }
    }
    return { body: out };
  }

  // Store gem purchases: the birth that sets the age group, and a purchase's start, cancel and
  // finish. A finished purchase adds its gems to the player's gem balance, and a box or map
  // expansion paid with gems its five places to later saves.
  // No purchase brings more gems than this; a client that states more (or fewer than none) is refused.
  const MAX_PURCHASE_GEMS = 100000;
  const gemsInRange = (n) => Number.isInteger(n) && n >= 0 && n <= MAX_PURCHASE_GEMS;


  function paymentRefusal(body) {
    const payment = body.payment;
    const player = body.player;
    if (!payment || typeof payment.product_key !== "string" || !payment.product_key) return "product_key";
    if (typeof payment.payment_money !== "string" || !/^[0-9]+(\.[0-9]{1,2})?$/.test(payment.payment_money)) {
      return "payment_money is not a price text";
    }
    if (!Number.isInteger(payment.agegroup)) return "agegroup is not a number";
    if (!player || !Number.isInteger(player.addcoin) || !Number.isInteger(player.addfcoin)) return "player gems";
    if (!gemsInRange(player.addcoin) || !gemsInRange(player.addfcoin)) {
      return "player gems are not 0 to " + MAX_PURCHASE_GEMS;
    }
    return "";
  }
  function withBoughtGems(userId, save) {
    const bought = boughtGems.get(userId);
    if (!bought || !save || !save.player) return save;
    const player = Object.assign({}, save.player);
    for (const key of ["boxMax", "boxMapMax", "friendMax"]) {
      player[key] = (player[key] || 0) + (bought[key] || 0);
    }
    return Object.assign({}, save, { player });
  }
  // The gems of a paid action: the master "coin_cost_data" record of its id (2 box, 3 friends,
  // 4 maps, 6 and 7 the revivals of one ally and of the party).
  const coinCost = (id) => Number(((((master || {}).user || {}).coin_cost_data || {})[String(id)] || {}).cost) || 0;
  function storePurchaseReply(entry, body, userId, servertime) {
    const api = entry.api;
    if (api === "update/registerBirth") {
      const birth = typeof body.birth === "string" ? /^([0-9]{4})(0[1-9]|1[0-2])01$/.exec(body.birth) : null;
      if (!birth) return refusal(entry, 400, 0, "birth is not a year, a month and day 01");
      const age = new Date(servertime * 1000).getUTCFullYear() - Number(birth[1]);
      return { body: { result_code: 1, servertime, age_group: age < 16 ? 1 : age < 20 ? 2 : 3 } };
    }
    if (api === "box/box_extend" || api === "box/box_map_extend") {
      const coin = body.player && body.player.coin;
      if (!Number.isInteger(coin) || coin < 0) return refusal(entry, 400, 0, "player coin is not a gem count");
      if (body.item_id !== (Number(settings.publisherItemId) || 6666) || body.item_quantity !== 1) {
        return refusal(entry, 400, 0, "item is not one expansion");
      }
      if (body.app_id !== (Number(settings.publisherAppId) || 100023)) return refusal(entry, 400, 0, "app_id");
      if (typeof body.access_token !== "string" || typeof body.uid !== "string" || body.client_type !== 2) {
        return refusal(entry, 400, 0, "account fields");
      }
      if (!payGems(userId, coinCost(api === "box/box_extend" ? 2 : 4))) return refusal(entry, 400, 0, "not enough gems");
      const bought = boughtGems.get(userId) || { boxMax: 0, boxMapMax: 0 };
      bought[api === "box/box_extend" ? "boxMax" : "boxMapMax"] += 5;
      boughtGems.set(userId, bought);
      return { body: { result_code: 1, servertime } };
    }
    if (api === "friend/friend_extend") {
      const stone = body.player && body.player.stone;
      if (!Number.isInteger(stone) || stone < 0) return refusal(entry, 400, 0, "player stone is not a gem count");
      if (!payGems(userId, coinCost(3))) return refusal(entry, 400, 0, "not enough gems");
      const bought = boughtGems.get(userId) || { boxMax: 0, boxMapMax: 0 };
      bought.friendMax = (bought.friendMax || 0) + 5;
      boughtGems.set(userId, bought);
      return { body: { result_code: 1, servertime } };
    }
    if (api !== "payment_android/start" && api !== "payment_android/cancel" && api !== "payment_android/finish") {
      return null;
    }
    const why = paymentRefusal(body);
    if (why) return refusal(entry, 400, 0, why);
    if (api === "payment_android/start") {
      if (body.payment.agegroup !== 3) return refusal(entry, 400, 0, "agegroup is not 3");
      storeStarts.set(userId, body);
      return { body: { result_code: 1, servertime } };
    }
    const started = storeStarts.get(userId);
    if (!started || started.payment.product_key !== body.payment.product_key) {
      return refusal(entry, 400, 0, "no purchase of that product was started");
    }
    storeStarts.delete(userId);
    if (api === "payment_android/finish") {
      if (typeof body.payment.payment_key !== "string" || !body.payment.payment_key) {
        return refusal(entry, 400, 0, "payment_key is not a receipt");
      }
      const gems = gemBalance(userId);
      gems.paid += body.player.addcoin;
      gems.free += body.player.addfcoin;
    }
    return { body: { result_code: 1, servertime } };
  }

  // The medal exchange: the season's rewards and an exchange of medals for one of them.
  function medalAccount(userId) {
    if (!medalsOf.has(userId)) medalsOf.set(userId, { taken: new Map() });
    return medalsOf.get(userId);
  }
  function medalReply(entry, body, userId, servertime) {
    if (entry.api !== "medal/item_list" && entry.api !== "medal/exchange") return null;
    const rewards = (((replies && replies.medal_exchange) || {}).list || []);
    const account = medalAccount(userId);
    const listed = (reward) => Object.assign({}, reward, { acquired_num: account.taken.get(reward.reward_id) || 0 });
    if (entry.api === "medal/item_list") {
      return { body: { result_code: 1, servertime, medal_count: players.of(userId).medal, list: rewards.map(listed) } };
    }
    if (!Number.isInteger(body.reward_id) || !Number.isInteger(body.season_id) || typeof body.reward_name !== "string") {
      return refusal(entry, 400, 0, "reward fields");
    }
    const reward = rewards.find((r) => r.reward_id === body.reward_id && r.season_id === body.season_id &&
                                       r.reward_name === body.reward_name);
    if (!reward) return refusal(entry, 400, 0, "no such reward in the season");
    const times = account.taken.get(reward.reward_id) || 0;
    if (Number.isInteger(reward.max_reward) && times >= reward.max_reward) {
      return refusal(entry, 400, 0, "reward taken its maximum times");
    }
    const price = Number(reward.required_medal) || 0;
    const player = players.of(userId);
    if (player.medal < price) return refusal(entry, 400, 0, "not enough medals");
    player.medal -= price;
    account.taken.set(reward.reward_id, times + 1);
    s.grantReward(userId, reward.item_type, reward.item_id, reward.item_count, servertime);
    return { body: { result_code: 1, servertime } };
  }

  // A box gacha refilled for the "box_gacha_reset" fixture's "cost" gems (free gems first): the
  // gems after it, the full box as "gachalayout2", the "gachalayout" fixture and "savedata" when
  // named in "cmd".
  function boxResetReply(entry, body, userId, servertime) {
    const cmd = body.cmd;
    if (!Array.isArray(cmd) || !cmd.includes("gachalayout")) return refusal(entry, 400, 0, "cmd does not name gachalayout");
    if (typeof body.gachaid !== "string" || body.gachaid === "") return refusal(entry, 400, 0, "gachaid");
    if (body.app_id !== (Number(settings.publisherAppId) || 100023)) return refusal(entry, 400, 0, "app_id");
    const fixture = (replies && replies.box_gacha_reset) || {};
    const cost = Number(fixture.cost) || 0;
    const gems = gemBalance(userId);
    if (gems.paid + gems.free < cost) return refusal(entry, 400, 0, "not enough gems");
    const fromFree = Math.min(gems.free, cost);
    gems.free -= fromFree;
    gems.paid -= cost - fromFree;
    const max = Number(fixture.max) || 0;
    const out = { result_code: 1, servertime, summary: { after_coin: gems.paid, after_fcoin: gems.free },
      gachalayout: (replies && replies.gachalayout) || {},
      gachalayout2: { box_gacha_item_cnt: max, box_gacha_reset_cost: cost, box_gacha_max_item_count: max,
        description: String(fixture.description || "") } };
    if (cmd.includes("savedata")) out.savedata = s.withTutorialStep(userId, s.playerSave(userId));
    return { body: out };
  }

  // The box draw's own refill: the body of its draw, answered as the layout refill is.
  function boxRefillReply(entry, body, userId, servertime) {
    if (body.item_id !== (Number(settings.publisherItemId) || 6666)) return refusal(entry, 400, 0, "item_id");
    if (typeof body.access_token !== "string" || typeof body.uid !== "string" || body.client_type !== 2) {
      return refusal(entry, 400, 0, "account fields");
    }
    boxDraws.delete(userId);
    return boxResetReply(entry, Object.assign({ cmd: ["gachalayout"] }, body), userId, servertime);
  }

  // The publisher's gem balance as the shop menu syncs it: the save's paid and free gems.
  function balanceSyncReply(userId, servertime) {
    const player = (s.playerSave(userId) || {}).player || {};
    return { body: { result_code: 1, servertime, coin: player.stone || 0, fcoin: player.fstone || 0 } };
  }

  // The stamina heal with gems and the balance after a gem purchase; null for other paths.
  function staminaReply(entry, body, userId, servertime) {
    const isInt = Number.isInteger;
    if (entry.api === "update/stamina_heal") {
      const coin = body.player && body.player.coin;
      if (!isInt(coin) || coin < 0) return refusal(entry, 400, 0, "player coin is not a gem count");
      if (body.item_id !== (Number(settings.publisherItemId) || 6666) || body.item_quantity !== 1) {
        return refusal(entry, 400, 0, "item is not one stamina heal");
      }
      if (body.app_id !== (Number(settings.publisherAppId) || 100023)) return refusal(entry, 400, 0, "app_id");
      if (typeof body.access_token !== "string" || typeof body.uid !== "string" || body.client_type !== 2 ||
          !isInt(body.platform)) {
        return refusal(entry, 400, 0, "account fields");
      }
      // The refill costs coin cost record 1, free gems first, and fills the stamina.
      const cost = Number(((((master || {}).user || {}).coin_cost_data || {})["1"] || {}).cost) || 0;
      if (!payGems(entry.userId, cost)) return refusal(entry, 400, 0, "not enough gems");
      const gems = gemBalance(entry.userId);
      players.setStamina(entry.userId, players.of(entry.userId).staminaMax);
      return { body: { result_code: 1, servertime, player: { coin: gems.paid, fcoin: gems.free },
        apiexecutedstamina: players.stamina(entry.userId), staminaheal_time: players.healTime(entry.userId) } };
    }
    if (entry.api === "alliance/zep_balance/get_zep_balance_android") {
      if (!isInt(body.addcoin) || typeof body.access_token !== "string" || body.client_type !== 2) {
        return refusal(entry, 400, 0, "balance fields");
      }
      if (!gemsInRange(body.addcoin)) return refusal(entry, 400, 0, "addcoin is not 0 to " + MAX_PURCHASE_GEMS);
      const gems = gemBalance(entry.userId);
      if (body.addcoin > 0) players.paymentReported(entry.userId, body.addcoin);
      return { body: { result_code: 1, servertime, balance: { point: gems.paid + gems.free, total_free: gems.free }, first_payment: true } };
    }
    return null;
  }

  // "gacha/exec": the tutorial's draw, a friend-point, campaign or box draw, else the gem draw.
  function drawReply(entry, body, userId, servertime) {
    if (body.gacha === "tutorial") return tutorialDrawReply(entry, body, userId, servertime);
    return drawVariantReply(entry, body, userId, servertime) || gachaExecReply(entry, body, userId, servertime);
  }

  // "gacha/box_gacha_reset": the box draw's own body refills the box, any other resets it.
  function boxGachaResetReply(entry, body, userId, servertime) {
    if (body.gacha === "rare") return boxRefillReply(entry, body, userId, servertime);
    return boxResetReply(entry, body, userId, servertime);
  }

  Object.assign(s, { newMaps, payGems, coinCost, gemBalance, withBoughtGems, firstDrawLayout });
  return {
    "load/syn_zep_balance": (entry, body, userId, servertime) => balanceSyncReply(userId, servertime),
    "gacha/getgachalayout": gachaLayoutReply,
    "gacha/exec": drawReply,
    "gacha/box_gacha_reset": boxGachaResetReply,
    "payment_android/cancel": storePurchaseReply,
    "update/registerBirth": storePurchaseReply,
    "update/stamina_heal": staminaReply,
    "alliance/zep_balance/get_zep_balance_android": staminaReply,
    "box/box_extend": storePurchaseReply,
    "box/box_map_extend": storePurchaseReply,
    "friend/friend_extend": storePurchaseReply,
    "payment_android/start": storePurchaseReply,
    "payment_android/finish": storePurchaseReply,
    "medal/item_list": medalReply,
    "medal/exchange": medalReply,
  };
};
