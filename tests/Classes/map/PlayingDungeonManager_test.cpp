// The running dungeon's state: room visits, enemy, box and tool records, the exit number
// scramble, the battle to resume and the end of a run.

#include <gtest/gtest.h>

#include "battle/BattleManager.h"
#include "battle/RaidBattleManager.h"
#include "common/KvSettings.h"
#include "map/EventManager.h"
#include "map/PlayingDungeonManager.h"

namespace {

class PlayingDungeonManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        KvSettings::reset();
        KvSettings::set(KvSetting::ExitNumberScramble, int64_t{3001});
        dungeon()->reset();
        EventManager::sharedEventManager()->reset();
    }
    void TearDown() override
    {
        dungeon()->reset();
        KvSettings::reset();
    }
    static PlayingDungeonManager* dungeon() { return PlayingDungeonManager::sharedPlayingDungeonManager(); }

    static MAP_ROOM room(int number)
    {
        MAP_ROOM r;
        r.roomNo = number;
        return r;
    }
    static CONTINUE_CHARACTER_DATA chara(bool party, int id)
    {
        CONTINUE_CHARACTER_DATA c;
        c.isParty = party;
        c.id = id;
        return c;
    }
};

TEST_F(PlayingDungeonManagerTest, RoomVisitsKeepThePreviousRoomWhenStayingInTheSameRoom)
{
    dungeon()->setMapRoomList({room(3), room(5), room(5)});
    dungeon()->setRoomStatus(3);
    dungeon()->setRoomStatus(5);
    EXPECT_EQ(dungeon()->getPrevRoomNo(), 3);
    dungeon()->setRoomStatus(5);
    EXPECT_EQ(dungeon()->getPrevRoomNo(), 3);
    EXPECT_EQ(dungeon()->getNowRoomNo(), 5);
    for (const MAP_ROOM& r : dungeon()->getMapRoomList()) {
        EXPECT_EQ(r.state, 1) << r.roomNo;
    }
}

TEST_F(PlayingDungeonManagerTest, EnemyStatusGoesToTheFirstSlotWithTheSerialOfEveryGroup)
{
    MAP_ENEMY_GROUP a;
    a.slots[0].enemy.serial = 1;
    a.slots[1].enemy.serial = 2;
    MAP_ENEMY_GROUP b;
    b.slots[0].enemy.serial = 2;
    b.slots[1].enemy.serial = 2;
    dungeon()->setMapEnemyGroupList({a, b});
    dungeon()->setEnemyStatus(2, ENEMY_STATUS_DEFEATED);
    std::vector<MAP_ENEMY_GROUP> groups = dungeon()->getMapEnemyGroupList();
    EXPECT_EQ(groups[0].slots[0].enemy.result, 0);
    EXPECT_EQ(groups[0].slots[1].enemy.result, 1);
    EXPECT_EQ(groups[1].slots[0].enemy.result, 1);
    EXPECT_EQ(groups[1].slots[1].enemy.result, 0);

    // Serial 0 is an empty slot's: the first empty slot of each group takes it.
    dungeon()->setEnemyStatus(0, ENEMY_STATUS_ESCAPED);
    groups = dungeon()->getMapEnemyGroupList();
    EXPECT_EQ(groups[0].slots[2].enemy.result, 2);
    EXPECT_EQ(groups[1].slots[2].enemy.result, 2);
    EXPECT_EQ(groups[1].slots[3].enemy.result, 0);
}

TEST_F(PlayingDungeonManagerTest, TreasureBoxOpensByRoomAndTile)
{
    MAP_TREASURE_BOX box;
    box.roomNo = 4;
    box.tileIndex = 22;
    MAP_TREASURE_BOX other = box;
    other.tileIndex = 23;
    dungeon()->setMapTreasureBoxList({box, other});
    dungeon()->setTreasureBoxStatus(4, 22);
    std::vector<MAP_TREASURE_BOX> boxes = dungeon()->getMapTreasureBoxList();
    EXPECT_EQ(boxes[0].state, 1);
    EXPECT_EQ(boxes[1].state, 0);
}

TEST_F(PlayingDungeonManagerTest, ToolCounting)
{
    struct Step {
        int toolId, status, subKey;  // subKey -1: the two-argument form
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<MAP_TOOL> expected;
    };
    const Case cases[] = {
        {"unkeyed tool counts under key 0", {{900505, 1, 7}}, {{900505, 0, 1, 0}}},
        {"two gains make one record", {{900100, 1, 3}, {900100, 1, 3}}, {{900100, 3, 2, 0}}},
        {"gain then use", {{900100, 1, 3}, {900100, 1, 3}, {900100, 2, 3}}, {{900100, 3, 1, 1}}},
        {"a use without a record appends held 1", {{900100, 2, 3}}, {{900100, 3, 1, 0}}},
        {"another key is another record", {{900100, 1, 3}, {900100, 1, 4}}, {{900100, 3, 1, 0}, {900100, 4, 1, 0}}},
        {"an unknown status matches without counting", {{900100, 1, 3}, {900100, 9, 3}}, {{900100, 3, 1, 0}}},
        {"two-argument form matches any key", {{900100, 1, 3}, {900100, 1, -1}}, {{900100, 3, 2, 0}}},
        {"two-argument form appends key 0", {{900100, 2, -1}}, {{900100, 0, 1, 0}}},
    };
    for (const Case& c : cases) {
        dungeon()->resetMapToolList();
        for (const Step& s : c.steps) {
            if (s.subKey < 0) {
                dungeon()->setToolStatus(s.toolId, s.status);
            } else {
                dungeon()->setToolStatus(s.toolId, s.status, s.subKey);
            }
        }
        std::vector<MAP_TOOL> tools = dungeon()->getMapToolList();
        ASSERT_EQ(tools.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < tools.size(); ++i) {
            EXPECT_EQ(tools[i].toolId, c.expected[i].toolId) << c.name;
            EXPECT_EQ(tools[i].subKey, c.expected[i].subKey) << c.name;
            EXPECT_EQ(tools[i].heldCount, c.expected[i].heldCount) << c.name;
            EXPECT_EQ(tools[i].usedCount, c.expected[i].usedCount) << c.name;
        }
    }
}

TEST_F(PlayingDungeonManagerTest, ExitNumbersRoundTripThroughTheScramble)
{
    for (int k = 0; k < 10000; ++k) {
        int encoded = dungeon()->encodeExitNumber(90920000 + k);
        int r = encoded % 1000;
        ASSERT_GE(r, 100) << k;
        ASSERT_LE(r, 999) << k;
        ASSERT_EQ(encoded, r + ((k ^ (r + 3001)) * 1000)) << k;
        ASSERT_EQ(dungeon()->decodeExitNumber(encoded), 90920000 + k) << k;
    }
    // Exit 0 (no exit taken) still travels as a non-zero value.
    EXPECT_NE(dungeon()->encodeExitNumber(0), 0);
    EXPECT_EQ(dungeon()->decodeExitNumber(dungeon()->encodeExitNumber(0)), 90920000);
}

TEST_F(PlayingDungeonManagerTest, BattleToResume)
{
    dungeon()->setContinueCharaList({chara(true, 1), chara(false, 7), chara(false, 8)});
    dungeon()->setLastMoveCharaIndex(2);
    dungeon()->setNowTurn(5);
    EXPECT_EQ(dungeon()->getLastBattleMonsterIndex(), -1);  // no battle to resume
    dungeon()->deserializeForBattle();
    EXPECT_TRUE(BattleManager::sharedBattleManager()->getContinueList().empty());

    dungeon()->setStartUpBattle(true);
    EXPECT_EQ(dungeon()->getLastBattleMonsterIndex(), 7);
    dungeon()->deserializeForRaidBattle();  // no raid manager in the slot: nothing
    EXPECT_TRUE(BattleManager::sharedBattleManager()->getContinueList().empty());
    BattleManager::deleteBattleManager();
    RaidBattleManager::createBattleManager();
    dungeon()->deserializeForRaidBattle();
    EXPECT_TRUE(dungeon()->isStartUpBattle());
    EXPECT_EQ(RaidBattleManager::sharedInstance()->getContinueList().size(), 3u);
    BattleManager::deleteBattleManager();
    dungeon()->deserializeForBattle();
    EXPECT_FALSE(dungeon()->isStartUpBattle());
    BattleManager* battle = BattleManager::sharedBattleManager();
    EXPECT_EQ(battle->getContinueList().size(), 3u);
    EXPECT_EQ(battle->getContinueLastMoveIndex(), 2);
    EXPECT_EQ(battle->getContinueTurn(), 5);

    dungeon()->setContinueCharaList({chara(true, 1)});
    dungeon()->setStartUpBattle(true);
    EXPECT_EQ(dungeon()->getLastBattleMonsterIndex(), -1);  // no enemy in the list
    battle->setContinueBattle({}, 0, 0);
}

TEST_F(PlayingDungeonManagerTest, ListsComeOutAsCopies)
{
    dungeon()->setMapRoomList({room(1)});
    dungeon()->setContinueCharaList({chara(false, 3)});
    dungeon()->setEncounteredEnemyList({4});
    dungeon()->getMapRoomList()[0].state = 1;
    dungeon()->getContinueCharaList()[0].id = 9;
    dungeon()->getEncounteredEnemyList().push_back(5);
    EXPECT_EQ(dungeon()->getMapRoomList()[0].state, 0);
    EXPECT_EQ(dungeon()->getContinueCharaList()[0].id, 3);
    EXPECT_EQ(dungeon()->getEncounteredEnemyList(), std::vector<int>{4});
}

TEST_F(PlayingDungeonManagerTest, InitialValues)
{
    EXPECT_EQ(dungeon()->getLocalSaveDataStatus(), 1);
    EXPECT_EQ(dungeon()->getRateExp(), 1.0);
    EXPECT_EQ(dungeon()->getRateGold(), 1.0);
    EXPECT_FALSE(dungeon()->isStartUpDungeon());
    EXPECT_EQ(dungeon()->getNowRoomNo(), 0);
}

TEST_F(PlayingDungeonManagerTest, UnsetEndsTheRunAndKeepsTheCounters)
{
    picojson::object save;
    save["floor"] = picojson::value(1.0);
    dungeon()->setDungeonSaveJson(save);
    dungeon()->setMapRoomList({room(1)});
    dungeon()->setMapStageList({MAP_STAGE{1, 2, 3}});
    dungeon()->setMapRoomTileList({MAP_ROOM_TILE{}});
    dungeon()->setMapEnemyGroupList({MAP_ENEMY_GROUP{}});
    dungeon()->setMapMonsterEventList({MAP_MONSTER_EVENT{}});
    dungeon()->setMapTreasureBoxList({MAP_TREASURE_BOX{}});
    dungeon()->setToolStatus(900100, 1);
    dungeon()->setContinueCharaList({chara(false, 3)});
    dungeon()->setEncounteredEnemyList({4});
    dungeon()->setStartUpBattle(true);
    dungeon()->setGetExpAtEscape(true);
    dungeon()->setTotalGetSupportPoint(30);
    dungeon()->setEscapeCount(2);
    dungeon()->setSessionKey("key");
    EventManager::sharedEventManager()->addEventInfoList(EventInfo{1, 2, 3, 4, true});

    dungeon()->unset();
    EXPECT_TRUE(dungeon()->getDungeonSaveJson().empty());
    EXPECT_TRUE(dungeon()->getMapRoomList().empty());
    EXPECT_TRUE(dungeon()->getMapStageList().empty());
    EXPECT_TRUE(dungeon()->getMapRoomTileList().empty());
    EXPECT_TRUE(dungeon()->getMapEnemyGroupList().empty());
    EXPECT_TRUE(dungeon()->getMapMonsterEventList().empty());
    EXPECT_TRUE(dungeon()->getMapTreasureBoxList().empty());
    EXPECT_TRUE(dungeon()->getMapToolList().empty());
    EXPECT_TRUE(dungeon()->getContinueCharaList().empty());
    EXPECT_TRUE(dungeon()->getEncounteredEnemyList().empty());
    EXPECT_FALSE(dungeon()->isStartUpBattle());
    EXPECT_FALSE(dungeon()->getGetExpAtEscape());
    EXPECT_EQ(dungeon()->getTotalGetSupportPoint(), 0);
    EXPECT_EQ(dungeon()->getEscapeCount(), 2);
    EXPECT_EQ(dungeon()->getSessionKey(), "key");
    EXPECT_TRUE(EventManager::sharedEventManager()->getEventInfoList().empty());
}

} // namespace
