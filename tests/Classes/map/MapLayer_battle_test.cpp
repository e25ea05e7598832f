// Into a battle and back, frame by frame: the attacking group's room, the box monster, the
// resumed battle, the line-up handed to the battle engine, and what a tap on the map hits.

#include "Classes/map/MapLayerTest.h"

#include <algorithm>

#include "battle/BattleCharacter.h"
#include "ccb/CCBCustomClassLoaderLibrary.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "data/DungeonClearInfo.h"
#include "data/KvSaveDataManager.h"
#include "engine/base/CCArray.h"
#include "engine/ccb/SceneFileWriter.h"
#include "engine/core/CCTouchInput.h"
#include "map/EncounterLayer.h"
#include "map/TreasureBox.h"

namespace {

using engine::CCPoint;
using map_test::kStage;
using map_test::MapLayerTest;

const int kBat = 100000003;
const int kImp = 100000004;
const int kSlime = 100000001;  // large (size 3)
const int kGroupId = 3;

EVENT_COMMAND_DATA cmd(int code, int a1 = 0, int a2 = 0, int a3 = 0, int a4 = 0, int a5 = 0, int a6 = 0)
{
    return EVENT_COMMAND_DATA{code, {a1, a2, a3, a4, a5, a6}};
}

// A script that holds on to the trigger it was raised with: a header, a long delay, the end.
std::vector<EVENT_COMMAND_DATA> holdingScript(int kind, int value, int a = -1, int b = -1)
{
    return {cmd(1, kStage, kind, value, -1, a, b), cmd(17, 600), cmd(18)};
}

std::string smallJson(int id, const std::string& name)
{
    std::string row = testing_support::slimeJson(id, name);
    row.replace(row.find("\"size\": 3"), 9, "\"size\": 1");
    return row;
}

STAGE_INFO enemy(int monsterId, int serial = 0)
{
    STAGE_INFO s;
    s.monsterId = monsterId;
    s.level = 5;
    s.enemySerial = serial;
    return s;
}

class MapBattleTest : public MapLayerTest {
protected:
    MapBattleTest()
    {
        loadMonsters(testing_support::slimeJson(kSlime, "Slime") + "," +
                         testing_support::slimeJson(100000002, "Longnameslime") + "," + smallJson(kBat, "Bat") + "," +
                         smallJson(kImp, "Imp"),
                     R"(, "scenario": {"group_data": {"3": {"group_id": 3, "escape_rate": 40}},
                        "mapTalk": {"121001": {"message": "Locked."}, "121004": {"message": "Opened. "},
                                    "121006": {"message": "Got %d gold."}, "121005": {"message": "Got %s."},
                                    "121007": {"message": "Empty."}, "121009": {"message": "%s jumps out!"}}})");
        CCBCustomClassLoaderLibrary::sharedCustomClassLoaderLibrary()->registerCustomClassLoader();
        engine::SceneFileWriter battle("CCBSceneBattle");
        std::vector<unsigned char> bytes = battle.bytes();
        res.write("interface/scene/CCBSceneBattle.ccbi", std::string(bytes.begin(), bytes.end()));
        DungeonClearInfo::setCurrentLanguage(0);
        BattleManager::sharedBattleManager()->setEscapeRate(0);
        BattleManager::sharedBattleManager()->setEnemy({});
        BattleManager::sharedBattleManager()->setTotalGetGold(0);
    }
    ~MapBattleTest() override
    {
        BattleManager::sharedBattleManager()->setTotalGetGold(0);
        BattleManager::sharedBattleManager()->setIsStartingBattle(false);
        CCBCustomClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
    }

    // Room 1 (the start) opens right onto room 2, the enemy room with two bats.
    void enemyFloor(int actionFlag)
    {
        MAP_ENEMY_GROUP group;
        group.groupId = kGroupId;
        group.roomNo = 2;
        for (int i = 0; i < 2; ++i) {
            group.slots[i].enemy.monsterId = kBat;
            group.slots[i].enemy.level = 4;
            group.slots[i].enemy.position = 5 + i * 5;
            group.slots[i].enemy.serial = i + 1;
        }
        dungeon()->setMapEnemyGroupList({group});
        dungeon()->setMapMonsterEventList({MAP_MONSTER_EVENT{kStage, 2, 0, kGroupId, actionFlag, {}}});
        setFloor(2, {room(1, MAP_DIRECTION_RIGHT, MapLayer::kStartRoomEvent), room(2, MAP_DIRECTION_LEFT, 95000001)});
    }
    void holdTrigger(int kind, int value, int a = -1, int b = -1)
    {
        EventManager::sharedEventManager()->setEventCommandDataList(holdingScript(kind, value, a, b));
        EventManager::sharedEventManager()->initialize(layer, kStage);
    }
    EventTriggerData trigger() const { return EventManager::sharedEventManager()->getEventTriggerData(); }
    // The held script of that value has started.
    bool raised(int value) const
    {
        return EventManager::sharedEventManager()->getState() != 0 &&
               EventManager::sharedEventManager()->getEventGardState(value);
    }
    void walkRight() { drag(CCPoint(250, 300), CCPoint(30, 300), 4, 0.4f); }
    // Ticks frame by frame until the map state is the one given (at most the frames given).
    bool runUntilState(int state, int frames = 200)
    {
        for (int i = 0; i < frames && layer->getMapState() != state; ++i) {
            host.tick();
        }
        return layer->getMapState() == state;
    }
    std::vector<float> xs(engine::CCArray* list) const
    {
        std::vector<float> out;
        for (unsigned i = 0; i < list->count(); ++i) {
            out.push_back(static_cast<BattleCharacter*>(list->objectAtIndex(i))->getPositionX());
        }
        return out;
    }
};

TEST_F(MapBattleTest, WalkingIntoTheAttackingGroupPushesTheEncounterAndComesBack)
{
    enemyFloor(1);
    buildWalking();
    walkRight();
    ASSERT_TRUE(runUntilState(MAP_STATE_ENCOUNTER));
    EXPECT_FALSE(layer->isEncountPending());
    EXPECT_FALSE(questMap->isFooterButtonEnabled());
    EXPECT_EQ(layer->getBeatenRooms(), std::vector<int>{1});
    host.advance(0.3f);
    EXPECT_NE(questMap->getChildByTag(10001), nullptr);
    ASSERT_TRUE(runUntilState(MAP_STATE_WALKING, 60));
    std::vector<STAGE_INFO> lineUp = BattleManager::sharedBattleManager()->getEnemy();
    ASSERT_EQ(lineUp.size(), 2u);
    EXPECT_EQ(lineUp[1].enemySerial, 2);
    EXPECT_EQ(BattleManager::sharedBattleManager()->getEscapeRate(), 40);
    EXPECT_FALSE(MapLayer::bBattleIsBoss);

    // The encounter scene opens the battle scene, which later pops back with the battle over.
    host.tick(EncounterLayer::kWaitFrames + 2);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneBattle.ccbi");
    holdTrigger(EVENT_TRIGGER_ENEMYDOWN, 95100002);
    dungeon()->setBattleFinish(true);
    host.director()->popScene();
    host.tick();
    ASSERT_EQ(host.director()->getRunningScene(), questMap->getParent());
    host.tick();
    EXPECT_FALSE(dungeon()->getBattleFinish());
    EXPECT_TRUE(raised(95100002));
    EXPECT_EQ(layer->getLeader()->getMotionState(), 0);
}

TEST_F(MapBattleTest, AScriptsBattleSkipsTheLocalSaves)
{
    for (bool scripted : {true, false}) {
        setFloor(1, {room(1, 0, MapLayer::kStartRoomEvent)});
        buildWalking();
        KvSaveDataManager::sharedSaveDataManager()->deleteDungeonDataFromLocalStrage();
        layer->doEncounter(scripted);
        EXPECT_EQ(hasSideFile("D101.bin"), !scripted) << scripted;
        ASSERT_TRUE(runUntilState(MAP_STATE_WALKING, 60));
        EXPECT_EQ(layer->getBeatenRooms(), std::vector<int>{0});
        host.director()->popScene();
        host.tick();
    }
}

TEST_F(MapBattleTest, AResumedBattleStartsAfterThirtyFrames)
{
    enemyFloor(1);
    dungeon()->setStartUpDungeon(true);
    dungeon()->setStartUpBattle(true);
    dungeon()->setNowRoomNo(2);
    build();  // one frame
    host.tick(29);
    EXPECT_EQ(layer->getMapState(), MAP_STATE_RESUME_BATTLE);
    host.tick();
    EXPECT_EQ(layer->getMapState(), MAP_STATE_ENCOUNTER);
    ASSERT_TRUE(runUntilState(MAP_STATE_WALKING, 60));
    EXPECT_TRUE(BattleManager::sharedBattleManager()->getIsStartingBattle());
    EXPECT_EQ(BattleManager::sharedBattleManager()->getEscapeRate(), 0);  // kept when resuming
}

TEST_F(MapBattleTest, EnemyLineUpPlacesLargeEnemiesAndLettersTwins)
{
    setFloor(1, {room(1, 0, MapLayer::kStartRoomEvent)});
    build();
    float W = 320.f;
    {
        std::vector<STAGE_INFO> list = {enemy(kBat), enemy(kSlime), enemy(kImp)};
        std::vector<float> x = xs(layer->createEnemiesInfo(list));
        EXPECT_EQ(list[1].monsterId, kSlime);
        EXPECT_FLOAT_EQ(x[1], W / 3 + W / 6);
    }
    {
        std::vector<STAGE_INFO> list = {enemy(kSlime), enemy(kBat), enemy(kImp)};
        std::vector<float> x = xs(layer->createEnemiesInfo(list));
        EXPECT_FLOAT_EQ(x[0], W / 4);
        EXPECT_FLOAT_EQ(x[2], W / 4 * 2 + W / 2 - 50);
    }
    struct Case {
        int language;
        const char* a;
        const char* b;
    } cases[] = {{0, " A", " B"}, {1, "A", "B"}};
    for (const Case& c : cases) {
        DungeonClearInfo::setCurrentLanguage(c.language);
        std::vector<STAGE_INFO> list = {enemy(kBat), enemy(kBat), enemy(kImp)};
        engine::CCArray* made = layer->createEnemiesInfo(list);
        auto name = [made](unsigned i) { return static_cast<BattleCharacter*>(made->objectAtIndex(i))->getAppendName(); };
        EXPECT_EQ(name(0), c.a);
        EXPECT_EQ(name(1), c.b);
        EXPECT_EQ(name(2), "");
    }
    std::vector<int> met = dungeon()->getEncounteredEnemyList();
    EXPECT_EQ(std::count(met.begin(), met.end(), kBat), 1);
    EXPECT_EQ(std::count(met.begin(), met.end(), kSlime), 1);
}

// Every line-up case of the window-wide rule the battle scene shares.
TEST_F(MapBattleTest, EveryLineUpStandsByItsLargeEnemies)
{
    setFloor(1, {room(1, 0, MapLayer::kStartRoomEvent)});
    build();
    const int L = kSlime, S = kBat;
    struct Case {
        std::vector<int> kinds;
        std::vector<float> x;  // in the sorted order, on a window 320 wide
    } cases[] = {
        {{L, S, S}, {80.f, 190.f, 270.f}},
        {{S, S, L}, {50.f, 130.f, 240.f}},
        {{S, L, S}, {320.f / 6, 160.f, 320.f * 5 / 6}},
        {{L, L, S}, {320.f / 6 + 15, 160.f, 320.f * 5 / 6 - 15}},
        {{L, S, S, S}, {40.f, 100.f, 160.f, 240.f}},
        {{L, S, S, S, S}, {32.f, 86.f, 160.f, 234.f, 288.f}},
        {{L, L, S, S}, {40.f, 120.f, 200.f, 280.f}},
        {{S, L}, {80.f, 240.f}},
    };
    for (const Case& c : cases) {
        std::vector<STAGE_INFO> list;
        for (int kind : c.kinds) {
            list.push_back(enemy(kind));
        }
        const std::vector<float> x = xs(layer->createEnemiesInfo(list));
        ASSERT_EQ(x.size(), c.x.size());
        for (size_t i = 0; i < x.size(); ++i) {
            EXPECT_NEAR(x[i], c.x[i], 1e-3) << c.kinds.size() << " enemies, place " << i;
        }
    }
}

TEST_F(MapBattleTest, SortMovesLargeEnemiesByCount)
{
    setFloor(1, {room(1, 0, MapLayer::kStartRoomEvent)});
    build();
    auto ids = [](const std::vector<STAGE_INFO>& list) {
        std::vector<int> out;
        for (const STAGE_INFO& s : list) {
            out.push_back(s.enemySerial);
        }
        return out;
    };
    struct Case {
        std::vector<STAGE_INFO> in;
        std::vector<int> out;
    } cases[] = {
        {{enemy(kSlime, 1), enemy(kSlime, 2), enemy(kBat, 3)}, {1, 3, 2}},
        {{enemy(kSlime, 1), enemy(kBat, 2), enemy(kBat, 3), enemy(kImp, 4)}, {2, 3, 4, 1}},
        {{enemy(kSlime, 1), enemy(kBat, 2), enemy(kBat, 3), enemy(kImp, 4), enemy(kImp, 5)}, {2, 3, 1, 4, 5}},
        {{enemy(kSlime, 1), enemy(kSlime, 2)}, {1, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ids(layer->sortEnemiesInfo(c.in)), c.out) << c.in.size();
    }
}

TEST_F(MapBattleTest, AWaitingGetItemTriggerIsRaisedAgainWithItsValue)
{
    setFloor(1, {room(1, 0, MapLayer::kStartRoomEvent)});
    buildWalking();
    holdTrigger(EVENT_TRIGGER_GETITEM, 96101004);
    EventTriggerData waiting;
    waiting.first = EVENT_TRIGGER_GETITEM;
    waiting.values[0] = 96101004;
    EventManager::sharedEventManager()->setEventTriggerData(waiting);
    host.tick();
    EXPECT_TRUE(raised(96101004));
}

TEST_F(MapBattleTest, TouchUpAfterALongDragTapsTilesButOpensNoBox)
{
    dungeon()->setMapTreasureBoxList({boxRecord(900504, 0, 30)});
    setFloor(1, {room(1, 0, MapLayer::kStartRoomEvent)}, {tile(1, 185, 777, 0)});
    buildWalking();
    holdTrigger(EVENT_TRIGGER_TAPTILE, 777, 1, 185);
    CCPoint onBox = layer->tilePoint(185) + CCPoint(16, -32);
    ASSERT_GE(onBox.y, 256.f);
    engine::TouchInput::began(1, onBox + CCPoint(0, 100));
    host.tick();
    engine::TouchInput::moved(1, onBox + CCPoint(0, 50));
    host.tick();
    engine::TouchInput::ended(1, onBox);
    host.tick();
    EXPECT_EQ(trigger().first, static_cast<unsigned>(EVENT_TRIGGER_TAPTILE));
    EXPECT_EQ(trigger().values[2], 185);
    host.advance(0.5f);
    EXPECT_FALSE(layer->getTreasureBoxes()[0]->isOpen());
}

TEST_F(MapBattleTest, ATapOnTheBoxMonsterFightsAfterEightTenths)
{
    MAP_ENEMY_GROUP group;
    group.groupId = kGroupId;
    group.roomNo = 1;
    group.boxFlag = 1;
    group.boxTileIndex = 185;
    group.slots[0].enemy.monsterId = kImp;
    group.slots[0].enemy.level = 3;
    group.slots[0].enemy.serial = 9;
    dungeon()->setMapEnemyGroupList({group});
    tapBox(boxRecord(1, kGroupId));
    EXPECT_EQ(sounds.back(), "se_00015");
    host.advance(0.9f);
    EXPECT_TRUE(layer->getTreasureBoxes()[0]->isOpen());
    EXPECT_EQ(layer->getBattleMonsterSerial(), 9);
    host.advance(0.6f);
    EXPECT_NE(layer->getMapState(), MAP_STATE_ENCOUNTER);
    host.advance(0.3f);
    EXPECT_EQ(layer->getMapState(), MAP_STATE_ENCOUNTER);
    ASSERT_TRUE(runUntilState(MAP_STATE_WALKING, 60));
    std::vector<STAGE_INFO> lineUp = BattleManager::sharedBattleManager()->getEnemy();
    ASSERT_EQ(lineUp.size(), 1u);
    EXPECT_EQ(lineUp[0].monsterId, kImp);
    EXPECT_EQ(layer->getBattleMonsterSerial(), 0);
    EXPECT_TRUE(hasSideFile("D101.bin"));
}

TEST_F(MapBattleTest, AScriptHidesAndShowsARoomsStandingEnemies)
{
    enemyFloor(0);
    build();
    engine::CCNode* roomLayer = layer->getRoomLayer();
    auto standing = [&](int slot) { return dynamic_cast<BaseMapChara*>(roomLayer->getChildByTag(20 + slot)); };
    ASSERT_NE(standing(0), nullptr);
    ASSERT_NE(standing(1), nullptr);
    layer->setVisibleEnemy(95000002, false);
    EXPECT_FALSE(standing(0)->isCharaVisible());
    EXPECT_FALSE(standing(1)->isCharaVisible());
    layer->setVisibleEnemy(94000002, true);  // not a room's enemy event
    EXPECT_FALSE(standing(0)->isCharaVisible());
    layer->setVisibleEnemy(95000002, true);
    EXPECT_TRUE(standing(0)->isCharaVisible());
    EXPECT_TRUE(standing(1)->isCharaVisible());
}

} // namespace
