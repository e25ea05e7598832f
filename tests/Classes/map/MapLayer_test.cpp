// Building a floor: rooms on the grid around the start room, the layers' lift by window
// height, the party's figures and window, standing enemies and the entry into the floor.

#include "Classes/map/MapLayerTest.h"

#include <algorithm>

#include "engine/labels/CCLabelTTF.h"
#include "ccb/scene/tutorial/CCBSceneTutorialQuestMap.h"
#include "common/CriManager.h"
#include "data/KvSaveDataManager.h"
#include "map/MiniMapLayer.h"
#include "shell/audio/AudioKit.h"
#include "map/RoomSprite.h"
#include "support/RecordingMapLayer.h"
#include "sprite/CCSpriteGage.h"

namespace {

using map_test::kStage;
using map_test::MapLayerTest;

TEST_F(MapLayerTest, RoomsLieOnTheGridAroundTheCentredStartRoom)
{
    std::vector<MAP_ROOM> rooms;
    for (int n = 1; n <= 6; ++n) {
        rooms.push_back(room(n, 15, n == 2 ? MapLayer::kStartRoomEvent : 0));
    }
    rooms.push_back(MAP_ROOM{8, 1, 0, 0, map_test::kPicture, {}, 0});  // another stage's room
    setFloor(3, rooms, {tile(1, 5, 1, 0, 1), tile(2, 6, 1, 0, 9), tile(3, 7, 1, 0, 4)});
    build();
    ASSERT_EQ(layer->getRoomSprites().size(), 6u);
    EXPECT_EQ(layer->getPerRow(), 3);
    EXPECT_EQ(layer->getRoomHeight(), 320.f);
    EXPECT_EQ(layer->getCurrentRoomNo(), 2);
    // Room 2 (column 1, row 0) is centred: every room moved 320 to the left.
    EXPECT_TRUE(layer->getRoomSprites()[1]->getPosition().equals(engine::CCPoint(160, 284)));
    // Room 5 is in column 1, row 1: (480, 284 - 320) before centring.
    EXPECT_TRUE(layer->getRoomSprites()[4]->getPosition().equals(engine::CCPoint(480 - 320, 284 - 320)));
    EXPECT_EQ(layer->getRoomSprites()[4]->getRoomNo(), 5);
    EXPECT_EQ(layer->getRoomLayer()->getZOrder(), MapLayer::kRoomLayerZ);
    EXPECT_EQ(layer->getCharaLayer()->getZOrder(), MapLayer::kCharaLayerZ);
    EXPECT_EQ(layer->getStatusLayer()->getZOrder(), MapLayer::kRoomLayerZ + 1000);
    EXPECT_FALSE(layer->getStatusLayer()->isVisible());
    // The tile copies: info 3 each, the sorted copy by descending z.
    ASSERT_EQ(layer->getRoomTileInfoList().size(), 3u);
    EXPECT_EQ(layer->getRoomTileInfoList()[0].flags, 3);
    EXPECT_EQ(layer->getSortedRoomTileList().front().zIndex, 9);
    EXPECT_EQ(layer->getSortedRoomTileList().back().zIndex, 1);
    EXPECT_EQ(layer->getVisitedRooms(), std::vector<int>{2});
}

TEST_F(MapLayerTest, TheLayersAreLiftedByWindowHeight)
{
    struct Case {
        float height;
        float lift;
    } cases[] = {{480.f, 58.f}, {568.f, 128.f}, {512.f, 84.f}};
    for (const Case& c : cases) {
        setWindow(c.height);
        setFloor(1, {room(1, 0, MapLayer::kStartRoomEvent)});
        build();
        EXPECT_EQ(layer->getCharaLayer()->getPosition().y, c.lift) << c.height;
        EXPECT_EQ(layer->getRoomLayer()->getPosition().y, c.lift) << c.height;
        EXPECT_EQ(layer->getCharaLayer()->getPosition().x, 0.f);
    }
}

TEST_F(MapLayerTest, TheStartRoomIsTheSavedRoomElseTheEntryElseTheStartEvent)
{
    const int stair = 90923001;  // a stair of index 1 on the floor before: entry 90922001
    struct Case {
        bool resumed;
        int savedRoom;
        int lastExit;
        int start;
    } cases[] = {{true, 3, stair, 3}, {true, 0, stair, 4}, {true, 0, 0, 2}, {false, 3, stair, 4}, {false, 3, 0, 2}};
    for (const Case& c : cases) {
        dungeon()->reset();
        dungeon()->setVariationId(kStage);
        dungeon()->setStartUpDungeon(c.resumed);
        dungeon()->setNowRoomNo(c.savedRoom);
        dungeon()->setFloorExitNumber(c.lastExit);
        setFloor(3, {room(1, 1), room(2, 3, MapLayer::kStartRoomEvent), room(3, 2), room(4, 8, 90922001)});
        build();
        EXPECT_EQ(layer->getCurrentRoomNo(), c.start) << c.resumed << c.savedRoom << c.lastExit;
        EXPECT_EQ(layer->getCurrentRoomIndex(), c.start - 1);
        // A room chosen by its event is visited in the running dungeon.
        EXPECT_EQ(dungeon()->getMapRoomList()[static_cast<size_t>(c.start - 1)].state, c.start == 3 ? 0 : 1);
    }
}

TEST_F(MapLayerTest, AResumedRunRedrawsItsVisitedRoomsOnTheMiniMap)
{
    std::vector<MAP_ROOM> rooms = {room(1, 1, MapLayer::kStartRoomEvent), room(2, 3), room(3, 2)};
    rooms[0].state = rooms[1].state = 1;
    dungeon()->setStartUpDungeon(true);
    dungeon()->setNowRoomNo(2);
    setFloor(3, rooms);
    build();
    ASSERT_NE(questMap->getMiniMapLayer(), nullptr);
    EXPECT_EQ(layer->getMiniMapLayer(), questMap->getMiniMapLayer());
    EXPECT_EQ(questMap->getMiniMapLayer()->getMapLayer(), layer);
    EXPECT_EQ(questMap->getMiniMapLayer()->getZOrder(), 100);
    std::vector<int> drawn = questMap->getMiniMapLayer()->getDrawnRooms();
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{0, 1}));
    std::vector<int> visited = layer->getVisitedRooms();
    std::sort(visited.begin(), visited.end());
    EXPECT_EQ(visited, (std::vector<int>{1, 2}));
    EXPECT_EQ(questMap->getMiniMapLayer()->getNowRoom(), 1);
}

TEST_F(MapLayerTest, AResumedRunWithOneVisitedRoomDropsALongerSavedMiniMap)
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    struct Case {
        int visited;
        int saved;
        size_t left;
    } cases[] = {{1, 3, 0}, {1, 1, 1}, {2, 3, 3}};
    for (const Case& c : cases) {
        std::vector<MAP_ROOM> rooms = {room(1, 1, MapLayer::kStartRoomEvent), room(2, 3), room(3, 2)};
        for (int i = 0; i < c.visited; ++i) {
            rooms[static_cast<size_t>(i)].state = 1;
        }
        std::vector<SAVE_MINIMAP_DATA> saved;
        for (int i = 0; i < c.saved; ++i) {
            saved.push_back(SAVE_MINIMAP_DATA{i % c.visited, 100000});
        }
        ASSERT_TRUE(save->setMiniMapnDataFromLocalStrage(saved));
        dungeon()->setStartUpDungeon(true);
        dungeon()->setNowRoomNo(1);
        setFloor(3, rooms);
        build();
        EXPECT_EQ(save->getMiniMapDataFromLocalStrage().size(), c.left) << c.visited << " " << c.saved;
    }
}

TEST_F(MapLayerTest, SavedEventRecordsAreRetriedForAtMostTenPasses)
{
    EventManager* events = EventManager::sharedEventManager();
    const int room = 1;
    events->setEventCommandDataList({
        EVENT_COMMAND_DATA{1, {kStage, 1, 5, -1, -1, -1}}, EVENT_COMMAND_DATA{16, {300, room, 0}}, EVENT_COMMAND_DATA{18, {}},
        EVENT_COMMAND_DATA{1, {kStage, 1, 6, -1, -1, -1}}, EVENT_COMMAND_DATA{16, {301, room, 0}}, EVENT_COMMAND_DATA{18, {}},
    });
    testing_support::RecordingMapLayer* recording = testing_support::RecordingMapLayer::create();
    events->initialize(recording, kStage);
    events->addEventInfoList(EventInfo{5, kStage, -1, -1, false});  // never done: refused each pass
    events->addEventInfoList(EventInfo{6, kStage, -1, -1, true});
    recording->getMiniMap(nullptr);
    EXPECT_EQ(std::count(recording->calls.begin(), recording->calls.end(), "playMotion(300,1,0,0,0)"), 10);
    EXPECT_EQ(std::count(recording->calls.begin(), recording->calls.end(), "playMotion(301,1,0,0,0)"), 1);
}

TEST_F(MapLayerTest, AFloorWithoutAStartRoomStaysInRoomZero)
{
    setFloor(1, {room(1, 0)});
    build();
    EXPECT_EQ(layer->getCurrentRoomNo(), 0);
    EXPECT_EQ(layer->getCurrentRoomIndex(), -1);
}

TEST_F(MapLayerTest, PartyFiguresAndWindowBySlot)
{
    setFloor(1, {room(1, 0, MapLayer::kStartRoomEvent)});
    build();
    ASSERT_EQ(layer->getPartyList().size(), 4u);
    EXPECT_TRUE(layer->getPartyList()[3].isHelper);
    engine::CCNode* charas = layer->getCharaLayer();
    struct Slot {
        int slot;
        int partyIndex;
    } slots[] = {{0, 0}, {1, 1}, {2, 2}, {5, 3}};
    for (const Slot& s : slots) {
        auto* chara = dynamic_cast<BaseMapChara*>(charas->getChildByTag(MapLayer::kPartyTagBase + s.slot));
        ASSERT_NE(chara, nullptr) << s.slot;
        EXPECT_EQ(chara->getZOrder(), 1000 - s.slot);
        EXPECT_EQ(chara->getOriginalIndex(), s.partyIndex);
        EXPECT_TRUE(chara->getPosition().equals(engine::CCPoint(160, 284)));
        auto* hp = dynamic_cast<CCSpriteGage*>(layer->getPartyWindow()->getChildByTag(MapLayer::kHpGaugeTagBase + s.slot));
        ASSERT_NE(hp, nullptr) << s.slot;
        EXPECT_EQ(hp->getPositionX(), 26.f + 51.f * s.slot + 2);
        EXPECT_NE(layer->getPartyWindow()->getChildByTag(MapLayer::kMpGaugeTagBase + s.slot), nullptr);
    }
    EXPECT_EQ(charas->getChildByTag(MapLayer::kPartyTagBase + 3), nullptr);
    EXPECT_EQ(layer->getLeader(), charas->getChildByTag(MapLayer::kPartyTagBase));
    EXPECT_EQ(layer->getFollowers().size(), 3u);
    // The friend's values go to the last gauge.
    auto* friendHp = static_cast<CCSpriteGage*>(layer->getPartyWindow()->getChildByTag(MapLayer::kHpGaugeTagBase + 5));
    EXPECT_EQ(friendHp->getCurrentPoint(), 40);
    // Names of 8 characters or more are cut to 7.
    bool cut = false;
    for (unsigned i = 0; i < layer->getPartyWindow()->getChildrenCount(); ++i) {
        auto* label = dynamic_cast<engine::CCLabelTTF*>(layer->getPartyWindow()->getChildren()->objectAtIndex(i));
        cut = cut || (label != nullptr && std::string(label->getString()) == "Longnam");
    }
    EXPECT_TRUE(cut);
}

TEST_F(MapLayerTest, StandingEnemiesFaceByTheirPlaceInTheRoom)
{
    MAP_ENEMY_GROUP group;
    group.roomNo = 2;
    const int tiles[4] = {5, 370, 381, 400};  // top row, bottom centre, bottom left, bottom right
    for (int i = 0; i < 4; ++i) {
        group.slots[i].enemy.monsterId = 100000001;
        group.slots[i].enemy.position = tiles[i];
        group.slots[i].enemy.serial = i + 1;
    }
    dungeon()->setMapEnemyGroupList({group});
    setFloor(2, {room(1, 1, MapLayer::kStartRoomEvent), room(2, 2, 95000001)});
    build();
    const int facings[4] = {BASEMAPCHARA_ANIMPATTERN_DOWN, BASEMAPCHARA_ANIMPATTERN_UP, BASEMAPCHARA_ANIMPATTERN_RIGHT,
                            BASEMAPCHARA_ANIMPATTERN_LEFT};
    for (int i = 0; i < 4; ++i) {
        auto* enemy = dynamic_cast<BaseMapChara*>(layer->getRoomLayer()->getChildByTag(20 + i));
        ASSERT_NE(enemy, nullptr) << i;
        EXPECT_EQ(enemy->getZOrder(), 200);
        EXPECT_EQ(enemy->getNowPattern(), facings[i]) << i;
    }
    EXPECT_EQ(layer->getRoomLayer()->getChildByTag(24), nullptr);
    EXPECT_TRUE(layer->getBeatenRooms().empty());
}

TEST_F(MapLayerTest, ABeatenGroupStandsNoMoreAndMakesNoEncounter)
{
    MAP_ENEMY_GROUP group;
    group.roomNo = 2;
    group.slots[0].enemy.monsterId = 100000001;
    group.slots[0].enemy.position = 5;
    group.slots[0].enemy.serial = 1;
    group.slots[0].enemy.result = ENEMY_STATUS_DEFEATED;
    dungeon()->setMapEnemyGroupList({group});
    dungeon()->setMapMonsterEventList({MAP_MONSTER_EVENT{kStage, 2, 0, 0, 1, {}}});
    setFloor(2, {room(1, 1, MapLayer::kStartRoomEvent), room(2, 2, 95000001)});
    build();
    EXPECT_EQ(layer->getRoomLayer()->getChildByTag(20), nullptr);
    EXPECT_EQ(layer->getBeatenRooms(), std::vector<int>{1});
    questMap->setFooterButtonEnable(false);
    EXPECT_FALSE(layer->isEncount(1));
    EXPECT_TRUE(questMap->isFooterButtonEnabled());
}

TEST_F(MapLayerTest, EntryFadesInAndSavesTheRoomLocally)
{
    setFloor(1, {room(1, 0, MapLayer::kStartRoomEvent)});
    build();
    EXPECT_TRUE(hasSideFile("D101.bin"));
    EXPECT_EQ(layer->getMapState(), MAP_STATE_FADING_IN);
    EXPECT_EQ(questMap->getFadeInStarts(), 1);
    EXPECT_FALSE(questMap->isFooterButtonEnabled());
    EXPECT_FALSE(layer->isTouchEnabled());
    host.advance(1.1f);
    EXPECT_EQ(layer->getMapState(), MAP_STATE_WALKING);
    EXPECT_TRUE(questMap->isFooterButtonEnabled());
    EXPECT_TRUE(layer->isTouchEnabled());
}

} // namespace

namespace {

using shell::AudioKit;

// The sound manager over the sound kit stand-in with a floor cue and a battle cue.
class MapMusicTest : public MapLayerTest {
protected:
    MapMusicTest()
    {
        CriManager::resetState();
        AudioKit::setAssetsFolder(assets.path());
        const std::string folder = "Published-iOS/sound/Android/";
        assets.write(folder + "quorvath.acf", "acf");
        assets.write(folder + "preinstall.acb",
                     AudioKit::formatBank({{"bg_0023", 0, 600000, true}, {"bg_0001", 0, 600000, true}}));
        assets.write(folder + "preinstall.awb", "awb");
        CriManager::sharedCriManager()->initializeADX();
    }
    ~MapMusicTest() override { CriManager::resetState(); }
    // Frames of 0.02 s with the sound tick until the cue plays; -1 after 10 s.
    int framesUntil(const std::string& cue)
    {
        for (int n = 0; n < 500; ++n) {
            AudioKit::PlayerView bgm = AudioKit::player(0);
            if (bgm.cue == cue && bgm.status == CRIATOMEXPLAYER_STATUS_PLAYING) {
                return n;
            }
            host.tick(1, 0.02f);
            CriManager::sharedCriManager()->exec(0.02f);
        }
        return -1;
    }
    bool playUntil(const std::string& cue) { return framesUntil(cue) >= 0; }
    // The floor built on the map given, its music playing, then the battle's music; the frames
    // from the layer's entry after the battle until the floor's music plays again.
    int framesBackFromABattle(CCBSceneQuestMap* mapScene)
    {
        setFloor(1, {room(1, 0, MapLayer::kStartRoomEvent)});
        buildOn(mapScene);
        EXPECT_TRUE(playUntil("bg_0023"));
        CriManager::sharedCriManager()->playADXBGM("bg_0001", true, 0.2f);
        EXPECT_TRUE(playUntil("bg_0001"));
        dungeon()->setBattleFinish(true);
        engine::CCNode* place = layer->getParent();
        place->removeChild(layer, false);
        place->addChild(layer);
        int frames = framesUntil("bg_0023");
        dungeon()->setBattleFinish(false);
        return frames;
    }
    testing_support::TempDir assets;
};

TEST_F(MapMusicTest, OnTheTutorialMapTheBattlesMusicFadesOutInATenthOfASecond)
{
    int map = framesBackFromABattle(CCBSceneQuestMap::create());
    int tutorial = framesBackFromABattle(CCBSceneTutorialQuestMap::create());
    ASSERT_GT(tutorial, 0);
    EXPECT_EQ(map - tutorial, 5);  // 0.2 s against 0.1 s, in frames of 0.02 s
}

TEST_F(MapMusicTest, BackFromABattleTheFloorMusicResumesUnlessItWasABoss)
{
    for (bool boss : {false, true}) {
        setFloor(1, {room(1, 0, MapLayer::kStartRoomEvent)});
        build();
        ASSERT_TRUE(playUntil("bg_0023"));
        host.advance(2.f);
        CriManager::sharedCriManager()->playADXBGM("bg_0001", true, 0.2f);  // the battle's music
        ASSERT_TRUE(playUntil("bg_0001"));
        // The battle scene pops back: the map layer enters again.
        MapLayer::bBattleIsBoss = boss;
        dungeon()->setBattleFinish(true);
        engine::CCNode* place = layer->getParent();
        place->removeChild(layer, false);
        place->addChild(layer);
        ASSERT_TRUE(playUntil("bg_0023")) << boss;
        if (boss) {
            EXPECT_LT(AudioKit::player(0).timeMs, 500) << "starts over";
        } else {
            EXPECT_GE(AudioKit::player(0).timeMs, 2000) << "resumes";
        }
        dungeon()->setBattleFinish(false);
    }
}

} // namespace
