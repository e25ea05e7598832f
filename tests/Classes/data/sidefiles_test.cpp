// The resume side files: mini map, missions and the running dungeon.

#include <gtest/gtest.h>

#include "battle/BattleCharacter.h"
#include "battle/BattleManager.h"
#include "battle/RandomGenerator.h"
#include "common/FileUtil.h"
#include "data/MissionManager.h"
#include "data/ReadWriteBytes.h"
#include "data/ReadWriteBytesXOR.h"
#include "data/ResumeSideFiles.h"
#include "engine/base/CCArray.h"
#include "map/EventManager.h"
#include "map/PlayingDungeonManager.h"
#include "support/GameDataTest.h"

namespace {

using testing_support::GameDataTest;

class SideFilesTest : public GameDataTest {
protected:
    void SetUp() override
    {
        loadSave("{\"player\": {\"usrId\": 42, \"tutorial\": 100, \"teamSlot\": 0},"
                 " \"questInfo\": {\"quest\": 10010101, \"area\": 1, \"team\": 0, \"selectFriend\": 0},"
                 " \"team\": {\"0000\": {\"leader\": 1, \"member1\": -1, \"member2\": -1, \"member3\": -1,"
                 " \"member4\": -1}}}");
        savemonsterdata m;
        m.serialid = 100000001;
        m.lv = 12;
        m.now_hp = 33;
        m.name = "Slime";
        save()->setMonsterDataFromInventoryId(1, &m);
        dungeon()->reset();
        events()->reset();
        BattleManager::sharedBattleManager()->reset();
        dungeon()->setQuestId(10010101);
        dungeon()->setSessionKey("session-A");
    }
    PlayingDungeonManager* dungeon() { return PlayingDungeonManager::sharedPlayingDungeonManager(); }
    EventManager* events() { return EventManager::sharedEventManager(); }
    static MAP_ROOM room(int number, int state)
    {
        MAP_ROOM r;
        r.roomNo = number;
        r.state = state;
        return r;
    }
    static MAP_TREASURE_BOX box(int roomNo, int tileIndex, int state)
    {
        MAP_TREASURE_BOX b;
        b.roomNo = roomNo;
        b.tileIndex = tileIndex;
        b.state = state;
        return b;
    }

    // A running dungeon with a battle of one party member and one enemy.
    void writeDungeon(bool battle)
    {
        MAP_ENEMY_GROUP group;
        group.slots[0].enemy.enemyId = 7;
        group.slots[0].enemy.serial = 3;
        dungeon()->setMapEnemyGroupList({group});
        dungeon()->setMapTreasureBoxList({box(2, 1, 1)});
        dungeon()->setMapRoomList({room(1, 1), room(2, 0), room(4, 1)});
        dungeon()->setRemainFloorwardCount(6);
        dungeon()->setVirtualStairUsed(true);
        events()->addEventInfoList(EventInfo{5, 2, 3, 4, true});
        events()->addEventInfo2List(8);
        events()->updateEventValue(100, 1, EventManager::kRoom);
        events()->updateEventValue(200, 2, EventManager::kSystem);
        BattleManager::sharedBattleManager()->setTotalGetGold(70);
        BattleManager::sharedBattleManager()->createFellowIconStartUp(100000001, 3);
        BattleManager::sharedBattleManager()->getCombinationManager()->comboCount = 4;
        RandomGenerator::setSeed(1234);
        auto* party = engine::CCArray::create();
        auto* enemies = engine::CCArray::create();
        auto* order = engine::CCArray::create();
        BattleCharacter* ally = BattleCharacter::create();
        savemonsterdata m;
        m.inventoryId = 1;
        m.now_hp = 20;
        ally->setParam(m);
        CHARACTER_CONDITION cond;
        for (int i = 0; i < 8; ++i) {
            cond.value[i] = 10 + i;
        }
        ally->setConditionList({cond});
        ally->setActionCorrectSpeed(55);
        BattleCharacter* foe = BattleCharacter::create();
        foe->setAllEnemyIndex(2);
        foe->setUsedSkillList({301});
        party->addObject(ally);
        enemies->addObject(foe);
        order->addObject(foe);
        order->addObject(ally);
        ASSERT_TRUE(ResumeSideFiles::setDungeonDataFromLocalStrage(4, battle ? party : nullptr, enemies, order, 3, 1));
    }
    void freshDungeon()
    {
        std::vector<MAP_ENEMY_GROUP> groups = dungeon()->getMapEnemyGroupList();
        std::vector<MAP_TREASURE_BOX> boxes = dungeon()->getMapTreasureBoxList();
        dungeon()->reset();
        events()->reset();
        BattleManager::sharedBattleManager()->reset();
        RandomGenerator::setSeed(0);
        for (MAP_TREASURE_BOX& b : boxes) {
            b.state = 0;
        }
        dungeon()->setMapTreasureBoxList(boxes);
        dungeon()->setMapEnemyGroupList(groups);
        dungeon()->setMapRoomList({room(1, 0), room(2, 0), room(4, 0)});
        dungeon()->setQuestId(10010101);
        dungeon()->setSessionKey("session-A");
    }
    std::string payloadOf(const char* name)
    {
        std::string payload;
        EXPECT_EQ(ReadWriteBytes::readFrameFile(name, payload), 0);
        return payload;
    }
};

TEST_F(SideFilesTest, MiniMapRoundTripsAndABadFileReadsEmpty)
{
    ASSERT_TRUE(ResumeSideFiles::setMiniMapnDataFromLocalStrage({{3, 30}, {5, 50}}));
    std::vector<SAVE_MINIMAP_DATA> list = ResumeSideFiles::getMiniMapDataFromLocalStrage();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].roomIndex, 5);
    EXPECT_EQ(list[1].tagBase, 50);

    // A count larger than the payload holds.
    std::string payload;
    ReadWriteBytesXOR::SetIntPtrBE(payload, 1000);
    ReadWriteBytesXOR::SetIntPtrBE(payload, 1);
    ASSERT_TRUE(ReadWriteBytes::writeFrameFile("C001.bin", payload));
    EXPECT_TRUE(ResumeSideFiles::getMiniMapDataFromLocalStrage().empty());
    EXPECT_FALSE(FileUtil::isFileExist("C001.bin"));
}

TEST_F(SideFilesTest, MissionsRoundTripAndNeedTheFinishedTutorial)
{
    MissionParam param;
    param.firstQuestId = 10010101;
    param.deadFlag = 1;
    ASSERT_TRUE(ResumeSideFiles::setMissionDataFromLocalStrage(param));
    MissionManager::sharedMissionManager()->init();
    EXPECT_EQ(ResumeSideFiles::getMissionDataFromLocalStrage(), 0);
    MissionParam read;
    MissionManager::sharedMissionManager()->getParam(read);
    EXPECT_EQ(read.firstQuestId, 10010101);
    EXPECT_EQ(read.deadFlag, 1);

    ASSERT_TRUE(ReadWriteBytes::writeFrameFile("M001.bin", payloadOf("M001.bin").substr(0, 6)));
    EXPECT_EQ(ResumeSideFiles::getMissionDataFromLocalStrage(), 3);
    EXPECT_EQ(ResumeSideFiles::getMissionDataFromLocalStrage(), 1);

    loadSave("{\"player\": {\"tutorial\": 99}}");
    EXPECT_FALSE(ResumeSideFiles::setMissionDataFromLocalStrage(param));
    EXPECT_FALSE(ResumeSideFiles::setDungeonDataFromLocalStrage(1, nullptr, nullptr, nullptr, 0, 0));
    EXPECT_FALSE(FileUtil::isFileExist("M001.bin"));
    EXPECT_FALSE(FileUtil::isFileExist("D101.bin"));
}

TEST_F(SideFilesTest, DungeonRoundTripsWithItsBattle)
{
    writeDungeon(true);
    freshDungeon();
    EXPECT_EQ(ResumeSideFiles::getDungeonDataFromLocalStrage(), 0);
    EXPECT_EQ(BattleManager::sharedBattleManager()->getTotalGetGold(), 70);
    EXPECT_EQ(BattleManager::sharedBattleManager()->getFellowIds().size(), 1u);
    EXPECT_EQ(BattleManager::sharedBattleManager()->getCombinationManager()->comboCount, 4);
    EXPECT_EQ(dungeon()->getMapTreasureBoxList()[0].state, 1);
    std::vector<MAP_ROOM> rooms = dungeon()->getMapRoomList();
    EXPECT_EQ(rooms[0].state, 1);
    EXPECT_EQ(rooms[1].state, 0);
    EXPECT_EQ(dungeon()->getNowRoomNo(), 4);
    EXPECT_EQ(dungeon()->getPrevRoomNo(), 4);
    EXPECT_EQ(dungeon()->getRemainFloorwardCount(), 6);
    EXPECT_TRUE(dungeon()->getVirtualStairUsed());
    EXPECT_EQ(RandomGenerator::getSeed(), 1234);
    EXPECT_EQ(events()->getEventInfoList().size(), 1u);
    EXPECT_EQ(events()->getEventInfo2List(), std::vector<int>{8});
    EXPECT_EQ(events()->getEventRoomLocalValueList(), (EventManager::Values{{100, 1}}));
    EXPECT_EQ(events()->getEventSystemValueList(), (EventManager::Values{{200, 2}}));

    ASSERT_TRUE(dungeon()->isStartUpBattle());
    const std::vector<CONTINUE_CHARACTER_DATA>& battle = dungeon()->getContinueCharaList();
    ASSERT_EQ(battle.size(), 2u);
    EXPECT_TRUE(battle[0].isParty);
    EXPECT_EQ(battle[0].actionIndex, 1);
    EXPECT_EQ(battle[0].nowHp, 20);
    ASSERT_EQ(battle[0].conditions.size(), 1u);
    const int* v = battle[0].conditions[0].value;
    EXPECT_EQ((std::vector<int>{v[0], v[1], v[3], v[4], v[5], v[7]}), (std::vector<int>{10, 11, 13, 14, 15, 17}));
    EXPECT_EQ(battle[0].actionSpeed, 55);
    EXPECT_EQ(battle[1].id, 2);
    EXPECT_EQ(battle[1].usedSkills, std::vector<int>{301});
    EXPECT_EQ(dungeon()->getNowTurn(), 3);

    savemonsterdata leader;
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(1, &leader, false));
    EXPECT_EQ(leader.lv, 12);
    EXPECT_EQ(leader.name, "Slime");
}

TEST_F(SideFilesTest, AnEventRecordTheFloorAlreadyListsIsKeptOnce)
{
    writeDungeon(false);
    freshDungeon();
    events()->addEventInfoList(EventInfo{5, 2, 3, 4, true});  // from the server's "eventList"
    events()->addEventInfoList(EventInfo{6, 2, 1, 1, true});
    ASSERT_EQ(ResumeSideFiles::getDungeonDataFromLocalStrage(), 0);
    std::vector<EventInfo> list = events()->getEventInfoList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ((std::vector<int>{list[0].eventId, list[1].eventId}), (std::vector<int>{5, 6}));
}

TEST_F(SideFilesTest, AnotherSessionsDungeonIsDeletedAndNothingRestored)
{
    writeDungeon(false);
    freshDungeon();
    dungeon()->setSessionKey("session-B");
    EXPECT_EQ(ResumeSideFiles::getDungeonDataFromLocalStrage(), 1);
    EXPECT_FALSE(FileUtil::isFileExist("D101.bin"));
    EXPECT_EQ(BattleManager::sharedBattleManager()->getTotalGetGold(), 0);
    EXPECT_EQ(ResumeSideFiles::getDungeonDataFromLocalStrage(), 1);  // no file
}

TEST_F(SideFilesTest, DamagedDungeonIsDeletedWithNothingApplied)
{
    writeDungeon(false);
    std::string whole = payloadOf("D101.bin");
    // Cut inside the member blocks: everything before them is intact.
    ASSERT_TRUE(ReadWriteBytes::writeFrameFile("D101.bin", whole.substr(0, whole.size() / 2)));
    freshDungeon();
    EXPECT_EQ(ResumeSideFiles::getDungeonDataFromLocalStrage(), 3);
    EXPECT_FALSE(FileUtil::isFileExist("D101.bin"));
    EXPECT_EQ(BattleManager::sharedBattleManager()->getTotalGetGold(), 0);
    EXPECT_EQ(dungeon()->getMapTreasureBoxList()[0].state, 0);
    EXPECT_TRUE(events()->getEventInfoList().empty());
}

TEST_F(SideFilesTest, EarlierBuildEndingAfterTheComboStateRestoresTheBattleOnly)
{
    writeDungeon(true);
    std::string whole = payloadOf("D101.bin");
    // The tail after the combo state: one condition's counters (12 bytes), floor guards (4),
    // escape rate (4), floor exit, room and flag (9), second info list (8), trigger (17),
    // three variable lists (28), stair flag (1), seed (4), two action speeds (8).
    size_t tail = 12 + 4 + 4 + 9 + 8 + 17 + 28 + 1 + 4 + 8;
    ASSERT_TRUE(ReadWriteBytes::writeFrameFile("D101.bin", whole.substr(0, whole.size() - tail)));
    freshDungeon();
    dungeon()->setRemainFloorwardCount(99);
    EXPECT_EQ(ResumeSideFiles::getDungeonDataFromLocalStrage(), 0);
    ASSERT_TRUE(dungeon()->isStartUpBattle());
    EXPECT_EQ(dungeon()->getContinueCharaList()[0].conditions[0].value[5], 0);  // no counters
    EXPECT_EQ(dungeon()->getContinueCharaList()[0].conditions[0].value[0], 10);
    EXPECT_EQ(dungeon()->getRemainFloorwardCount(), 99);  // untouched
    EXPECT_EQ(RandomGenerator::getSeed(), 0);
}

TEST_F(SideFilesTest, AHeldBattleInTheSameRoomGivesWayOnlyToAFurtherStoredOne)
{
    // The stored battle: two characters, turn 3, acting index 1, in room 4; its measure is
    // 2 x 3 + 1 = 7, and the held battle is measured with the same count of two.
    struct Case {
        int heldSize;
        int heldTurn;
        int heldActing;
        bool storedTakesOver;
    };
    const Case cases[] = {
        {3, 2, 1, true},   // 2 x 2 + 1 = 5 (its own count of three would make 7)
        {2, 3, 1, false},  // 7 is not exceeded
        {2, 3, 0, true},   // 6
    };
    for (const Case& c : cases) {
        writeDungeon(true);
        freshDungeon();
        std::vector<CONTINUE_CHARACTER_DATA> held(static_cast<size_t>(c.heldSize));
        held[0].isParty = true;
        for (size_t i = 1; i < held.size(); ++i) {
            held[i].id = static_cast<int>(i) + 1;  // enemy indexes 2, 3 ...
        }
        dungeon()->setStartUpBattle(true);
        dungeon()->setNowRoomNo(4);
        dungeon()->setContinueCharaList(held);
        dungeon()->setNowTurn(c.heldTurn);
        dungeon()->setLastMoveCharaIndex(c.heldActing);
        ASSERT_EQ(ResumeSideFiles::getDungeonDataFromLocalStrage(), 0);
        EXPECT_TRUE(dungeon()->isStartUpBattle());
        EXPECT_EQ(dungeon()->getNowTurn(), c.storedTakesOver ? 3 : c.heldTurn) << c.heldSize << " " << c.heldTurn;
        EXPECT_EQ(dungeon()->getContinueCharaList().size(), c.storedTakesOver ? 2u : static_cast<size_t>(c.heldSize));
    }
}

} // namespace
