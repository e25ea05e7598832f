// The tutorial map with a recording delegate, on the two tutorial floors of the sample pack
// where their layout matters: the can-move flag, the signboard and its navigator, the look-in,
// the ignored corner, the moments reported once, boxes and the battle's write-back.

#include "Classes/map/MapLayerTest.h"

#include <string>
#include <vector>

#include "ccb/CCBCustomClassLoaderLibrary.h"
#include "ccb/obj/CCBTutorialNavigateCursor.h"
#include "ccb/scene/tutorial/CCBSceneTutorialQuestMap.h"
#include "data/KvSaveDataManager.h"
#include "engine/ccb/SceneFileWriter.h"
#include "engine/core/CCTouchInput.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/sprites/CCSprite.h"
#include "map/TutorialMapLayer.h"
#include "support/TestPaths.h"

namespace {

using engine::CCPoint;
using map_test::MapLayerTest;

const int kFirst = TutorialMapLayer::kFirstQuestStage;
const int kSignboard = TutorialMapLayer::kSignboardImage;

// The tutorial quest map as the layer's host and delegate, recording the reports instead of
// answering them. Like the scene it stands for, it sets itself as the delegate on every entry.
class RecordingQuestMap : public CCBSceneTutorialQuestMap {
public:
    CREATE_FUNC(RecordingQuestMap);
    void FirstCharacterFadeinEnded() override { calls.push_back("FirstCharacterFadeinEnded"); }
    void FirstCharacterMovedEnded() override { calls.push_back("FirstCharacterMovedEnded"); }
    void DisregardSignBoard() override { calls.push_back("DisregardSignBoard"); }
    void TapSignBoard() override { calls.push_back("TapSignBoard"); }
    void FirstLookIn() override { calls.push_back("FirstLookIn"); }
    void FirstLookInSuccess() override { calls.push_back("FirstLookInSuccess"); }
    void FirstBattleEnded(bool lookedIn) override
    {
        calls.push_back(std::string("FirstBattleEnded ") + (lookedIn ? "true" : "false"));
    }
    void TreasureBoxDiscoverd() override { calls.push_back("TreasureBoxDiscoverd"); }
    void NPCDiscoverd() override { calls.push_back("NPCDiscoverd"); }
    void FriendDied() override { calls.push_back("FriendDied"); }
    void EncounterBoss() override { calls.push_back("EncounterBoss"); }
    void PressSwitch() override { calls.push_back("PressSwitch"); }
    void closeTouchLeading() override { calls.push_back("closeTouchLeading"); }
    void openTouchLeading() override { calls.push_back("openTouchLeading"); }
    int count(const std::string& name) const { return static_cast<int>(std::count(calls.begin(), calls.end(), name)); }
    std::vector<std::string> calls;
};

class TutorialMapTest : public MapLayerTest {
protected:
    TutorialMapTest()
    {
        CCBCustomClassLoaderLibrary::sharedCustomClassLoaderLibrary()->registerCustomClassLoader();
        std::vector<unsigned char> bytes = engine::SceneFileWriter("CCBTutorialNavigateCursor").bytes();
        res.write("interface/obj/CCBTutorialNavigateCursor.ccbi", std::string(bytes.begin(), bytes.end()));
    }
    ~TutorialMapTest() override
    {
        CC_SAFE_RELEASE(delegate);
        CCBCustomClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
    }

    // The rooms on a stage of its own, hosted by the tutorial quest map, faded in, the
    // delegate set before entering.
    TutorialMapLayer* buildTutorial(int stage, int perRow, std::vector<MAP_ROOM> rooms,
                                    std::vector<MAP_ROOM_TILE> tiles = {})
    {
        for (MAP_ROOM& r : rooms) {
            r.stageId = stage;
        }
        for (MAP_ROOM_TILE& t : tiles) {
            t.stageId = stage;
        }
        dungeon()->setVariationId(stage);
        dungeon()->setMapStageList({MAP_STAGE{stage, 2, perRow}});
        dungeon()->setMapRoomList(rooms);
        dungeon()->setMapRoomTileList(tiles);
        return enterTutorial();
    }
    // A tutorial quest's floor as the local game server hands it out ("tutorial_first" or
    // "tutorial_second" of its fixtures), its layout read from the sample pack's floor file.
    TutorialMapLayer* buildFixtureFloor(const char* fixture)
    {
        engine::CCFileUtils::sharedFileUtils()->setSearchPaths({res.path(), testing_support::packDir() + "/"});
        picojson::value replies;
        EXPECT_EQ(picojson::parse(replies, testing_support::readTextFile(testing_support::sourceDir() +
                                                                         "/server/fixtures/replies.json")),
                  "");
        dungeon()->setDungeonSaveJson(
            replies.get(fixture).get("floors").get<picojson::array>().at(0).get<picojson::object>());
        EXPECT_TRUE(dungeon()->deserializeDungeonSaveData());
        return enterTutorial();
    }
    TutorialMapLayer* enterTutorial()
    {
        RecordingQuestMap* scene = RecordingQuestMap::create();
        scene->retain();
        CC_SAFE_RELEASE(delegate);
        delegate = scene;
        tutorial = dynamic_cast<TutorialMapLayer*>(buildOn(scene));
        // Entered again with the delegate, as the scene sets it on entry.
        tutorial->onExit();
        tutorial->setTutorialDelegate(delegate);
        tutorial->onEnter();
        host.advance(1.2f);
        return tutorial;
    }
    void walkRight() { drag(CCPoint(250, 300), CCPoint(30, 300), 4, 0.4f); }
    // One room the way given, then the glide's end.
    void walk(int direction)
    {
        switch (direction) {
        case MAP_DIRECTION_RIGHT:
            walkRight();
            break;
        case MAP_DIRECTION_LEFT:
            drag(CCPoint(30, 300), CCPoint(250, 300), 4, 0.4f);
            break;
        case MAP_DIRECTION_UP:
            drag(CCPoint(160, 450), CCPoint(160, 150), 4, 0.4f);
            break;
        default:
            drag(CCPoint(160, 150), CCPoint(160, 450), 4, 0.4f);
            break;
        }
        host.advance(1.f);
    }
    // The first quest's floor, walked from its start (room 17) to the signboard's room (20).
    void walkToTheSignboard()
    {
        buildFixtureFloor("tutorial_first");
        ASSERT_EQ(tutorial->getCurrentRoomNo(), 17);
        for (int i = 0; i < 3; ++i) {
            walk(MAP_DIRECTION_RIGHT);
        }
        ASSERT_EQ(tutorial->getCurrentRoomNo(), 20);
    }
    // The navigator shown and its cursor tapped.
    void tapTheSignboard()
    {
        tutorial->addTutorialNavigator();
        auto* cursor = dynamic_cast<CCBTutorialNavigateCursor*>(tutorial->getRoomLayer()->getChildByTag(kSignboard));
        ASSERT_NE(cursor, nullptr);
        EXPECT_FALSE(tutorial->getCanMove());
        engine::CCRect r = cursor->getGlobalRect();
        CCPoint centre(r.getMidX(), r.getMidY());
        engine::TouchInput::began(1, centre);
        engine::TouchInput::ended(1, centre);
        EXPECT_FALSE(cursor->isVisible());
    }
    // A slow drag in two moves, the leader pulled up by their sum; then it glides home.
    void lookIn(float first, float second)
    {
        engine::TouchInput::began(1, CCPoint(160, 400));
        host.tick(1, 0.25f);
        engine::TouchInput::moved(1, CCPoint(160, 400 - first));
        host.tick(1, 0.25f);
        engine::TouchInput::moved(1, CCPoint(160, 400 - first - second));
        host.tick(1, 0.25f);
        engine::TouchInput::ended(1, CCPoint(160, 400 - first - second));
        host.advance(1.f);
    }

    // The first-battle reports so far.
    std::vector<std::string> battles() const
    {
        std::vector<std::string> out;
        for (const std::string& call : delegate->calls) {
            if (call.rfind("FirstBattleEnded", 0) == 0) {
                out.push_back(call);
            }
        }
        return out;
    }

    RecordingQuestMap* delegate = nullptr;  // retained: the scene of the last build
    TutorialMapLayer* tutorial = nullptr;
};

TEST_F(TutorialMapTest, WithoutCanMoveADragMovesNothingButTheTouchUpStillLeads)
{
    buildTutorial(kFirst, 3, {room(1, MAP_DIRECTION_RIGHT, MapLayer::kStartRoomEvent), room(2, 3), room(3, 2)});
    walkRight();
    host.advance(1.f);
    ASSERT_EQ(delegate->count("FirstCharacterMovedEnded"), 1);
    tutorial->setCanMove(false);
    delegate->calls.clear();
    CCPoint roomLayer = tutorial->getRoomLayer()->getPosition();
    walkRight();
    host.advance(1.f);
    EXPECT_TRUE(tutorial->getRoomLayer()->getPosition().equals(roomLayer));
    EXPECT_EQ(tutorial->getCurrentRoomNo(), 2);
    EXPECT_EQ(delegate->count("closeTouchLeading"), 1);
    EXPECT_EQ(delegate->count("FirstCharacterMovedEnded"), 0);
}

TEST_F(TutorialMapTest, TheLeaderFadesInOnce)
{
    buildFixtureFloor("tutorial_first");
    tutorial->fadeInCharacter();
    tutorial->fadeInCharacter();
    EXPECT_EQ(delegate->count("FirstCharacterFadeinEnded"), 1);
    BaseMapChara* leader = tutorial->getLeader();
    EXPECT_EQ(leader->getMotionState(), 1);
    EXPECT_EQ(leader->getNowPattern(), BASEMAPCHARA_ANIMPATTERN_DOWN);
    EXPECT_EQ(leader->getPrevPattern(), BASEMAPCHARA_ANIMPATTERN_LEFT);
}

TEST_F(TutorialMapTest, OnTheWayToRoomTwentyTheSignboardComesFirstThenTheLookIn)
{
    walkToTheSignboard();
    EXPECT_EQ(delegate->count("FirstCharacterMovedEnded"), 1);
    EXPECT_EQ(delegate->count("DisregardSignBoard"), 1);  // no navigator shown on the way in
    EventManager::sharedEventManager()->setEventCommandDataList(
        {EVENT_COMMAND_DATA{1, {kFirst, EVENT_TRIGGER_TAPTILE, kSignboard, -1, 20, 185}},
         EVENT_COMMAND_DATA{17, {600}}, EVENT_COMMAND_DATA{18, {}}});
    EventManager::sharedEventManager()->initialize(tutorial, kFirst);
    CCPoint chara = tutorial->getCharaLayer()->getPosition();
    drag(CCPoint(200, 200), CCPoint(200, 420), 4, 0.4f);
    EXPECT_TRUE(tutorial->getCharaLayer()->getPosition().equals(chara));
    // A tap on the signboard's tile raises nothing before the signboard was tapped.
    CCPoint onSign = tutorial->tilePoint(185) + CCPoint(16, -32);
    engine::TouchInput::began(1, onSign);
    engine::TouchInput::ended(1, onSign);
    host.tick();
    EXPECT_FALSE(EventManager::sharedEventManager()->getEventGardState(kSignboard));

    tapTheSignboard();
    EXPECT_EQ(delegate->count("TapSignBoard"), 1);
    EXPECT_TRUE(tutorial->isSignboardTapped());
    EXPECT_TRUE(tutorial->getCanMove());

    // The leader pulled up by exactly 130 points looks in on nothing; by 131 it does, once.
    CCPoint home = tutorial->getLeaderHome();
    lookIn(60, 70);
    EXPECT_EQ(delegate->count("FirstLookInSuccess"), 0);
    EXPECT_FALSE(tutorial->isLookInSucceeded());
    EXPECT_TRUE(tutorial->getLeader()->getPosition().equals(home));
    lookIn(60, 71);
    EXPECT_EQ(delegate->count("FirstLookInSuccess"), 1);
    EXPECT_TRUE(tutorial->isLookInSucceeded());
    EXPECT_EQ(tutorial->getCurrentRoomNo(), 20);
    EXPECT_EQ(delegate->count("DisregardSignBoard"), 1);
}

TEST_F(TutorialMapTest, TouchUpsInTheTopRightCornerAreIgnored)
{
    struct Case {
        CCPoint end;
        int room;
    } cases[] = {{CCPoint(300, 530), 2}, {CCPoint(280, 530), 1}};
    for (const Case& c : cases) {
        // A drag to the right takes the party from room 2 to room 1.
        buildTutorial(999902010, 2, {room(1, MAP_DIRECTION_RIGHT), room(2, MAP_DIRECTION_LEFT, MapLayer::kStartRoomEvent)});
        drag(CCPoint(c.end.x - 100, c.end.y), c.end, 2, 0.1f);  // a flick
        host.advance(1.f);
        EXPECT_EQ(tutorial->getDestinationRoomNo(), c.room) << c.end.x;
    }
}

TEST_F(TutorialMapTest, EnteringRoomSixteenTwiceReportsTheFirstBattleTwice)
{
    buildTutorial(kFirst, 1, {room(16, 0, MapLayer::kStartRoomEvent)});
    // The layer leaves its delegate as the battle covers it; the scene sets itself again.
    host.director()->pushScene(engine::CCScene::create());
    host.tick();
    host.director()->popScene();
    host.tick();
    EXPECT_EQ(battles(), (std::vector<std::string>{"FirstBattleEnded false", "FirstBattleEnded true"}));
}

TEST_F(TutorialMapTest, TheDragUpFromTheSignboardLooksInAndRoomSixteensBattleReportsIt)
{
    walkToTheSignboard();
    tapTheSignboard();
    // Room 16's group attacks on arrival: the tutorial's encounter is pushed over the map.
    engine::CCScene* mapScene = host.director()->getRunningScene();
    walk(MAP_DIRECTION_UP);
    host.advance(2.f);
    EXPECT_EQ(delegate->count("FirstLookInSuccess"), 1);
    ASSERT_EQ(tutorial->getCurrentRoomNo(), 16);
    ASSERT_NE(host.director()->getRunningScene(), mapScene);
    EXPECT_EQ(BattleManager::sharedBattleManager()->getEnemy().size(), 1u);
    host.director()->popScene();
    host.tick(2);
    EXPECT_EQ(host.director()->getRunningScene(), mapScene);
    EXPECT_EQ(battles(), std::vector<std::string>{"FirstBattleEnded true"});
}

TEST_F(TutorialMapTest, TheSecondQuestsMomentsAreReportedOnceEach)
{
    buildFixtureFloor("tutorial_second");
    ASSERT_EQ(tutorial->getCurrentRoomNo(), 31);
    // Right after the touch-up the glide has begun and the party takes the waiting state.
    drag(CCPoint(160, 450), CCPoint(160, 420), 1, 0.4f);
    EXPECT_EQ(tutorial->getLeader()->getMotionState(), 1);
    for (BaseMapChara* f : tutorial->getFollowers()) {
        EXPECT_EQ(f->getMotionState(), 1);
    }
    host.advance(1.f);
    struct Step {
        int direction;
        int room;
    } steps[] = {{MAP_DIRECTION_UP, 27},    {MAP_DIRECTION_UP, 23},    {MAP_DIRECTION_DOWN, 27},
                 {MAP_DIRECTION_DOWN, 31},  {MAP_DIRECTION_LEFT, 30},  {MAP_DIRECTION_LEFT, 29},
                 {MAP_DIRECTION_RIGHT, 30}, {MAP_DIRECTION_RIGHT, 31}, {MAP_DIRECTION_UP, 27},
                 {MAP_DIRECTION_UP, 23},    {MAP_DIRECTION_UP, 19},    {MAP_DIRECTION_RIGHT, 20}};
    for (const Step& step : steps) {
        walk(step.direction);
        ASSERT_EQ(tutorial->getCurrentRoomNo(), step.room);
    }
    EXPECT_EQ(delegate->count("TreasureBoxDiscoverd"), 1);
    EXPECT_EQ(delegate->count("NPCDiscoverd"), 1);
    EXPECT_EQ(delegate->count("PressSwitch"), 1);
    EXPECT_EQ(delegate->count("EncounterBoss"), 0);
    EXPECT_EQ(delegate->count("FirstCharacterMovedEnded"), 0);  // first quest only
    walk(MAP_DIRECTION_UP);
    EXPECT_EQ(delegate->count("EncounterBoss"), 1);
}

TEST_F(TutorialMapTest, BoxesThatHoldAMonsterAreLockedOrGiveNothingOpenSilently)
{
    MAP_ENEMY_GROUP group;
    group.groupId = 3;
    group.roomNo = 1;
    group.boxFlag = 1;
    group.boxTileIndex = 185;
    group.slots[0].enemy.monsterId = 100000001;
    group.slots[0].enemy.serial = 9;
    dungeon()->setMapEnemyGroupList({group});
    struct Case {
        MAP_TREASURE_BOX record;
        const char* sound;
    } cases[] = {{boxRecord(1, 3), ""}, {boxRecord(1, -1), ""}, {boxRecord(-1), ""}, {boxRecord(900504, 0, 5), "se_00015"}};
    for (const Case& c : cases) {
        MAP_TREASURE_BOX record = c.record;
        record.stageId = 999902010;
        dungeon()->setMapTreasureBoxList({record});
        buildTutorial(999902010, 1, {room(1, 0, MapLayer::kStartRoomEvent)});
        sounds.clear();
        CCPoint onBox = tutorial->tilePoint(185) + CCPoint(16, -32);
        engine::TouchInput::began(1, onBox);
        engine::TouchInput::ended(1, onBox);
        host.tick();
        std::string opening;
        for (const std::string& s : sounds) {
            if (s == "se_00015" || s == "se_00139") {
                opening = s;
            }
        }
        EXPECT_EQ(opening, c.sound) << record.itemId << " " << record.enemyGroupId;
    }
}

TEST_F(TutorialMapTest, AGroupOfFiveGivesFiveEnemies)
{
    MAP_ENEMY_GROUP group;
    group.roomNo = 1;
    for (int i = 0; i < 5; ++i) {
        group.slots[i].enemy.monsterId = 100000001;
        group.slots[i].enemy.position = 5 + i;
        group.slots[i].enemy.serial = i + 1;
    }
    dungeon()->setMapEnemyGroupList({group});
    buildTutorial(999902010, 1, {room(1, 0, MapLayer::kStartRoomEvent)});
    tutorial->setMapState(MAP_STATE_ENCOUNTER_DONE);
    host.tick();
    EXPECT_EQ(BattleManager::sharedBattleManager()->getEnemy().size(), 5u);
    EXPECT_EQ(tutorial->getMapState(), MAP_STATE_WALKING);
}

TEST_F(TutorialMapTest, BeforeItsBattleTheTeamIsWrittenBackButNotTheSupportMember)
{
    buildTutorial(999902010, 1, {room(1, 0, MapLayer::kStartRoomEvent)});
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    savemonsterdata changed;
    ASSERT_TRUE(save->getMonsterDataFromInventoryId(1, &changed, false));
    changed.now_hp = 77;
    save->setMonsterDataFromInventoryId(1, &changed);
    SaveFriendData friendData;
    ASSERT_TRUE(save->getFriendData("20004", &friendData, false));
    friendData.leader.now_hp = 77;
    save->setFriendMonsterData("20004", &friendData.leader);
    tutorial->doEncounter(false);
    savemonsterdata member;
    save->getMonsterDataFromInventoryId(1, &member, false);
    EXPECT_EQ(member.now_hp, 30);
    save->getFriendData("20004", &friendData, false);
    EXPECT_EQ(friendData.leader.now_hp, 77);
}

TEST_F(TutorialMapTest, AFallenMemberIsReportedOnlyOnce)
{
    buildTutorial(kFirst, 1, {room(1, 0, MapLayer::kStartRoomEvent)});
    std::vector<savemonsterdata> party = tutorial->getPartyList();
    ASSERT_GE(party.size(), 2u);
    tutorial->changeCharacterByStatus(0.f, false);
    EXPECT_EQ(delegate->count("FriendDied"), 0);  // all standing
    party[1].now_hp = 0;
    tutorial->updateGage(party, true);
    tutorial->changeCharacterByStatus(0.f, false);
    EXPECT_EQ(delegate->count("FriendDied"), 1);
    party[0].now_hp = 0;
    tutorial->updateGage(party, true);
    tutorial->changeCharacterByStatus(0.f, false);
    EXPECT_EQ(delegate->count("FriendDied"), 1);
}

TEST_F(TutorialMapTest, ThePartyWindowHoldsTheScriptedSupportMemberWithNamesAboveIt)
{
    loadMonsters(testing_support::slimeJson(100000001, "Slime") + "," +
                 testing_support::slimeJson(100000002, "Longnameslime") + "," +
                 testing_support::slimeJson(210009999, "Fluffy Cat"));
    buildTutorial(kFirst, 1, {room(1, 0, MapLayer::kStartRoomEvent)});
    ASSERT_FALSE(tutorial->getPartyList().empty());
    const savemonsterdata& support = tutorial->getPartyList().back();
    EXPECT_EQ(support.serialid, 210009999);  // not the quest's support friend
    EXPECT_TRUE(support.isHelper);

    engine::CCSprite* window = tutorial->getPartyWindow();
    float h = window->getContentSize().height;
    engine::CCNode* gauge = window->getChildByTag(MapLayer::kHpGaugeTagBase + 5);
    ASSERT_NE(gauge, nullptr);
    EXPECT_TRUE(gauge->getPosition().equals(CCPoint(283, h - 29)));
    auto labelAt = [](engine::CCNode* parent, const std::string& text) -> engine::CCLabelTTF* {
        for (unsigned i = 0; parent->getChildren() != nullptr && i < parent->getChildren()->count(); ++i) {
            auto* l = dynamic_cast<engine::CCLabelTTF*>(parent->getChildren()->objectAtIndex(i));
            if (l != nullptr && text == l->getString()) {
                return l;
            }
        }
        return nullptr;
    };
    // Names sit on the status layer (window 568 points high), cut to 7 characters.
    engine::CCLabelTTF* name = labelAt(tutorial->getStatusLayer(), "Longnam");
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->getPosition().equals(CCPoint(83, 554)));
    engine::CCLabelTTF* supportName = labelAt(tutorial->getStatusLayer(), "Fluffy ");
    ASSERT_NE(supportName, nullptr);
    EXPECT_TRUE(supportName->getPosition().equals(CCPoint(287, 554)));
    EXPECT_EQ(labelAt(window, "Longnam"), nullptr);
    // The member at its top level (slot 2): "Lv:" in the font's own colour.
    engine::CCLabelTTF* top = labelAt(window, "Lv:");
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->getPosition().equals(CCPoint(120, h - 57)));
    EXPECT_EQ(top->getColor().b, 255);
}

TEST_F(TutorialMapTest, OnceThePartyWindowShowsTheNamesSitOnItAndOnScreen)
{
    res.write("images/window/quest_window_01.png", testing_support::pngBytes(320, 80));
    buildTutorial(kFirst, 1, {room(1, 0, MapLayer::kStartRoomEvent)});
    tutorial->setStatusShown(true, 0.f);
    host.advance(3.f);  // idle past the 120 frames
    ASSERT_TRUE(tutorial->getStatusLayer()->isVisible());
    engine::CCSprite* window = tutorial->getPartyWindow();
    CCPoint low = window->convertToWorldSpace(CCPoint());
    CCPoint high = window->convertToWorldSpace(CCPoint(window->getContentSize().width, window->getContentSize().height));
    EXPECT_FLOAT_EQ((low.x + high.x) / 2, 160.f);  // centred on the screen
    engine::CCNode* status = tutorial->getStatusLayer();
    int names = 0;
    for (unsigned i = 0; i < status->getChildrenCount(); ++i) {
        auto* label = dynamic_cast<engine::CCLabelTTF*>(status->getChildren()->objectAtIndex(i));
        if (label == nullptr) {
            continue;
        }
        ++names;
        CCPoint at = status->convertToWorldSpace(label->getPosition());
        EXPECT_LT(at.y, 568.f) << label->getString();
        EXPECT_GT(at.y, low.y) << label->getString();
        EXPECT_LT(at.y, high.y) << label->getString();
    }
    EXPECT_EQ(names, static_cast<int>(tutorial->getPartyList().size()));
}

} // namespace
