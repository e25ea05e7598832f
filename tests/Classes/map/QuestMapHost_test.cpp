// The quest map over its floor: the footer, zoom and menu refused while the floor fades in or
// the party walks, and the entry again after a battle keeping the floor and its layout.

#include "Classes/map/MapLayerTest.h"

#include "ccb/dialog/DialogObj.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "ccb/sceneparts/CCBScenePartsCommandMenu.h"
#include "engine/core/CCNode.h"

namespace map_test {
namespace {

class QuestMapHostTest : public MapLayerTest {
protected:
    ~QuestMapHostTest() override { MapLayer::bTipsDisp = false; }
    // The status-window switch of the footer (tag 4 shows the window) pressed.
    void pressShowStatus()
    {
        engine::CCNode* button = engine::CCNode::create();
        button->setTag(4);
        questMap->pressedFooter(button, 0);
    }
};

TEST_F(QuestMapHostTest, TheFooterIsRefusedDuringTheFadeInAndWhileThePartyWalks)
{
    setFloor(2, {room(1, MAP_DIRECTION_RIGHT, MapLayer::kStartRoomEvent), room(2, MAP_DIRECTION_LEFT)});
    build();
    ASSERT_EQ(layer->getMapState(), MAP_STATE_FADING_IN);
    EXPECT_TRUE(questMap->isFieldInputRefused());
    pressShowStatus();
    EXPECT_FALSE(questMap->isStatusButtonOn());

    host.advance(1.2f);  // faded in
    ASSERT_EQ(layer->getMapState(), MAP_STATE_WALKING);
    drag(engine::CCPoint(260, 300), engine::CCPoint(60, 300), 4, 0.2f);
    host.tick();
    ASSERT_TRUE(layer->isMoving());
    EXPECT_TRUE(questMap->isFieldInputRefused());
    pressShowStatus();
    EXPECT_FALSE(questMap->isStatusButtonOn());

    host.advance(1.5f);
    ASSERT_FALSE(layer->isMoving());
    EXPECT_FALSE(questMap->isFieldInputRefused());
    pressShowStatus();
    EXPECT_TRUE(questMap->isStatusButtonOn());
}

TEST_F(QuestMapHostTest, AfterABattleTheSameSceneEntersAgainOverItsFloorAndMovesItsLayoutOnce)
{
    setWindow(480.f);
    setFloor(1, {room(1, 0, MapLayer::kStartRoomEvent)});
    CCBSceneQuestMap* mapScene = CCBSceneQuestMap::create();
    engine::CCNode* window = engine::CCNode::create();
    window->setPosition(engine::CCPoint(200, 400));
    mapScene->addChild(window);
    mapScene->onAssignCCBMemberVariable(mapScene, "_ccbMinimapWindow", window);
    buildOn(mapScene);
    EXPECT_EQ(window->getPosition().y, 408.f) << "a 480-point screen lifts the mini-map window";
    engine::CCScene* onScreen = host.director()->getRunningScene();

    for (int battle = 0; battle < 2; ++battle) {
        host.director()->pushScene(engine::CCScene::create());
        host.tick();
        EventManager::sharedEventManager()->setEnableMessageCommand(false);
        host.director()->popScene();
        host.tick();
        EXPECT_EQ(host.director()->getRunningScene(), onScreen);
        EXPECT_EQ(questMap->getMapLayer(), layer) << "no second floor is built";
        EXPECT_TRUE(EventManager::sharedEventManager()->getEnableMessageCommand());
    }
    EXPECT_EQ(window->getPosition().y, 408.f);
}

TEST_F(QuestMapHostTest, ThePartyIsTheTeamsFiveSlotsAndTheHelperLast)
{
    setFloor(1, {room(1, 0, MapLayer::kStartRoomEvent)});
    build();
    std::vector<savemonsterdata> all = questMap->getPartyStatus(false);
    ASSERT_EQ(all.size(), 6u);
    const int inventory[] = {1, 2, 3, -1, -1};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(all[i].inventoryId, inventory[i]) << i;
        EXPECT_EQ(all[i].serialid != 0, inventory[i] != -1) << i;
    }
    EXPECT_EQ(all[1].lv, 12);
    EXPECT_EQ(all[5].serialid, 100000001);
    EXPECT_EQ(all[5].lv, 20);

    std::vector<savemonsterdata> filled = questMap->getPartyStatus(true);
    ASSERT_EQ(filled.size(), 4u);
    EXPECT_EQ(filled[2].inventoryId, 3);
    EXPECT_EQ(filled[3].lv, 20);
}

TEST_F(QuestMapHostTest, TheBackKeyClosesTheInnermostWindowFirstAndElseOpensTheMenu)
{
    setFloor(1, {room(1, 0, MapLayer::kStartRoomEvent)});
    CCBSceneQuestMap* mapScene = CCBSceneQuestMap::create();
    // Each window in its frame: the frame is what shows and hides.
    auto framed = [&](const char* member) {
        engine::CCNode* frame = engine::CCNode::create();
        engine::CCNode* window = engine::CCNode::create();
        frame->addChild(window);
        mapScene->addChild(frame);
        mapScene->onAssignCCBMemberVariable(mapScene, member, window);
        return frame;
    };
    engine::CCNode* menu = framed("_menuWindow");
    engine::CCNode* escape = framed("_confirmWindow");
    engine::CCNode* clear = framed("_ccbClearConfirmWindow");
    buildOn(mapScene);
    EXPECT_FALSE(menu->isVisible());
    questMap->keyBackClicked();
    EXPECT_FALSE(menu->isVisible()) << "no menu during the fade-in";

    host.advance(1.2f);
    questMap->keyBackClicked();
    ASSERT_TRUE(questMap->isMenuVisible());
    EXPECT_EQ(layer->getMapState(), MAP_STATE_BUSY);
    EXPECT_FALSE(questMap->isFooterButtonEnabled());
    questMap->pressedMenuEscape(nullptr, 0);
    ASSERT_TRUE(escape->isVisible());

    questMap->keyBackClicked();
    EXPECT_FALSE(escape->isVisible());
    EXPECT_TRUE(menu->isVisible());
    questMap->keyBackClicked();
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(layer->getMapState(), MAP_STATE_WALKING);
    EXPECT_TRUE(questMap->isFooterButtonEnabled());

    questMap->showClearConfirmWindow(false);
    ASSERT_TRUE(clear->isVisible());
    questMap->keyBackClicked();
    EXPECT_FALSE(clear->isVisible());
    EXPECT_EQ(questMap->getShownConfirmation(), 0);
    EXPECT_EQ(layer->getMapState(), MAP_STATE_WALKING);
    EXPECT_FALSE(menu->isVisible()) << "the confirmation closed; the menu stays shut";

    // A virtual stair's yes closes the frame and gives the map back.
    questMap->stairConfirmWindow(true);
    ASSERT_TRUE(clear->isVisible());
    EXPECT_EQ(questMap->getShownConfirmation(), 4);
    questMap->pressedClearConfirmYes(nullptr, 0);
    EXPECT_FALSE(clear->isVisible());
    EXPECT_EQ(questMap->getShownConfirmation(), 0);
    EXPECT_EQ(layer->getMapState(), MAP_STATE_WALKING);
    EXPECT_TRUE(questMap->isFooterButtonEnabled());
}

TEST_F(QuestMapHostTest, TheBossNotBeatenDialogGivesTheMapBackOrEscapes)
{
    setFloor(1, {room(1, 0, MapLayer::kStartRoomEvent)});
    build();
    host.advance(1.2f);
    questMap->openDontBeatBossConfirmDialog();
    DialogObj* dialog = questMap->getBossDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_FALSE(questMap->isFooterButtonEnabled());
    questMap->openDontBeatBossConfirmDialog();
    EXPECT_EQ(questMap->getBossDialog(), dialog) << "an open dialog stays";

    questMap->pressedDialogButtonName("dontBeatBoss_no");
    EXPECT_EQ(layer->getMapState(), MAP_STATE_WALKING);
    EXPECT_TRUE(questMap->isFooterButtonEnabled());
    EXPECT_TRUE(questMap->isMenuButtonEnabled()) << "only the map menu's own buttons stay off";
    EXPECT_FALSE(questMap->getConnectStatus()->getFlag());

    host.advance(0.5f);
    questMap->openDontBeatBossConfirmDialog();
    EXPECT_NE(questMap->getBossDialog(), nullptr);
    questMap->pressedDialogButtonName("dontBeatBoss_yes");
    EXPECT_TRUE(MapLayer::bTipsDisp);
    EXPECT_TRUE(questMap->getConnectStatus()->getFlag()) << "the escape request is in flight";
}

TEST_F(QuestMapHostTest, TheFooterOpensTheCommandWindowsAndTheBackKeyClosesThem)
{
    setFloor(1, {room(1, 0, MapLayer::kStartRoomEvent)});
    CCBSceneQuestMap* mapScene = CCBSceneQuestMap::create();
    auto* menu = CCBScenePartsCommandMenu::create();
    engine::CCNode* tactics = engine::CCNode::create();
    menu->addChild(tactics);
    menu->onAssignCCBMemberVariable(menu, "_ccbTacticsWindow", tactics);
    mapScene->addChild(menu);
    mapScene->onAssignCCBMemberVariable(mapScene, "_ccbCommandMenu", menu);
    buildOn(mapScene);
    EXPECT_FALSE(menu->isVisible());
    host.advance(1.2f);

    engine::CCNode* button = engine::CCNode::create();
    button->setTag(2);
    questMap->pressedFooter(button, 0);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(menu->isTacticsWindowOpen());
    EXPECT_EQ(layer->getMapState(), MAP_STATE_BUSY);
    EXPECT_FALSE(questMap->isFooterButtonEnabled());
    questMap->pressedFooter(button, 0);  // refused while a window is open
    questMap->keyBackClicked();
    EXPECT_FALSE(menu->isTacticsWindowOpen());
    EXPECT_EQ(layer->getMapState(), MAP_STATE_WALKING);
    EXPECT_TRUE(questMap->isFooterButtonEnabled());
    EXPECT_TRUE(questMap->isStatusButtonOn()) << "the party panel is back with the map";

    button->setTag(0);
    questMap->pressedFooter(button, 0);
    EXPECT_EQ(questMap->getCommandState(), CCBSceneQuestMap::kCommandSkillUser);
    EXPECT_EQ(layer->getMapState(), MAP_STATE_BUSY);
}

} // namespace
} // namespace map_test
