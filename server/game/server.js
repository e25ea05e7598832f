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
// "X-Game-Clock" (the headless host's virtual wall clock, milliseconds) sets the pace of the
// server's clock from then on (state.js).
// {"cmd":"purse","usrId":"100000002","stamina":0,"stone":0,"fstone":0} sets that player's
// stamina, paid and free gems (each whole number given, none below 0) from now on.
//
// "load" checks its body ("cmd" a list of names; "client_type", "count" and "receive_time"
// numbers and "mail_id" and "shortage_file" texts when present) and answers the sections
// named: "savedata" from savedata.json, "loginbonus" with its two counters only (nothing to
// show), "getnewcount" from the player's mailbox (its unread mails and unread friend requests),
// zero helper counts, no notices, empty lists and objects for the rest, and the
// resource version of replies.json. "campaigndata" and "bannerdata" come from the "home" fixture
// of replies.json (running campaigns, two banners, one opening the stamp card), "friendlist" from
// the "friends" fixture, the one list of the player's friends ("load/friendlist" and the
// mailbox's answer it too, and the save's "friend_count" counts it).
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
// A new account's save (its login says "is_first_login") opens the tutorial area 999 and holds
// the "new_account" fixture of replies.json: the starter at inventory id 0, alone in party 0000
// until the tutorial's "box/changeparty" stores parties.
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
const zlib = require("zlib");
const assets = require("./assets");
const { Faults, faultOption } = require("./faults");
const { createPlayers, levelAfter, stepUpGains } = require("./state");
const { createKept, DamagedState } = require("./kept");
const { createProgress } = require("./progress");

const API_NAME = "quorvath";
const LOGIN_PATH = "alliance/zep_api/login";
// Request bodies are small JSON objects; anything near this is not the client.
const MAX_BODY = 1 << 20;
const GOLD_CAP = 9999999;
const PROGRESS_PATHS = ["dungeon/returnfloor", "dungeon/finish", "dungeon/escape"];
const KEPT_ANSWERS = 16;
const LOG_ENTRIES = 2000;
const LOG_BYTES = 16 << 20;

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

const readJson = (file) => JSON.parse(fs.readFileSync(file, "utf8"));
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

// The binary master file of "tool/resource": inflated length (u32, little-endian), then zlib.
// With `changed` (master data a command altered) that data is served instead of the file.
function masterFile(fixtures, mode, changed) {
  if (mode === "empty") return Buffer.alloc(0);
  const text = changed ? Buffer.from(JSON.stringify(changed)) : fs.readFileSync(path.join(fixtures, "master.json"));
  const length = Buffer.alloc(4);
  length.writeUInt32LE(text.length + (mode === "length" ? 1 : 0), 0);
  return Buffer.concat([length, zlib.deflateSync(text)]);
}

function main() {
  const args = parseArgs(process.argv.slice(2));
  const settings = readJson(args.settings);
  const offset = Number(settings.scramblerOffset) & 0xff;
  const requestKey = String(settings.userIdRequestKey || "");
  const salt = String(settings.sidSalt || "");
  const savedata = readJson(path.join(args.fixtures, "savedata.json"));
  const master = readJson(path.join(args.fixtures, "master.json"));
  const replies = readJson(path.join(args.fixtures, "replies.json"));
  const fixtureReplies = new Map(Object.entries((replies && replies.api) || {}));
  const realTimeBattles = new Map(); // battle id -> {battle_id, reply, starts, finishes} of a real-time battle
  const unmatchedRealTimeFinishes = []; // real-time finishes naming no battle this server started
  let nextRealTimeBattleId = 7001;
  const dungeon = (replies && replies.dungeon) || { floors: [] };
  // The home page's sections of "load": running campaigns, banners and friends.
  const homeSections = (replies && replies.home) || {};
  let gachaMenuLayout = null;
  const exitScramble = Number(settings.exitNumberScramble) || 0;
  const runs = new Map(); // user id -> { key, floor, floors } of the dungeon run
  let questFloors = null; // the floors of the fixture chosen by "quest"
  let gameDay = 0;
  const bonusDays = new Map(); // user id -> the game day whose login bonus was delivered
  const mapKeyGuideDone = new Set(); // user ids whose map-key guide flag is stored
  const soldMonsters = new Map(); // user id -> Set of inventory ids sold by "box/sell"
  const pvpParties = new Map(); // user id -> the PvP parties and selected slot of "pvp/party/changeparty"
  const tutorialParties = new Map(); // user id -> { team, teamSlot } stored by "box/changeparty" or a rebirth
  const joinedMonsters = new Map(); // user id -> the monsters a tutorial quest's clear added, by inventory id
  const usedMaps = new Map(); // user id -> Set of map inventory ids sold or skipped
  const masterData = readJson(path.join(args.fixtures, "master.json"));
  let masterChanged = false;  // a command altered masterData: "tool/resource" serves it
  const evolvedItems = new Map(); // user id -> Set of item ids used up by "box/evolution"
  const usedMaterials = new Map(); // user id -> Set of inventory ids used up by "box/powerup"
  const skillRebirth = (replies && replies.skill_rebirth) || {};
  const skillRebirthGuideDone = new Set(); // user ids whose skill-rebirth guide flag is stored
  let powerUpSuccess = 1; // the "success" of the power-up answers, from the stdin "powerup"
  // user id -> the player as the requests left it
  const players = createPlayers({ savedata, master, medals: replies && replies.medal_exchange,
    league: replies && replies.api && replies.api["pvp/load/getLeagueBattleInfo"],
    prizeBox: replies && replies.pvp_gacha_box, tickets: replies && replies.tickets });
  const progress = createProgress(masterData); // the quests' and areas' states, in the players' records
  let nextMapKey = 0; // the inventory id of the next drawn map
  const clearedTotals = new Set(); // user ids whose PvP totals "pvp/battle/resetTotalResult" cleared

  const sessions = new Map(); // user id -> issued session id
  const unusedSessions = new Set(); // user ids whose issued session no request has carried yet
  const tutorialSteps = new Map(); // user id -> tutorial step of "update/user_info"
  const playerNames = new Map(); // user id -> name of "update/namechange" or "update/new_player"
  const firstGachaStates = new Map(); // user id -> "gacha_state" of "firsttutorial/update_first_gacha_state"
  const devices = new Map(); // user id -> bound device UUID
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
  let steer = emptySteer();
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
  const refusal = (entry, status, code, reason) => {
    entry.refused = reason;
    return { status, body: { result_code: code, error: reason } };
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
    const playerIds = Object.fromEntries([...devices.keys()].map((id) => [id, ((asOtherPlayer(id, savedata) || {}).player || {}).usrId]));
    fs.writeFileSync(temporary, JSON.stringify(Object.assign(Object.fromEntries(devices), { players: playerIds })));
    fs.renameSync(temporary, args.devices);
  }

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
    if (section === "friendlist") return friendFixture();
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
    if (!bonusDays.has(userId)) bonusDays.set(userId, gameDay);
    if (bonusDays.get(userId) === gameDay) return counters;
    bonusDays.set(userId, gameDay);
    const shown = [day.rush, ...(Array.isArray(day.total) ? day.total : []),
      ...(Array.isArray(day.campaign) ? day.campaign : [])];
    for (const reward of shown.filter((r) => r && typeof r === "object")) {
      players.grant(userId, 1, reward.gold);
      players.grant(userId, 2, reward.friendPt);
      players.grant(userId, 3, reward.coin);
    }
    return Object.assign({}, day, counters);
  }

  // The save data of a player: the fixture with the stored first-time flags.
  function playerSave(userId) {
    if (!savedata || !savedata.player) return savedata;
    const flags = {};
    if (mapKeyGuideDone.has(userId)) flags.first_get_map_key = 1;
    if (skillRebirthGuideDone.has(userId)) flags.first_transmigration_skill = 1;
    // Experience, rank, gold, gems, friend points and stamina as the requests left them.
    Object.assign(flags, players.saveFields(userId));
    if ("friend_count" in savedata.player) flags.friend_count = Object.keys(friendsOf(userId, friendFixture())).length;
    // The parties a tutorial "box/changeparty" stored, with their selected slot.
    const parties = tutorialParties.get(userId);
    if (parties) flags.teamSlot = parties.teamSlot;
    const joined = joinedMonsters.get(userId);
    const save = Object.assign({}, savedata, { player: Object.assign({}, savedata.player, flags) });
    if (parties) save.team = parties.team;
    if (joined) save.monster = Object.assign({}, savedata.monster, joined);
    progress.applyTo(save, players.progressOf(userId));
    return withBoughtGems(userId, withBoxChanges(userId, save));
  }

  // The player's box as its next "load" would carry it: the fixture's monsters with those the
  // requests added (draws, rewards, mails, rebirths, clears), less those sold or used up.
  function boxOf(userId) {
    const save = withTestEdits(userId, withTutorialStep(userId, playerSave(userId)));
    return (save && save.monster) || {};
  }

  // The box as the requests left it: sold and used-up monsters, items and maps taken out, the
  // monsters a power-up, step-up or skill rebirth changed with their new values.
  const monsterEdits = new Map(); // user id -> {"%04d" id: changed fields}
  function editMonster(userId, id, fields) {
    const key = String(id).padStart(4, "0");
    const edits = monsterEdits.get(userId) || {};
    edits[key] = Object.assign({}, edits[key], fields);
    monsterEdits.set(userId, edits);
  }
  const boxAdds = new Map(); // user id -> { monster, item, magicmap } records that mails gave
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
  // 0 for an account marked as new (its boot says "is_first_login"), else the fixture's.
  function withTutorialStep(userId, save) {
    const accounts = (replies && replies.accounts) || {};
    const isNew = Object.values(accounts).some((a) => a.is_first_login && String(a.usrId) === String(userId));
    const step = tutorialSteps.has(userId) ? tutorialSteps.get(userId) : isNew ? 0 : undefined;
    const gacha = firstGachaStates.get(userId);
    if ((step === undefined && gacha === undefined) || !save || !save.player) return save;
    const player = Object.assign({}, save.player);
    if (step !== undefined) player.tutorial = step;
    if (gacha !== undefined) player.first_gacha_state = gacha;
    return asNewAccount(isNew, userId, Object.assign({}, save, { player }));
  }

  // A new account's save opens the tutorial area 999, the one area of its quest dial, and holds
  // the "new_account" fixture's starter at inventory id 0, which alone leads its first party (the
  // tutorial's team rewrites name it) until the tutorial stores parties of its own.
  function asNewAccount(isNew, userId, save) {
    if (!isNew) return save;
    const area = { state: 1, cnt: 0, stepAnime: 1 };
    const out = Object.assign({}, save, { areas: Object.assign({}, save.areas, { 999: area }) });
    const fresh = (replies && replies.new_account) || {};
    if (fresh.monster) out.monster = Object.assign({}, save.monster, fresh.monster);
    if (fresh.team && !tutorialParties.has(userId)) out.team = Object.assign({}, save.team, fresh.team);
    return out;
  }

  // The notices the stdin command "notices" switched on, from the "notices" fixture.
  function addNotices(out, cmd) {
    const fixture = (replies && replies.notices) || {};
    const on = (name) => steer.notices.includes(name);
    if (on("news") && cmd.includes("information")) out.information = fixture.information;
    if (on("helpers") && cmd.includes("helpcount")) {
      out.helpcount = fixture.helpcount;
      out.called_history = fixture.called_history;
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
    const save = withTutorialStep(userId, playerSave(userId));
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
      tutorialSteps.set(userId, step);
      // The closing lessons mark the first draw done, as the client does in its own save.
      if (step === 75 || step === 100) firstGachaStates.set(userId, 100);
      // The live stamina rides along with its heal time, as the home page's other answers carry
      // it, so that the tutorial quest dial checks the save's stamina.
      return { body: Object.assign({ result_code: 1, servertime }, savedata && savedata.player ? staminaFields(userId) : {}) };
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
  // "tutorial_second" and a session key. The finish of the run's last floor answers a clear with
  // gold, experience across a rank and the first-area clear (and in the first quest monster
  // 160000165 joining at inventory id 1), and moves the user's step 20 -> 30 or 40 -> 70. Null
  // for other paths and quests.
  const TUTORIAL_CHAIN = [0, 10, 11, 20, 25, 30, 31, 40, 45, 70, 75, 100];
  const TUTORIAL_QUESTS = {
    99990101: { fixture: "tutorial_first", from: 20, to: 30, joins: { "0001": { serialid: 160000165, lv: 1, exp: 0 } } },
    99990201: { fixture: "tutorial_second", from: 40, to: 70, joins: null },
  };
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
    const key = startRun(userId, 0, floors);
    runs.get(userId).tutorialQuest = dungeonBody.quest_id;
    return { body: { result_code: 1, servertime, dungeon_save: floors[0], session_key: key } };
  }
  function tutorialClear(questId, userId) {
    const quest = TUTORIAL_QUESTS[questId];
    if (currentStep(userId) === quest.from) {
      tutorialSteps.set(userId, quest.to);
      if (quest.joins) joinTutorialMonsters(userId, quest.joins);
    }
    // The rank after is the one the rank table gives the experience, as the result counts it up.
    const result = { area_id: 999, quest_id: questId, drop_gold: 300, first_clear_flag: 1,
      player: { before_exp: 0, after_exp: 150, before_rank: 1, after_rank: players.rankFor(1, 150), before_fcoin: 0,
        after_fcoin: 1, after_gold: 300, stamina: 20, staminaMax: 20 } };
    if (quest.joins) result.add_monster = JSON.parse(JSON.stringify(quest.joins));
    return result;
  }

  // The monsters a clear adds stay in the player's later saves.
  function joinTutorialMonsters(userId, joins) {
    joinedMonsters.set(userId, Object.assign({}, joinedMonsters.get(userId), JSON.parse(JSON.stringify(joins))));
  }

  // "box/favorite" ({"monster": {"%04d": {"favorite": 0 or 1, "getnew": 0}}} naming a fixture box
  // monster) and "box/nick_name_change" ({"inventory_id": "%04d", "nick_name": up to 9 characters,
  // no "="}); a refusal with a checked name comes from the stdin "result" command. Null for
  // other paths.
  function favoriteReply(entry, body, userId, servertime) {
    const api = entry.api;
    const owned = boxOf(userId);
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
    if (entry.api !== "box/changeparty" || currentStep(userId) >= 100) return null;
    const saved = withTutorialStep(userId, playerSave(userId)) || {};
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
    const save = withTutorialStep(userId, playerSave(userId)) || {};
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
    const owned = boxOf(userId);
    const slots = ["0000", "0001", "0002", "0003", "0004"];
    const places = ["leader", "member1", "member2", "member3", "member4"];
    const parties = body.changeparty && typeof body.changeparty === "object" ? body.changeparty : null;
    if (!parties || Object.keys(parties).length !== 5 || !slots.every((slot) => parties[slot])) {
      return refusal(entry, 400, 0, "changeparty does not hold the slots 0000 to 0004");
    }
    const known = (id) => id === -1 || (Number.isInteger(id) && !!owned[String(id).padStart(4, "0")]);
    const currentTeam = (withTestEdits(userId, withTutorialStep(userId, playerSave(userId))) || {}).team || {};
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
    const owned = boxOf(userId);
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

  // The friends menu: "load/friendlist" (an empty body) answers the "friends" fixture of
  // replies.json (friends at each favourite state, one of them new); "friend/favorite" takes
  // {"friend": {"<decimal id>": "0" or "1"}} and "pvp/party/get_party_list" answers the PvP
  // parties and an empty rank record; "friend/idsearch" ({"friend": {"usrId": a decimal id
  // text}}) answers the player of the "friends" fixture's "players" with that id, else result
  // code 35. Refusals (25, 45, 46) come from the stdin "result" command. Null for other paths.
  function friendsReply(entry, body, servertime) {
    const api = entry.api;
    if (api === "load/friendlist") {
      return { body: { result_code: 1, servertime, friendlist: friendsOf(entry.userId, friendFixture()) } };
    }
    if (api === "friend/favorite") {
      const friend = body.friend;
      const ids = friend && typeof friend === "object" ? Object.keys(friend) : [];
      if (ids.length !== 1 || !/^[0-9]+$/.test(ids[0]) || (friend[ids[0]] !== "0" && friend[ids[0]] !== "1")) {
        return refusal(entry, 400, 0, "friend is not one decimal id with \"0\" or \"1\"");
      }
      return { body: { result_code: 1, servertime } };
    }
    if (api === "friend/idsearch") {
      const friend = body.friend;
      if (!friend || typeof friend !== "object" || typeof friend.usrId !== "string" || !/^[0-9]+$/.test(friend.usrId)) {
        return refusal(entry, 400, 0, "friend usrId is not a decimal id");
      }
      const players = ((replies && replies.friends) || {}).players || {};
      const found = players[String(Number(friend.usrId))];
      return found ? { body: { result_code: 1, servertime, friend: found } } : { body: { result_code: 35, servertime } };
    }
    if (api === "pvp/party/get_party_list") {
      return { body: { result_code: 1, servertime, pvp_party_info: (replies && replies.pvp_party_info) || {},
                       pvp_user_info: {} } };
    }
    return null;
  }

  // The other menu's service pages: "load/faq" (an empty body) answers the "faq" object of the
  // "etc_pages" fixture of replies.json (the page HTML, the page package key "dl" and
  // "announce_id"); "load/coindata" answers its paid "coin" and free "fcoin" gems;
  // "alliance/zep_api/bind_accounts" answers its "bind_result"; "tool/publishserialcode" answers
  // its "serial_code" and the transfer password stored so far ("" before the first), which
  // "load/savetransitionpassword" ({"serial_code", "password"}: strings, the issued code) stores.
  // Refusals (76 to 78 for a password) come from the stdin "result" command. Null for other paths.
  let transferPassword = "";
  function etcPagesReply(entry, body, servertime) {
    const pages = (replies && replies.etc_pages) || {};
    if (entry.api === "load/faq") return { body: { result_code: 1, servertime, faq: pages.faq || {} } };
    if (entry.api === "load/coindata") {
      return { body: Object.assign({ result_code: 1, servertime }, pages.coindata || {}) };
    }
    if (entry.api === "tool/publishserialcode") {
      return { body: { result_code: 1, servertime, serial_code: pages.serial_code || "", password: transferPassword } };
    }
    if (entry.api === "load/savetransitionpassword") {
      if (typeof body.password !== "string" || body.serial_code !== pages.serial_code) {
        return refusal(entry, 400, 0, "serial_code is not the issued code or password is not a string");
      }
      transferPassword = body.password;
      return { body: { result_code: 1, servertime } };
    }
    if (entry.api === "alliance/zep_api/bind_accounts") {
      return { body: { result_code: 1, servertime, bind_result: pages.bind_result === undefined ? 1 : pages.bind_result } };
    }
    return null;
  }

  // The rival lists: "pvp/rival/get_freebattle_list" keeps the fixture rivals whose
  // "average_mon_level" and "leader_level" lie in the ranges of "condition_info" ("min_level" to
  // "max_level", "leader_min_level" to "leader_max_level"; a maximum of 0 is no limit), drawn from
  // the fixture list and the "pvp_free_rivals" rivals, and answers result code 35 when none does;
  // "pvp/rival/get_leaguebattle_list" takes "partyslot" 0 to 4.
  // Both answer the fixture otherwise. Null for other paths.
  function pvpRivalListReply(entry, body, servertime) {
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
  function pvpRecordListReply(entry, body, servertime) {
    if (entry.api !== "pvp/battle/getRecordList") return null;
    const kinds = body.battle_kind_list;
    if (!Array.isArray(kinds) || !kinds.every(Number.isInteger)) {
      return refusal(entry, 400, 0, "battle_kind_list is not a list of kinds");
    }
    const fixture = fixtureReplies.get(entry.api) || {};
    const stored = (fixture.pvp_battle || []).concat((replies && replies.pvp_battle_records) || []);
    const records = stored.filter((r) => kinds.includes(Math.floor((r.battle_kind || 0) / 100)));
    return { body: Object.assign({ servertime }, fixture, { pvp_battle: records, assetsList: {} }) };
  }

  // The PvP search by player id: "pvp/friend/get_friend_id" ({"targetid": an integer}) answers
  // the player of the "pvp_players" fixture with that id in "pvp_friend_list", an empty list for
  // an unknown id. Null for other paths.
  function pvpFriendIdReply(entry, body, servertime) {
    if (entry.api !== "pvp/friend/get_friend_id") return null;
    if (!Number.isInteger(body.targetid)) return refusal(entry, 400, 0, "targetid is not an integer");
    const found = ((replies && replies.pvp_players) || {})[String(body.targetid)];
    return { body: { result_code: 1, servertime, pvp_friend_list: found ? [found] : [] } };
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
  //   points, 3 and 6 gems, 4 monsters, 7 maps), as the client adds the currencies when it reads
  //   them. The battle is won when "winner_id" is the attacker's.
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
        grantReward(userId, Number(r.kind), r.id, Number(r.num), servertime);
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
    for (const r of bonus) grantReward(userId, Number(r.kind), r.id, Number(r.num), servertime);
    return { body: Object.assign(out, { servertime }) };
  }

  // The mailbox, per player: "load/maillist" ({"count": 200}) answers the mails of the "mails"
  // fixture of replies.json (notices with each reward kind, a protected notice, a letter and a
  // friend request) or, after the stdin command {"cmd":"mails","count":N}, N generated read
  // letters; the friend list comes along. "friend/readmail" marks the mail read and carries the
  // fixture reward of an unread notice, granted once (a reading sent again gets its first answer,
  // as every request does; a later reading carries none); "friend/protect" (2 protects, 1 releases),
  // "friend/deletemail", "friend/rewardlist", "friend/receive_all_mail" ({"mail": {"mail_id":
  // [ids]}}), "friend/reply" ({"friend": {"usrId": n, "reply": "1" or "2"}}) and
  // "friend/sendmail" ({"mail": {"usrId": n, "message": text}}) check their bodies. Refusals
  // (25, 42, 45) come from the stdin "result" command. Null for other paths.
  const mailboxes = new Map(); // user id -> { mails, rewarded }
  let generatedMails = 0;
  function mailboxOf(userId) {
    if (!mailboxes.has(userId)) {
      const fixture = (replies && replies.mails) || {};
      let mails = JSON.parse(JSON.stringify(fixture.maillist || {}));
      if (generatedMails > 0) {
        mails = {};
        for (let i = 0; i < generatedMails; i++) {
          mails[String(500000 + i)] = { type: 1, text: "Notice " + i, time: 1767200000, mail_id: String(500000 + i),
            newmail: 0, reward: 0, protect: 0 };
        }
      }
      // "told": the unread mails the client last heard of (the home load's count, the list).
      mailboxes.set(userId, { mails, rewarded: new Set(), rewards: {}, told: new Set() });
    }
    return mailboxes.get(userId);
  }
  function mailIds(body) {
    const mail = body.mail;
    const ids = mail && typeof mail === "object" ? mail.mail_id : null;
    return Array.isArray(ids) && ids.length && ids.every((id) => typeof id === "string") ? ids : null;
  }
  // A mail's reward joins the player's state: gold, friend points, free gems ("coin"), the quest
  // tickets of a "quest_ticket" of more than one member (as the client reads it), and the
  // monsters, items and maps it carries join the box.
  function grantMailReward(userId, reward) {
    const player = players.of(userId);
    const ticket = reward.quest_ticket;
    if (ticket && typeof ticket === "object" && Object.keys(ticket).length > 1) {
      players.addTickets(userId, typeof ticket.serial_id === "string" ? ticket.serial_id : "", ticket.count);
    }
    if (Number.isInteger(reward.gold)) player.coin = Math.min(GOLD_CAP, player.coin + Math.max(0, reward.gold));
    if (Number.isInteger(reward.friendpt)) player.friendPt = Math.min(10000, player.friendPt + Math.max(0, reward.friendpt));
    if (Number.isInteger(reward.coin)) player.gems.free += Math.max(0, reward.coin);
    const added = boxAddsOf(userId);
    for (const [from, to] of [["monster", "monster"], ["item", "item"], ["magic_map", "magicmap"]]) {
      if (!reward[from] || typeof reward[from] !== "object") continue;
      const records = JSON.parse(JSON.stringify(reward[from]));
      // A mail names monster and map kinds as texts; the box holds them as numbers, as a load reads them.
      if (to !== "item") {
        for (const record of Object.values(records)) {
          if (record && typeof record === "object" && "serialid" in record) record.serialid = Number(record.serialid) || 0;
        }
      }
      // The client keeps a map under its inventory id in decimal ("51", not "0051"), as a load's maps are keyed.
      const keyed = to === "magicmap"
        ? Object.fromEntries(Object.entries(records).map(([id, r]) => [/^[0-9]+$/.test(id) ? String(Number(id)) : id, r]))
        : records;
      Object.assign(added[to], keyed);
    }
  }
  function boxAddsOf(userId) {
    if (!boxAdds.has(userId)) boxAdds.set(userId, { monster: {}, item: {}, magicmap: {} });
    return boxAdds.get(userId);
  }

  // A new monster's inventory id: past every id the player's box has held, so that an id sold or
  // used up is never handed out again.
  const monsterIdMarks = new Map(); // user id -> the highest inventory id handed out
  function newMonsterId(userId) {
    const save = withTestEdits(userId, playerSave(userId)) || {};
    const ids = [...Object.keys((savedata && savedata.monster) || {}), ...Object.keys(save.monster || {}),
      ...Object.keys(boxAddsOf(userId).monster)].map(Number).filter(Number.isInteger);
    const next = Math.max(monsterIdMarks.get(userId) || 0, ...ids) + 1;
    monsterIdMarks.set(userId, next);
    return next;
  }
  // A new monster of the kind joins the box at level 1 (fields laid over); answers its "%04d" id.
  function addMonster(userId, serialid, servertime, fields = {}) {
    const key = String(newMonsterId(userId)).padStart(4, "0");
    boxAddsOf(userId).monster[key] = Object.assign({ serialid: Number(serialid), lv: 1, exp: 0, step: 0,
      favorite: 0, getnew: 1, gettime: servertime }, fields);
    return key;
  }
  // A reward of any kind joins the player: the currencies (1 gold, 2 friend points, 3 and 6 free
  // gems) "num" of them, 4 monsters of kind "id" and 7 maps of serial "id" ("num" of them, at
  // least one), 8 map keys of serial "id".
  function grantReward(userId, kind, id, num, servertime) {
    if (players.grant(userId, kind, num)) return;
    const count = Math.max(1, Number.isInteger(num) ? num : 1);
    if (kind === 4 && Number.isInteger(Number(id)) && Number(id) > 0) {
      for (let i = 0; i < count; i++) addMonster(userId, id, servertime);
    } else if (kind === 7) {
      newMaps(count, [Number(id)], servertime);
    } else if (kind === 8) {
      const key = userId + ":" + id;
      keysOf.set(key, (keysOf.get(key) || 0) + count);
    }
  }

  // The player's friends: a friend list of the fixtures less the friends deleted, with the
  // requests accepted.
  const friendChanges = new Map(); // user id -> { removed: Set of user ids, added: {id: record} }
  function friendChangesOf(userId) {
    if (!friendChanges.has(userId)) friendChanges.set(userId, { removed: new Set(), added: {} });
    return friendChanges.get(userId);
  }
  function befriend(userId, record) {
    const changes = friendChangesOf(userId);
    changes.removed.delete(String(record.usrId));
    changes.added[String(record.usrId)] = record;
  }
  function unfriend(userId, friendId) {
    const changes = friendChangesOf(userId);
    changes.removed.add(String(friendId));
    delete changes.added[String(friendId)];
  }
  const friendFixture = () => ((replies && replies.friends) || {}).friendlist || {};
  function friendsOf(userId, list) {
    const changes = friendChangesOf(userId);
    const kept = Object.entries(list || {}).filter(([id]) => !changes.removed.has(id));
    return Object.assign(Object.fromEntries(kept), changes.added);
  }

  // The home load's counts of the mailbox: its unread mails, and of those the friend requests.
  function newCounts(userId) {
    const unread = tellUnread(userId);
    return { newmail_count: unread.length, newfriend_count: unread.filter((m) => m.type === 3).length };
  }
  // The unread mails, which the client hears of now.
  function tellUnread(userId) {
    const box = mailboxOf(userId);
    const unread = Object.values(box.mails).filter((m) => m && m.newmail === 1);
    box.told = new Set(unread.map((m) => String(m.mail_id)));
    return unread;
  }
  // How many of the unread mails the client last heard of are unread still.
  function toldUnread(userId) {
    const box = mailboxOf(userId);
    return [...(box.told || [])].filter((id) => box.mails[id] && box.mails[id].newmail === 1).length;
  }

  // A notice with a reward that the server itself sends (a draw's bonus), unread. Its id (from
  // 900001) sorts after the fixture's mails, and the client lists a mailbox in id order, so it
  // comes last.
  let sentMails = 0;
  function sendRewardMail(userId, text, reward, servertime) {
    const box = mailboxOf(userId);
    const id = String(900000 + ++sentMails);
    box.mails[id] = { type: 1, mail_id: id, time: servertime, newmail: 1, reward: 1, protect: 0, text };
    box.rewards[id] = reward;
  }

  function mailReply(entry, body, servertime) {
    const api = entry.api;
    const rewards = Object.assign({}, ((replies && replies.mails) || {}).rewards, mailboxOf(entry.userId).rewards);
    const friends = friendFixture();
    if (api === "load/maillist") {
      if (body.count !== 200) return refusal(entry, 400, 0, "count is not 200");
      const box = mailboxOf(entry.userId);
      tellUnread(entry.userId);
      return { body: { result_code: 1, servertime, count: Object.keys(box.mails).length, maillist: box.mails,
                       friendlist: friendsOf(entry.userId, friends) } };
    }
    if (api === "friend/readmail" || api === "friend/protect") {
      const mail = body.mail;
      const id = mail && typeof mail === "object" ? mail.mail_id : null;
      const box = mailboxOf(entry.userId);
      if (typeof id !== "string" || !box.mails[id]) return refusal(entry, 400, 0, "mail_id is not a mail");
      if (api === "friend/protect") {
        if (mail.protect !== 1 && mail.protect !== 2) return refusal(entry, 400, 0, "protect is not 1 or 2");
        box.mails[id].protect = mail.protect === 2 ? 1 : 0;
        return { body: { result_code: 1, servertime } };
      }
      const first = box.mails[id].newmail === 1 && !box.rewarded.has(id);
      box.mails[id].newmail = 0;
      box.rewarded.add(id);
      const reply = { result_code: 1, servertime };
      if (first && box.mails[id].reward && rewards[id]) {
        reply.reward = rewards[id];
        grantMailReward(entry.userId, rewards[id]);
      }
      return { body: reply };
    }
    if (api === "friend/deletemail" || api === "friend/rewardlist" || api === "friend/receive_all_mail") {
      const ids = mailIds(body);
      const box = mailboxOf(entry.userId);
      if (!ids || !ids.every((id) => box.mails[id])) return refusal(entry, 400, 0, "mail_id is not a list of mails");
      if (api === "friend/deletemail") {
        ids.forEach((id) => delete box.mails[id]);
        return { body: { result_code: 1, servertime } };
      }
      const given = {};
      for (const id of ids) {
        given[id] = box.mails[id].reward && !box.rewarded.has(id) && rewards[id] ? rewards[id] : {};
        if (api === "friend/receive_all_mail") {
          box.mails[id].newmail = 0;
          box.rewarded.add(id);
          grantMailReward(entry.userId, given[id]);
        }
      }
      return { body: { result_code: 1, servertime, rewards: given } };
    }
    if (api === "friend/reply") {
      const friend = body.friend;
      if (!friend || typeof friend !== "object" || !Number.isInteger(friend.usrId) ||
          (friend.reply !== "1" && friend.reply !== "2")) {
        return refusal(entry, 400, 0, "friend is not a usrId with reply \"1\" or \"2\"");
      }
      const box = mailboxOf(entry.userId);
      for (const id of Object.keys(box.mails)) {
        const m = box.mails[id];
        if (m.type !== 3 || !m.user || m.user.usrId !== friend.usrId) continue;
        if (friend.reply === "1") befriend(entry.userId, Object.assign({}, m.user, { friend: 1, newfriend: 1 }));
        delete box.mails[id];
      }
      return { body: { result_code: 1, servertime } };
    }
    if (api === "friend/sendmail") {
      const mail = body.mail;
      if (!mail || typeof mail !== "object" || !Number.isInteger(mail.usrId) || typeof mail.message !== "string" ||
          mail.message.includes("=")) {
        return refusal(entry, 400, 0, "mail is not a usrId with a message without \"=\"");
      }
      return { body: { result_code: 1, servertime } };
    }
    return null;
  }

  // The other menu's requests. "campaign/publish_invite_code" answers the "invite" fixture of
  // replies.json (the code, the reward rows, three share texts); "campaign/redeem"
  // ({"serial_code": up to 16 characters}) answers the "redeem_codes" fixture's entry for the
  // code (a present, or a refusal code 60, 61, 80 or 89), else code 60. "update/edit_message/1"
  // and "update/edit_message" take {"message": up to 16 characters} (the word filter's 42 and 66
  // with a "checked" text come from the stdin "result" command); "firsttutorial/
  // update_first_pause_flg" takes {"pause": 1}. Null for other paths.
  function otherMenuReply(entry, body, servertime) {
    const api = entry.api;
    const characters = (text) => Array.from(text).length;
    if (api === "campaign/publish_invite_code") {
      return { body: Object.assign({ result_code: 1, servertime }, (replies && replies.invite) || {}) };
    }
    if (api === "campaign/redeem") {
      const code = body.serial_code;
      if (typeof code !== "string" || code === "" || characters(code) > 16) {
        return refusal(entry, 400, 0, "serial_code is not a text of 1 to 16 characters");
      }
      const codes = (replies && replies.redeem_codes) || {};
      const known = Object.prototype.hasOwnProperty.call(codes, code) ? codes[code] : { result_code: 60 };
      return { body: Object.assign({ servertime }, known) };
    }
    if (api === "update/edit_message/1" || api === "update/edit_message") {
      if (typeof body.message !== "string" || characters(body.message) > 16) {
        return refusal(entry, 400, 0, "message is not a text of up to 16 characters");
      }
      return { body: { result_code: 1, servertime } };
    }
    return null;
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
      return { body: Object.assign({ servertime }, fixtureReplies.get(api) || { result_code: 1 }) };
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
  const prizeBoxes = new Map(); // user id -> { drawn: { key: count } }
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
      if (!r.is_letter) grantReward(userId, r.reward_type, r.reward_id, Math.max(0, Number(r.number) || 0), servertime);
      drawn[String(i + 1).padStart(2, "0")] = {
        name: r.name, type: r.reward_type, id: r.reward_id, num: r.number, count: 1,
        prize_order: r.prize_order, is_letter: r.is_letter || 0,
      };
    });
    return { body: { result_code: 1, servertime, draw_result: { rewards: drawn, magic_map: [] }, summary: summary() } };
  }

  // The monster box requests; null for other paths.
  function boxReply(entry, body, userId, servertime) {
    const api = entry.api;
    if (api === "box/sell") {
      const sell = body.sell && typeof body.sell === "object" ? body.sell : null;
      const ids = sell && Array.isArray(sell.character) ? sell.character : null;
      const money = body.player && body.player.money;
      const owned = boxOf(userId);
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
    const owned = boxOf(userId);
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
    exp = Math.round(exp * (powerUpSuccess === 3 ? 2 : powerUpSuccess === 2 ? 1.5 : 1));
    ids.forEach((id) => used.add(id));
    usedMaterials.set(userId, used);
    const after = grownMonster(baseMonster, kindOf(base), exp);
    const gold = Math.max(0, coin - Number(baseMonster.lv || 1) * 100 * ids.length);
    players.of(userId).coin = gold;
    editMonster(userId, base, { lv: after.lv, exp: after.exp });
    return { body: { result_code: 1, servertime, success: powerUpSuccess, gold, material: ids, powerup: { [String(base)]: after } } };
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
    const owned = boxOf(userId);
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
    editMonster(userId, base, { step, lv: 1, exp: 0, hpPlus: plus("hpPlus"), mpPlus: plus("mpPlus"),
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
    const owned = boxOf(userId);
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
    boxAddsOf(userId).monster[key(rebornId)] = Object.assign({ serialid: record.trans_id, lv: 1, exp: 0, step: 0,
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
    const owned = boxOf(userId);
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
    editMonster(userId, request.inventoryid, Object.assign({ lv: reborn.lv, exp: 0 },
      Object.fromEntries([0, 1, 2, 3].map((i) => ["skill" + (i + 1), skills[i] || -1]))));
    return { body: { result_code: 1, servertime, transmigration: { [String(request.inventoryid)]: reborn },
      player: { gold: players.of(userId).coin } } };
  }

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
  function afterQuestReply(entry, body, servertime) {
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
    const owned = boxOf(userId);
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
    exp = Math.round(exp * (powerUpSuccess === 3 ? 2 : powerUpSuccess === 2 ? 1.5 : 1));
    ids.forEach((id) => used.add(String(id)));
    usedMaps.set(userId, used);
    const after = grownMonster(baseMonster, kinds[String(baseMonster.serialid)], exp, true);
    editMonster(userId, body.powerup, { lv: after.lv, exp: after.exp });
    return { body: { result_code: 1, servertime, success: powerUpSuccess, material: ids,
      powerup: { [String(body.powerup)]: after } } };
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

  // ---- Test mode: the developer tools' test and data-editing paths ----
  const TEST_PATHS = ["update/add_data", "update/add_randomdata", "update/debug_stamina_heal"];
  const isTestPath = (api) => api.startsWith("test/") || TEST_PATHS.includes(api);
  const testMonsters = new Map(); // user id -> {"%04d" id: monster record} set or added by "update/add_data"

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
      return { body: Object.assign({ result_code: 1, servertime }, staminaFields(userId)) };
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
  const testCharacters = new Map(); // user id -> {"%04d": character record}
  const testItems = new Map(); // user id -> {"%04d": item record}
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
    const owned = withTestEdits(userId, playerSave(userId)) || {};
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
    const save = withTutorialStep(userId, playerSave(userId));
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
    const floors = questFloors || dungeon.floors;
    if (!floors.length) return refusal(entry, 404, 0, "no dungeon fixture");
    const key = startRun(userId, 0, floors, { helper: help, quest: dungeonBody });
    return { body: { result_code: 1, servertime, dungeon_save: runFloor(runs.get(userId), floors[0]), session_key: key } };
  }

  function reply(entry, body, userId, url) {
    const api = entry.api;
    const servertime = players.now();
    const testAnswer = testModeReply(entry, body, userId, servertime);
    if (testAnswer) return testAnswer;
    if (api === LOGIN_PATH) return login(url, servertime);
    if (api === "load/exectransition") return transfer(body, servertime);
    const news = api === "tool/resource" ? newsPackage(body.dl) || layoutPackage(body.dl) : null;
    if (news) return { headers: { result_code: "1", "Content-Type": "application/octet-stream" }, body: news };
    if (api === "tool/resource") {
      const mode = steer.master;
      steer.master = "";
      return {
        headers: { result_code: "1", "Content-Type": "application/octet-stream" },
        body: masterFile(args.fixtures, mode, masterChanged ? masterData : null),
      };
    }
    if (api === "assets") {
      return { body: { result_code: 1, servertime, assetsList: assets.listed() || {} } };
    }
    if (api === "load") {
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
      if (cmd.includes("friendlist")) out.friendlist = friendsOf(userId, out.friendlist);
      if (cmd.includes("getnewcount")) out.getnewcount = newCounts(userId);
      if (cmd.includes("loginbonus")) out.loginbonus = loginBonus(userId);
      if (cmd.includes("gachalayout") && firstDrawLayout(userId)) out.gachalayout = firstDrawLayout(userId);
      if (cmd.includes("savedata")) {
        out.savedata = withTutorialStep(userId, playerSave(userId));
        out.savedata = withTestEdits(userId, out.savedata);
        out.savedata = asOtherPlayer(userId, out.savedata);
      }
      if (cmd.includes("savedata")) {
        addSkillRebirthValues(out);
        // The heal time and the points counted from it go together: a client keeps its live
        // stamina as the points at the last heal time it was sent.
        out.staminaheal_time = players.healTime(userId);
        out.apiexecutedstamina = players.stamina(userId);
      }
      addNotices(out, cmd);
      delete out.temporarysavedata;
      const inPlay = runs.get(userId);
      if (cmd.includes("temporarysavedata") && steer.resume && dungeon.resume) {
        steer.resume = false;
        out.temporarysavedata = { dungeon_save: dungeon.resume, session_key: resumeRun(userId) };
      } else if (cmd.includes("temporarysavedata") && inPlay && inPlay.quest && inPlay.save) {
        // A quest left in play (the app was killed on the way) resumes on the floor handed out last.
        out.temporarysavedata = { dungeon_save: inPlay.save, session_key: inPlay.key };
      }
      return { body: out };
    }
    if (api === "dungeon/openticketquest") {
      if (typeof body.triggertime !== "number") return refusal(entry, 400, 0, "triggertime");
      if (typeof body.serialid !== "string" || !/^[0-9]+$/.test(body.serialid)) {
        return refusal(entry, 400, 0, "serialid");
      }
      return { body: openTicket(userId, body.serialid, servertime) };
    }
    const guideFlag = guideFlagReply(entry, body, userId, servertime);
    if (guideFlag) return guideFlag;
    const tutorialStart = tutorialQuestStart(entry, body, userId, servertime);
    if (tutorialStart) return tutorialStart;
    const departure = api === "dungeon/start" && body.select_party !== undefined;
    if (departure) {
      const why = departureRefusal(body, userId);
      if (why) return refusal(entry, 400, 0, why);
    }
    if (api === "dungeon/start") {
      const floors = questFloors || dungeon.floors;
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
    if (PROGRESS_PATHS.includes(api)) {
      const run = runs.get(userId);
      const why = progressRefusal(body, run);
      if (why) return refusal(entry, 400, 0, why);
      const next = run.floor + 1;
      const drops = players.floorDrops(body.dungeon_save, api !== "dungeon/escape" && next >= run.floors.length);
      run.exp += drops.exp;
      run.gold += drops.gold;
      if (api === "dungeon/escape" || next >= run.floors.length) {
        runs.delete(userId);
        const result = dungeonResult(run, api === "dungeon/escape", userId, body.dungeon_save.party);
        if (run.mapKey !== undefined && api !== "dungeon/escape") result.mapkeyid = run.mapKey;
        if (run.tutorialQuest && api === "dungeon/finish") {
          Object.assign(result, tutorialClear(run.tutorialQuest, userId));
          players.follow(userId, result.player);  // the player record says what the clear answered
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
    const battle = battleReply(entry, body, userId, servertime);
    if (battle) return battle;
    const startUp = startUpReply(entry, body, userId, servertime);
    if (startUp) return startUp;
    const pvpParty = pvpPartyReply(entry, body, userId, servertime);
    if (pvpParty) return pvpParty;
    const box = boxReply(entry, body, userId, servertime);
    if (box) return box;
    const powerUp = powerUpReply(entry, body, userId, servertime);
    if (powerUp) return powerUp;
    const skillRebirthAnswer = skillRebirthReply(entry, body, userId, servertime);
    if (skillRebirthAnswer) return skillRebirthAnswer;
    const stepUp = stepUpReply(entry, body, userId, servertime);
    if (stepUp) return stepUp;
    const rebirth = rebirthReply(entry, body, userId, servertime);
    if (rebirth) return rebirth;
    const evolution = evolutionReply(entry, body, userId, servertime);
    if (evolution) return evolution;
    const tutorial = tutorialReply(entry, body, userId, servertime);
    if (tutorial) return tutorial;
    const firstLaunch = firstLaunchReply(entry, body, userId, servertime);
    if (firstLaunch) return firstLaunch;
    const afterQuest = afterQuestReply(entry, body, servertime);
    if (afterQuest) return afterQuest;
    const extraMap = extraMapReply(entry, body, userId, servertime);
    if (extraMap) return extraMap;
    const mapPowerUp = mapPowerUpReply(entry, body, userId, servertime);
    if (mapPowerUp) return mapPowerUp;
    if (api === "load/userfriendlist") return helperList(entry, body, servertime);
    const friends = friendsReply(entry, body, servertime);
    if (friends) return friends;
    const etcPages = etcPagesReply(entry, body, servertime);
    if (etcPages) return etcPages;
    const mail = mailReply(entry, body, servertime);
    if (mail) return mail;
    const otherMenu = otherMenuReply(entry, body, servertime);
    if (otherMenu) return otherMenu;
    const pvpMenu = pvpMenuReply(entry, body, userId, servertime);
    if (pvpMenu) return pvpMenu;
    const prizeBox = prizeBoxReply(entry, body, userId, servertime);
    if (prizeBox) return prizeBox;
    const purchase = staminaReply(entry, body, servertime);
    if (purchase) return purchase;
    if (api === "load/syn_zep_balance") return balanceSyncReply(userId, servertime);
    const store = storePurchaseReply(entry, body, userId, servertime);
    if (store) return store;
    const medals = medalReply(entry, body, userId, servertime);
    if (medals) return medals;
    if (api === "tool/checkalive") return { body: { result_code: 1, servertime } };
    if (api === "friend/delete") {
      const friend = body.friend;
      if (!friend || typeof friend !== "object" || !Number.isInteger(friend.usrId)) {
        return refusal(entry, 400, 0, "friend usrId is not a number");
      }
      unfriend(userId, friend.usrId);
      return { body: { result_code: 1, servertime } };
    }
    if (api === "gacha/getgachalayout") return gachaLayoutReply(entry, body, userId, servertime);
    if (api === "gacha/exec" && body.gacha === "tutorial") return tutorialDrawReply(entry, body, userId, servertime);
    if (api === "gacha/exec") return drawVariantReply(entry, body, userId, servertime) || gachaExecReply(entry, body, userId, servertime);
    if (api === "gacha/box_gacha_reset" && body.gacha === "rare") return boxRefillReply(entry, body, userId, servertime);
    if (api === "gacha/box_gacha_reset") return boxResetReply(entry, body, userId, servertime);
    if (api === "dungeon/stepanime") return stepAnimeReply(entry, body, userId, servertime);
    const rivalList = pvpRivalListReply(entry, body, servertime);
    if (rivalList) return rivalList;
    const pvpSearch = pvpFriendIdReply(entry, body, servertime);
    if (pvpSearch) return pvpSearch;
    const battleStart = pvpBattleStartCheck(entry, body);
    if (battleStart) return battleStart;
    const battleFinish = pvpBattleFinishCheck(entry, body);
    if (battleFinish) return battleFinish;
    const pvpBattle = pvpBattleReply(entry, body, userId, servertime);
    if (pvpBattle) return pvpBattle;
    const records = pvpRecordListReply(entry, body, servertime);
    if (records) return records;
    const realTime = realTimeBattleReply(entry, body, userId, servertime);
    if (realTime) return realTime;
    if (steer.pvpVariants.has(api)) return { body: Object.assign({ servertime }, steer.pvpVariants.get(api)) };
    if (fixtureReplies.has(api)) {
      // A fixture's stamina stands for the player's: the client takes it as its live points.
      const fixture = fixtureReplies.get(api);
      return { body: Object.assign({ servertime }, fixture, "apiexecutedstamina" in fixture ? staminaFields(userId) : {}) };
    }
    return { status: 404, body: { result_code: 0, error: "no fixture for " + api } };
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

  // Real-time battles: "pvp/battle/startBattleRealTime" (the attacker) opens a battle record
  // with a new "battle_id" and the fixture's seed, rounds and parties; "...Sub" (the defender)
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
      const battleId = nextRealTimeBattleId++;
      const fixture = overlaid(JSON.parse(JSON.stringify(fixtureReplies.get(api) || {})));
      // Each battle its own seed (a rematch of a pair fights on a new one); the first the fixture's.
      const baseSeed = Number((fixture.pvp_battle_history || {}).seed) || 0;
      const seed = (baseSeed + (battleId - 7001) * 7919) % 100000;
      fixture.pvp_battle_history = Object.assign({}, fixture.pvp_battle_history, { battle_id: battleId, seed,
        attacker_id: history.attacker_id, defender_id: history.defender_id });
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

  // The helpers offered for a quest: the "helpers" fixture for a body with a positive
  // "maxLv" and an integer "quest_id".
  function helperList(entry, body, servertime) {
    if (!Number.isInteger(body.maxLv) || body.maxLv < 1) return refusal(entry, 400, 0, "maxLv is not a level");
    if (!Number.isInteger(body.quest_id)) return refusal(entry, 400, 0, "quest_id is not a number");
    const helpers = (replies && replies.helpers) || {};
    return { body: { result_code: 1, servertime, userlist: helpers.userlist || {}, ex_enable: helpers.ex_enable || {} } };
  }

  // The gacha layout on the way back from the helper selection: a "cmd" list naming
  // "gachalayout" (and optionally "savedata"); the layout is the "gachalayout" fixture key.
  function gachaLayoutReply(entry, body, userId, servertime) {
    const cmd = body.cmd;
    if (!Array.isArray(cmd) || !cmd.every((c) => typeof c === "string") || !cmd.includes("gachalayout")) {
      return refusal(entry, 400, 0, "cmd does not name gachalayout");
    }
    const out = { result_code: 1, servertime, gachalayout: gachaMenuLayout || (replies && replies.gachalayout) || {} };
    if (cmd.includes("savedata")) out.savedata = withTutorialStep(userId, playerSave(userId));
    return { body: out };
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
    const save = withTutorialStep(userId, playerSave(userId));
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
    if (!nextMapKey) nextMapKey = Math.max(0, ...Object.keys(savedata.magicmap).map(Number).filter(isInt)) + 1;
    const maps = {};
    for (let i = 0; i < count; i++) {
      const serialid = serials[i % serials.length];
      const key = nextMapKey++;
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
  const boxDraws = new Map();       // user id -> box prizes drawn so far
  const keysOf = new Map();         // user id + key serial id -> map keys won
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
        sendRewardMail(userId, String(fixture.omake || ""), fixture.omake_reward, servertime);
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
  const storeStarts = new Map();  // userId -> the started purchase's body
  const boughtGems = new Map();   // userId -> { boxMax, boxMapMax, friendMax } added since the fixture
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
  const medalsOf = new Map();  // userId -> { taken: reward_id -> times }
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
    grantReward(userId, reward.item_type, reward.item_id, reward.item_count, servertime);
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
    if (cmd.includes("savedata")) out.savedata = withTutorialStep(userId, playerSave(userId));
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
    const player = (playerSave(userId) || {}).player || {};
    return { body: { result_code: 1, servertime, coin: player.stone || 0, fcoin: player.fstone || 0 } };
  }

  // The stamina heal with gems and the balance after a gem purchase; null for other paths.
  function staminaReply(entry, body, servertime) {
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
        if (!payGems(userId, coinCost(body.retryFlag === "1" ? 7 : 6))) return refusal(entry, 400, 0, "not enough gems");
        if (byDefeat) run.revivals += 1;
      }
      const owned = gemBalance(userId);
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
    const team = ((withTestEdits(userId, withTutorialStep(userId, playerSave(userId))) || {}).team || {})[slot] || {};
    return ["leader", "member1", "member2", "member3", "member4"].map((place) => (Number.isInteger(team[place]) ? team[place] : -1));
  }

  // The settlement's "party": each owned member of the departing party gains the run's
  // experience and reaches its level as the result screen counts it (a level's total completes
  // it); a member the last posted copy shows fallen (no HP), or one at its kind's maximum level,
  // gains nothing. The box keeps the new values.
  function membersResult(run, gain, postedParty, userId) {
    const owned = boxOf(userId);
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
      editMonster(userId, id, { lv: after.after_lv, exp: afterExp, before_lv: lv, before_exp: exp, result: after.result });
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
      boxAddsOf(userId).monster[String(id).padStart(4, "0")] = Object.assign({ step: 0, favorite: 0, getnew: 1 },
        pick(m, ["serialid", "lv", "exp", "gettime", "hpPlus", "mpPlus", "atkPlus", "defPlus", "spdPlus", "intPlus"]),
        { serialid: Number(m.serialid) },
        Array.isArray(m.skill_ids) ? Object.fromEntries([0, 1, 2, 3].map((i) => ["skill" + (i + 1), Number(m.skill_ids[i]) || -1])) : {});
    }
  }

  // A floor of the run as the server hands it out: the run's totals so far, the helper chosen
  // at the departure in the party, and the party's members as the last posted copy left them.
  function runFloor(run, floor, postedParty) {
    const save = Object.assign({}, floor, { drop_exp: run.exp, drop_gold: run.gold });
    const party = Object.assign({}, floor.party);
    // A member the player owns is at its level in the box, as the client keeps it after the run.
    const owned = run.userId ? boxOf(run.userId) : {};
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
  const pick = (from, keys) => Object.fromEntries(keys.filter((k) => k in from).map((k) => [k, from[k]]));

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

  // Answers at once and drops the connection, so that a body still coming is never read.
  function refuseNow(res, out) {
    res.setHeader("Connection", "close");
    write(res, out);
    res.on("finish", () => res.socket && res.socket.destroy());
  }

  // What the player's next "load" save would carry of the state, with the PvP record and the
  // helpers the player's departures chose (which the client keeps in its friend section).
  const helpersChosen = new Map(); // user id -> Set of the helpers' user ids (texts)
  function nextLoadState(userId) {
    const save = withTestEdits(userId, withTutorialStep(userId, playerSave(userId)));
    return Object.assign(pick(save || {}, ["player", "monster", "item", "magicmap", "team", "friend", "quests", "areas"]),
      { newmail_count: toldUnread(userId), friend_count: Object.keys(friendsOf(userId, friendFixture())).length },
      { pvp: players.of(userId).pvp, helpers: [...(helpersChosen.get(userId) || [])],
        questticket: players.of(userId).tickets });
  }

  // GET /local/player?usrId=N (with --save-checks): the local server's own look at a player (not
  // an API of the client), the state the stdin command "player" prints, for the headless host's
  // check of its save.
  function localPlayer(req, res) {
    const userId = new URL(req.url, "http://local").searchParams.get("usrId") || "";
    const known = /^[0-9]+$/.test(userId);
    const body = JSON.stringify(known ? nextLoadState(userId) : { error: "no such player" });
    res.writeHead(known ? 200 : 404, { "Content-Type": "application/json", "Content-Length": Buffer.byteLength(body) });
    res.end(body);
  }

  // The players, their sessions and devices, and what their requests changed, kept across runs
  // when a state folder is given.
  const kept = createKept(args.state);
  kept.containers({ realTimeBattles, runs, bonusDays, mapKeyGuideDone, soldMonsters, pvpParties, tutorialParties,
    joinedMonsters, usedMaps, evolvedItems, usedMaterials, skillRebirthGuideDone, clearedTotals, sessions,
    unusedSessions, tutorialSteps, playerNames, firstGachaStates, devices, monsterEdits, boxAdds, mailboxes,
    monsterIdMarks, friendChanges, prizeBoxes, testMonsters, testCharacters, testItems, boxDraws, keysOf,
    storeStarts, boughtGems, medalsOf, helpersChosen, players: players.records });
  kept.value("clock", players.offset, players.setOffset);
  kept.value("gameDay", () => gameDay, (v) => { gameDay = v; });
  kept.value("nextRealTimeBattleId", () => nextRealTimeBattleId, (v) => { nextRealTimeBattleId = v; });
  kept.value("nextMapKey", () => nextMapKey, (v) => { nextMapKey = v; });
  kept.value("transferPassword", () => transferPassword, (v) => { transferPassword = v; });
  kept.value("generatedMails", () => generatedMails, (v) => { generatedMails = v; });
  kept.value("sentMails", () => sentMails, (v) => { sentMails = v; });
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
    else if (c.cmd === "reset") steer = emptySteer();
    else if (c.cmd === "quest") {
      const chosen = replies && replies[String(c.name)];
      if (!chosen || !Array.isArray(chosen.floors)) {
        process.stdout.write("error no such quest\n");
        return;
      }
      questFloors = chosen.floors;
    }
    else if (c.cmd === "newday") gameDay += 1;
    else if (c.cmd === "ticket") steer.noAfterTicket = c.after === false;
    else if (c.cmd === "powerup") powerUpSuccess = [1, 2, 3].includes(c.success) ? c.success : 1;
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
      gachaMenuLayout = replies.gacha_menu_layout;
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
    else if (c.cmd === "rebirthbox" && savedata && masterData) {
      const extra = (replies && replies.rebirth_box) || {};
      Object.assign(savedata.monster, extra.monster || {});
      Object.assign(masterData.character.transmigration_data, extra.transmigration_data || {});
      masterChanged = true;
    }
    else if (c.cmd === "mails") {
      generatedMails = Number(c.count) || 0;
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
      if (!/^[0-9]+$/.test(String(c.usrId)) || !TUTORIAL_CHAIN.includes(c.step)) {
        process.stdout.write("error no such player or step\n");
        return;
      }
      const userId = String(c.usrId);
      tutorialSteps.set(userId, c.step);
      if (c.step >= TUTORIAL_QUESTS[99990101].to) joinTutorialMonsters(userId, TUTORIAL_QUESTS[99990101].joins);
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
      process.stdout.write("player " + JSON.stringify(nextLoadState(String(c.usrId))) + "\n");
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
