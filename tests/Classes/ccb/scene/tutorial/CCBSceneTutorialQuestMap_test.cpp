// The tutorial dungeon scene: the navigator's message of each floor report, the command bar's
// lesson rules, the touch that only clears skill-result pop-ups, the back key with nothing open
// and the step move at the clear.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/tutorial/CCBSceneTutorialQuestMap.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "ccb/sceneparts/CCBScenePartsCommandMenu.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "data/SavePlayerData.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/extensions/CCControlButton.h"
#include "map/PlayingDungeonManager.h"
#include "map/TutorialMapLayer.h"
#include "sprite/CCSpriteQuestIcon.h"
#include "support/TestImages.h"

namespace ccb_test {
namespace {

using namespace engine;
using Map = CCBSceneTutorialQuestMap;

const int kStage = 7;
const int kPicture = 90001;

class TutorialQuestMapTest : public SceneTest {
protected:
    TutorialQuestMapTest()
    {
        loadMaster(R"({"scenario": {"quest_data": {"99990101": {"area_id": 999, "name": "First Steps"}}}})");
        PlayingDungeonManager::sharedPlayingDungeonManager()->reset();
        writeSceneFile("interface/sceneparts/CCBScenePartsSupportMessage.ccbi", "CCBScenePartsSupportMessage", nullptr);
        writeMapScene(false);
    }
    ~TutorialQuestMapTest() override { PlayingDungeonManager::sharedPlayingDungeonManager()->reset(); }
    // Without the map's place no floor is built: the scene's own rules are what the tests see.
    // With it, a one-room floor of an ordinary stage and its mini map.
    void writeMapScene(bool floor)
    {
        if (floor) {
            PlayingDungeonManager* dungeon = PlayingDungeonManager::sharedPlayingDungeonManager();
            dungeon->setVariationId(kStage);
            dungeon->setMapStageList({MAP_STAGE{kStage, 1, 1}});
            MAP_ROOM room;
            room.stageId = kStage;
            room.roomNo = 1;
            room.movable = 0;
            room.imageId = kPicture;
            dungeon->setMapRoomList({room});
            res.write("images/quest/map/mc" + std::to_string(kPicture) + ".png", testing_support::pngBytes(320, 320));
        }
        writeSceneFile("interface/scene/CCBSceneTutorialQuestMap.ccbi", "CCBSceneTutorialQuestMap",
                       [floor](SceneFileWriter& file) {
                           if (floor) {
                               file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_mapLayer"));
                           }
                           SceneNode footer = SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbFooterCommand");
                           for (int tag = 0; tag < 5; ++tag) {
                               footer.add(SceneNode("CCControlButton").set("tag", SceneValue::integer(tag)));
                           }
                           file.root().add(footer);
                           file.root().add(
                               SceneNode("CCBFile")
                                   .member(kSceneTargetDocumentRoot, "_supportMessage")
                                   .set("ccbFile", SceneValue::ccbFile("interface/sceneparts/CCBScenePartsSupportMessage.ccbi")));
                           file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_pickUp"));
                           SceneNode menu = SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_menuWindow");
                           menu.add(SceneNode("CCControlButton").set("tag", SceneValue::integer(1)));
                           menu.add(SceneNode("CCControlButton").set("tag", SceneValue::integer(999)));
                           menu.add(SceneNode("CCControlButton").member(kSceneTargetDocumentRoot, "_escape"));
                           file.root().add(menu);
                       });
    }
    Map* open(int step)
    {
        loadSave(R"({"player": {"usrId": 10001, "tutorial": )" + std::to_string(step) +
                 R"(}, "questInfo": {"area": 999, "quest": 99990101}})");
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        CCScene* scene = manager->createScene(manager->getSceneFilePath("CCBSceneTutorialQuestMap.ccbi"), nullptr, nullptr);
        if (!scene) {
            return nullptr;
        }
        if (host.director()->getRunningScene()) {
            host.director()->replaceScene(scene);
        } else {
            host.runScene(scene);
        }
        host.tick();
        return dynamic_cast<Map*>(scene->getChildren()->objectAtIndex(0));
    }
    static int step()
    {
        SavePlayerData player;
        KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
        return player.tutorial;
    }
};

TEST(TutorialQuestMapRules, TheFirstQuestOffersAtMostItemsAndTheSecondNoSkills)
{
    constexpr unsigned kSkill = 1u << 0;
    constexpr unsigned kItem = 1u << 1;
    constexpr unsigned kTactics = 1u << 2;
    const struct {
        bool enable;
        bool mapBuilt;
        Map::QuestKind quest;
        bool items;
        unsigned allowed;
    } cases[] = {
        {true, true, Map::kFirstQuest, true, kItem},
        {true, true, Map::kFirstQuest, false, 0},
        {true, true, Map::kSecondQuest, true, kItem | kTactics},
        {true, true, Map::kSecondQuest, false, kTactics},
        {true, true, Map::kLaterDungeon, true, kSkill | kItem | kTactics},
        {true, false, Map::kLaterDungeon, true, kItem},  // before the mini map exists
        {false, true, Map::kLaterDungeon, true, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Map::allowedCommands(c.enable, c.mapBuilt, c.quest, c.items), c.allowed)
            << c.quest << " enable " << c.enable << " map " << c.mapBuilt << " items " << c.items;
    }
}

TEST_F(TutorialQuestMapTest, EachFloorReportShowsItsMessageKind)
{
    Map* map = open(20);
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getSupportMessage(), nullptr);
    const struct {
        void (*report)(Map*);
        int kind;
    } cases[] = {
        {[](Map* m) { m->FirstCharacterFadeinEnded(); }, 4},
        {[](Map* m) { m->FirstCharacterMovedEnded(); }, 5},
        {[](Map* m) { m->DisregardSignBoard(); }, 6},
        {[](Map* m) { m->TapSignBoard(); }, 7},
        {[](Map* m) { m->FirstLookInSuccess(); }, 8},
        {[](Map* m) { m->FirstBattleEnded(true); }, 9},
        {[](Map* m) { m->FirstBattleEnded(false); }, 10},
        {[](Map* m) { m->TreasureBoxDiscoverd(); }, 18},
        {[](Map* m) { m->NPCDiscoverd(); }, 19},
        {[](Map* m) { m->FriendDied(); }, 20},
        {[](Map* m) { m->EncounterBoss(); }, 21},
        {[](Map* m) { m->PressSwitch(); }, 22},
    };
    for (const auto& c : cases) {
        c.report(map);
        EXPECT_EQ(map->getSupportMessage()->getNowMessage(), c.kind);
    }
    // The moved-ended report frames the highlight.
    map->FirstCharacterMovedEnded();
    EXPECT_TRUE(map->getPickUp()->isVisible());
}

TEST_F(TutorialQuestMapTest, ATouchWithPopUpsAndNoNavigatorOnlyRemovesThem)
{
    Map* map = open(20);
    ASSERT_NE(map, nullptr);
    map->getSupportMessage()->setVisible(false);
    EXPECT_FALSE(map->ccTouchBegan(nullptr, nullptr)) << "nothing to remove, nothing claimed";
    map->addChild(CCNode::create(), 1000, Map::kPopupTag);
    map->addChild(CCNode::create(), 1000, Map::kPopupTag);
    sounds.clear();
    EXPECT_TRUE(map->ccTouchBegan(nullptr, nullptr));
    EXPECT_EQ(map->getChildByTag(Map::kPopupTag), nullptr);
    EXPECT_FALSE(map->getSupportMessage()->isVisible());
    EXPECT_EQ(sounds, std::vector<std::string>{"se_00001"});
}

// The menu's buttons come on with the menu, but never the escape button or the one tagged 999.
TEST_F(TutorialQuestMapTest, TheMenuKeepsItsEscapeButtonOff)
{
    Map* map = open(20);
    ASSERT_NE(map, nullptr);
    CCNode* menu = map->getBoundNode("_menuWindow");
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(map->getEscapeButton(), nullptr);
    map->menuButtonEnabled(menu, false);
    map->menuButtonEnabled(menu, true);
    auto* plain = dynamic_cast<CCControlButton*>(menu->getChildByTag(1));
    auto* kept = dynamic_cast<CCControlButton*>(menu->getChildByTag(999));
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(plain->isEnabled());
    EXPECT_FALSE(map->getEscapeButton()->isEnabled()) << "the tutorial dungeon cannot be left";
    kept->setEnabled(false);
    map->menuButtonEnabled(menu, true);
    EXPECT_FALSE(kept->isEnabled());
}

TEST_F(TutorialQuestMapTest, TheBackKeyWithNothingOpenDoesNothing)
{
    Map* map = open(20);
    ASSERT_NE(map, nullptr);
    map->keyBackClicked();
    host.advance(0.3f);
    EXPECT_FALSE(map->isMenuVisible());
    EXPECT_EQ(map->getShownConfirmation(), 0);
}

TEST_F(TutorialQuestMapTest, TheClearMovesTwentyToThirtyAndFortyToSeventyOnly)
{
    const struct {
        int before;
        int after;
    } cases[] = {{20, 30}, {40, 70}, {11, 11}, {30, 30}, {100, 100}};
    for (const auto& c : cases) {
        Map* map = open(c.before);
        ASSERT_NE(map, nullptr);
        http->hold(true);
        map->dungeonClear();
        EXPECT_EQ(step(), c.after) << c.before;
        EXPECT_NE(http->lastSent("dungeon/finish"), nullptr) << "the ordinary clear runs first";
        http->releaseAll();
        http->hold(false);
        http->clearSent();
        host.advance(0.2f);
    }
}

// The zoom waits for the party to be free to move; the highlight frame halves with the small map.
TEST_F(TutorialQuestMapTest, TheZoomWaitsForMovesAndScalesTheHighlightFrame)
{
    writeMapScene(true);
    Map* map = open(100);
    ASSERT_NE(map, nullptr);
    auto* layer = dynamic_cast<TutorialMapLayer*>(map->getMapLayer());
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(map->getMiniMapLayer(), nullptr);
    host.advance(1.2f);  // the fade-in
    ASSERT_EQ(layer->getMapState(), MAP_STATE_WALKING);
    layer->setCanMove(false);
    map->pressedZoom(nullptr, 0);
    EXPECT_FALSE(map->isZoomed()) << "no zoom while moves are held";
    layer->setCanMove(true);
    map->pressedZoom(nullptr, 0);
    EXPECT_TRUE(map->isZoomed());
    EXPECT_FLOAT_EQ(map->getPickUp()->getScale(), 0.5f);
    map->pressedZoom(nullptr, 0);
    EXPECT_FALSE(map->isZoomed());
    EXPECT_FLOAT_EQ(map->getPickUp()->getScale(), 1.f);
}

// Touch on or off applies as asked even while the floor fades in (state 1) or is set up (5).
TEST_F(TutorialQuestMapTest, TouchOnAppliesWhateverTheFloorsState)
{
    writeMapScene(true);
    Map* map = open(100);
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getMapLayer(), nullptr);
    CCNode* footer = map->getBoundNode("_ccbFooterCommand");
    ASSERT_NE(footer, nullptr);
    auto* tactics = dynamic_cast<CCControlButton*>(footer->getChildByTag(2));
    ASSERT_NE(tactics, nullptr);
    for (int state : {MAP_STATE_FADING_IN, MAP_STATE_RESUME_BATTLE}) {
        map->getMapLayer()->setMapState(state);
        map->setTouchEnabled(true);
        EXPECT_TRUE(map->isMenuButtonEnabled()) << state;
        EXPECT_FALSE(map->isWindowsOpen()) << state;
        EXPECT_TRUE(tactics->isEnabled()) << state;
        map->setTouchEnabled(false);
        EXPECT_FALSE(map->isMenuButtonEnabled()) << state;
        EXPECT_TRUE(map->isWindowsOpen()) << state;
        EXPECT_FALSE(tactics->isEnabled()) << state;
    }
}

// Closing the message window sounds once, whether it ends the skill flow or steps back in the
// item flow, and leaves the target icons untappable.
TEST_F(TutorialQuestMapTest, ClosingTheMessageWindowSoundsOnceAndLocksTheTargetsInEveryFlow)
{
    const struct {
        const char* flow;
        void (CCBSceneQuestMap::*open)();
    } cases[] = {{"skill", &CCBSceneQuestMap::openSkillFlow}, {"item", &CCBSceneQuestMap::openItemFlow}};
    for (const auto& c : cases) {
        Map* map = open(100);
        ASSERT_NE(map, nullptr);
        auto* menu = CCBScenePartsCommandMenu::create();
        CCNode* targets = CCNode::create();
        CCNode* holder = CCNode::create();
        auto* target = CCSpriteQuestIcon::create();
        holder->addChild(target, 0, 0);
        targets->addChild(holder, 0, 0);
        menu->addChild(targets);
        ASSERT_TRUE(menu->onAssignCCBMemberVariable(menu, "_ccbTargetNode", targets));
        map->addChild(menu);
        map->onAssignCCBMemberVariable(map, "_ccbCommandMenu", menu);
        (map->*c.open)();
        menu->setTargetIconTapEnable(true);
        CCNode* close = CCNode::create();
        close->setTag(2);
        sounds.clear();
        map->pressedClose(close);
        EXPECT_EQ(sounds, std::vector<std::string>{"se_00003"}) << c.flow;
        EXPECT_FALSE(target->getTapEnable()) << c.flow;
        host.advance(0.2f);
    }
}

} // namespace
} // namespace ccb_test
