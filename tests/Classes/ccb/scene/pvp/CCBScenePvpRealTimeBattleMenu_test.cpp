// The real-time battle menu: its four rows over the reward panels, the road each row opens
// with the session values it sets, the busy and drag guards, the scroll offset kept once, back,
// and the watchdog that turns the channel's recorded failures into the PvP error dialogs.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/CCTouchInput.h"
#include "Classes/ccb/PvpMenuTest.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/pvp/CCBScenePvpRealTimeBattleMenu.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsPvpRealTimeBattleBonusReward.h"
#include "ccb/sceneparts/CCBScenePartsPvpRealTimeBattleReward.h"
#include "ccb/sceneparts/CCBScenePartsPvpRealTimeFirstBattleReward.h"
#include "data/ConnectionStateManager.h"
#include "common/KvCommon.h"
#include "data/GameWebSocket.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/extensions/CCControlButton.h"

namespace ccb_test {
namespace {

using namespace engine;
using Menu = CCBScenePvpRealTimeBattleMenu;

std::string plist(const std::string& entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + entries + "</dict></plist>";
}

class PvpRealTimeBattleMenuTest : public PvpMenuTest {
protected:
    PvpRealTimeBattleMenuTest()
    {
        writeSceneFile("interface/scene/pvp/CCBScenePvpRealTimeBattleMenu.ccbi", "CCBScenePvpRealTimeBattleMenu",
                       [](SceneFileWriter& file) {
                           for (const char* name : {"SceneIn", "SceneOut", "SceneOutQuest"}) {
                               file.addSequence(name, 0.2f);
                           }
                           file.root().add(
                               SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
                           file.root().add(
                               SceneNode("CCBScenePartsCaption").member(kSceneTargetDocumentRoot, "_ccbCaption"));
                           file.root().add(SceneNode("CCBScenePartsCommonListView")
                                               .member(kSceneTargetDocumentRoot, "_ccbScrollView")
                                               .set("contentSize", SceneValue::size(320, 300.f)));
                       });
        writeSceneFile(CCBScenePartsPvpRealTimeBattleReward::kFile, "CCBScenePartsPvpRealTimeBattleReward", nullptr);
        writeSceneFile(CCBScenePartsPvpRealTimeFirstBattleReward::kFile, "CCBScenePartsPvpRealTimeFirstBattleReward",
                       nullptr);
        writeSceneFile(CCBScenePartsPvpRealTimeBattleBonusReward::kFile, "CCBScenePartsPvpRealTimeBattleBonusReward",
                       nullptr);
        for (const char* next : {"pvp/CCBScenePvpRealTimeMatchingMenu.ccbi", "pvp/CCBScenePvpRealTimeMatchingHost.ccbi",
                                 "pvp/CCBScenePvpBattleOfflinePlayerConfirm.ccbi", "pvp/CCBScenePvpHistorySelect.ccbi",
                                 "pvp/CCBScenePvpTrialMenu.ccbi"}) {
            writeScene(next);
        }
        res.write("data-en/ErrorMessageByNode.plist",
                  plist("<key>501</key><string>lost</string><key>503</key><string>server said no</string>"));
        res.write("data-en/ErrorMessagePvpRequest.plist",
                  plist("<key>0</key><string>refused</string><key>3</key><string>code unknown</string>"));
        loadPlayer(30);
        PvpSetupManager* setup = PvpSetupManager::createInstance();
        setup->battleKind = 6;
        setup->setBattleStyle(6);
        setup->setLevelSyncFlag(2);
        setup->setTimerCounter(90);
        validParties(5);
        ConnectionStateManager::getinstance()->reset();
        Menu::m_bScrollSaveFlag = false;
    }
    // The first `count` PvP parties with a leader, the others empty.
    static void validParties(int count)
    {
        for (int slot = 0; slot < 5; ++slot) {
            PvpSetupManager::getInstance()->playerParties[slot].members[0].inventoryId = slot < count ? 1 : -1;
        }
    }
    ~PvpRealTimeBattleMenuTest() override
    {
        GameWebSocket::sharedManager()->setOpen(false);
        CCDirector::sharedDirector()->setWinSizeOverride(CCSize());
        GameWebSocket::sharedManager()->setDelegate(nullptr);
        ConnectionStateManager::getinstance()->reset();
        Menu::m_bScrollSaveFlag = false;
    }
    Menu* open()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(Menu::kFile, "SceneIn", nullptr);
        host.tick();
        host.advance(0.5f);
        return runningAs<Menu>();
    }
    static void press(Menu* menu, int id)
    {
        CCBObjButtonXL* row = menu->getMenuButton(id);
        ASSERT_NE(row, nullptr) << id;
        menu->pressedButton(row->getButton(), 0);
    }
    // The scene the out timeline opened and the integer it was given (-1: none).
    std::pair<std::string, int> landed()
    {
        host.advance(0.5f);
        auto* layer = runningAs<CCBSceneLayer>();
        auto* parameter = layer ? dynamic_cast<CCInteger*>(layer->getSceneParameter()) : nullptr;
        return {shownScene(), parameter ? parameter->getValue() : -1};
    }
    static std::vector<CCNode*> listItems(Menu* menu)
    {
        std::vector<CCNode*> items;
        CCArray* children = menu->getListView()->getContainer()->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i) {
            items.push_back(static_cast<CCNode*>(children->objectAtIndex(i)));
        }
        return items;
    }
    DialogObj* baseErrorDialog(Menu* menu) { return menu->isConnectionErrorDialogOpen() ? openDialog(menu) : nullptr; }
    static DialogObj* openDialog(Menu* menu)
    {
        CCArray* children = menu->getChildren();
        for (unsigned i = children ? children->count() : 0; i-- > 0;) {
            if (auto* dialog = dynamic_cast<DialogObj*>(children->objectAtIndex(i))) {
                if (dialog->isOpen()) {
                    return dialog;
                }
            }
        }
        return nullptr;
    }
};

TEST_F(PvpRealTimeBattleMenuTest, FourRowsTopToBottomThenTheThreeRewardPanels)
{
    Menu* menu = open();
    ASSERT_NE(menu, nullptr);
    std::vector<CCNode*> items = listItems(menu);
    ASSERT_EQ(items.size(), 7u);
    const int order[] = {4, 1, 2, 3};
    for (int i = 0; i < 4; ++i) {
        auto* button = dynamic_cast<CCBObjButtonXL*>(items[i]);
        ASSERT_NE(button, nullptr) << i;
        EXPECT_EQ(button->getTag(), order[i]);
        EXPECT_FLOAT_EQ(button->getPositionX(), 170.f);
        if (i > 0) {
            EXPECT_LT(button->getPositionY(), items[i - 1]->getPositionY());
        }
    }
    EXPECT_NE(dynamic_cast<CCBScenePartsPvpRealTimeBattleReward*>(items[4]), nullptr);
    EXPECT_NE(dynamic_cast<CCBScenePartsPvpRealTimeFirstBattleReward*>(items[5]), nullptr);
    EXPECT_NE(dynamic_cast<CCBScenePartsPvpRealTimeBattleBonusReward*>(items[6]), nullptr);
    // Only the battle reward panel lies in the content; the other two are below it.
    EXPECT_GT(items[4]->getPositionY(), 0.f);
    EXPECT_LT(items[5]->getPositionY(), 0.f);
    EXPECT_LT(items[6]->getPositionY(), 0.f);
    EXPECT_EQ(menu->getScreenState(), 1);
    EXPECT_EQ(GameWebSocket::sharedManager()->getDelegate(), nullptr);
}

TEST_F(PvpRealTimeBattleMenuTest, RowsAndTheBattleRewardPanelArePlacedByTheDesignHeight)
{
    struct Case {
        float height;
        float firstRowY;
        float lastRowY;
        float rewardY;
        float viewHeight;
    } cases[] = {
        {480.f, 4 * 64.f + 672.f, 64.f + 672.f, 57 * 4 - 22.f, 292.8f},
        {512.f, 4 * 57.f + 602.f, 57.f + 602.f, 57 * 4 - 136.f, 320.f},
        {568.f, 4 * 57.f + 602.f, 57.f + 602.f, 57 * 4 - 171.f, 300.f},  // the scene file's
    };
    for (const Case& c : cases) {
        CCDirector::sharedDirector()->setWinSizeOverride(CCSize(320.f, c.height));
        Menu* menu = open();
        ASSERT_NE(menu, nullptr) << c.height;
        std::vector<CCNode*> items = listItems(menu);
        ASSERT_EQ(items.size(), 7u) << c.height;
        EXPECT_FLOAT_EQ(items[0]->getPositionY(), c.firstRowY) << c.height;
        EXPECT_FLOAT_EQ(items[3]->getPositionY(), c.lastRowY) << c.height;
        EXPECT_FLOAT_EQ(items[4]->getPositionY(), c.rewardY) << c.height;
        EXPECT_FLOAT_EQ(items[4]->getPositionX(), 160.f) << c.height;
        EXPECT_FLOAT_EQ(menu->getListView()->getViewSize().height, c.viewHeight) << c.height;
    }
}

TEST_F(PvpRealTimeBattleMenuTest, EachRowSetsItsSessionValuesAndOpensItsRoad)
{
    struct Case {
        int tag;
        int kind;
        int style;
        int levelSync;
        const char* scene;
        int parameter;
    } cases[] = {
        {1, 1, 2, 0, "pvp/CCBScenePvpRealTimeMatchingHost.ccbi", 0},
        {2, 1, 2, 0, "pvp/CCBScenePvpBattleOfflinePlayerConfirm.ccbi", 10},
        // The history row changes only the style.
        {3, 6, 10, 2, "pvp/CCBScenePvpHistorySelect.ccbi", 1},
        {4, 1, 6, 0, "pvp/CCBScenePvpRealTimeMatchingMenu.ccbi", 10},
    };
    for (const Case& c : cases) {
        PvpSetupManager* setup = PvpSetupManager::getInstance();
        setup->battleKind = 6;
        setup->setBattleStyle(6);
        setup->setLevelSyncFlag(2);
        setup->setTimerCounter(90);
        Menu* menu = open();
        ASSERT_NE(menu, nullptr) << c.tag;
        press(menu, c.tag);
        EXPECT_EQ(setup->battleKind, c.kind) << c.tag;
        EXPECT_EQ(setup->getBattleStyle(), c.style) << c.tag;
        EXPECT_EQ(setup->getLevelSyncFlag(), c.levelSync) << c.tag;
        if (c.tag == 1 || c.tag == 2) {
            EXPECT_EQ(setup->getIsAttackerSide(), c.tag == 1);
            EXPECT_EQ(setup->getTimerCounter(), 30.f) << "the rules start afresh";
        }
        EXPECT_EQ(landed(), std::make_pair(std::string(c.scene), c.parameter)) << c.tag;
    }
}

TEST_F(PvpRealTimeBattleMenuTest, ASecondPressWhileLeavingAndAPressDuringADragDoNothing)
{
    Menu* menu = open();
    ASSERT_NE(menu, nullptr);
    press(menu, 4);
    press(menu, 3);
    EXPECT_EQ(PvpSetupManager::getInstance()->getBattleStyle(), 6) << "the history row was not taken";
    EXPECT_EQ(landed().first, "pvp/CCBScenePvpRealTimeMatchingMenu.ccbi");

    menu = open();
    ASSERT_NE(menu, nullptr);
    CCBScenePartsCommonListView* list = menu->getListView();
    const CCRect view = list->getViewRect();
    const CCPoint at(view.getMidX(), view.getMidY());
    TouchInput::began(1, at);
    TouchInput::moved(1, CCPoint(at.x, at.y + 40.f));
    ASSERT_TRUE(list->isDragging() || list->isTouchMoved());
    press(menu, 3);
    EXPECT_FALSE(menu->isBusy());
    EXPECT_EQ(PvpSetupManager::getInstance()->getBattleStyle(), 6);
    TouchInput::ended(1, CCPoint(at.x, at.y + 40.f));
}

// The host and client rows wait while the menu's code-input or option dialog is open.
TEST_F(PvpRealTimeBattleMenuTest, TheCodeRowsAreIgnoredWhileTheCodeInputOrOptionDialogIsOpen)
{
    for (const char* dialog : {"pvp/CCBScenePvpBattlePlayerConfirm.ccbi", "OPEN_BATTLE_OPTION_SETTING"}) {
        for (int tag : {1, 2}) {
            Menu* menu = open();
            ASSERT_NE(menu, nullptr);
            menu->selectButton_(nullptr, dialog, nullptr);
            PvpSetupManager::getInstance()->battleKind = 6;
            press(menu, tag);
            EXPECT_EQ(PvpSetupManager::getInstance()->battleKind, 6) << dialog << " row " << tag;
            EXPECT_EQ(landed().first, Menu::kFile) << dialog << " row " << tag;
        }
    }
}

TEST_F(PvpRealTimeBattleMenuTest, TheListOffsetOfThePressIsRestoredOnceOnReturn)
{
    Menu* menu = open();
    ASSERT_NE(menu, nullptr);
    const CCPoint top = menu->getListView()->getContentOffset();
    const CCPoint scrolled(top.x, top.y + 40.f);
    menu->getListView()->setContentOffset(scrolled);
    press(menu, 4);
    landed();
    menu = open();
    ASSERT_NE(menu, nullptr);
    EXPECT_FLOAT_EQ(menu->getListView()->getContentOffset().y, scrolled.y);
    EXPECT_FALSE(Menu::m_bScrollSaveFlag);
    menu->changeScene("pvp/CCBScenePvpTrialMenu.ccbi");
    landed();
    menu = open();
    ASSERT_NE(menu, nullptr);
    EXPECT_FLOAT_EQ(menu->getListView()->getContentOffset().y, top.y);
}

TEST_F(PvpRealTimeBattleMenuTest, BackLeavesForThePvpTopMenuAndEndsTheChannelSession)
{
    Menu* menu = open();
    ASSERT_NE(menu, nullptr);
    ConnectionStateManager* connection = ConnectionStateManager::getinstance();
    connection->setNodeErrCode(503);
    menu->ccTouchBegan(nullptr, nullptr);
    menu->pressedBack(nullptr);
    EXPECT_FALSE(menu->isBusy()) << "ignored while a finger touches";
    menu->ccTouchEnded(nullptr, nullptr);
    menu->pressedBack(nullptr);
    EXPECT_EQ(connection->getNodeErrCode(), 0) << "the session was reset";
    EXPECT_EQ(landed().first, "pvp/CCBScenePvpTrialMenu.ccbi");
}

TEST_F(PvpRealTimeBattleMenuTest, TheWatchdogShowsTheFirstRecordedFailure)
{
    struct Case {
        const char* what;
        std::function<void(ConnectionStateManager*)> record;
        bool baseDialog;  // the common PvP error dialog, else the menu's own
        const char* text;
    };
    const std::vector<Case> cases = {
        {"ping overdue",
         [](ConnectionStateManager* c) {
             c->setcheckPingTimeOut(true);
             c->setPingPassedTime(KvCommon::getTimeMilliSeconds() - 60000.f);
         },
         true, "lost"},
        {"refused with reason 3", [](ConnectionStateManager* c) { c->setReasonDiaWithCode(3); }, false, "code unknown"},
        {"refused with reason 9 reads 0", [](ConnectionStateManager* c) { c->setReasonDiaWithCode(9); }, false,
         "refused"},
        {"closed with 503", [](ConnectionStateManager* c) { c->setErrorDiaWithCode(503); }, true, "server said no"},
        {"closed with no code reads 501", [](ConnectionStateManager* c) { c->setErrorDiaWithCode(0); }, true, "lost"},
    };
    for (const Case& c : cases) {
        Menu* menu = open();
        ASSERT_NE(menu, nullptr) << c.what;
        ConnectionStateManager* connection = ConnectionStateManager::getinstance();
        connection->reset();
        connection->socketStatOpen();
        c.record(connection);
        host.tick();
        DialogObj* dialog = c.baseDialog ? baseErrorDialog(menu) : menu->getErrorDialog();
        ASSERT_NE(dialog, nullptr) << c.what;
        EXPECT_EQ(itemText(dialog, "info_1"), c.text) << c.what;
        if (!c.baseDialog) {
            EXPECT_TRUE(connection->getShowErrorDiaFlg()) << c.what;
        }
        // Its OK leads back to this menu.
        const char* ok = c.baseDialog ? "pvp_conn_err_ok" : "key_error_ok";
        EXPECT_EQ(buttonNames(dialog), std::vector<std::string>{ok}) << c.what;
        menu->pressedDialogButtonName(ok);
        EXPECT_FALSE(connection->getShowErrorDiaFlg()) << c.what;
        EXPECT_EQ(landed().first, Menu::kFile) << c.what;
        connection->reset();
    }
}

TEST_F(PvpRealTimeBattleMenuTest, ADialogButtonDuringATouchIsIgnored)
{
    Menu* menu = open();
    ASSERT_NE(menu, nullptr);
    menu->ccTouchBegan(nullptr, nullptr);
    menu->pressedDialogButtonName("pvp_conn_err_ok");
    EXPECT_FALSE(menu->isBusy());
    menu->ccTouchEnded(nullptr, nullptr);
    menu->pressedDialogButtonName("http_pvp_errdig_ok");
    EXPECT_TRUE(menu->isBusy());
}

TEST_F(PvpRealTimeBattleMenuTest, PauseWithTheChannelOpenEndsTheSessionWith501)
{
    Menu* menu = open();
    ASSERT_NE(menu, nullptr);
    GameWebSocket::sharedManager()->setDelegate(menu);
    GameWebSocket::sharedManager()->setOpen(true);
    menu->onApplicationPause();
    DialogObj* dialog = baseErrorDialog(menu);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(itemText(dialog, "info_1"), "lost");
    EXPECT_EQ(GameWebSocket::sharedManager()->getDelegate(), nullptr);
}


TEST_F(PvpRealTimeBattleMenuTest, ACodeBattleWithInvalidPartiesAsksFirstAndWithoutAValidOneStays)
{
    struct Case {
        const char* what;
        int valid;
        int tag;
        const char* title;
        std::vector<std::string> buttons;
        const char* pressed;
        const char* scene;  // null: the menu stays
    };
    const std::vector<Case> cases = {
        {"some invalid, host goes on", 3, 1, "CCBSCENEPVPREALTIMEBATTLEMENU_1181_00_135",
         {"key_party_invalid_ng", "key_party_invalid_ok"}, "key_party_invalid_ok",
         "pvp/CCBScenePvpRealTimeMatchingHost.ccbi"},
        {"some invalid, joiner goes on", 1, 2, "CCBSCENEPVPREALTIMEBATTLEMENU_1181_00_135",
         {"key_party_invalid_ng", "key_party_invalid_ok"}, "key_party_invalid_ok",
         "pvp/CCBScenePvpBattleOfflinePlayerConfirm.ccbi"},
        {"some invalid, declined", 4, 2, "CCBSCENEPVPREALTIMEBATTLEMENU_1181_00_135",
         {"key_party_invalid_ng", "key_party_invalid_ok"}, "key_party_invalid_ng", nullptr},
        {"none valid", 0, 1, "CCBSCENEPVPREALTIMEBATTLEMENU_1193_00_135", {"key_party_allinvalid"},
         "key_party_allinvalid", nullptr},
    };
    for (const Case& c : cases) {
        validParties(c.valid);
        Menu* menu = open();
        ASSERT_NE(menu, nullptr) << c.what;
        press(menu, c.tag);
        DialogObj* dialog = openDialog(menu);
        ASSERT_NE(dialog, nullptr) << c.what;
        EXPECT_EQ(itemText(dialog, "title"), c.title) << c.what;
        EXPECT_EQ(buttonNames(dialog), c.buttons) << c.what;
        EXPECT_TRUE(menu->isBusy()) << c.what;
        menu->pressedDialogButtonName(c.pressed);
        EXPECT_EQ(openDialog(menu), nullptr) << c.what;
        if (c.scene) {
            EXPECT_EQ(landed().first, c.scene) << c.what;
        } else {
            EXPECT_FALSE(menu->isBusy()) << c.what;
            EXPECT_EQ(landed().first, Menu::kFile) << c.what;
        }
    }
}

} // namespace
} // namespace ccb_test
