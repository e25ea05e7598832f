// The floor load from the save object and the floor file, and the progress bodies built from it.

#include <gtest/gtest.h>

#include "battle/BattleManager.h"
#include "battle/ToolManager.h"
#include "data/MissionManager.h"
#include "engine/platform/CCUserDefault.h"
#include "map/EventManager.h"
#include "map/PlayingDungeonManager.h"
#include "support/GameDataTest.h"
#include "support/TestFloorFile.h"

namespace {

using testing_support::GameDataTest;

// Two rooms; room 1 has two tiles and all five messages, room 2 lacks "messageNo_2".
const char* const kFloor = R"({"battle_bg_image": "bg_01", "battle_bgm": "b1", "boss_bgm": "b2", "floor_bgm": "f1",
  "wideRoomCountMAX": 4, "longRoomCountMAX": 3,
  "room": {"1": {"imageID": 11, "eventID": 90920001, "movable": 5, "state": 1, "messageNo_0": 1, "messageNo_1": 2,
                 "messageNo_2": 3, "messageNo_3": 4, "messageNo_4": 5,
                 "room_tile": {"20": {"90621008": {"type": 1, "z_index": 2}, "90721041": {"type": 3, "z_index": 1}}}},
           "2": {"imageID": 12, "eventID": 0, "movable": 2, "state": 0, "messageNo_0": 9}},
  "event_command": [{"command": "1", "arg1": "10", "arg2": "-2", "arg3": "0", "arg4": "0", "arg5": "0",
                     "arg6": "7"}]})";

const char* const kEnemy = R"({"mon_id": 100000001, "mon_lv": 3, "position": 4, "fellow_lv": 1,
  "addfellow_ratio": 2, "addescape_ratio": 3, "enemy_id": 7, "result": 0, "boss_flag": 1})";

std::string saveObject(const std::string& extra = "")
{
    std::string e = kEnemy;
    return R"({"add_friendPt": 5, "drop_exp": 120, "rate_exp": 1.5, "drop_gold": 300, "rate_gold": 2.0,
      "rebirth_count": 1, "mapkeyid": "x", "escapeType": 1, "stair": 0,
      "floor": {"next_floor_id": 2, "quest_id": 101, "area_id": 5, "variation_id": 7,
        "room": {"0001": {"treasure_box": {"020": {"itemID": 901001, "enemyGroupID": 31, "imageID": 3, "num": 2,
                   "state": "yes", "enemy": {"enemy_id1": )" + e + R"(, "enemy_id3": )" + e + R"(}}},
                 "enemy": {"enemyGroupID": 32, "actionflg": 1, "messageNo_0": 8, "enemy": {"enemy_id1": )" + e + R"(}}},
                 "0002": {}}},
      "item": {"901001": {"unit": 2, "use": 1}},
      "eventList": [{"eventNo": 4, "roomNo": 1, "tileNo": 20}],
      "eRLVL": [{"id": 3, "va": 77}], "eFLVL": [{"id": 4, "va": 0}], "eSVL": [{"id": 5, "va": 99}])" +
           extra + "}";
}

class DungeonSaveTest : public GameDataTest {
protected:
    DungeonSaveTest()
    {
        KvSettings::set(KvSetting::ExitNumberScramble, int64_t{3001});
        dungeon()->reset();
        EventManager::sharedEventManager()->reset();
        BattleManager::sharedBattleManager()->reset();
        BattleManager::sharedBattleManager()->setSupportFriendID(0);
    }
    ~DungeonSaveTest() override
    {
        dungeon()->reset();
        EventManager::sharedEventManager()->reset();
    }
    static PlayingDungeonManager* dungeon() { return PlayingDungeonManager::sharedPlayingDungeonManager(); }

    static std::string floorFile(const std::string& json) { return testing_support::floorFile(json); }
    static std::string floorName() { return testing_support::floorFileName(5, 7); }
    void writeCacheFloor(const std::string& json = kFloor) { host.writable().write(floorName(), floorFile(json)); }

    static picojson::object parse(const std::string& text)
    {
        picojson::value v;
        std::string error = picojson::parse(v, text);
        EXPECT_EQ(error, "") << text;
        return v.is<picojson::object>() ? v.get<picojson::object>() : picojson::object();
    }
    bool load(const std::string& save)
    {
        dungeon()->setDungeonSaveJson(parse(save));
        return dungeon()->deserializeDungeonSaveData();
    }
    static picojson::value at(const picojson::value& v, std::initializer_list<const char*> path)
    {
        picojson::value cur = v;
        for (const char* key : path) {
            if (!cur.is<picojson::object>() || !cur.get<picojson::object>().count(key)) {
                return picojson::value();
            }
            cur = cur.get<picojson::object>().at(key);
        }
        return cur;
    }
};

TEST_F(DungeonSaveTest, TheFloorFileAndTheSaveObjectRebuildTheFloor)
{
    writeCacheFloor();
    ASSERT_TRUE(load(saveObject()));
    PlayingDungeonManager* d = dungeon();
    EXPECT_EQ(d->getQuestId(), 101);
    EXPECT_EQ(d->getNextFloorId(), 2);
    EXPECT_EQ(d->getAreaId(), 5);
    EXPECT_EQ(d->getAddFriendPt(), 5);
    EXPECT_DOUBLE_EQ(d->getRateExp(), 1.5);
    EXPECT_EQ(d->getMapKeyId(), 0);
    EXPECT_TRUE(d->getGetExpAtEscape());
    EXPECT_EQ(d->getFloorExitNumber(), 0);
    EXPECT_EQ(BattleManager::sharedBattleManager()->getTotalGetExp(), 120);
    EXPECT_EQ(BattleManager::sharedBattleManager()->getRebirthCount(), 1);
    EXPECT_EQ(at(picojson::value(d->getDungeonSaveJson()), {"init_flag"}).get<double>(), 1.0);
    EXPECT_EQ(d->getBossBgImage(), "bg_01");
    EXPECT_EQ(d->getQuestBgm(), "f1");

    ASSERT_EQ(d->getMapStageList().size(), 1u);
    EXPECT_EQ(d->getMapStageList()[0].rowCount, 3);
    EXPECT_EQ(d->getMapStageList()[0].columnCount, 4);
    std::vector<MAP_ROOM> rooms = d->getMapRoomList();
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[0].messageNo[2], 3);
    EXPECT_EQ(rooms[1].roomNo, 2);
    EXPECT_EQ(rooms[1].messageNo[0], 9);
    EXPECT_EQ(rooms[1].messageNo[2], 0);  // absent in room 2, whatever room 1 had
    std::vector<MAP_ROOM_TILE> tiles = d->getMapRoomTileList();
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0].imageId, 90621008);
    EXPECT_EQ(tiles[1].zIndex, 1);
    std::vector<EVENT_COMMAND_DATA> commands = EventManager::sharedEventManager()->getEventCommandDataList();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].arg[1], -2);
    EXPECT_EQ(commands[0].arg[5], 7);

    // Serials run over the floor: box guardians in slots 1 and 3, then the room group's slot 1.
    std::vector<MAP_ENEMY_GROUP> groups = d->getMapEnemyGroupList();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].boxFlag, 1);
    EXPECT_EQ(groups[0].boxTileIndex, 20);
    EXPECT_EQ(groups[0].slots[0].enemy.serial, 1);
    EXPECT_EQ(groups[0].slots[1].enemy.serial, 0);
    EXPECT_EQ(groups[0].slots[1].slotNo, 2);
    EXPECT_EQ(groups[0].slots[2].enemy.serial, 2);
    EXPECT_TRUE(groups[0].slots[2].enemy.bossFlag);
    EXPECT_EQ(groups[1].slots[0].enemy.serial, 3);
    EXPECT_EQ(groups[1].boxFlag, 0);
    ASSERT_EQ(d->getMapTreasureBoxList().size(), 1u);  // room 2 adds nothing
    EXPECT_EQ(d->getMapTreasureBoxList()[0].state, 1);
    EXPECT_EQ(d->getMapTreasureBoxList()[0].num, 2);
    ASSERT_EQ(d->getMapMonsterEventList().size(), 1u);
    EXPECT_EQ(d->getMapMonsterEventList()[0].messageNo[0], 8);
    ASSERT_EQ(d->getMapToolList().size(), 1u);
    EXPECT_EQ(d->getMapToolList()[0].heldCount, 2);
    EXPECT_EQ(d->getMapToolList()[0].usedCount, 1);

    EventManager* events = EventManager::sharedEventManager();
    ASSERT_EQ(events->getEventInfoList().size(), 1u);
    EXPECT_EQ(events->getEventInfoList()[0].eventId, 4);
    EXPECT_TRUE(events->getEventInfoList()[0].done);
    EXPECT_EQ(events->getEventRoomLocalValueList(), (EventManager::Values{{3, 77}}));
    EXPECT_TRUE(events->getEventFloorLocalValueList().empty());  // a stored 0 makes no entry
    EXPECT_EQ(events->getEventSystemValueList(), (EventManager::Values{{5, 99}}));
    EXPECT_FALSE(d->isStartUpBattle());
}

TEST_F(DungeonSaveTest, AnInterruptedBattleAndTheExitAreReadBack)
{
    writeCacheFloor();
    ASSERT_TRUE(load(saveObject(R"(, "stair": 4001, "nowRoomNo": 2, "vroom": 9,
      "battle_save": {"lastMoveCharaIndex": 2, "nowTurn": 6,
        "member0": {"continueCharaId": 11, "order": 1, "isSupport": true, "now_hp": 40, "now_mp": 3,
                    "conditions": [{"conditionId": 8, "conditionLevel": 2, "conditionType": 1}], "usedSkills": [5]},
        "member2": {"continueCharaId": 99},
        "enemy0": {"continueCharaId": 1, "alreadyEscaped": true}}})")));
    PlayingDungeonManager* d = dungeon();
    EXPECT_EQ(d->getFloorExitNumber(), d->decodeExitNumber(4001));
    EXPECT_EQ(d->getNowRoomNo(), 2);
    EXPECT_EQ(d->getVirtualNowRoomNo(), 9);
    EXPECT_TRUE(d->isStartUpBattle());
    EXPECT_EQ(d->getNowTurn(), 6);
    std::vector<CONTINUE_CHARACTER_DATA> list = d->getContinueCharaList();
    ASSERT_EQ(list.size(), 2u);  // members stop at the first missing key
    EXPECT_TRUE(list[0].isParty && list[0].isHelper);
    EXPECT_EQ(list[0].nowHp, 40);
    ASSERT_EQ(list[0].conditions.size(), 1u);
    EXPECT_EQ(list[0].conditions[0].value[3], 2);
    EXPECT_EQ(list[0].conditions[0].value[5], 6);  // the turn defaults to the now turn
    EXPECT_EQ(list[0].usedSkills, std::vector<int>{5});
    EXPECT_FALSE(list[1].isParty);
    EXPECT_TRUE(list[1].escaped);
}

TEST_F(DungeonSaveTest, TheFloorFileIsLookedUpInTheCacheThenLocalThenPack0)
{
    std::string other = kFloor;
    other.replace(other.find("bg_01"), 5, "bg_XX");
    struct Case {
        const char* place;
        bool cache, local, pack0;
        const char* bg;
    } cases[] = {
        {"cache first", true, true, true, "bg_01"},
        {"local next", false, true, true, "bg_XX"},
        {"pack0 last", false, false, true, "bg_XX"},
    };
    for (const Case& c : cases) {
        testing_support::TempDir cache, resources;
        engine::CCFileUtils::sharedFileUtils()->setWritablePath(cache.path());
        engine::CCFileUtils::sharedFileUtils()->setSearchPaths({resources.path()});
        if (c.cache) {
            cache.write(floorName(), floorFile(kFloor));
        }
        if (c.local) {
            resources.write("local/" + floorName(), floorFile(other));
        }
        if (c.pack0) {
            resources.write("pack0/" + floorName(), floorFile(c.local ? kFloor : other));
        }
        EXPECT_TRUE(load(saveObject())) << c.place;
        EXPECT_EQ(dungeon()->getBgImage(), c.bg) << c.place;
    }
}

TEST_F(DungeonSaveTest, AFloorMissingOrDamagedFailsTheLoad)
{
    engine::CCUserDefault* settings = engine::CCUserDefault::sharedUserDefault();
    picojson::object resumed;
    resumed["dungeon_save"] = picojson::value(parse(saveObject()));
    resumed["session_key"] = picojson::value("k1");
    EXPECT_FALSE(dungeon()->deserialize(resumed));
    EXPECT_FALSE(dungeon()->isStartUpDungeon());
    std::string shortage = settings->getStringForKey("SHORTAGE_FILE");
    EXPECT_EQ(shortage, dungeon()->floorFilePath(engine::CCFileUtils::sharedFileUtils()->fullPathForFilename("pack0") + "/"));
    ASSERT_FALSE(settings->flushes().empty());
    EXPECT_EQ(settings->flushes().back().at("SHORTAGE_FILE"), shortage);

    std::string whole = floorFile(kFloor);
    for (const std::string& bytes : {whole.substr(0, whole.size() - 6), std::string("HEAD"), floorFile("[1, 2]"),
                                     "HEAD" + std::string(kFloor)}) {
        writeCacheFloor();
        host.writable().write(floorName(), bytes);
        EXPECT_FALSE(dungeon()->deserialize(resumed)) << bytes.size();
        EXPECT_FALSE(dungeon()->isStartUpDungeon());
    }
}

TEST_F(DungeonSaveTest, AResumedRunWithoutALocalRecordKeepsTheFlagOfTheLoad)
{
    writeCacheFloor();
    picojson::object resumed;
    resumed["dungeon_save"] = picojson::value(parse(saveObject()));
    resumed["session_key"] = picojson::value("k1");
    EXPECT_TRUE(dungeon()->deserialize(resumed));
    EXPECT_TRUE(dungeon()->isStartUpDungeon());
    EXPECT_EQ(dungeon()->getSessionKey(), "k1");
    EXPECT_EQ(dungeon()->getLocalSaveDataStatus(), 1);  // no "D101.bin"
}

TEST_F(DungeonSaveTest, AResumedFloorEmptiesTheBagAndRefillsItFromTheItemList)
{
    writeCacheFloor();
    ToolManager* bag = ToolManager::sharedToolManager();
    bag->resetTools();
    bag->addTool(999);  // left from earlier in the process
    std::string save = saveObject();
    const std::string items = R"("item": {"901001": {"unit": 2, "use": 1}})";
    save.replace(save.find(items), items.size(),
                 R"("item": {"901001": {"unit": 2, "use": 1}, "901003": {"unit": 1, "use": 0}})");
    picojson::object resumed;
    resumed["dungeon_save"] = picojson::value(parse(save));
    resumed["session_key"] = picojson::value("k1");
    ASSERT_TRUE(dungeon()->deserialize(resumed));
    ASSERT_EQ(dungeon()->getLocalSaveDataStatus(), 1) << "no D101.bin: the floor alone fills the bag";
    EXPECT_EQ(bag->getToolIds(), (std::vector<int>{901001, 901001, 901003}));
    std::vector<MAP_TOOL> records = dungeon()->getMapToolList();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ((std::vector<int>{records[0].toolId, records[0].heldCount, records[0].usedCount}),
              (std::vector<int>{901001, 2, 1}));
    EXPECT_EQ((std::vector<int>{records[1].toolId, records[1].heldCount, records[1].usedCount}),
              (std::vector<int>{901003, 1, 0}));
    bag->resetTools();
}

const char* const kParty = R"(, "party": {
    "member0": {"key_id": 1, "serialid": 100000001, "lv": 10, "hp": 33, "mp": 4, "hpPlus": 2, "skill_ids": [7, 8, 9, 10, 11]},
    "member1": {"key_id": 2, "serialid": 100000001, "lv": 5, "hp": 20, "mp": 2},
    "member2": {"key_id": 77, "serialid": 100000001, "lv": 50},
    "friend": {"usrId": 20004, "serialid": 100000001, "lv": 30, "step": 1, "friendFlag": 1, "hp": 90, "mp": 9,
               "skill_ids": [1, 2, 3, 4]}})";

TEST_F(DungeonSaveTest, PartyMembersAndTheHelperAreAppliedToTheSaveData)
{
    loadMonsters(testing_support::slimeJson());
    loadSave(R"({"player": {"usrId": 10001, "teamSlot": 2},
      "monster": {"0001": {"serialid": 100000001, "lv": 1}, "0002": {"serialid": 100000001, "lv": 1}},
      "friend": {"20004": {"usrId": 20004, "leader": {"serialid": 100000001, "lv": 40}}}})");
    writeCacheFloor();
    ASSERT_TRUE(load(saveObject(R"(, "init_flag": 1)" + std::string(kParty))));

    savemonsterdata leader;
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(1, &leader, false));
    EXPECT_EQ(leader.lv, 10);
    EXPECT_EQ(leader.now_hp, 33);
    EXPECT_EQ(leader.hpPlus, 2);
    EXPECT_EQ(leader.skill[3], 10);  // the first four skill ids
    savemonsterdata unknown;
    EXPECT_FALSE(save()->getMonsterDataFromInventoryId(77, &unknown, false));
    EXPECT_EQ(dungeon()->setMyMonsterData(77, picojson::object()).serialid, -1);

    // The helper is capped at the rounded-up mean of 10 and 5.
    SaveFriendData helper;
    ASSERT_TRUE(save()->getFriendData("20004", &helper, false));
    EXPECT_EQ(helper.leader.lv, 8);
    EXPECT_EQ(helper.leader.now_hp, 90);
    EXPECT_EQ(helper.leader.skill[2], 3);
    EXPECT_EQ(BattleManager::sharedBattleManager()->getSupportFriendID(), 20004);
    SaveQuestInfoData info;
    save()->getQuestInfoData(&info);
    EXPECT_EQ(info.quest, 101);
    EXPECT_EQ(info.area, 5);
    EXPECT_EQ(info.team, 2);
    EXPECT_EQ(info.selectFriend, 20004);
}

TEST_F(DungeonSaveTest, WithoutInitFlagHpAndMpBecomeLeaderSkillCorrectedOnce)
{
    // The leader's skill adds 10 % HP; the helper's 3 MP, lent only by a friend.
    auto withLeaderSkill = [](std::string row, int skill) {
        const std::string none = "\"leader_skill\": 0";
        return row.replace(row.find(none), none.size(), "\"leader_skill\": " + std::to_string(skill));
    };
    loadMaster(R"({"character": {"monster_data": {)" + withLeaderSkill(testing_support::slimeJson(100000001), 5) +
               "," + withLeaderSkill(testing_support::slimeJson(100000002, "Imp"), 6) + R"(}, "power_up_data": {},
      "leader_skill_data": {"5": {"kind": 1, "target_select_type": 0, "value_1": 10, "value_2": 0},
                            "6": {"kind": 2, "target_select_type": 0, "value_1": 0, "value_2": 3}}}})");
    loadSave(R"({"player": {"usrId": 10001, "teamSlot": 2},
      "monster": {"0001": {"serialid": 100000001, "lv": 1}, "0002": {"serialid": 100000001, "lv": 1}},
      "friend": {"20004": {"usrId": 20004, "leader": {"serialid": 100000002, "lv": 40}}}})");
    writeCacheFloor();
    std::string party = kParty;
    party.replace(party.find("\"friend\": {\"usrId\": 20004, \"serialid\": 100000001"),
                  std::string("\"friend\": {\"usrId\": 20004, \"serialid\": 100000001").size(),
                  "\"friend\": {\"usrId\": 20004, \"serialid\": 100000002");
    // Full HP and MP with the skills applied, from the stored parameters (a recomputing read
    // would refill them).
    for (int friendFlag : {1, 0}) {
        SCOPED_TRACE(friendFlag);
        std::string object = party;
        object.replace(object.find("\"friendFlag\": 1"), 15, "\"friendFlag\": " + std::to_string(friendFlag));
        dungeon()->setDungeonSaveJson(parse(saveObject(object)));
        ASSERT_TRUE(dungeon()->deserializeDungeonSaveData());
        EXPECT_EQ(at(picojson::value(dungeon()->getDungeonSaveJson()), {"init_flag"}).get<double>(), 1.0);
        savemonsterdata leader, second;
        SaveFriendData helper;
        ASSERT_TRUE(save()->getMonsterDataFromInventoryId(1, &leader, false));
        ASSERT_TRUE(save()->getMonsterDataFromInventoryId(2, &second, false));
        ASSERT_TRUE(save()->getFriendData("20004", &helper, false));
        int lent = friendFlag == 1 ? 3 : 0;
        for (const savemonsterdata* m : {&leader, &second, &helper.leader}) {
            EXPECT_EQ(m->now_hp, m->max_hp + (m->max_hp + 9) / 10);
            EXPECT_EQ(m->now_mp, m->max_mp + lent);
        }
        EXPECT_GT(leader.now_hp, leader.max_hp);

        // The copy now carries the flag: a second load keeps the object's HP and MP.
        ASSERT_TRUE(dungeon()->deserializeDungeonSaveData());
        ASSERT_TRUE(save()->getMonsterDataFromInventoryId(1, &leader, false));
        ASSERT_TRUE(save()->getFriendData("20004", &helper, false));
        EXPECT_EQ(leader.now_hp, 33);
        EXPECT_EQ(leader.now_mp, 4);
        EXPECT_EQ(helper.leader.now_hp, 90);
    }
}

TEST_F(DungeonSaveTest, ABattlesResumeDataCarriesTheEventRecordsAndVariablesBack)
{
    KvSettings::set(KvSetting::EventValueMaskOffset, int64_t{12345});
    writeCacheFloor();
    ASSERT_TRUE(load(saveObject()));
    EventManager* events = EventManager::sharedEventManager();
    events->addEventInfoList(EventInfo{8, 7, 2, 41, true});
    events->updateEventValue(99999001, 5);    // room-local
    events->updateEventValue(99999201, -3);   // floor-local
    events->updateEventValue(99999801, 600);  // system
    std::vector<EventInfo> records = events->getEventInfoList();
    EventManager::Values room = events->getEventRoomLocalValueList();
    EventManager::Values floorValues = events->getEventFloorLocalValueList();
    EventManager::Values system = events->getEventSystemValueList();

    picojson::object body;
    body["dungeon_save"] = picojson::value(dungeon()->getDungeonSaveJson());
    BattleManager::sharedBattleManager()->getContinueBattleData(nullptr, body);
    const picojson::value written = body["dungeon_save"];
    ASSERT_EQ(at(written, {"eventList"}).get<picojson::array>().size(), 2u);
    EXPECT_EQ(at(written, {"eventList"}).get<picojson::array>()[1].serialize(),
              R"({"eventNo":8,"roomNo":2,"tileNo":41})");

    events->reset();
    dungeon()->setDungeonSaveJson(written.get<picojson::object>());
    ASSERT_TRUE(dungeon()->deserializeDungeonSaveData());
    ASSERT_EQ(events->getEventInfoList().size(), records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(events->getEventInfoList()[i].eventId, records[i].eventId);
        EXPECT_EQ(events->getEventInfoList()[i].x, records[i].x);
        EXPECT_EQ(events->getEventInfoList()[i].y, records[i].y);
    }
    EXPECT_EQ(events->getEventRoomLocalValueList(), room);
    EXPECT_EQ(events->getEventFloorLocalValueList(), floorValues);
    EXPECT_EQ(events->getEventSystemValueList(), system);
    EXPECT_EQ(events->getEventValue(99999001), 5);
    EXPECT_EQ(events->getEventValue(99999201), -3);
    EXPECT_EQ(events->getEventValue(99999801), 600);
}

TEST_F(DungeonSaveTest, WithoutAPartyTheHelperKeepsItsLevel)
{
    loadMonsters(testing_support::slimeJson());
    loadSave(R"({"friend": {"20004": {"usrId": 20004, "leader": {"serialid": 100000001, "lv": 40}}}})");
    writeCacheFloor();
    ASSERT_TRUE(load(saveObject(R"(, "party": {"friend": {"usrId": 20004, "serialid": 100000001, "lv": 30}})")));
    SaveFriendData helper;
    ASSERT_TRUE(save()->getFriendData("20004", &helper, false));
    EXPECT_EQ(helper.leader.lv, 30);
}

class DungeonBodyTest : public DungeonSaveTest {
protected:
    picojson::value finish(const std::string& extra = "")
    {
        writeCacheFloor();
        EXPECT_TRUE(load(saveObject(extra)));
        dungeon()->setSessionKey("sk");
        picojson::object body;
        return picojson::value(
            dungeon()->serialize(body, false, false, BattleManager::sharedBattleManager()->getRebirthCount()));
    }
};

TEST_F(DungeonBodyTest, TheProgressCopyCarriesTheRunBack)
{
    picojson::value body = finish();
    EXPECT_EQ(at(body, {"session_key"}).to_str(), "sk");
    EXPECT_EQ(at(body, {"dungeon_save", "encount_list"}).to_str(), "");
    EXPECT_EQ(at(body, {"dungeon_save", "floor", "room", "0001", "treasure_box", "020", "state"}).get<double>(), 1.0);
    EXPECT_EQ(at(body, {"dungeon_save", "dead_flag"}).get<double>(), MissionManager::m_deadFlag);

    // Enemies met, a defeated guardian, a tool first gained in the run and an exit taken.
    PlayingDungeonManager* d = dungeon();
    d->setEncounteredEnemyList({7, 9});
    d->setEnemyStatus(2, ENEMY_STATUS_DEFEATED);
    d->setToolStatus(900202, TOOL_STATUS_GAINED);
    d->setFloorExitNumber(90920003);
    BattleManager::sharedBattleManager()->setTotalGetGold(555);
    picojson::object raw;
    body = picojson::value(d->serialize(raw, true, false, 3));
    picojson::value copy = at(body, {"dungeon_save"});
    EXPECT_EQ(at(copy, {"rebirth_count"}).get<double>(), 3.0);
    EXPECT_EQ(at(copy, {"encount_list"}).to_str(), "7,9");
    EXPECT_EQ(at(copy, {"drop_gold"}).get<double>(), 555.0);
    picojson::value guardians = at(copy, {"floor", "room", "0001", "treasure_box", "020", "enemy"});
    EXPECT_EQ(at(guardians, {"enemy_id3", "result"}).get<double>(), 1.0);
    EXPECT_EQ(at(guardians, {"enemy_id1", "result"}).get<double>(), 0.0);
    EXPECT_TRUE(at(guardians, {"enemy_id2"}).is<picojson::null>());  // no slot key, nothing written
    EXPECT_EQ(at(copy, {"item", "900202", "unit"}).get<double>(), 1.0);
    EXPECT_EQ(at(copy, {"item", "901001", "use"}).get<double>(), 1.0);
    EXPECT_EQ(d->decodeExitNumber(static_cast<int>(at(copy, {"stair"}).get<double>())), 90920003);
}

TEST_F(DungeonBodyTest, ItemIsCreatedAndAStoredDeathFlagIsKept)
{
    picojson::value body = finish(R"(, "item": null, "dead_flag": 7)");
    EXPECT_TRUE(at(body, {"dungeon_save", "item"}).is<picojson::null>());
    dungeon()->setToolStatus(900303, TOOL_STATUS_GAINED);
    picojson::object raw;
    body = picojson::value(dungeon()->serialize(raw, false, false, 0));
    EXPECT_EQ(at(body, {"dungeon_save", "item", "900303", "unit"}).get<double>(), 1.0);
    EXPECT_EQ(at(body, {"dungeon_save", "dead_flag"}).get<double>(), 7.0);
}

TEST_F(DungeonBodyTest, TheBagsGoldCountsOnlyWhenTheRunEndsOnTheLastFloor)
{
    finish();
    BattleManager::sharedBattleManager()->setTotalGetGold(300);
    ToolManager::sharedToolManager()->resetTools();
    ToolManager::sharedToolManager()->addTool(900504);  // a bag of gold
    struct Case {
        int nextFloor;
        bool floorReturn, escape;
        int gold;
    };
    const Case cases[] = {
        {-1, false, false, 400}, {-1, false, true, 400}, {-1, true, false, 300},
        {2, false, false, 300},  {2, false, true, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nextFloor) + (c.floorReturn ? " return" : "") + (c.escape ? " escape" : ""));
        loadMaster(R"({"scenario": {"quest_data": {"101": {"name": "Q", "next_floor": )" +
                   std::to_string(c.nextFloor) + "}}}}");
        picojson::object raw;
        picojson::value body(c.escape ? dungeon()->createDungeonRetirePostData(raw)
                                      : dungeon()->serialize(raw, c.floorReturn, false, 0));
        EXPECT_EQ(at(body, {"dungeon_save", "drop_gold"}).get<double>(), c.gold);
    }
    ToolManager::sharedToolManager()->resetTools();
}

TEST_F(DungeonBodyTest, EscapeCarriesTheQuestAndTheCopyOfFinish)
{
    picojson::value finished = finish();
    picojson::object raw;
    picojson::value escaped(dungeon()->createDungeonRetirePostData(raw));
    EXPECT_EQ(at(escaped, {"escape"}).get<double>(), 101.0);
    EXPECT_EQ(at(escaped, {"session_key"}).to_str(), "sk");
    picojson::object a = at(finished, {"dungeon_save"}).get<picojson::object>();
    picojson::object b = at(escaped, {"dungeon_save"}).get<picojson::object>();
    a.erase("stair");  // scrambled afresh each time
    b.erase("stair");
    EXPECT_EQ(picojson::value(a).serialize(), picojson::value(b).serialize());
}

} // namespace
