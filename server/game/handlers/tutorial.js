// The tutorial: the first launch's name and new player, the step chain, the guides' done flags,
// the two tutorial quests of area 999 and their clears.
"use strict";

module.exports = function tutorial(s) {
  const { firstGachaStates, joinedMonsters, mapKeyGuideDone, masterData, playerNames, players, refusal,
    replies, runs, savedata, skillRebirthGuideDone, tutorialSteps } = s;

  // The guides' done flags: path -> the body's field that must be 1 (none: nothing checked) and
  // the set of users whose guide it marks done in later answers (none: a plain success only).
  const guideFlags = {
    "firsttutorial/update_first_pause_flg": { field: "pause" },
    "firsttutorial/update_first_sell_tutorial_flg": { field: "sell" },
    "firsttutorial/update_first_transmigration_skill_flg": { field: "trans_skill", done: skillRebirthGuideDone },
    "firsttutorial/update_first_friend_flg": { field: "first_friend" },
    "firsttutorial/update_first_extra_map_skip_flg": { field: "extra_map_skip" },
    "firsttutorial/update_first_venture_flg": { field: "venture" },
    "firsttutorial/update_first_get_map_key_flg": { done: mapKeyGuideDone },
  };
  function guideFlagReply(entry, body, userId, servertime) {
    if (!Object.prototype.hasOwnProperty.call(guideFlags, entry.api)) return null;
    const flag = guideFlags[entry.api];
    if (flag.field && body[flag.field] !== 1) return refusal(entry, 400, 0, flag.field + " is not 1");
    if (flag.done) flag.done.add(userId);
    return { body: { result_code: 1, servertime } };
  }

  // The first-launch requests: the name check and the new player with its starters.
  function firstLaunchReply(entry, body, userId, servertime) {
    const api = entry.api;
    if (api === "update/namechange") {
      const name = body.name;
      if (typeof name !== "string" || name === "" || name.includes("=")) {
        return refusal(entry, 400, 0, "name is not an acceptable text");
      }
      playerNames.set(userId, name);
      return { body: { result_code: 1, servertime } };
    }
    if (api === "update/new_player") {
      const player = body.player;
      const character = body.character;
      if (!player || typeof player !== "object" || typeof player.name !== "string" ||
          ![1, 2, 3].includes(player.region) || !Number.isInteger(player.tutorial)) {
        return refusal(entry, 400, 0, "player is not a name, a region 1 to 3 and a step");
      }
      if (!character || typeof character !== "object" || Array.isArray(character) ||
          !Object.keys(character).every((id) => /^[0-9]{4,}$/.test(id))) {
        return refusal(entry, 400, 0, "character is not an object keyed by inventory ids");
      }
      playerNames.set(userId, player.name);
      tutorialSteps.set(userId, player.tutorial);
      return { body: { result_code: 1, servertime, character } };
    }
    return null;
  }

  // The tutorial's requests. The step moves only as the requests carry it: "tutorialFlg" 10 of a
  // name or invite request lifts a step of 0 to 10, "update/tutorial" stores its step, and the
  // answers carry no step, so none moves the client's back. "campaign/exect_invite_code" takes
  // an empty code or one of the fixture's "invite_codes" and refuses others with code 88.
  // Null for other paths.
  function currentStep(userId) {
    const save = s.withTutorialStep(userId, s.playerSave(userId));
    return save && save.player && Number.isInteger(save.player.tutorial) ? save.player.tutorial : 0;
  }
  function tutorialReply(entry, body, userId, servertime) {
    const api = entry.api;
    const flag = body.tutorialFlg;
    if ((api === "update/namechange" || api === "campaign/exect_invite_code") && flag !== undefined) {
      if (flag !== 10) return refusal(entry, 400, 0, "tutorialFlg is not 10");
    }
    if (api === "campaign/exect_invite_code") {
      const code = body.invite_code;
      if (typeof code !== "string" || code.length > 8) return refusal(entry, 400, 0, "invite_code is not a text");
      const valid = (replies && replies.invite_codes) || [];
      if (code !== "" && !valid.includes(code)) return { body: { result_code: 88, servertime } };
      if (flag === 10 && currentStep(userId) === 0) tutorialSteps.set(userId, 10);
      return { body: { result_code: 1, servertime } };
    }
    if (api === "update/namechange" && flag === 10 && typeof body.name === "string" && body.name !== "" &&
        !body.name.includes("=") && currentStep(userId) === 0) {
      tutorialSteps.set(userId, 10);
    }
    if (api === "update/tutorial" && body.player && typeof body.player === "object" &&
        !Array.isArray(body.player) && Object.keys(body.player).length === 0) {
      // The draw lesson's result sends an empty player: the step stays.
      return { body: { result_code: 1, servertime } };
    }
    if (api === "update/tutorial") {
      const step = body.player && body.player.tutorial;
      if (!Number.isInteger(step) || step < 0 || step > 100) return refusal(entry, 400, 0, "tutorial is not a step");
      if (step === 75 && currentStep(userId) === 70) {
        players.grant(userId, 1, REWARDS_LESSON.gold);
        players.of(userId).gems.free = REWARDS_LESSON.freeGems;
      }
      tutorialSteps.set(userId, step);
      // The closing lessons mark the first draw done, as the client does in its own save.
      if (step === 75 || step === 100) firstGachaStates.set(userId, 100);
      // The live stamina rides along with its heal time, as the home page's other answers carry
      // it, so that the tutorial quest dial checks the save's stamina.
      return { body: Object.assign({ result_code: 1, servertime }, savedata && savedata.player ? s.staminaFields(userId) : {}) };
    }
    // The draw menu's {"gacha_state": 1} closes the lesson talk: the state routes back to it (20).
    if (api === "firsttutorial/update_first_gacha_state" && body.gacha_state === 1 && body.player === undefined) {
      if (![30, 100].includes(firstGachaStates.get(userId))) firstGachaStates.set(userId, 20);
      return { body: { result_code: 1, servertime } };
    }
    if (api === "firsttutorial/update_first_gacha_state") {
      const player = body.player && typeof body.player === "object" ? body.player : body;
      if (!Number.isInteger(player.gacha_state)) return refusal(entry, 400, 0, "gacha_state is not a number");
      firstGachaStates.set(userId, player.gacha_state);
      return { body: { result_code: 1, servertime } };
    }
    return null;
  }

  // The tutorial quests of area 999. Their "dungeon/start" carries the built-in helper
  // (usrId 999999999, leader 210009999, "friendFlag" 1), a party "0000" to "0004", the quest's
  // stamina cost and the user's step; it answers the floors of "tutorial_first" or
  // "tutorial_second" and a session key. The finish of the run's last floor settles the quest's
  // gold and experience with the run's on the player's own values (the first quest's take a new
  // player across ranks) and answers a first-area clear with one free gem (and in the first quest
  // monster 160000165 joining at inventory id 1), and moves the user's step 20 -> 30 or 40 -> 70.
  // Null for other paths and quests.
  const TUTORIAL_CHAIN = [0, 10, 11, 20, 25, 30, 31, 40, 45, 70, 75, 100];
  const TUTORIAL_QUESTS = {
    99990101: { fixture: "tutorial_first", from: 20, to: 30, gold: 300, exp: 150,
      joins: { "0001": { serialid: 160000165, lv: 1, exp: 0 } } },
    99990201: { fixture: "tutorial_second", from: 40, to: 70, gold: 300, exp: 150, joins: null },
  };
  // The rewards lesson (step 70 to 75) gives what the client adds to its own save on its pages.
  const REWARDS_LESSON = { gold: 10000, freeGems: 100 };
  function tutorialQuestStart(entry, body, userId, servertime) {
    const dungeonBody = body.dungeon && typeof body.dungeon === "object" ? body.dungeon : {};
    const quest = TUTORIAL_QUESTS[dungeonBody.quest_id];
    if (entry.api !== "dungeon/start" || !quest) return null;
    const isInt = Number.isInteger;
    if (typeof body.select_party !== "string" || !/^000[0-4]$/.test(body.select_party)) {
      return refusal(entry, 400, 0, "select_party is not 0000 to 0004");
    }
    const master = ((masterData || {}).scenario || {}).quest_data || {};
    const record = master[String(dungeonBody.quest_id)] || {};
    if (dungeonBody.area_id !== 999 || dungeonBody.stamina_cost !== record.stamina_cost) {
      return refusal(entry, 400, 0, "dungeon is not the tutorial quest with its cost");
    }
    if (!isInt(body.tutorial) || body.tutorial !== currentStep(userId)) return refusal(entry, 400, 0, "tutorial is not the player's step");
    const help = body.help || {};
    const leader = help.leader || {};
    if (help.usrId !== 999999999 || help.friendFlag !== 1 || leader.serialid !== 210009999 ||
        !Array.isArray(leader.skill_ids) || leader.skill_ids.length !== 4 || typeof leader.friend_nm !== "string") {
      return refusal(entry, 400, 0, "help is not the tutorial helper");
    }
    const floors = ((replies && replies[quest.fixture]) || {}).floors || [];
    if (!floors.length) return refusal(entry, 404, 0, "no tutorial floors");
    const key = s.startRun(userId, 0, floors);
    runs.get(userId).tutorialQuest = dungeonBody.quest_id;
    return { body: { result_code: 1, servertime, dungeon_save: floors[0], session_key: key } };
  }
  // The quest's own gold and experience, which the run's settlement adds to its drops.
  function tutorialQuestGains(questId) {
    const quest = TUTORIAL_QUESTS[questId];
    return { gold: quest.gold, exp: quest.exp };
  }
  // The clear of a settled tutorial run (`player` the settlement's player block).
  function tutorialClear(questId, userId, player) {
    const quest = TUTORIAL_QUESTS[questId];
    if (currentStep(userId) === quest.from) {
      tutorialSteps.set(userId, quest.to);
      if (quest.joins) joinTutorialMonsters(userId, quest.joins);
    }
    players.grant(userId, 3, 1);
    const result = { area_id: 999, quest_id: questId, first_clear_flag: 1,
      player: Object.assign({}, player, { after_fcoin: players.of(userId).gems.free }) };
    if (quest.joins) result.add_monster = JSON.parse(JSON.stringify(quest.joins));
    return result;
  }

  // The monsters a clear adds stay in the player's later saves.
  function joinTutorialMonsters(userId, joins) {
    joinedMonsters.set(userId, Object.assign({}, joinedMonsters.get(userId), JSON.parse(JSON.stringify(joins))));
  }

  Object.assign(s, { currentStep, tutorialClear, tutorialQuestGains, joinTutorialMonsters, TUTORIAL_CHAIN, TUTORIAL_QUESTS });
  return {
    ...Object.fromEntries(Object.keys(guideFlags).map((api) => [api, guideFlagReply])),
    "dungeon/start": tutorialQuestStart,
    "update/namechange": [tutorialReply, firstLaunchReply],
    "campaign/exect_invite_code": tutorialReply,
    "update/tutorial": tutorialReply,
    "firsttutorial/update_first_gacha_state": tutorialReply,
    "update/new_player": firstLaunchReply,
  };
};
