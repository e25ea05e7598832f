// Stairs and the floor's end, pitfalls, treasure boxes, and the effects of script commands on
// the floor, on ticked time with the progress requests held by the fake transport.

#include "Classes/map/MapLayerTest.h"

#include <algorithm>

#include "battle/ToolManager.h"
#include "ccb/CCBCustomClassLoaderLibrary.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "engine/ccb/SceneFileWriter.h"
#include "engine/core/CCTouchInput.h"
#include "map/BaseTile.h"
#include "map/MiniMapLayer.h"
#include "map/PopupMessageLayer.h"
#include "map/RoomSprite.h"
#include "map/TreasureBox.h"
#include "shell/audio/AudioKit.h"
#include "support/FakeHttp.h"

namespace {

using engine::CCPoint;
using map_test::kStage;
using map_test::MapLayerTest;
using shell::AudioKit;

const int kRight = MAP_DIRECTION_RIGHT;
const int kLeft = MAP_DIRECTION_LEFT;

class MapFloorTest : public MapLayerTest {
protected:
    MapFloorTest()
    {
        loadMonsters(testing_support::slimeJson(100000001, "Slime") + "," +
                         testing_support::slimeJson(100000002, "Longnameslime"),
                     R"(, "scenario": {"mapTalk": {"121001": {"message": "Locked."}, "121004": {"message": "Opened. "},
                        "121006": {"message": "Got %d gold."}, "121005": {"message": "Got %s."},
                        "121007": {"message": "Empty."}}})");
        writeStrings("\"MAPLAYER_9857_0\" = \"B\";\n\"MAPLAYER_9859_0\" = \"F (basement)\";\n\"MAPLAYER_9846_0\" = \"F\";\n");
        CCLocalizedStringClear();
        http->hold(true);
        CriManager::resetState();
        AudioKit::setAssetsFolder(assets.path());
        const std::string folder = "Published-iOS/sound/Android/";
        assets.write(folder + "quorvath.acf", "acf");
        assets.write(folder + "preinstall.acb", AudioKit::formatBank({{"me_0012", 0, 2000, false}}));
        assets.write(folder + "preinstall.awb", "awb");
        CriManager::sharedCriManager()->initializeADX();
        BattleManager::sharedBattleManager()->setTotalGetGold(0);
        ToolManager::sharedToolManager()->resetTools();
    }
    ~MapFloorTest() override
    {
        CriManager::resetState();
        BattleManager::sharedBattleManager()->setTotalGetGold(0);
        ToolManager::sharedToolManager()->resetTools();
        CCLocalizedStringClear();
        CCBCustomClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
    }
    static void CCLocalizedStringClear() { setClearFlag(true); }

    // Room 1 (the start) opens right onto room 2 with the event id given.
    void twoRooms(int secondEvent, int stage = kStage)
    {
        MAP_ROOM first = room(1, kRight, MapLayer::kStartRoomEvent);
        MAP_ROOM second = room(2, kLeft, secondEvent);
        first.stageId = second.stageId = stage;
        dungeon()->setVariationId(stage);
        dungeon()->setMapStageList({MAP_STAGE{stage, 2, 2}});
        dungeon()->setMapRoomList({first, second});
        buildWalking();
    }
    void writeSceneFile(const std::string& path, const std::string& rootClass)
    {
        std::vector<unsigned char> bytes = engine::SceneFileWriter(rootClass).bytes();
        res.write(path, std::string(bytes.begin(), bytes.end()));
    }
    void walkRight() { drag(CCPoint(250, 300), CCPoint(30, 300), 4, 0.4f); }
    std::string sentPath(size_t i) { return http.fake().pendingRequest(i).url; }
    std::string popupText() const
    {
        engine::CCNode* shown = layer->getChildByTag(0);
        auto* popup = shown != nullptr ? dynamic_cast<PopupMessageLayer*>(shown->getChildByTag(PopupMessageLayer::kLayerTag))
                                       : nullptr;
        return popup != nullptr && !popup->getMessages().empty() ? popup->getMessages()[0] : "";
    }

    testing_support::ScopedFakeHttp http;
    testing_support::TempDir assets;
};

TEST_F(MapFloorTest, AStairAsksAndTheYesSendsTheFloorAndOpensTheNextOne)
{
    CCBCustomClassLoaderLibrary::sharedCustomClassLoaderLibrary()->registerCustomClassLoader();
    dungeon()->setNextFloorId(5);
    twoRooms(90923003);
    walkRight();
    host.advance(0.5f);
    EXPECT_EQ(questMap->getShownConfirmation(), 1);
    EXPECT_EQ(layer->getMapState(), MAP_STATE_BUSY);
    questMap->pressedStairYes();
    EXPECT_TRUE(layer->isStairTaken());
    host.advance(0.6f);
    EXPECT_EQ(layer->getMapState(), MAP_STATE_NEXT_FLOOR);
    EXPECT_EQ(dungeon()->getFloorExitNumber(), 90923003);
    EXPECT_EQ(sounds.back(), "se_00018");
    ASSERT_EQ(http.fake().pending(), 1u);
    EXPECT_NE(sentPath(0).find("dungeon/finish"), std::string::npos);
    // The map waits while the request is in flight, then drops the floor's side files.
    host.tick(3);
    EXPECT_EQ(layer->getMapState(), MAP_STATE_NEXT_FLOOR);
    EXPECT_TRUE(hasSideFile("D101.bin"));
    questMap->getConnectStatus()->setFlag(false);
    host.tick();
    EXPECT_EQ(layer->getMapState(), MAP_STATE_LEAVING);
    EXPECT_FALSE(hasSideFile("D101.bin"));
}

TEST_F(MapFloorTest, TheLastStairNeedsTheBossUnlessItIsTheFirstTutorialFloor)
{
    struct Case {
        int stage;
        int confirmation;
    } cases[] = {{kStage, 3}, {999901010, 2}};
    for (const Case& c : cases) {
        dungeon()->setNextFloorId(-1);
        twoRooms(90921002, c.stage);
        walkRight();
        host.advance(0.5f);
        EXPECT_EQ(questMap->getShownConfirmation(), c.confirmation) << c.stage;
    }
}

TEST_F(MapFloorTest, TheClearRunsItsStatesWaitsForTheJingleAndFinishesTheDungeon)
{
    CCBCustomClassLoaderLibrary::sharedCustomClassLoaderLibrary()->registerCustomClassLoader();
    writeSceneFile("interface/sceneparts/CCBScenePartsQuestClear.ccbi", "CCLayer");
    writeSceneFile("interface/scene/CCBSceneQuestResult.ccbi", "CCBSceneQuestResult");
    dungeon()->setNextFloorId(-1);
    twoRooms(90921002, 999901010);
    walkRight();
    host.advance(0.5f);
    questMap->pressedStairYes();
    std::vector<int> seen;
    auto note = [&] {
        if (seen.empty() || seen.back() != layer->getMapState()) {
            seen.push_back(layer->getMapState());
        }
    };
    for (int i = 0; i < 36; ++i) {  // 0.5 s and a few frames
        host.tick(1, 1.f / 60);
        note();
    }
    ASSERT_EQ(layer->getMapState(), MAP_STATE_CLEAR_JINGLE);
    EXPECT_NE(layer->getChildByTag(3000), nullptr);
    EXPECT_EQ(layer->getMEState(), -1);
    // The jingle is 2 s long: the map waits for it and 0.3 s more.
    for (int i = 0; i < 60 * 2; ++i) {
        host.tick(1, 1.f / 60);
        note();
    }
    EXPECT_EQ(layer->getMapState(), MAP_STATE_CLEAR_JINGLE);
    for (int i = 0; i < 60 * 2; ++i) {
        host.tick(1, 1.f / 60);
        note();
    }
    EXPECT_EQ(layer->getMEState(), 2);
    EXPECT_EQ(layer->getMapState(), MAP_STATE_DUNGEON_FINISH);
    ASSERT_EQ(http.fake().pending(), 1u);
    EXPECT_NE(sentPath(0).find("dungeon/finish"), std::string::npos);
    // State 20 passes to 22 within the frame the jingle ends in.
    EXPECT_EQ(seen, (std::vector<int>{MAP_STATE_WALKING, MAP_STATE_STAIR, MAP_STATE_CLEAR_START, MAP_STATE_CLEAR_JINGLE,
                                  MAP_STATE_CLEAR_END, MAP_STATE_DUNGEON_FINISH}));
    questMap->getConnectStatus()->setFlag(false);
    host.tick();  // the result scene replaces the map
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneQuestResult.ccbi");
    EXPECT_FALSE(hasSideFile("D101.bin"));
    EXPECT_FALSE(hasSideFile("C001.bin"));
}

TEST_F(MapFloorTest, APitfallFadesThePartyOutInFiveSteps)
{
    setFloor(1, {room(1, 0, MapLayer::kStartRoomEvent)});
    buildWalking();
    layer->doPitfallEvent();
    EXPECT_TRUE(layer->isEventLocked());
    EXPECT_EQ(sounds.back(), "se_00022");
    host.advance(0.35f);
    int midway = layer->getFadeValue(layer->getLeader());
    EXPECT_LT(midway, 255);
    EXPECT_GT(midway, 0);
    host.advance(1.5f);
    EXPECT_EQ(layer->getFadeValue(layer->getLeader()), 0);
    EXPECT_EQ(layer->getFadeValue(layer->getFollowers().back()), 0);
}

TEST_F(MapFloorTest, ALandingHidesThePartyDropsItAndGivesTheMapBack)
{
    setFloor(1, {room(1, 0, MapLayer::kStartRoomEvent)});
    buildWalking();
    questMap->setFooterButtonEnable(false);
    layer->doCommandLandingEvent();
    EXPECT_TRUE(layer->isEventLocked());
    EXPECT_FALSE(layer->getLeader()->isCharaVisible());
    host.advance(0.35f);
    EXPECT_TRUE(layer->getLeader()->isCharaVisible());
    EXPECT_TRUE(layer->isEventLocked());
    // Three followers: the last waits 0.8 s; the map is given back 1 s after that.
    host.advance(1.3f);
    EXPECT_TRUE(layer->isEventLocked());
    host.advance(0.3f);
    EXPECT_FALSE(layer->isEventLocked());
    EXPECT_TRUE(questMap->isFooterButtonEnabled());
    EXPECT_TRUE(layer->getLeader()->getPosition().equals(layer->getLeaderHome()));
}

TEST_F(MapFloorTest, LockOffTreasureOpensALockedBoxWithoutAKey)
{
    MAP_TREASURE_BOX record = boxRecord(900504, -1, 30);
    dungeon()->setMapTreasureBoxList({record});
    setFloor(1, {room(1, 0, MapLayer::kStartRoomEvent)});
    buildWalking();
    layer->lockOffTreasure();
    CCPoint onBox = layer->tilePoint(185) + CCPoint(16, -32);
    engine::TouchInput::began(1, onBox);
    engine::TouchInput::ended(1, onBox);
    host.advance(0.3f);
    EXPECT_TRUE(layer->getTreasureBoxes()[0]->isOpen());
    EXPECT_EQ(BattleManager::sharedBattleManager()->getTotalGetGold(), 30);
}

TEST_F(MapFloorTest, BoxesByContent)
{
    struct Case {
        MAP_TREASURE_BOX record;
        bool opened;
        std::string text;
        int gold;
    } cases[] = {
        {boxRecord(900504, -1, 30), false, "Locked.", 0},
        {boxRecord(900504, 0, 30), true, "Opened. Got 30 gold.", 30},
        {boxRecord(0), true, "Opened. Empty.", 0},
    };
    for (const Case& c : cases) {
        TreasureBox* box = tapBox(c.record);
        host.advance(0.2f);
        EXPECT_EQ(box->isOpen(), c.opened) << c.text;
        EXPECT_EQ(popupText(), c.text);
        EXPECT_EQ(BattleManager::sharedBattleManager()->getTotalGetGold(), c.gold) << c.text;
        EXPECT_EQ(questMap->getGetGold(), c.gold) << c.text;
        BattleManager::sharedBattleManager()->setTotalGetGold(0);
    }
}

TEST_F(MapFloorTest, ATouchDuringTheItemsFlightFinishesIt)
{
    tapBox(boxRecord(104135));
    host.advance(0.75f);  // risen; flying into the bag
    ASSERT_EQ(layer->getItemPopupState(), 1);
    EXPECT_TRUE(ToolManager::sharedToolManager()->existToolByToolType(104135));
    layer->removeChildByTag(0, true);  // the message read
    engine::TouchInput::began(1, CCPoint(200, 300));
    EXPECT_EQ(layer->getItemPopupState(), 0);
    EXPECT_FALSE(layer->getItemIcon()->isVisible());
    EXPECT_EQ(layer->getMapState(), MAP_STATE_WALKING);
    engine::TouchInput::ended(1, CCPoint(200, 300));
}

TEST_F(MapFloorTest, ScriptEffectsOnWaysNamesSlidesAndJumps)
{
    // Rooms 4, 5 and 6 in a row; the party in room 5.
    setFloor(3, {room(4, kRight), room(5, kLeft | kRight, MapLayer::kStartRoomEvent), room(6, kLeft)});
    buildWalking();
    layer->setRoomMovable(4, kRight, false);
    EXPECT_EQ(layer->getRoomList()[0].movable & kRight, 0);
    EXPECT_EQ(layer->getRoomList()[1].movable, kRight);

    const int step = 100000;  // the mini map's tags of one floor level
    layer->changeFloorName(-2, false);
    EXPECT_EQ(questMap->getFloorName(), "B2F (basement)");
    EXPECT_EQ(layer->getMiniMapLayer()->getTagBase(), 52 * step);

    CCPoint home = layer->getRoomLayer()->getPosition();
    layer->setSlideFloor(6, kRight);
    layer->setSlideFloor(6);
    host.advance(1.2f);
    EXPECT_TRUE(layer->getRoomLayer()->getPosition().equals(home));

    size_t soundsBefore = sounds.size();
    layer->setJumpRoom(6);
    EXPECT_EQ(layer->getCurrentRoomNo(), 6);
    EXPECT_TRUE(layer->getRoomLayer()->getPosition().equals(home - CCPoint(320, 0)));
    EXPECT_TRUE(layer->getRoomLayerHome().equals(layer->getRoomLayer()->getPosition()));
    EXPECT_FALSE(layer->isMoving());
    EXPECT_EQ(sounds.size(), soundsBefore);
}

TEST_F(MapFloorTest, TheNextFloorStartsWhereTheLastStairLeads)
{
    struct Case {
        int stair;
        int startRoom;
        bool landing;
    } cases[] = {{90925003, 3, true}, {90923003, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stair);
        setFloor(1, {room(1, 0, MapLayer::kStartRoomEvent)});
        build();
        layer->SetLastUseStair(c.stair);
        EXPECT_EQ(dungeon()->getFloorExitNumber(), c.stair);
        EXPECT_TRUE(hasSideFile("D101.bin"));

        setFloor(3, {room(1, kRight, MapLayer::kStartRoomEvent), room(2, kLeft | kRight, 90922003),
                     room(3, kLeft, 90926003)});
        build();
        EXPECT_EQ(layer->getCurrentRoomNo(), c.startRoom);
        EXPECT_EQ(layer->getLeader()->isCharaVisible(), !c.landing);
        EXPECT_EQ(layer->isEventLocked(), c.landing);
        host.advance(3.f);  // the landing drops the party and gives the map back
        EXPECT_TRUE(layer->getLeader()->isCharaVisible());
        EXPECT_FALSE(layer->isEventLocked());
    }
}

TEST_F(MapFloorTest, ResumedOnAPitfallTheFloorIsLeftAtOnceWithoutTheStairSound)
{
    setFloor(2, {room(1, kRight, MapLayer::kStartRoomEvent), room(2, kLeft, 90925001)});
    dungeon()->setStartUpDungeon(true);
    dungeon()->setNowRoomNo(2);
    build();
    EXPECT_EQ(layer->getCurrentRoomNo(), 2);
    EXPECT_FALSE(layer->isStairTaken());
    host.advance(0.15f);
    EXPECT_TRUE(layer->isStairTaken());
    EXPECT_EQ(questMap->getShownConfirmation(), 0);
    host.advance(0.6f);
    EXPECT_EQ(layer->getMapState(), MAP_STATE_NEXT_FLOOR);
    EXPECT_EQ(dungeon()->getFloorExitNumber(), 90925001);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "se_00018"), 0);
    ASSERT_EQ(http.fake().pending(), 1u);
    EXPECT_NE(sentPath(0).find("dungeon/returnfloor"), std::string::npos);  // a pitfall goes back
    dungeon()->setStartUpDungeon(false);
}

TEST_F(MapFloorTest, ScriptEffectsOnObjectsAndTheStairDialog)
{
    // The same object in the current room 1 and in room 2.
    setFloor(2, {room(1, kRight, MapLayer::kStartRoomEvent), room(2, kLeft)},
             {tile(1, 185, 777, 0), tile(2, 185, 777, 0)});
    buildWalking();
    auto flagsOf = [&](int roomNo) {
        const std::vector<MAP_ROOM_TILE>& tiles = layer->getRoomTileList();
        for (size_t i = 0; i < tiles.size(); ++i) {
            if (tiles[i].roomNo == roomNo && tiles[i].imageId == 777) {
                return layer->getRoomTileInfoList()[i].flags;
            }
        }
        return -1;
    };
    auto shownIn = [&](int index) {
        const std::vector<BaseTile*>& still = layer->getRoomSprites()[index]->getStillTiles();
        return !still.empty() && still[0]->isVisible();
    };
    ASSERT_EQ(flagsOf(1), 3);
    layer->setVisibleObj(777, -1, false);  // -1: the current room
    EXPECT_EQ(flagsOf(1), 1);
    EXPECT_FALSE(shownIn(0));
    EXPECT_EQ(flagsOf(2), 3);
    EXPECT_TRUE(shownIn(1));
    layer->setEnableObj(777, 2, false);
    EXPECT_EQ(flagsOf(2), 2);
    EXPECT_EQ(flagsOf(1), 1);
    layer->setVisibleObj(777, -1, true);
    EXPECT_EQ(flagsOf(1), 3);
    EXPECT_TRUE(shownIn(0));

    layer->showStairDialog(true);
    EXPECT_EQ(questMap->getShownConfirmation(), 4);
}

} // namespace
