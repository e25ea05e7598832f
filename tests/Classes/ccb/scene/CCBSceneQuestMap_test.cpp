// The dungeon scene of one floor: its quest and floor labels, the escape confirmation of its
// quest, the floor number of a floor name, and the requests that end a floor, the dungeon or
// the run, with their answers and the error dialog's retry.

#include <gtest/gtest.h>

#include <picojson.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Classes/ccb/SceneTest.h"
#include "battle/BattleManager.h"
#include "battle/ToolManager.h"
#include "ccb/obj/CCBQuestMissionObj.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/CCBSceneQuestMap.h"
#include "ccb/dialog/DialogItemCheckBox.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "ccb/sceneparts/CCBScenePartsCommandMenu.h"
#include "ccb/sceneparts/CCBScenePartsOptionNode.h"
#include "ccb/sceneparts/CCBScenePartsListQuestMission.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "data/DungeonClearInfo.h"
#include "data/MissionManager.h"
#include "data/SaveQuestData.h"
#include "data/SaveLibraryData.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCLayer.h"
#include "engine/core/CCScene.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/platform/CCFileUtils.h"
#include "map/MiniMapLayer.h"
#include "map/PlayingDungeonManager.h"
#include "platform/android/Achievement.h"
#include "support/ScreenReading.h"
#include "support/TestPaths.h"

using namespace engine;

namespace ccb_test {
namespace {

const int kQuest = 50010101;

class QuestMapSceneTest : public SceneTest {
protected:
    QuestMapSceneTest()
    {
        writeStrings("\"CCBSCENEQUESTMAP_3985_0\" = \"F\";\n\"CCBSCENEQUESTMAP_3996_0\" = \"B\";\n"
                     "\"CCBSCENEQUESTMAP_3998_0\" = \"B\";\n\"CCBSCENEQUESTMAP_86_0\" = \"Leave the dungeon?\";\n");
        loadMaster(R"({"scenario": {"quest_data": {"50010101": {"area_id": 5001, "name": "Cave",
            "floor_name": "\uff11\uff10F"}}}})");
        loadSave(R"({"player": {"usrId": 10001}, "questInfo": {"area": 5001, "quest": 50010101}})");
        dungeon()->reset();
        dungeon()->setQuestId(kQuest);
        BattleManager::sharedBattleManager()->reset();
        BattleManager::sharedBattleManager()->setTotalGetGold(120);
        BattleManager::sharedBattleManager()->setTotalGetExp(45);
        ToolManager::sharedToolManager()->resetTools();
        for (const char* next : {"CCBSceneLoading.ccbi", "CCBSceneQuestResult.ccbi", "CCBSceneMyPage.ccbi"}) {
            writeScene(next);
        }
        writeMapScene();
    }
    ~QuestMapSceneTest() override { dungeon()->reset(); }
    static PlayingDungeonManager* dungeon() { return PlayingDungeonManager::sharedPlayingDungeonManager(); }

    // The floor's scene file without the map's place: no floor is built.
    void writeMapScene(const std::function<void(SceneNode&)>& more = nullptr)
    {
        SceneFileWriter file("CCBSceneQuestMap");
        if (more) {
            more(file.root());
        }
        SceneNode footer = SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbFooterCommand");
        for (int tag = 0; tag < 5; ++tag) {
            footer.add(SceneNode("CCControlButton").set("tag", SceneValue::integer(tag)));
        }
        file.root().add(footer);
        for (const char* label : {"_ccbQuestName", "_ccbGetGold", "_ccbGetExp", "_confirmMsg", "_confirmMsgMap"}) {
            file.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, label));
        }
        SceneNode escapeFrame("CCNode");
        for (const char* window : {"_confirmWindow", "_confirmWindowMap"}) {
            escapeFrame.add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, window));
        }
        file.root().add(escapeFrame);
        file.root().add(SceneNode("CCLayerColor")
                            .member(kSceneTargetDocumentRoot, "_ccbBackgroundWhiteLayer")
                            .set("visible", SceneValue::check(false)));
        std::vector<unsigned char> bytes = file.bytes();
        res.write("interface/scene/CCBSceneQuestMap.ccbi", std::string(bytes.begin(), bytes.end()));
    }
    CCBSceneQuestMap* open()
    {
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        CCScene* scene = manager->createScene(manager->getSceneFilePath("CCBSceneQuestMap.ccbi"), nullptr, nullptr);
        EXPECT_NE(scene, nullptr);
        if (scene == nullptr) {
            return nullptr;
        }
        if (host.director()->getRunningScene() != nullptr) {
            host.director()->replaceScene(scene);
        } else {
            host.runScene(scene);
        }
        host.tick();
        return dynamic_cast<CCBSceneQuestMap*>(scene->getChildren()->objectAtIndex(0));
    }
    static std::string label(CCBSceneQuestMap* map, const char* member)
    {
        auto* node = dynamic_cast<CCLabelTTF*>(map->getBoundNode(member));
        return node != nullptr ? node->getString() : "(none)";
    }
    // Ticks until the manager has opened the named scene, or gives up; notes the fade seen.
    bool reaches(const std::string& file)
    {
        fadeSeen = 0.f;
        for (int i = 0; i < 200 && CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName() != file; ++i) {
            host.tick(1, 0.05f);
            if (auto* fade = dynamic_cast<CCTransitionFade*>(host.director()->getRunningScene())) {
                fadeSeen = fade->getDuration();
            }
        }
        return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName() == file;
    }
    bool hasSideFile(const std::string& name) const
    {
        return std::ifstream(host.writable().path() + name).good();
    }
    void writeSideFiles()
    {
        for (const char* side : {"D101.bin", "M001.bin", "C001.bin"}) {
            std::ofstream(host.writable().path() + side) << "x";
        }
    }
    float fadeSeen = 0.f;
};

TEST_F(QuestMapSceneTest, TheFloorNumberIsReadFromTheFloorName)
{
    const struct {
        const char* name;
        int number;
    } cases[] = {
        {"\xEF\xBC\x91\xEF\xBC\x90" "F", 10},  // full-width one and zero
        {"3F", 3},
        {"B2F", 52},                           // the basement word adds 50
        {"B\xEF\xBC\x93", 53},
        {"Top", 0},
        {"B", 50},
        {"", 0},
        {"\xEF\xBC", 0},                       // a cut-off full-width character is left as it is
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CCBSceneQuestMap::floorNumberFromName(c.name), c.number) << c.name;
    }
}

TEST_F(QuestMapSceneTest, TheEntryShowsTheQuestTotalsAndTheEscapeConfirmationOfItsKind)
{
    const struct {
        int questId;
        bool extraMap;
    } cases[] = {{kQuest, false}, {90000000, false}, {90000001, true}};
    for (const auto& c : cases) {
        dungeon()->setQuestId(c.questId);
        Achievement::setRetire(true);
        CCBSceneQuestMap* map = open();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->getBoundNode("_confirmWindow")->isVisible(), !c.extraMap) << c.questId;
        EXPECT_EQ(map->getBoundNode("_confirmWindowMap")->isVisible(), c.extraMap) << c.questId;
        EXPECT_EQ(label(map, "_confirmMsgMap"), "Leave the dungeon?");
        EXPECT_EQ(label(map, "_ccbQuestName"), "Cave\xE3\x80\x80\xEF\xBC\x91\xEF\xBC\x90" "F");
        EXPECT_EQ(map->getFloorNumber(), 10);
        EXPECT_EQ(label(map, "_ccbGetGold"), "120");
        EXPECT_EQ(label(map, "_ccbGetExp"), "45");
        EXPECT_FALSE(Achievement::getRetire());
    }
}

TEST_F(QuestMapSceneTest, TheSamplePacksFloorBindsItsFooterMenuAndConfirmations)
{
    host.director()->setContentScaleFactor(2.f);  // the window the pack's pictures are drawn for
    CCFileUtils::sharedFileUtils()->setSearchPaths({testing_support::packDir() + "/Published-iOS-EN/", res.path()});
    CCBSceneQuestMap* map = open();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getMapLayer(), nullptr);
    ASSERT_NE(map->getZoomButton(), nullptr);
    CCNode* footer = map->getBoundNode("_ccbFooterCommand");
    ASSERT_NE(footer, nullptr);
    for (int tag = 0; tag < 5; ++tag) {
        EXPECT_NE(dynamic_cast<CCControlButton*>(footer->getChildByTag(tag)), nullptr) << tag;
    }
    for (const char* member : {"_menuWindow", "_menuGold", "_confirmWindow", "_confirmWindowMap", "_ccbClearConfirmWindow",
                               "_ccbClearMsg", "_ccbMenuButton"}) {
        EXPECT_NE(map->getBoundNode(member), nullptr) << member;
    }
    EXPECT_FALSE(map->isMenuVisible());
    EXPECT_EQ(label(map, "_ccbQuestName"), "Cave\xE3\x80\x80\xEF\xBC\x91\xEF\xBC\x90" "F");
    EXPECT_EQ(map->getMiniMapLayer()->getTagBase(), 10 * 100000) << "the floor number is the mini map's tag base";
    CCBScenePartsCommandMenu* menu = map->getCommandMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->isVisible());
    ASSERT_NE(menu->getTacticsWindow(), nullptr);
    EXPECT_NE(menu->getTacticsWindow()->getChildByTag(10), nullptr);
    EXPECT_NE(map->getBoundNode("_ccbStatusWindow"), nullptr);
    // The mini map's window on the screen, its clip inside it, clear of the floor's buttons.
    ASSERT_EQ(map->getMiniMapLayer()->getParent(), map->getBoundNode("_ccbMinimapWindow"));
    const CCRect window = testing_support::reading::onScreen(map->getBoundNode("_ccbMinimapWindow"));
    const CCRect shown = testing_support::reading::onScreen(map->getBoundNode("_ccbClippingLayer"));
    EXPECT_TRUE(shown.size.width >= 90 && testing_support::reading::within(shown, window) &&
                testing_support::reading::within(window, testing_support::reading::kScreen))
        << testing_support::reading::rectText(shown) << " in " << testing_support::reading::rectText(window);
    std::vector<CCNode*> buttons{map->getZoomButton(), map->getBoundNode("_ccbMenuButton")};
    for (int tag = 0; tag < 5; ++tag) {
        buttons.push_back(footer->getChildByTag(tag));
    }
    for (CCNode* button : buttons) {
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(testing_support::reading::overlap(window, testing_support::reading::onScreen(button)))
            << "the mini map at " << testing_support::reading::rectText(window) << " over "
            << testing_support::reading::pathOf(button);
    }
}

// The pack's command windows over the floor, for a party of three: what each window draws (its
// texts and buttons, the target icons with their gauges and levels, the icons the code adds to the
// message window) lies on the window's frame, each frame on the screen; and no text of the menu
// lies over another, past its box or partly under a picture.
TEST_F(QuestMapSceneTest, ThePacksCommandWindowsDrawTheirContentOnTheirFrames)
{
    loadMaster("{\"character\": {\"monster_data\": {" + testing_support::slimeJson(100000001) +
               R"(}}, "scenario": {"quest_data": {"50010101": {"area_id": 5001, "name": "Cave"}}}})");
    loadSave(R"({"player": {"usrId": 10001, "teamSlot": 0}, "questInfo": {"area": 5001, "quest": 50010101},
      "team": {"0000": {"leader": 1, "member1": 2, "member2": 3, "member3": -1, "member4": -1}},
      "monster": {"0001": {"serialid": 100000001, "lv": 9}, "0002": {"serialid": 100000001, "lv": 20},
                  "0003": {"serialid": 100000001, "lv": 50}}})");
    BattleManager::sharedBattleManager()->setSupportFriendID(-1);
    host.director()->setContentScaleFactor(2.f);
    CCFileUtils::sharedFileUtils()->setSearchPaths({testing_support::packDir() + "/Published-iOS-EN/", res.path()});
    CCBSceneQuestMap* map = open();
    ASSERT_NE(map, nullptr);
    CCBScenePartsCommandMenu* menu = map->getCommandMenu();
    ASSERT_NE(menu, nullptr);
    namespace reading = testing_support::reading;
    CCNode* scene = host.director()->getRunningScene();
    const auto framesHoldTheirContent = [&](const std::string& step, std::initializer_list<const char*> windows) {
        for (const char* name : windows) {
            CCNode* window = reading::namedNode(menu, name);
            ASSERT_NE(window, nullptr) << name;
            ASSERT_TRUE(window->isVisible()) << step << ": " << name;
            CCRect frame;
            for (CCObject* child : window->getChildren()->data()) {
                if (auto* nine = dynamic_cast<CCScale9Sprite*>(child)) {
                    frame = reading::onScreen(nine);
                }
            }
            ASSERT_GT(frame.size.width, 0) << step << ": " << name << " has no frame";
            EXPECT_TRUE(reading::within(frame, reading::kScreen)) << step << ": " << name << "'s frame at "
                                                                  << reading::rectText(frame);
            std::vector<CCRect> drawn;
            reading::drawnRects(window, drawn);
            for (const CCRect& r : drawn) {
                EXPECT_TRUE(reading::within(r, frame))
                    << step << ": " << name << " draws at " << reading::rectText(r) << " off its frame at "
                    << reading::rectText(frame);
            }
        }
        std::vector<reading::ReadingFault> faults = reading::unreadable(scene);
        const std::vector<reading::ReadingFault> under = reading::partlyUnderAPicture(scene);
        faults.insert(faults.end(), under.begin(), under.end());
        for (const reading::ReadingFault& f : faults) {
            EXPECT_FALSE(reading::inside(f.node, menu) || (f.other && reading::inside(f.other, menu)))
                << step << ": " << f.rule << ": " << f.line;
        }
    };
    menu->setVisible(true);
    menu->openItemWindow();
    menu->openTargetWindow();
    menu->openMessageWindow("Potion", "Restores 30 HP.", "Choose a member to use it on.");
    menu->setTargetIconTapEnable(true, 0);  // the living members' icons in the message window
    ASSERT_NE(menu->getMessageWindow()->getChildByTag(100), nullptr);
    framesHoldTheirContent("a member's item", {"_ccbTargetWindow", "_ccbMessageWindow", "_ccbItemWindow"});
    menu->closeMessageWindow();
    menu->closeItemWindow();
    menu->openTacticsWindow();
    framesHoldTheirContent("the tactics", {"_ccbTargetWindow", "_ccbTacticsWindow"});
}

// The floor's layer stands in the map's place, 320 x 568 from (0, -35); the mini map stands in its
// window (hidden and shown with it), clipped where the clipping layer lies.
TEST_F(QuestMapSceneTest, TheMapStandsInItsPlaceAndTheMiniMapInItsWindowClippedByItsLayer)
{
    writeMapScene([](SceneNode& root) {
        root.add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_mapLayer"));
        root.add(SceneNode("CCSprite")
                     .member(kSceneTargetDocumentRoot, "_ccbMinimapWindow")
                     .set("position", SceneValue::position(60, 90))
                     .add(SceneNode("CCLayer")
                              .member(kSceneTargetDocumentRoot, "_ccbClippingLayer")
                              .set("position", SceneValue::position(2, 3))
                              .set("contentSize", SceneValue::size(90, 80))));
    });
    CCBSceneQuestMap* map = open();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getMapLayer(), nullptr);
    CCNode* place = map->getMapLayer()->getParent();
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->getPosition(), CCPoint(0, -35));
    EXPECT_EQ(place->getContentSize(), CCSize(320, 568));
    EXPECT_EQ(place->getAnchorPoint(), CCPointZero);
    EXPECT_EQ(map->getMapLayer()->getZOrder(), 2);
    MiniMapLayer* mini = map->getMiniMapLayer();
    ASSERT_NE(mini, nullptr);
    EXPECT_EQ(mini->getParent(), map->getBoundNode("_ccbMinimapWindow"));
    EXPECT_EQ(mini->getZOrder(), 100);
    ASSERT_NE(mini->getLargeMap()->getParent(), nullptr);
    EXPECT_EQ(mini->getLargeMap()->getParent()->getPosition(), CCPoint(2, 3)) << "the clip at the clipping layer";
}

TEST_F(QuestMapSceneTest, TheStatusWindowShowsTheJoinedMonstersAndTheOptionPanelOpensFromTheMenu)
{
    // Two joined monsters: the second of the special type with a skill gets its skill mark.
    std::string sage = testing_support::slimeJson(100000002, "Sage");
    sage.replace(sage.find("\"type\": 1,"), 10, "\"type\": 8,");
    loadMaster("{\"character\": {\"monster_data\": {" + testing_support::slimeJson(100000001) + ", " + sage +
               "}, \"power_up_data\": {}, \"skill_data\": {\"101\": {\"id\": 101, \"bg_color\": 23}}}, "
               "\"scenario\": {\"quest_data\": {\"50010101\": {\"area_id\": 5001, \"name\": \"Cave\", "
               "\"floor_name\": \"1F\"}}}}");
    BattleManager::sharedBattleManager()->createFellowIconStartUp(100000001, 3);
    BattleManager::sharedBattleManager()->createFellowIconStartUp(100000002, 5);
    SceneFileWriter file("CCBSceneQuestMap");
    SceneNode window = SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbStatusWindow");
    for (int slot = 0; slot < 8; ++slot) {
        window.add(SceneNode("CCNode")
                       .set("tag", SceneValue::integer(slot))
                       .add(SceneNode("CCSprite").set("tag", SceneValue::integer(1)))
                       .add(SceneNode("CCSprite").set("tag", SceneValue::integer(2))));
    }
    file.root().add(window);
    file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbOptionNode"));
    std::vector<unsigned char> bytes = file.bytes();
    res.write("interface/scene/CCBSceneQuestMap.ccbi", std::string(bytes.begin(), bytes.end()));
    CCBSceneQuestMap* map = open();
    ASSERT_NE(map, nullptr);
    CCNode* status = map->getBoundNode("_ccbStatusWindow");
    ASSERT_NE(status, nullptr);
    for (int slot = 0; slot < 8; ++slot) {
        EXPECT_EQ(status->getChildByTag(slot)->isVisible(), slot < 2) << slot;
    }
    EXPECT_FALSE(status->getChildByTag(0)->getChildByTag(2)->isVisible()) << "a plain monster has no mark";
    EXPECT_TRUE(status->getChildByTag(1)->getChildByTag(2)->isVisible()) << "the special type's skill mark";

    map->pressedMenuOption(nullptr, 0);
    ASSERT_NE(map->getOptionPanel(), nullptr);
    EXPECT_TRUE(map->getBoundNode("_ccbOptionNode")->isVisible());
    // The panel's all-target check box, switched off.
    auto* confirm = dynamic_cast<DialogItemCheckBox*>(map->getOptionPanel()->getDialog()->getObjFromitemId("option_item6"));
    ASSERT_TRUE(confirm && confirm->getBox());
    ASSERT_TRUE(confirm->getCheck());
    confirm->pressedSwitchWidget(confirm->getBox());
    ASSERT_FALSE(confirm->getCheck());
    EXPECT_TRUE(map->getConfirmAll()) << "the copy of the entry until the panel closes";
    map->keyBackClicked();
    EXPECT_EQ(map->getOptionPanel(), nullptr);
    EXPECT_FALSE(map->getBoundNode("_ccbOptionNode")->isVisible());
    EXPECT_FALSE(map->getConfirmAll());
}

TEST_F(QuestMapSceneTest, TheStairAndBossConfirmationsCoverTheWindowsAndLeaveTheMenuButtonToTheMap)
{
    writeMapScene([](SceneNode& root) {
        for (const char* window : {"_ccbStatusWindow", "_ccbMinimapWindow", "_ccbMenuButton"}) {
            root.add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, window));
        }
        root.add(SceneNode("CCNode").add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbClearConfirmWindow")));
        root.add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "_ccbClearMsg"));
        SceneNode menu("CCNode");
        menu.add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_menuWindow").add(SceneNode("CCControlButton")));
        root.add(menu);
    });
    CCBSceneQuestMap* map = open();
    ASSERT_NE(map, nullptr);
    CCNode* status = map->getBoundNode("_ccbStatusWindow");
    CCNode* miniWindow = map->getBoundNode("_ccbMinimapWindow");
    CCNode* clearFrame = map->getBoundNode("_ccbClearConfirmWindow")->getParent();
    auto* menuButton = dynamic_cast<CCControlButton*>(map->getBoundNode("_menuWindow")->getChildren()->objectAtIndex(0));
    ASSERT_NE(menuButton, nullptr);
    menuButton->setEnabled(true);

    map->showClearConfirmWindow(false);
    EXPECT_TRUE(clearFrame->isVisible());
    EXPECT_FALSE(status->isVisible()) << "the status window is hidden under the confirmation";
    EXPECT_FALSE(miniWindow->isVisible());
    EXPECT_FALSE(menuButton->isEnabled()) << "the map menu's buttons";
    EXPECT_FALSE(map->isMenuButtonEnabled());
    map->pressedClearConfirmYes(nullptr, 0);
    EXPECT_FALSE(clearFrame->isVisible());
    EXPECT_TRUE(status->isVisible()) << "the windows come back with the stair taken";
    EXPECT_TRUE(miniWindow->isVisible());

    map->openDontBeatBossConfirmDialog();
    ASSERT_NE(map->getBossDialog(), nullptr);
    menuButton->setEnabled(true);
    map->pressedDialogButtonName("dontBeatBoss_no");
    EXPECT_TRUE(map->isMenuButtonEnabled()) << "the map restored opens its menu again";
    EXPECT_FALSE(map->isWindowsOpen());
    EXPECT_FALSE(menuButton->isEnabled()) << "the map menu's buttons stay off";
}

TEST_F(QuestMapSceneTest, TheWhiteCoverFadesOutOverTheFirstEntry)
{
    CCBSceneQuestMap* map = open();
    ASSERT_NE(map, nullptr);
    auto* white = dynamic_cast<CCLayerColor*>(map->getBoundNode("_ccbBackgroundWhiteLayer"));
    ASSERT_NE(white, nullptr);
    EXPECT_TRUE(white->isVisible());
    EXPECT_EQ(white->getZOrder(), 10000);
    host.tick(31, 0.05f);
    EXPECT_GT(white->getOpacity(), 0);
    EXPECT_LT(white->getOpacity(), 255);
    host.tick(40, 0.05f);
    EXPECT_EQ(white->getOpacity(), 0);
}

TEST_F(QuestMapSceneTest, WithNoItemsCarriedTheItemButtonStaysOff)
{
    CCBSceneQuestMap* map = open();
    ASSERT_NE(map, nullptr);
    map->setFooterButtonEnable(true);
    CCNode* footer = map->getBoundNode("_ccbFooterCommand");
    for (int tag = 0; tag < 5; ++tag) {
        auto* button = dynamic_cast<CCControlButton*>(footer->getChildByTag(tag));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isEnabled(), tag != 1) << tag;
    }
}

TEST_F(QuestMapSceneTest, EachOperationSendsItsPathWithItsProgressBody)
{
    const struct {
        void (CCBSceneQuestMap::*send)();
        int exitNumber;
        const char* path;
        bool retire;
    } cases[] = {
        {&CCBSceneQuestMap::floorClear, 90920002, "dungeon/finish", false},
        {&CCBSceneQuestMap::floorClear, 90927001, "dungeon/returnfloor", false},
        {&CCBSceneQuestMap::floorReturn, 90920002, "dungeon/returnfloor", false},
        {&CCBSceneQuestMap::dungeonClear, 90920002, "dungeon/finish", false},
        {&CCBSceneQuestMap::dungeonRetire, 90920002, "dungeon/escape", true},
    };
    CCBSceneQuestMap* map = open();
    ASSERT_NE(map, nullptr);
    http->hold(true);
    for (const auto& c : cases) {
        http->clearSent();
        dungeon()->setFloorExitNumber(c.exitNumber);
        map->getConnectStatus()->setFlag(false);
        (map->*c.send)();
        ASSERT_EQ(http->sent().size(), 1u) << c.path;
        EXPECT_NE(http->sent()[0].url.find(c.path), std::string::npos) << http->sent()[0].url;
        // The running dungeon's progress goes with every request; the escape names the quest left.
        const std::string& body = http->sent()[0].body;
        EXPECT_NE(body.find("\"drop_gold\""), std::string::npos) << c.path;
        EXPECT_EQ(body.find("\"escape\"") != std::string::npos, c.retire) << c.path;
        EXPECT_TRUE(map->getConnectStatus()->getFlag());
        // A second request while this one is in flight is dropped.
        (map->*c.send)();
        EXPECT_EQ(http->sent().size(), 1u) << c.path;
        http->releaseAll();
        host.advance(0.2f);
    }
}

TEST_F(QuestMapSceneTest, AFailedFloorRequestIsSentAgainAsAFloorClearByTheDialogsOk)
{
    CCBSceneQuestMap* map = open();
    ASSERT_NE(map, nullptr);
    dungeon()->setFloorExitNumber(90920002);  // a forward exit: the retry goes to "dungeon/finish"
    http->answerOnce("dungeon/returnfloor", FakeHttpAnswer::failure());
    map->floorReturn();
    host.advance(0.5f);
    EXPECT_TRUE(map->getConnectStatus()->getError());
    EXPECT_FALSE(map->getConnectStatus()->getFlag());
    EXPECT_EQ(map->getPendingRequestKind(), 0);
    http->hold(true);
    http->clearSent();
    map->pressedDialogButtonName("http_errdig_ok");
    ASSERT_EQ(http->sent().size(), 1u);
    EXPECT_NE(http->sent()[0].url.find("dungeon/finish"), std::string::npos);
    EXPECT_FALSE(map->getConnectStatus()->getError());

    // A failed escape is sent again as an escape.
    http->hold(false);
    http->releaseAll();
    host.advance(0.5f);
    http->answerOnce("dungeon/escape", FakeHttpAnswer::failure());
    map->getConnectStatus()->setFlag(false);
    map->dungeonRetire();
    host.advance(0.5f);
    EXPECT_EQ(map->getPendingRequestKind(), 2);
    http->clearSent();
    http->hold(true);
    map->pressedDialogButtonName("http_errdig_ok");
    ASSERT_EQ(http->sent().size(), 1u);
    EXPECT_NE(http->sent()[0].url.find("dungeon/escape"), std::string::npos);
}

TEST_F(QuestMapSceneTest, ResultCode50EndsTheDungeonAndOpensTheLoadingScene)
{
    CCBSceneQuestMap* map = open();
    ASSERT_NE(map, nullptr);
    http->answer("dungeon/finish", FakeHttpAnswer::respond(R"({"result_code": 50})"));
    dungeon()->setMapRoomList({MAP_ROOM{}});
    map->dungeonClear();
    EXPECT_TRUE(reaches("CCBSceneLoading.ccbi"));
    EXPECT_TRUE(dungeon()->getMapRoomList().empty());
    EXPECT_EQ(BattleManager::sharedBattleManager()->getTotalGetGold(), 0);
}

TEST_F(QuestMapSceneTest, TheFinishKeepsTheResultMarksMetEnemiesSeenAndDeletesTheMissionFile)
{
    loadSave(R"({"player": {"usrId": 10001}, "questInfo": {"area": 5001, "quest": 50010101},
      "monsterLibrary": {"101": {"state": 2}, "102": {"state": 0}}})");
    CCBSceneQuestMap* map = open();
    ASSERT_NE(map, nullptr);
    writeSideFiles();
    dungeon()->setEncounteredEnemyList({101, 102, 103});
    http->answer("dungeon/finish", FakeHttpAnswer::respond(
                                       R"({"result_code": 1, "dungeon_result": {"drop_gold": 300, "player": {}}})"));
    map->dungeonClear();
    host.advance(0.5f);
    EXPECT_FALSE(map->getConnectStatus()->getFlag());
    EXPECT_FALSE(map->getConnectStatus()->getError());
    EXPECT_FALSE(hasSideFile("M001.bin"));
    EXPECT_TRUE(hasSideFile("D101.bin"));  // the map layer deletes it as it leaves
    EXPECT_EQ(DungeonClearInfo::getCoin, 300);
    EXPECT_EQ(BattleManager::sharedBattleManager()->getTotalGetGold(), 0);
    const std::pair<const char*, int> library[] = {{"101", 2}, {"102", 1}, {"103", 1}};
    for (const auto& entry : library) {
        SaveMonsterLibraryData data;
        ASSERT_TRUE(KvSaveDataManager::sharedSaveDataManager()->getMonsterLibraryData(entry.first, &data));
        EXPECT_EQ(data.state, entry.second) << entry.first;
    }
}

TEST_F(QuestMapSceneTest, AnEscapeOpensTheResultOnlyWhenItKeepsExperience)
{
    const struct {
        bool expAtEscape;
        const char* opens;
    } cases[] = {{true, "CCBSceneQuestResult.ccbi"}, {false, "CCBSceneMyPage.ccbi"}};
    http->answer("dungeon/escape",
                 FakeHttpAnswer::respond(R"({"result_code": 1, "dungeon_result": {"escaped": 1, "player": {}}})"));
    for (const auto& c : cases) {
        dungeon()->setQuestId(kQuest);
        dungeon()->setGetExpAtEscape(c.expAtEscape);
        CCBSceneQuestMap* map = open();
        ASSERT_NE(map, nullptr);
        writeSideFiles();
        map->dungeonRetire();
        EXPECT_TRUE(reaches(c.opens)) << c.opens;
        if (!c.expAtEscape) {
            EXPECT_FLOAT_EQ(fadeSeen, 0.8f);
        }
        for (const char* side : {"D101.bin", "M001.bin", "C001.bin"}) {
            EXPECT_FALSE(hasSideFile(side)) << side;
        }
        EXPECT_TRUE(Achievement::getRetire());
        EXPECT_FALSE(dungeon()->getGetExpAtEscape()) << "the run is over";
    }
}

} // namespace
} // namespace ccb_test

namespace ccb_test {
namespace {

// The mission window over three missions of 40-point rows in a view of 60 points; mission 13
// is already complete.
class QuestMapMissionWindowTest : public QuestMapSceneTest {
protected:
    QuestMapMissionWindowTest()
    {
        writeStrings("\"PLAYINGDUNGEONMANAGER_1681_0\" = \"Under way\";\n");
        loadMaster(R"({"scenario": {"quest_data": {"50010101": {"area_id": 5001, "name": "Cave"}},
            "mission_group_data": {
              "3": {"id": 3, "quest_id": 50010101, "sort_no": 1, "mission_type": 1},
              "13": {"id": 13, "quest_id": 50010101, "sort_no": 2, "mission_type": 1},
              "30": {"id": 30, "quest_id": 50010101, "sort_no": 3, "mission_type": 1}}}})");
        SaveQuestData quest;
        quest.state = 2;
        quest.missionState = "13";
        save()->setQuestData(kQuest, &quest);
        MissionParam param;
        param.firstQuestId = kQuest;
        MissionManager::sharedMissionManager()->setParam(param);

        SceneFileWriter row("CCBQuestMissionObj");
        row.root().set("contentSize", SceneValue::size(300, 40));
        for (const char* name : {"_ccbMissionName", "_ccbMissionState", "_ccbMissionReward"}) {
            row.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, name));
        }
        writeFile(row, CCBQuestMissionObj::kFile);
        SceneFileWriter list("CCBScenePartsListQuestMission");
        list.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "m_ccbContent"));
        writeFile(list, "interface/obj/TestMissionList.ccbi");
        writeMapScene([](SceneNode& root) {
            root.add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbMissionWindow"));
            root.add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbMissionFrame"));
            root.add(SceneNode("CCBScenePartsListScrollView")
                         .member(kSceneTargetDocumentRoot, "_ccbMissionScrollView")
                         .set("contentSize", SceneValue::size(300, 60))
                         .set("container", SceneValue::ccbFile("interface/obj/TestMissionList.ccb")));
            root.add(SceneNode("CCBScrollbarObj").member(kSceneTargetDocumentRoot, "_ccbMissionScrollBar"));
        });
    }
    void writeFile(const SceneFileWriter& file, const std::string& path)
    {
        std::vector<unsigned char> bytes = file.bytes();
        res.write(path, std::string(bytes.begin(), bytes.end()));
    }
};

TEST_F(QuestMapMissionWindowTest, OpenMissionsShowTheirStateAndTheScrollBarFollowsTheList)
{
    CCBSceneQuestMap* map = open();
    ASSERT_NE(map, nullptr);
    auto* view = dynamic_cast<CCBScenePartsListScrollView*>(map->getBoundNode("_ccbMissionScrollView"));
    auto* bar = dynamic_cast<CCBScrollbarObj*>(map->getBoundNode("_ccbMissionScrollBar"));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(bar, nullptr);
    auto* list = dynamic_cast<CCBScenePartsListQuestMission*>(view->getContainer());
    ASSERT_NE(list, nullptr);
    view->setContentOffset(CCPoint(0, -30));
    EXPECT_FALSE(bar->isInitialized()) << "nothing follows before the window is built";

    for (int opening = 0; opening < 2; ++opening) {
        map->pressedMenuMission(nullptr, 0);
        EXPECT_TRUE(map->getBoundNode("_ccbMissionWindow")->isVisible());
        ASSERT_EQ(list->m_ccbContent->getChildrenCount(), 3u);
        for (int id : {3, 13, 30}) {
            auto* row = dynamic_cast<CCBQuestMissionObj*>(list->m_ccbContent->getChildByTag(id));
            ASSERT_NE(row, nullptr) << id;
            EXPECT_EQ(std::string(row->getMissionState()->getString()) == "Under way", id != 13) << id;
        }
        EXPECT_EQ(map->getBoundNode("_ccbMissionFrame")->getContentSize(), CCSize(304, 170));
        map->pressedMissionClose(nullptr, 0);
        EXPECT_FALSE(map->getBoundNode("_ccbMissionWindow")->isVisible());
    }

    // Bound at the list's start (offset 0: its bottom shown, the knob at the bottom); the top
    // of the list moves the knob to the top of its travel.
    ASSERT_TRUE(bar->isInitialized());
    const float travel = 60.f - bar->getKnob()->getContentSize().height;
    EXPECT_FLOAT_EQ(bar->getKnob()->getPosition().y, 0.f);
    view->setContentOffset(view->minContainerOffset());
    EXPECT_FLOAT_EQ(bar->getKnob()->getPosition().y, travel);
    view->setContentOffset(CCPoint(0, -30));
    EXPECT_FLOAT_EQ(bar->getKnob()->getPosition().y, travel / 2);
}

} // namespace
} // namespace ccb_test
