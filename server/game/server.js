// The local game server: an HTTP peer on loopback that checks every request as the real
// server does and answers from the fixtures under server/fixtures.
//
//   node game/server.js [--port N] [--settings FILE] [--fixtures DIR] [--exit-with-stdin] [--test-mode]
//                       [--fault-rate R] [--fault-seed S] [--state DIR] [--save-checks] [--devices FILE]
//
// --devices FILE: the devices bound to the users (user id -> UUID) are written to FILE whole
// whenever one is bound, for the channel peer's signature check (its own --devices FILE), with
// the users' player ids ("players": user id -> the save's "usrId").
//
// --save-checks opens GET /local/player (a player's whole state, for the headless host's
// "check server"); without it that path is not answered.
//
// --state DIR keeps the players, their sessions and what their requests changed in DIR across
// runs (game/kept.js); a damaged state there stops the server with a message naming it.
//
// --fault-rate R (0..1) makes that share of the API requests meet a network fault (game/faults.js:
// an error the client handles, a reply past its time-out, a dropped connection or a cut reply),
// drawn from a generator seeded by --fault-seed.
//
// Port 0 (the default) picks a free port; once listening it prints "listening PORT". The
// settings file is the client's (config/settings.json by default): the scrambler offset, the
// user-id request key and the SID salt come from it.
//
// A request is POST /quorvath/<api> with a JSON body. The server decodes the ID header (the
// device UUID), decodes "usrId" (AES-128-CBC, the IV in front, Base64), recomputes the PARAM
// signature and rejects a mismatch with 403. A request sent again as it was after its answer was
// lost (the same user and PARAM signature) gets that first answer and changes nothing again
// (firstAnswers below). Then it recomputes the SID digest from the session it issued (none yet,
// or issued and carried by no request yet: the empty session; re-authentication: user id + UUID)
// and answers result code 82 on a mismatch. A user's first UUID is bound to it; another UUID
// without an RID header is answered with result code 49, and an RID header binds the new UUID.
// Every JSON answer carries its result code in a "result_code" header too.
//
// The ID and DEVICE headers are checked as soon as the headers arrive, before any of the body is
// read; a body over MAX_BODY bytes is refused with 413. Either ends the connection.
//
// With --exit-with-stdin it ends when its standard input closes (a test that started it has
// gone). Tests steer it with one JSON object per line on stdin; each is acknowledged with a line
// "ok CMD" (or "log [...]" for "log") on stdout:
//   {"cmd":"delay","path":"load","ms":3000}   answers to the path wait that long
//   {"cmd":"faults","rate":0.1,"seed":7}      that share of the requests from now on meets a fault
//   {"cmd":"reorder","count":2}               the next 2 answers go out in reverse order
//   {"cmd":"fail","path":"load"}              the next request to the path loses its connection
//   {"cmd":"drop","path":"box/sell"}          the next request to the path is answered (its effect
//                                             kept), but its connection is dropped before the
//                                             answer goes out: a reply lost on the way, after which
//                                             libcurl sends the request again
//   {"cmd":"answer49","path":"load"}          the next request to the path gets result code 49
//   {"cmd":"result","path":"load","code":40,"fields":{...}}
//                                             the next checked request to the path is answered
//                                             with that result code and those fields
//   {"cmd":"master","mode":"length"}         the next "master.bin" announces one byte more than
//                                             it inflates to; "empty": an empty body
//   {"cmd":"log"}                             the checked requests so far (the latest 2,000) with
//                                             their bodies ("body"; 16 MB at most together), and
//                                             the order in which their answers went out ("sent")
//   {"cmd":"resume"}                          the next "load" naming "temporarysavedata" gets the
//                                             resumed run of the dungeon fixture
//   {"cmd":"reset"}                           forgets the commands above (not users or sessions)
//   {"cmd":"realtimebattles"}                 the real-time battle records: "realtimebattles
//                                             {"battles":[{"battle_id","seed","starts","finishes"}],
//                                             "unmatched":[...]}"
//   {"cmd":"quest","name":"quest_full"}       the next "dungeon/start" runs that fixture of
//                                             replies.json ("quest_full": boxes of every kind, an
//                                             attacking group, a boss on the last floor) instead
//                                             of "dungeon"; a run keeps its floors to its end;
//                                             "tutorial_first" and "tutorial_second" are the two
//                                             tutorial quests' floors (area 999); "quest_lose" the
//                                             "dungeon" floors with a cave ogre (master enemy 15)
//                                             in floor 1's standing group, which fells the party
//                                             once (a revival wins); "dungeon" its own again
//   {"cmd":"newday"}                          a new game day begins: each player's next "load"
//                                             naming "loginbonus" carries the day's rewards
//   {"cmd":"notices","on":["news","helpers","mail","attention"]}
//                                             the next "load" answers carry those notices of the
//                                             "notices" fixture of replies.json (a news item with
//                                             its package name "dl", helpers with "called_history",
//                                             new mail, an attention notice); "on":[] none
//   {"cmd":"ticket","after":false}           the next "dungeon/openticketquest" answer leaves out
//                                             its "after_ticket" record
//   {"cmd":"powerup","success":3}             the "success" (1, 2 or 3) of the power-up answers
//   {"cmd":"extramaps"}                       the save gains the maps of the "extra_maps" fixture of
//                                             replies.json (several kinds, rarities and counts)
//   {"cmd":"gacha","info":false,"magicmap":false,"omake":false}
//                                             the next "gacha/exec" answer leaves out those parts
//   {"cmd":"finish","name":"friend_points"}  the next "dungeon_result" takes that variant of the
//                                             "dungeon_results" fixture of replies.json over its
//                                             own keys ("rank_up", "friend_points": a helper who is
//                                             not a friend, "missions", "monsters")
//   {"cmd":"pvpvariant","path":"pvp/load/getEndlessBattleInfo","name":"two"}
//                                             the path answers that variant of the "pvp_variants"
//                                             fixture of replies.json until "reset" or another
//                                             variant ("name":"" the path's own fixture again);
//                                             the body checks still apply. Endless info "none",
//                                             "one", "two" (open events; reward groups every 10
//                                             battles), "finishBattleEndless" "message_list",
//                                             "startBattleEndless" "campaign_bonus" and
//                                             "startBattle" "league" (one round, "campaign_bonus");
//                                             laid over the real-time starts: "startBattleRealTime"
//                                             "short" (three rounds), "decisive" (a lone
//                                             level-1 defender falls in round 1),
//                                             "decisive_skill" (the same with five attackers,
//                                             the third with a listed skill), "...Sub"
//                                             "other_seed"
// "tool/resource" answers the zip of fixtures/news (or, for gacha layout packages,
// fixtures/layout) that the body's "dl" "filename" names, and the master file for every other
// name. "update/namechange" refuses a name with "=" (codes 42, 67 and 68 with a "checked" name
// come from the stdin "result" command); "update/new_player" answers the posted "character".
//
// A dungeon run ("dungeon" of replies.json: the floors' save objects in order and a resumed
// run with an interrupted battle): "dungeon/start" answers the first floor and a fresh session
// key; a departure (its body names "select_party") pays the quest's stamina first and answers
// the stamina left ("apiexecutedstamina", "staminaheal_time"), as does every other fixture answer
// that names a stamina ("load/topmessage"). "dungeon/returnfloor" and
// "dungeon/finish" answer the next floor, "dungeon/escape" a "dungeon_result" marked escaped,
// and the progress request of the last floor a "dungeon_result". The server counts the run's
// drops (state.js): every floor it hands out carries the totals so far as "drop_exp" and
// "drop_gold", the departure's helper as the party's "friend" and the members' HP and MP as the
// posted copy left them. The settlement grants the drops (none on an escape) and the helper's
// friend points (10 from a friend, else 5) to the player state and answers the whole player
// block before and after, the helper ("help") and the departing party's members before and
// after the run's experience ("party", kept in the box). Each progress request must carry the run's
// "session_key", "init_flag" 1 and a "stair" that decodes to 90920000 + k; the next floor's
// save carries that "stair" back, so that floor starts at the entry of the exit taken. After
// the stdin command "resume", a "load" whose "cmd" names "temporarysavedata" gets the resumed
// run there, under the key of the run in progress when there is one; without it, a departure's
// run still in progress (the app killed mid-quest) comes back as the floor handed out last under
// its key.
//
// The player state (state.js): experience, rank, gold, gems, friend points and places and the
// stamina, from the save fixture's player on, as the requests change them; the "load" saves
// carry them (with "staminaheal_time"), and the box as the requests left it: without the
// monsters sold or used up as materials, the items and maps used up, sold or skipped, and with
// the power-up's experience, the step-up's and the skill rebirth's new values of their bases, and
// with the monsters, items and maps of the mail rewards taken ("friend/readmail" of an unread
// notice, "friend/receive_all_mail"), whose gold, friend points and free gems ("coin") join the
// player too. The saves' "quests" and "areas" follow the clears, departures and step animations
// as the client writes them (progress.js). The friend lists ("load/friendlist", the mailbox's, the home load's "friendlist")
// and the save's "friend" section lose the friends "friend/delete" named; an accepted request
// ("friend/reply" "1") adds its sender to the lists.
// Every gold an answer states (power-up, step-up, rebirths, sales, skips, evolution, box draws)
// becomes the player's gold. "update/stamina_heal" takes coin cost record 1 of the master data,
// free gems first, fills the stamina and answers the gems left; "dungeon/retry" takes its cost
// from the kept gems. Stamina comes back one point per 600 seconds of the
// server's clock, which the stdin command {"cmd":"clock","advance":N} moves on by N seconds.
// {"cmd":"player","usrId":"100000001"} answers "player" and that player's state as its next "load"
// save would carry it: "player", "monster", "item", "magicmap", "team" and "friend", the count
// of the unread mails it last heard of that are unread still ("newmail_count"), its PvP record
// "pvp" (league points and tickets, wins, losses, the prize box's points, endless runs),
// "helpers", the user ids of the helpers its departures chose, and its quest tickets
// "questticket" (serial id -> count: the "tickets" fixture's, less those
// "dungeon/openticketquest" used, with those mails brought); the same object answers
// "GET /local/player?usrId=N" (the host's check of the client's save). A request carrying
// "X-Game-Clock" (the headless host's virtual wall clock, milliseconds) sets the server's clock
// from then on (state.js).
// {"cmd":"purse","usrId":"100000002","stamina":0,"stone":0,"fstone":0} sets that player's
// stamina, paid and free gems (each whole number given, none below 0) from now on.
//
// "load" checks its body ("cmd" a list of names; "client_type", "count" and "receive_time"
// numbers and "mail_id" and "shortage_file" texts when present) and answers the sections
// named: "savedata" from savedata.json, "loginbonus" with its two counters only (nothing to
// show), "getnewcount" from the player's mailbox (its unread mails and unread friend requests),
// zero helper counts, no notices, empty lists and objects for the rest, and the
// resource version of replies.json. "campaigndata" and "bannerdata" come from the "home" fixture
// of replies.json (running campaigns, each ending two weeks after the answer that carries it,
// two banners, one opening the stamp card), "friendlist" from the "friends" fixture, the one
// list of the player's friends ("load/friendlist" and the mailbox's answer it too, and the
// save's "friend_count" counts it).
//
// The game day: the server keeps, per player, the game day whose login bonus it has delivered.
// A player is first seen on the current day with its bonus counted as delivered; after the
// stdin command "newday" the first "load" naming "loginbonus" carries the rewards of the
// "loginbonus" fixture of replies.json, every later one that day only the two counters.
// "dungeon/openticketquest" ({"triggertime" a number, "serialid" an area id text}) opens that
// ticket area for a day and answers its times with an "after_ticket" record: the serial id and
// the player's tickets left, counted down from the "tickets" fixture of replies.json.
// "firsttutorial/update_first_get_map_key_flg" stores the player's map-key guide flag, which
// "savedata" then carries as "first_get_map_key" 1.
// A departure's "dungeon/start" (its body carries "select_party") is checked against the fixture
// save, the master quests and the helpers fixture before the run starts; a bare one (the host's
// direct quest start) starts the run as it is. "update/stamina_heal" checks its item, app id and
// account fields and answers the gems left (below); the balance request answers the player's gems
// plus "addcoin", marked as a first payment. The publisher's stand-in (the host's "pay") tells the
// server of a payment with the stdin command {"cmd":"publisherpay","token":T,"gems":N} (T a login
// token of the "accounts" fixture): the gems count once, whether that or the "addcoin" of the
// client's balance request comes first, and also when the client never asks. "load/syn_zep_balance" answers the save's paid and
// free gems as "coin" and "fcoin"; "tool/checkalive" answers a plain success.
// "gacha/exec" ({"gacha": "rare", "count" 1 or 10, "gachaid" a text and the gem-paid account
// fields) answers "count" maps of the "gacha_exec" fixture of replies.json (its "maps" serial ids
// in turn, each a new owned map), "info" {"stage": 1}, the bonus "omake" message and the gems
// after the price ("cost" a draw, ten at "ten_time_discount"), free gems taken first; too few
// gems are refused. The server keeps each player's gems from the save fixture on, with the
// purchases of the balance request added.
// "update/registerBirth" checks "birth" as a year, a month and day 01 and answers the age group
// of that year. "payment_android/start", "payment_android/cancel" and "payment_android/finish"
// check the payment and player fields ("agegroup" 3 on a start); a cancel or finish must name
// the started product, a finish carries a "payment_key", and a finished purchase adds its gems
// to later saves. "box/box_extend" and "box/box_map_extend" check the gem-paid fields as the
// stamina heal does, take the gems of coin cost record 2 (box) or 4 (maps), free gems first, and
// add five places to later saves; "friend/friend_extend" checks "player.stone" as a gem count,
// takes the gems of record 3 and adds five friend places (too few gems are refused).
// "medal/item_list" answers the "medal_exchange" fixture's rewards of replies.json, each with the
// times the player took it ("acquired_num"), and the medals held ("medal_count", from the
// fixture's count on). "medal/exchange" must name a listed reward by "reward_id", "season_id"
// and "reward_name"; too few medals or a reward taken "max_reward" times is refused. It takes
// the reward's "required_medal" from the medals, which the "load" saves show as "medal", and
// grants the reward by its "item_type" (1 gold, 2 friend points, 3 and 6 free gems, "item_count"
// of them; 4 "item_count" monsters of kind "item_id", 7 maps of serial "item_id", 8 map keys).
// "box/sell" checks each "%04d" id of "sell.character" against the fixture box (an id sold
// before is refused) and "player.money" as a whole number; it answers "gold" with its own count
// (the player's gold plus each monster's master "price" times its level, at most 9999999; the
// client's money is not taken) and the sold ids. "box/check_monster" and "firsttutorial/update_first_sell_tutorial_flg"
// (body {"sell": 1}) answer a plain success. "box/favorite" and "box/nick_name_change" check
// the named box monster and the flag or name (refusals 42 and 67 with a "checked" name come from
// the stdin "result" command).
// "dungeon/stepanime" ({"stepanime": a list of area id texts}) answers a plain success.
// "gacha/exec" with {"gacha": "friend", "count" 1 to 10, "gachaid"} and no gem-paid field pays the
// "gacha_friend_exec" fixture's "cost" a draw in friend points (the player's friend points) and
// answers "count" maps of its "maps" in turn and "after_friendpt". A gem body naming the gacha id
// of the "gacha_campaign_exec" fixture answers one of its maps, its "next_valid_time" and
// "remain_count"; one naming the "gacha_box_exec" fixture's answers its "prizes" in turn as
// "info_item" (type 1 gold, 6 gems, 7 a new map of that serial id, 8 map keys with "after_key"),
// with the gems, "after_gold" and the prize's own part. Both take their fixture's "cost" in gems.
// "gacha/box_gacha_reset" with the box draw's own body refills the box as below and starts its
// prizes over.
// "gacha/box_gacha_reset" ({"cmd" naming "gachalayout", "gachaid", "app_id"}) takes the
// "box_gacha_reset" fixture's "cost" from the gems and answers a full box of its "max" prizes.
// "gacha/getgachalayout" ({"cmd": a list naming "gachalayout"}) answers the "gachalayout"
// fixture of replies.json (an empty layout without one) and "savedata" when named.
// The stdin command {"cmd":"gachamenu"} marks the first draw done ("first_gacha_state" 100) in
// later "load" answers, and from then on "gacha/getgachalayout" answers the "gacha_menu_layout"
// fixture of replies.json: one gem draw (gacha id "g1", 50 gems) of package layout1.
// The stdin command {"cmd":"firstgacha"} gives the save the "first_gacha_lesson" fixture of
// replies.json: a player at step 100 with quest 10010101 cleared and "first_gacha_state" 0, whom
// the loading scene sends to the first draw lesson.
// "box/powerup" ({"powerup" an owned inventory id, "material" one to five other owned ids,
// "player" {}}) answers the base with the materials' experience added (master "exp" times
// level, half as much again for the base's type, then times 1.5 for "success" 2 and 2 for 3)
// and its level by that experience (state.js `levelAfter`), "gold" the player's gold less base level x 100 per material, the used ids as "material" and
// the "success" of the stdin command {"cmd":"powerup","success":N} (1 without it); a material
// used before is refused. "box/tutorialPowerup" ({"powerup": -1, "material": [0], "player":
// {"firstPowerup": 1}}) answers the guide's first monster and the player's gold.
// The stdin command {"cmd":"powerupbox"} marks the first power-up done ("first_powerup" 100) in
// later "load" answers and adds two level-1 monsters in no team, 0011 and 0012, to the box.
// "box/stepup" ({"skill" up to four skill ids, "stepup" an owned inventory id, "material" another
// owned id of the same kind, used once, "player" {}; the base below the last step record)
// answers the base one step up at level 1 with experience 0, each plus value raised by the
// step-up shares of base and material (state.js `stepUpGains`, as the client's confirmation
// predicts them), the "skill" list as sent with no state changes, the material's id, and "gold" the
// player's gold less rarity x new step x 100 (at least 0). "box/tutorialStepup" ({"stepup": 9998,
// "material": 9999, "player" {}}) answers the guide's monster at step 1 with "key_id" 7 and the
// player's gold. The stdin command {"cmd":"ownmonster","id":"%04d","monster":{...}} adds a
// monster to the box.
// "box/transmigration" ({"transmigration": {"inventoryid" an owned monster at its kind's
// maximum level with a rebirth record, "skill" up to four skill ids}, "material" one owned id per
// material of the record, each of the material's number, none of them the base}) answers the new
// monster (the record's "trans_id" at level 1 with the posted skills, under the next free
// inventory id), its library state 2 and "gold" the player's gold less 200 x its rarity; the base
// and the materials are used up, the new monster joins later saves' box and takes the base's place
// in their parties. "box/tutorialTransmigration" (no keys of its own) answers the
// guide's reborn monster and the player's gold. The stdin command {"cmd":"rebirthbox"} adds the
// "rebirth_box" fixture of replies.json: its monsters join the box and its rebirth records the
// master data, which later "tool/resource" answers then serve.
// The stdin command {"cmd":"tutorialsteps"} answers "tutorialsteps" and a JSON object of the
// tutorial steps the server keeps, by user id; {"cmd":"tutorialmonsters"} answers
// "tutorialmonsters" and the box monsters each user gained at a tutorial quest's clear, which
// that user's later saves carry. {"cmd":"tutorialstep","usrId":"100000002","step":30}
// puts that player at a step of the tutorial chain as if it had played up to it: from 30 on its
// save holds the monster the first tutorial quest's clear adds. "update/tutorial" 75 and 100 mark
// the player's first draw done ("first_gacha_state" 100), so the finished player's "load" leads
// the loading scene to its normal road.
// A new account's save (its login says "is_first_login") is a new player's: the "new_account"
// fixture of replies.json gives its player values (rank 1, no gold, gems or friend points, full
// stamina), its box (the starter at inventory id 0, alone in party 0000 until the tutorial's
// "box/changeparty" stores parties) and the tutorial's helper; the tutorial area 999 is open.
// The rewards lesson's "update/tutorial" 75 (from step 70) adds its 10000 gold and sets the
// free gems to 100, as the client does in its own save.
// The stdin command {"cmd":"rebirthdone"} marks the first rebirth done ("first_transmigration"
// 100) in later "load" answers.
// The stdin command {"cmd":"stepupbox"} marks the first step-up done ("first_stepup" 1) in later
// "load" answers and adds 0007, a level-3 step-0 monster of 0002's kind in no team, to the box.
// After a quest: "friend/request" ({"friend": {"usrId": a decimal id text}}) and
// "firsttutorial/update_first_friend_flg" ({"first_friend": 1}) answer a plain success (other
// result codes, e.g. 45 or 25, come from the stdin "result" command); "box/check_map" (the
// magic-map list's new marks seen) answers a plain success. A "dungeon/start" with "mapkeyid"
// (other than -1) must name an owned map of savedata.json's "magicmap"; its run's
// "dungeon_result" carries it back. The stdin command {"cmd":"ownmap","key":N} adds map N
// (kind 2) to the owned maps.
//
// The battle: "dungeon/set_speed" ({"viewer_id" a text, "speed" 1, 2 or 4}) answers a plain
// success. "dungeon/retry" must carry the run's "session_key", "retryFlag" and "rebirth_flag"
// as "0" or "1" and "uid" and "access_token" texts; it takes the revival's gems (coin cost record
// 6 for one ally, 7 for the party; too few are refused), once for each revival after a defeat
// (the run's "rebirth_count" tells a repeat), and answers the gems left (code 82 and others come
// from the stdin "result" command). "payment_android/cancel" answers a plain success;
// "update/registerBirth" ({"birth" eight digits, the day "01"}) answers the "age_group" of
// that birth (1 below 16, 2 below 19, else 3).
//
// Skill rebirth: the central "load" (naming "savedata") carries "transmigration_skill_open_rank",
// "transskillcampaign" and "transmigration_skill_special_eggs" of the "skill_rebirth" fixture of
// replies.json, and its "transskillgold" section that fixture's gold table.
// "firsttutorial/update_first_transmigration_skill_flg" ({"trans_skill": 1}) stores the guide as
// read, which "savedata" then carries as "first_transmigration_skill" 1. "box/transmigration_skill"
// ({"transmigration": {"inventoryid" an owned id, "skill" one to four skill ids}, "material" the
// owned ids for the base's recipe in master "transmigration_skill_data", none used before and not
// the base}) answers the base reborn as its own kind with those skills, its level halved (rounded
// up) unless the campaign runs or a material's number is the second of a special-egg pair, and
// "player.gold" the player's gold less the gold of the kind's rarity; later saves keep its level
// and skills. The stdin command
// {"cmd":"skillrebirth"} adds the fixture's "box" monsters to the box.
//
// "box/evolution" ({"evolution": {"%04d" an owned character: its evolved record with "serialid"
// the "evo_character_id" of the master "composition" record of its kind, "lv" 1}, "material" the
// "%04d" ids of owned items, one per recipe material of the same kind, none used before, and
// "player" {"money" at least 0}) answers a plain success; the items are used up.
// The stdin command {"cmd":"evolutionbox"} adds the "evolution_box" fixture of replies.json to
// the save's characters: 0003, an Aria at her maximum level beside the box's 0003, whose kind has
// a rebirth record, so the evolution base selection offers it.
//
// Test mode (--test-mode, for the developer tools of debug builds): only then are the test and
// data-editing paths answered ("test/...", "update/add_data", "update/add_randomdata",
// "update/debug_stamina_heal"); without it they are refused with 404. "update/debug_stamina_heal"
// ({"new_stamina" a whole number from 0 to 999}) answers it as "apiexecutedstamina" and later
// "load" saves carry it as the player's "stamina". A "dungeon/start" without "mapkeyid" is the
// quest selection tool's direct start ({"select_party" "0000", "help" {"usrId", "leader" a monster
// record, "friendFlag"}, "dungeon" a master quest of its area with its "stamina_cost", "tutorial"
// the player's step}): checked in that form and started as a run; outside test mode such a start
// meets the departure check. The debug menu's test commands ("test/all_max", "test/memcache_clear",
// "test/skip_first_tutorial", "test/set_pow_tutorial", "test/getAllExtMap" {"player": {"count"}},
// "test/get_all_s_monsters" {"add_rank"}, "update/add_randomdata" {"lv"}) answer a plain success;
// "update/add_data" with "character" and "item" records adds them to later "load" saves.
"use strict";

const crypto = require("crypto");
const fs = require("fs");
const http = require("http");
const path = require("path");
const readline = require("readline");
const assets = require("./assets");
const { Faults, faultOption } = require("./faults");
const { createKept, DamagedState } = require("./kept");
const { createShared, emptySteer, KEPT_CONTAINERS, KEPT_VALUES, LOGIN_PATH } = require("./shared");

// The handler modules, each given the shared state and answering with its path -> handler table.
// Where two name one path, the earlier module's handlers are tried first.
const HANDLERS = ["debug", "startup", "tutorial", "quest", "box", "pvp", "friends", "menu", "draws"]
  .map((name) => require("./handlers/" + name));

const API_NAME = "quorvath";
// Request bodies are small JSON objects; anything near this is not the client.
const MAX_BODY = 1 << 20;
const KEPT_ANSWERS = 16;
const LOG_ENTRIES = 2000;
const LOG_BYTES = 16 << 20;

function parseArgs(argv) {
  const args = {
    port: 0,
    settings: path.join(__dirname, "..", "..", "config", "settings.json"),
    fixtures: path.join(__dirname, "..", "fixtures"),
    exitWithStdin: false,
    testMode: false,
    state: "",
    saveChecks: false,
    devices: "",
  };
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === "--port") args.port = Number(argv[++i]);
    else if (argv[i] === "--settings") args.settings = argv[++i];
    else if (argv[i] === "--fixtures") args.fixtures = argv[++i];
    else if (argv[i] === "--exit-with-stdin") args.exitWithStdin = true;
    else if (argv[i] === "--test-mode") args.testMode = true;
    else if (argv[i] === "--state") args.state = argv[++i];
    else if (argv[i] === "--save-checks") args.saveChecks = true;
    else if (argv[i] === "--devices") args.devices = argv[++i];
    else if (faultOption(argv, i, args)) i++;
    else throw new Error("unknown argument " + argv[i]);
  }
  return args;
}

const sha1 = (text) => crypto.createHash("sha1").update(text, "latin1").digest("hex");
const md5 = (text) => crypto.createHash("md5").update(text, "latin1").digest("hex");

// The client's text scrambler: "%04x" byte count, four characters per byte (filler, filler,
// byte + offset, filler), a 16-digit tail. Null when the text is not of that form.
function unscramble(text, offset) {
  if (typeof text !== "string" || !/^[0-9a-f]{4}/.test(text)) return null;
  const count = parseInt(text.slice(0, 4), 16);
  const bytes = Buffer.from(text, "latin1");
  if (bytes.length !== 4 + 4 * count + 16) return null;
  const out = Buffer.alloc(count);
  for (let i = 0; i < count; i++) out[i] = (bytes[6 + 4 * i] - offset + 256) & 0xff;
  return out.toString("latin1");
}

// "usrId": Base64 of a 16-byte IV and the AES-128-CBC (PKCS#7) ciphertext of the user id.
function decodeUserId(text, key) {
  try {
    const bytes = Buffer.from(text, "base64");
    if (bytes.length < 32 || key.length !== 16) return null;
    const decipher = crypto.createDecipheriv("aes-128-cbc", Buffer.from(key, "latin1"), bytes.subarray(0, 16));
    return Buffer.concat([decipher.update(bytes.subarray(16)), decipher.final()]).toString("latin1");
  } catch (e) {
    return null;
  }
}

// The answers that did not go out, by user and the request's PARAM signature. The client signs a
// request over its body, whose "usrId" carries a fresh random IV each time, so the same user and
// signature again is that request sent again as it was: libcurl sends a request once more when
// its connection died before any answer came. Such a resend gets the first answer and changes
// nothing again. Only an answer whose connection was lost before it went out is kept (the one
// case a resend follows; an answer that went out is forgotten, so that a run repeated from the
// same random seed is answered afresh); downloads (binary bodies) are not kept, and a user keeps
// at most `limit` answers.
function firstAnswers(limit) {
  const byUser = new Map(); // user id -> Map of signature -> { status, headers, body: Buffer }
  const forget = (userId, signature) => () => {
    const kept = byUser.get(userId);
    if (kept) kept.delete(signature);
  };
  return {
    // The kept answer of the request, marked to be forgotten once it goes out; null when none.
    first(userId, signature) {
      const kept = byUser.get(userId);
      const out = kept && typeof signature === "string" ? kept.get(signature) : undefined;
      return out ? Object.assign({}, out, { delivered: forget(userId, signature) }) : null;
    },
    // Keeps the answer until it goes out (its `delivered` is called then).
    keep(userId, signature, out) {
      if (!userId || typeof signature !== "string" || !out || Buffer.isBuffer(out.body)) return out;
      const kept = byUser.get(userId) || new Map();
      byUser.set(userId, kept);
      kept.set(signature, { status: out.status, headers: out.headers, body: Buffer.from(JSON.stringify(out.body)) });
      if (kept.size > limit) kept.delete(kept.keys().next().value);
      return Object.assign(out, { delivered: forget(userId, signature) });
    },
  };
}

function main() {
  const args = parseArgs(process.argv.slice(2));
  const s = createShared(args);
  const { settings, players, steer, replies, savedata, masterData, skillRebirth, fixtureReplies, mailboxes,
    tutorialSteps, firstGachaStates, joinedMonsters, tutorialParties, realTimeBattles, unmatchedRealTimeFinishes,
    sessions, unusedSessions, devices, refusal } = s;
  const offset = Number(settings.scramblerOffset) & 0xff;
  const requestKey = String(settings.userIdRequestKey || "");
  const salt = String(settings.sidSalt || "");

  // The checked requests the "log" command prints: the latest LOG_ENTRIES, their bodies
  // LOG_BYTES at most together, so that a long run or a flood keeps a bounded log.
  const checked = [];
  const loggedSizes = new WeakMap();
  let loggedBytes = 0;
  function logEntry(entry, bytes = 0) {
    checked.push(entry);
    loggedSizes.set(entry, bytes);
    loggedBytes += bytes;
    while (checked.length > LOG_ENTRIES || (loggedBytes > LOG_BYTES && checked.length > 1)) {
      loggedBytes -= loggedSizes.get(checked.shift()) || 0;
    }
  }
  const answers = firstAnswers(KEPT_ANSWERS);
  const faults = new Faults(args.faultRate, args.faultSeed);
  faults.now = players.now;
  let held = [];

  function send(res, reply) {
    if (steer.reorder > 0) {
      held.push([res, reply]);
      if (held.length < steer.reorder) return;
      const batch = held.reverse();
      held = [];
      steer.reorder = 0;
      for (const [r, a] of batch) write(r, a);
      return;
    }
    write(res, reply);
  }

  let sentCount = 0;
  function write(res, reply) {
    if (reply.entry) reply.entry.sent = ++sentCount;
    const body = Buffer.isBuffer(reply.body) ? reply.body : Buffer.from(JSON.stringify(reply.body));
    // The result code in a header too: a download reads it there, not from a body it unpacks.
    const code = !Buffer.isBuffer(reply.body) && reply.body ? reply.body.result_code : undefined;
    const coded = Number.isInteger(code) ? { result_code: String(code) } : {};
    res.writeHead(reply.status || 200, Object.assign({ "Content-Length": body.length }, coded, reply.headers || {}));
    res.end(body);
  }

  const apiOf = (req) => {
    const url = req.url.split("?")[0];
    const prefix = "/" + API_NAME + "/";
    return url.startsWith(prefix) ? url.slice(prefix.length) : url;
  };
  // What the headers alone refuse, before any of the body is read; null when they pass.
  function refuseByHeaders(req) {
    const url = req.url.split("?")[0];
    const entry = { api: apiOf(req) };
    let out = null;
    if (req.method !== "POST" || !url.startsWith("/" + API_NAME + "/")) out = refusal(entry, 404, 0, "no such api");
    else if (unscramble(req.headers["http_quorvath_id"], offset) === null) out = refusal(entry, 403, 0, "id header");
    else if (req.headers["device"] !== "2") out = refusal(entry, 403, 0, "device header");
    else if (Number(req.headers["content-length"]) > MAX_BODY) out = refusal(entry, 413, 0, "body too large");
    if (out) {
      logEntry(entry);
      out.entry = entry;
    }
    return out;
  }

  // Binds the user's device; with --devices FILE the bound devices are written there whole
  // (user id -> UUID), for the channel peer's signature check, with each user's player id as
  // its saves name it ("players": user id -> the save's "usrId"), which its PvP messages claim.
  function bindDevice(userId, uuid) {
    if (devices.get(userId) === uuid) return;
    devices.set(userId, uuid);
    if (!args.devices) return;
    const temporary = args.devices + ".tmp";
    const playerIds = Object.fromEntries([...devices.keys()].map((id) => [id, ((s.asOtherPlayer(id, savedata) || {}).player || {}).usrId]));
    fs.writeFileSync(temporary, JSON.stringify(Object.assign(Object.fromEntries(devices), { players: playerIds })));
    fs.renameSync(temporary, args.devices);
  }

  // The answer to a checked request, or the reason it is refused.
  function answer(req, raw) {
    const url = req.url.split("?")[0];
    const entry = { api: apiOf(req) };
    logEntry(entry, raw.length);
    const refuse = (status, code, reason) => refusal(entry, status, code, reason);
    const uuid = unscramble(req.headers["http_quorvath_id"], offset);
    let body;
    try {
      body = JSON.parse(raw.toString("latin1"));
    } catch (e) {
      return refuse(400, 0, "body is not JSON");
    }
    if (!body || typeof body !== "object" || Array.isArray(body) || body.api !== API_NAME) {
      return refuse(400, 0, "api word");
    }
    entry.body = body;
    let userId = "";
    if (body.usrId !== undefined) {
      userId = decodeUserId(String(body.usrId), requestKey);
      if (!userId) return refuse(403, 0, "usrId");
    }
    const fullUrl = "http://" + req.headers.host + url;
    let signed = uuid + "+" + fullUrl + "?" + raw.toString("latin1");
    if (userId && !fullUrl.includes(LOGIN_PATH)) signed += "&" + userId;
    if (req.headers["http_quorvath_param"] !== "=====" + sha1(signed)) return refuse(403, 0, "param signature");

    // A request sent again as it was gets its first answer before any further check: the
    // first answer may be the one that issued the session the copy could not know yet.
    const signature = req.headers["http_quorvath_param"];
    const first = userId ? answers.first(userId, signature) : null;
    if (first) {
      entry.userId = userId;
      entry.uuid = uuid;
      entry.resent = true;
      return first;
    }

    // The issued session, the user's own fallback, and no session at all while none is issued or
    // no request has used the issued one yet (the answer that carried it may have been lost).
    const issued = sessions.has(userId) ? sessions.get(userId) : "";
    const sessionIds = [issued];
    if (userId) sessionIds.push(userId + uuid);
    if (issued && unusedSessions.has(userId)) sessionIds.push("");
    if (!sessionIds.some((s) => req.headers["sid"] === md5(s + salt))) {
      entry.refused = "sid";
      return { body: { result_code: 82 } };
    }
    if (issued && req.headers["sid"] === md5(issued + salt)) unusedSessions.delete(userId);

    entry.userId = userId;
    entry.uuid = uuid;
    const rid = req.headers["http_quorvath_rid"];
    if (rid !== undefined) {
      const fresh = unscramble(rid, offset);
      if (fresh === null) return refuse(403, 0, "rid header");
      entry.rid = fresh;
      if (userId) bindDevice(userId, fresh);
    } else if (userId && devices.has(userId) && devices.get(userId) !== uuid) {
      entry.answered49 = true;
      return { body: { result_code: 49 } };
    } else if (userId && !devices.has(userId)) {
      bindDevice(userId, uuid);
    }
    return answers.keep(userId, signature, steeredOrReplied(entry, body, userId, req.url));
  }

  function steeredOrReplied(entry, body, userId, url) {
    if (steer.answer49.delete(entry.api)) {
      entry.answered49 = true;
      return { body: { result_code: 49 } };
    }
    if (steer.result.has(entry.api)) {
      const told = steer.result.get(entry.api);
      steer.result.delete(entry.api);
      return { body: Object.assign({ servertime: players.now() }, told.fields, { result_code: told.code }) };
    }
    return reply(entry, body, userId, url);
  }

  // path -> its handlers, tried in turn until one answers
  const routes = new Map();
  for (const install of HANDLERS) {
    for (const [api, handlers] of Object.entries(install(s))) routes.set(api, (routes.get(api) || []).concat(handlers));
  }

  // Test mode's paths first, then the path's handlers, then a PvP variant or the path's fixture.
  function reply(entry, body, userId, url) {
    const api = entry.api;
    const servertime = players.now();
    const testAnswer = s.testModeReply(entry, body, userId, servertime);
    if (testAnswer) return testAnswer;
    for (const handler of routes.get(api) || []) {
      const out = handler(entry, body, userId, servertime, url);
      if (out) return out;
    }
    if (steer.pvpVariants.has(api)) return { body: Object.assign({ servertime }, steer.pvpVariants.get(api)) };
    if (fixtureReplies.has(api)) {
      // A fixture's stamina stands for the player's: the client takes it as its live points.
      const fixture = fixtureReplies.get(api);
      return { body: Object.assign({ servertime }, fixture, "apiexecutedstamina" in fixture ? s.staminaFields(userId) : {}) };
    }
    return { status: 404, body: { result_code: 0, error: "no fixture for " + api } };
  }

  // Answers at once and drops the connection, so that a body still coming is never read.
  function refuseNow(res, out) {
    res.setHeader("Connection", "close");
    write(res, out);
    res.on("finish", () => res.socket && res.socket.destroy());
  }

  // GET /local/player?usrId=N (with --save-checks): the local server's own look at a player (not
  // an API of the client), the state the stdin command "player" prints, for the headless host's
  // check of its save.
  function localPlayer(req, res) {
    const userId = new URL(req.url, "http://local").searchParams.get("usrId") || "";
    const known = /^[0-9]+$/.test(userId);
    const body = JSON.stringify(known ? s.nextLoadState(userId) : { error: "no such player" });
    res.writeHead(known ? 200 : 404, { "Content-Type": "application/json", "Content-Length": Buffer.byteLength(body) });
    res.end(body);
  }

  // The players, their sessions and devices, and what their requests changed, kept across runs
  // when a state folder is given.
  const kept = createKept(args.state);
  kept.containers(Object.assign(Object.fromEntries(KEPT_CONTAINERS.map((name) => [name, s[name]])),
    { players: players.records }));
  kept.value("clock", players.offset, players.setOffset);
  for (const name of KEPT_VALUES) kept.value(name, () => s[name], (v) => { s[name] = v; });
  kept.restore();

  const server = http.createServer((req, res) => {
    if (req.headers["x-game-clock"] !== undefined) players.heardGameClock(req.headers["x-game-clock"]);
    if (args.saveChecks && req.method === "GET" && req.url.split("?")[0] === "/local/player") return localPlayer(req, res);
    const api = apiOf(req);
    if (steer.fail.delete(api)) {
      req.socket.destroy();
      return;
    }
    if (assets.handle(req, res)) return;
    const early = refuseByHeaders(req);
    if (early) return refuseNow(res, early);
    const chunks = [];
    let size = 0;
    let over = false;
    req.on("data", (c) => {
      size += c.length;
      if (size > MAX_BODY && !over) {
        over = true;
        const entry = { api };
        logEntry(entry);
        refuseNow(res, Object.assign(refusal(entry, 413, 0, "body too large"), { entry }));
      }
      if (!over) chunks.push(c);
    });
    req.on("end", () => {
      if (over) return;
      const out = answer(req, Buffer.concat(chunks));
      out.entry = checked[checked.length - 1];
      kept.save();
      if (out.delivered) res.on("finish", out.delivered);
      if (steer.drop.delete(api)) {
        res.socket.destroy();
        return;
      }
      const fault = faults.pick();
      if (fault) return faults.answerHttp(fault, res, out, write);
      const delay = steer.delay.get(api) || 0;
      if (delay > 0) setTimeout(() => send(res, out), delay);
      else send(res, out);
    });
  });

  const commands = readline.createInterface({ input: process.stdin });
  if (args.exitWithStdin) commands.on("close", () => process.exit(0));
  commands.on("line", (line) => {
    let c;
    try {
      c = JSON.parse(line);
    } catch (e) {
      process.stdout.write("error not JSON\n");
      return;
    }
    if (!c || typeof c !== "object") c = {};
    const where = String(c.path);
    if (c.cmd === "faults") faults.set(c.rate, c.seed);
    else if (c.cmd === "delay") steer.delay.set(where, Number(c.ms) || 0);
    else if (c.cmd === "reorder") steer.reorder = Number(c.count) || 0;
    else if (c.cmd === "fail") steer.fail.add(where);
    else if (c.cmd === "drop") steer.drop.add(where);
    else if (c.cmd === "answer49") steer.answer49.add(where);
    else if (c.cmd === "result") steer.result.set(where, { code: Number(c.code) || 0, fields: c.fields || {} });
    else if (c.cmd === "master") steer.master = String(c.mode || "");
    else if (c.cmd === "resume") steer.resume = true;
    else if (c.cmd === "notices") steer.notices = Array.isArray(c.on) ? c.on.map(String) : [];
    else if (c.cmd === "reset") Object.assign(steer, emptySteer());
    else if (c.cmd === "quest") {
      const chosen = replies && replies[String(c.name)];
      if (!chosen || !Array.isArray(chosen.floors)) {
        process.stdout.write("error no such quest\n");
        return;
      }
      s.questFloors = chosen.floors;
    }
    else if (c.cmd === "newday") s.gameDay += 1;
    else if (c.cmd === "ticket") steer.noAfterTicket = c.after === false;
    else if (c.cmd === "powerup") s.powerUpSuccess = [1, 2, 3].includes(c.success) ? c.success : 1;
    else if (c.cmd === "finish") steer.finish = String(c.name || "");
    else if (c.cmd === "pvpvariant") {
      const variants = ((replies && replies.pvp_variants) || {})[where] || {};
      const name = String(c.name || "");
      if (name === "") steer.pvpVariants.delete(where);
      else if (!Object.prototype.hasOwnProperty.call(variants, name)) {
        process.stdout.write("error no such variant\n");
        return;
      } else steer.pvpVariants.set(where, variants[name]);
    }
    else if (c.cmd === "gacha") steer.gachaOmit = ["info", "magicmap", "omake"].filter((part) => c[part] === false);
    else if (c.cmd === "ownmap" && Number.isInteger(c.key) && savedata) {
      savedata.magicmap = savedata.magicmap || {};
      savedata.magicmap[String(c.key)] = { serialid: 2, clear_count: 0, count: 1, getnew: 0, mapkeyid: c.key,
        gettime: 0, deleteflg: 0 };
    }
    else if (c.cmd === "powerupbox" && savedata) {
      savedata.player = Object.assign({}, savedata.player, { first_powerup: 100 });
      savedata.monster = savedata.monster || {};
      for (const id of ["0011", "0012"]) {
        savedata.monster[id] = { serialid: 100000001, lv: 1, exp: 0, step: 0, before_lv: 1, before_exp: 0,
          skill1: 101010001, skill2: 0, skill3: 0, skill4: 0, skill_lv: 1, skill_exp: 0, hpPlus: 0, mpPlus: 0,
          atkPlus: 0, defPlus: 0, spdPlus: 0, intPlus: 0, healPlus: 0, favorite: 0, getnew: 0, gettime: 1767226000 };
      }
    }
    else if (c.cmd === "gachamenu" && savedata && replies && replies.gacha_menu_layout) {
      savedata.player = Object.assign({}, savedata.player, { first_gacha_state: 100 });
      s.gachaMenuLayout = replies.gacha_menu_layout;
    }
    else if (c.cmd === "firstgacha" && savedata && replies && replies.first_gacha_lesson) {
      const lesson = replies.first_gacha_lesson;
      savedata.player = Object.assign({}, savedata.player, lesson.player);
      savedata.quests = Object.assign(savedata.quests || {}, JSON.parse(JSON.stringify(lesson.quests || {})));
    }
    else if (c.cmd === "stepupbox" && savedata) {
      savedata.player = Object.assign({}, savedata.player, { first_stepup: 1 });
      savedata.monster = savedata.monster || {};
      savedata.monster["0007"] = { serialid: 100000001, lv: 3, exp: 0, step: 0, before_lv: 3, before_exp: 0,
        skill1: 101010001, skill2: 0, skill3: 0, skill4: 0, skill_lv: 1, skill_exp: 0, hpPlus: 0, mpPlus: 0,
        atkPlus: 0, defPlus: 0, spdPlus: 0, intPlus: 0, healPlus: 0, favorite: 0, getnew: 0, gettime: 1767225400 };
    }
    else if (c.cmd === "ownmonster" && typeof c.id === "string" && /^[0-9]{4}$/.test(c.id) && savedata &&
             c.monster && typeof c.monster === "object") {
      savedata.monster = savedata.monster || {};
      savedata.monster[c.id] = c.monster;
    }
    else if (c.cmd === "extramaps" && savedata && replies && replies.extra_maps) {
      savedata.magicmap = Object.assign(savedata.magicmap || {}, JSON.parse(JSON.stringify(replies.extra_maps)));
    }
    else if (c.cmd === "evolutionbox" && savedata) {
      const extra = (replies && replies.evolution_box) || {};
      savedata.character = Object.assign(savedata.character || {}, JSON.parse(JSON.stringify(extra.character || {})));
    }
    else if (c.cmd === "rebirthbox" && savedata && masterData) {
      const extra = (replies && replies.rebirth_box) || {};
      Object.assign(savedata.monster, extra.monster || {});
      Object.assign(masterData.character.transmigration_data, extra.transmigration_data || {});
      s.masterChanged = true;
    }
    else if (c.cmd === "mails") {
      s.generatedMails = Number(c.count) || 0;
      mailboxes.clear();
    }
    else if (c.cmd === "rebirthdone" && savedata) {
      savedata.player = Object.assign({}, savedata.player, { first_transmigration: 100 });
    }
    else if (c.cmd === "skillrebirth" && savedata) {
      savedata.monster = Object.assign(savedata.monster || {}, JSON.parse(JSON.stringify(skillRebirth.box || {})));
    }
    else if (c.cmd === "log") {
      process.stdout.write("log " + JSON.stringify(checked) + "\n");
      return;
    }
    else if (c.cmd === "tutorialstep") {
      if (!/^[0-9]+$/.test(String(c.usrId)) || !s.TUTORIAL_CHAIN.includes(c.step)) {
        process.stdout.write("error no such player or step\n");
        return;
      }
      const userId = String(c.usrId);
      tutorialSteps.set(userId, c.step);
      if (c.step >= s.TUTORIAL_QUESTS[99990101].to) s.joinTutorialMonsters(userId, s.TUTORIAL_QUESTS[99990101].joins);
      if (c.step >= 75) firstGachaStates.set(userId, 100);
    }
    else if (c.cmd === "clock") players.advance(c.advance);
    else if (c.cmd === "purse") {
      const fields = ["stamina", "stone", "fstone"].filter((k) => k in c);
      if (!/^[0-9]+$/.test(String(c.usrId)) || !fields.every((k) => Number.isInteger(c[k]) && c[k] >= 0)) {
        process.stdout.write("error no such player or amount\n");
        return;
      }
      const userId = String(c.usrId);
      if ("stamina" in c) players.setStamina(userId, c.stamina);
      if ("stone" in c) players.of(userId).gems.paid = c.stone;
      if ("fstone" in c) players.of(userId).gems.free = c.fstone;
    }
    else if (c.cmd === "publisherpay") {
      const account = ((replies && replies.accounts) || {})[String(c.token)];
      if (!account || !Number.isInteger(c.gems) || c.gems <= 0) {
        process.stdout.write("error no such account or payment\n");
        return;
      }
      players.paymentCredited(String(account.usrId), c.gems);
    }
    else if (c.cmd === "player") {
      if (!/^[0-9]+$/.test(String(c.usrId))) {
        process.stdout.write("error no such player\n");
        return;
      }
      process.stdout.write("player " + JSON.stringify(s.nextLoadState(String(c.usrId))) + "\n");
      return;
    }
    else if (c.cmd === "tutorialsteps") {
      process.stdout.write("tutorialsteps " + JSON.stringify(Object.fromEntries(tutorialSteps)) + "\n");
      return;
    }
    else if (c.cmd === "realtimebattles") {
      const listed = [...realTimeBattles.values()].map((r) => ({ battle_id: r.battle_id,
        seed: (r.reply.pvp_battle_history || {}).seed, starts: r.starts, finishes: r.finishes }));
      process.stdout.write("realtimebattles " + JSON.stringify({ battles: listed,
        unmatched: unmatchedRealTimeFinishes }) + "\n");
      return;
    }
    else if (c.cmd === "tutorialmonsters") {
      process.stdout.write("tutorialmonsters " + JSON.stringify(Object.fromEntries(joinedMonsters)) + "\n");
      return;
    }
    else if (c.cmd === "tutorialparties") {
      process.stdout.write("tutorialparties " + JSON.stringify(Object.fromEntries(tutorialParties)) + "\n");
      return;
    } else {
      process.stdout.write("error unknown command\n");
      return;
    }
    kept.save();
    process.stdout.write("ok " + c.cmd + "\n");
  });

  server.listen(args.port, "127.0.0.1", () => {
    process.stdout.write("listening " + server.address().port + "\n");
  });
  const stop = () => {
    server.close();
    process.exit(0);
  };
  process.on("SIGTERM", stop);
  process.on("SIGINT", stop);
}

try {
  main();
} catch (e) {
  if (!(e instanceof DamagedState)) throw e;
  process.stderr.write("server: " + e.message + "; move it away to start afresh\n");
  process.exit(2);
}
