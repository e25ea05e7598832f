// The scene base: header and footer binding, the request road with its connection indicator,
// the common reply fields, the day roll-over, pause, the tutorial step and the support pop-up.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneTest.h"
#include "ccb/scenebase/SceneServices.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/CCBScenePartsPopSupport.h"
#include "common/KvCommon.h"
#include "data/ConnectionStateManager.h"
#include "data/GameWebSocket.h"
#include "data/KvHttpClient.h"
#include "data/KvHttpResponseData.h"
#include "data/MessageManager.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/ccb/CCBReader.h"
#include "engine/ccb/CCNodeLoaderLibrary.h"
#include "engine/core/CCNotificationCenter.h"
#include "map/PlayingDungeonManager.h"
#include "shell/ShellBridge.h"
#include "support/TestLog.h"

namespace ccb_test {
namespace {

using namespace engine;

// A menu scene: every timeline end goes through the base's menu switch, which it records.
class MenuScene : public CCBSceneLayer {
public:
    CREATE_FUNC(MenuScene);
    void completedAnimationSequenceNamed(const char* name) override { ended.push_back(menuTimelineEnded(name)); }
    CCBScenePartsFooter* footer() const { return _ccbFooter; }
    std::vector<SceneTimeline> ended;
};
CCB_DECLARE_LOADER(MenuSceneLoader, MenuScene, engine::CCLayerLoader);

// A scene that shows its header and footer and the requests it lets through.
class SceneBaseTest : public SceneTest {
protected:
    TestScene* open(const char* name)
    {
        writeScene(name);
        return runScene(name);
    }
};

TEST_F(SceneBaseTest, EverySceneBindsTheSharedHeaderAndFooterAndLogsABadOne)
{
    TestScene* scene = open("CCBSceneMyPage.ccbi");
    ASSERT_NE(scene, nullptr);
    CCNode* other = CCNode::create();
    testing_support::ScopedLogCapture log;
    EXPECT_FALSE(scene->onAssignCCBMemberVariable(scene, "_ccbHeader", other));
    EXPECT_TRUE(log.contains("function:onAssignCCBMemberVariable line:", LogLevel::Error));
    EXPECT_FALSE(scene->onAssignCCBMemberVariable(scene, "_ccbCaption", other)) << "the subclass's name";
    EXPECT_FALSE(log.contains("not taken", LogLevel::Error));

    // The scene file's own binding took both parts.
    SceneFileWriter file("TestScene");
    file.root().add(SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
    std::vector<unsigned char> bytes = file.bytes();
    auto* reader = new CCBReader(CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary());
    auto* read = dynamic_cast<TestScene*>(reader->readNodeGraphFromData(bytes.data(), bytes.size(), nullptr, CCSizeZero));
    reader->release();
    ASSERT_NE(read, nullptr);
    EXPECT_NE(read->footer(), nullptr);
}

TEST_F(SceneBaseTest, RequestsRememberTheirPathAndAFifthWhileFourWaitIsRefusedWithTheConnectionError)
{
    TestScene* scene = open("CCBSceneQuest.ccbi");
    http->hold(true);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(scene->httpRequest("dungeon/start", nullptr, scene, callfuncND_selector(TestScene::onReply)), 1);
    }
    EXPECT_TRUE(openDialogs(scene).empty());
    EXPECT_EQ(scene->httpRequest("dungeon/finish", nullptr, scene, callfuncND_selector(TestScene::onReply)), 0);
    EXPECT_EQ(scene->getLastRequestPath(), "dungeon/finish");
    EXPECT_EQ(http->pending(), 4u);
    // The scene waiting for the refused one hears of it: no answer will come.
    settle();
    std::vector<DialogObj*> dialogs = openDialogs(scene);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(buttonNames(dialogs[0]), (std::vector<std::string>{"http_errdig_ok"}));
    EXPECT_NE(itemText(dialogs[0], "info_2").find("0 : 2"), std::string::npos) << itemText(dialogs[0], "info_2");
    EXPECT_EQ(scene->httpRequest("dungeon/finish", nullptr, scene, callfuncND_selector(TestScene::onReply)), 0);
    EXPECT_EQ(openDialogs(scene).size(), 1u) << "one error dialog at a time";
    http->releaseAll();
    http.deliver();
    EXPECT_EQ(scene->replyCodes.size(), 4u) << "the refused request gets no completion";
}

TEST_F(SceneBaseTest, TheConnectionIndicatorShowsAfterASecondOfWaitingAndGoesWithTheLastAnswer)
{
    TestScene* scene = open("CCBSceneQuest.ccbi");
    http->answer("load", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    http->hold(true);
    scene->httpRequest("load", nullptr, scene, callfuncND_selector(TestScene::onReply));
    scene->httpRequest("load", nullptr, scene, callfuncND_selector(TestScene::onReply));
    host.advance(0.8f);
    EXPECT_FALSE(scene->isConnectionDialogDisplay());
    host.advance(0.4f);
    EXPECT_TRUE(scene->isConnectionDialogDisplay());
    http->release(0);
    http.deliver();
    EXPECT_FALSE(scene->isConnectionDialogDisplay()) << "the check of the first answer closes it";
    http->release(0);
    http.deliver();
    EXPECT_EQ(scene->getConnectionDialogCount(), 0) << "never below 0";
    EXPECT_EQ(scene->checkResults, (std::vector<bool>{false, false}));
}

TEST_F(SceneBaseTest, TheConnectionDialogCountsItsOpensAndAPendingShowIsCancelled)
{
    TestScene* scene = open("CCBSceneQuest.ccbi");
    scene->openConnectionDialog(1.f);
    scene->openConnectionDialog(1.f);
    host.advance(0.5f);
    scene->closeConnectionDialog();
    host.advance(0.7f);
    EXPECT_TRUE(scene->isConnectionDialogDisplay()) << "one request still waits";
    scene->closeConnectionDialog();
    scene->closeConnectionDialog();
    EXPECT_FALSE(scene->isConnectionDialogDisplay());
    EXPECT_EQ(scene->getConnectionDialogCount(), 0);

    scene->openConnectionDialog(1.f);
    scene->closeConnectionDialog();
    host.advance(1.5f);
    EXPECT_FALSE(scene->isConnectionDialogDisplay()) << "the pending show was cancelled";
}

TEST_F(SceneBaseTest, ATargetThatIsNoSceneGetsItsAnswerWithoutTheScenesCallbacks)
{
    TestScene* scene = open("CCBSceneQuest.ccbi");
    testing_support::HttpResponseRecorder* part = new testing_support::HttpResponseRecorder();
    http->answer("load", FakeHttpAnswer::respond(R"({"result_code": 1})").after(1.5));
    scene->httpRequest("load", nullptr, part, part->selector());
    host.advance(2.f);
    http.deliver();
    EXPECT_EQ(part->responses.size(), 1u);
    EXPECT_FALSE(scene->isConnectionDialogDisplay());
    part->release();
}

TEST_F(SceneBaseTest, UpdateServerDataTakesTheCommonFieldsThatTheReplyCarries)
{
    loadSave(R"({"player": {"usrId": 5, "stamina": 3, "staminaMax": 20, "tutorial": 100}})");
    TestScene* scene = open("CCBSceneQuest.ccbi");
    KvCommon::setServerClock(1767225600);
    KvCommon::setStepupKeepLevel(true);
    http->answerOnce("load", FakeHttpAnswer::respond(R"({"result_code": 1, "apiexecutedstamina": 12,
        "servertime": 1767300000, "staminaheal_time": 1767299900, "param_version": "v7",
        "top_message_future_development": "Soon", "top_message_future_development_date": "2026/01/02",
        "top_message_from_support": "Hello", "top_message_from_support_date": "2026/01/01",
        "stepup_lv_keep": 0})"));
    scene->httpRequest("load", nullptr, scene, callfuncND_selector(TestScene::onReply));
    http.deliver();
    SavePlayerData player;
    ASSERT_TRUE(save()->getPlayerData(&player));
    EXPECT_EQ(player.stamina, 12);
    EXPECT_EQ(KvCommon::getServerClock(), 1767300000);
    EXPECT_EQ(KvCommon::getStaminaHealClock(), 1767299900);
    EXPECT_EQ(KvCommon::getParamVersion(), "v7");
    EXPECT_EQ(KvCommon::getTopMessageFutureDevelopment(), "Soon");
    EXPECT_EQ(KvCommon::getTopMessageFromSupport(), "Hello");
    EXPECT_FALSE(KvCommon::getStepupKeepLevel());
    host.tick();  // the header follows the save frame by frame
    EXPECT_EQ(scene->header()->getShownPlayerData().stamina, 12);

    // A reply without those keys leaves them alone: its getters would read 0.
    http->answerOnce("load", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    scene->httpRequest("load", nullptr, scene, callfuncND_selector(TestScene::onReply));
    http.deliver();
    ASSERT_TRUE(save()->getPlayerData(&player));
    EXPECT_EQ(player.stamina, 12);
    EXPECT_EQ(KvCommon::getServerClock(), 1767300000);
    EXPECT_EQ(KvCommon::getParamVersion(), "v7");
    EXPECT_EQ(KvCommon::getTopMessageFromSupport(), "Hello");
}

TEST_F(SceneBaseTest, TheGameDayBeginsAt0400InUtcPlus9)
{
    const int64_t day = 86400;
    const struct {
        int64_t t;
        int64_t gameDay;
    } cases[] = {
        {0, 0},                         // 09:00 in UTC+9
        {19 * 3600 - 1, 0},             // 03:59:59 the next morning
        {19 * 3600, 1},                 // 04:00
        {19 * 3600 + day - 1, 1},
        {-5 * 3600, 0},                 // 04:00 on the first day
        {-5 * 3600 - 1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CCBSceneLayer::gameDayOf(c.t), c.gameDay) << c.t;
    }
}

TEST_F(SceneBaseTest, TheDayRollOverOpensTheNoticeAtTheEndOfSceneIdleAndItsOkGoesToTheTitle)
{
    writeScene("CCBSceneTop.ccbi");
    writeStrings("\"CCBSCENELAYER_2041_0\" = \"Day changed\";\n\"CCBSCENELAYER_2042_0\" = \"Back to the title\";\n");
    const int64_t beforeFour = 1767293999;  // 2026-01-02 03:59:59 in UTC+9
    for (const char* name : {"CCBSceneFriends.ccbi", "CCBSceneQuest.ccbi"}) {
        SCOPED_TRACE(name);
        KvCommon::setServerClock(beforeFour);
        CCBSceneLayer::setDateChanged(false);
        writeScene(name);
        CCBSceneManager::sharedCCBSceneManager()->openScene(name, "SceneIn", nullptr);
        host.tick();
        TestScene* scene = runningScene();
        finishTimeline(scene, "SceneIdle");
        EXPECT_TRUE(CCBSceneLayer::isDateChanged());
        const bool shows = std::string(name) == "CCBSceneFriends.ccbi";
        EXPECT_EQ(scene->isOpenDateChangedDialog(), shows);
        if (shows) {
            settle();
            std::vector<DialogObj*> dialogs = openDialogs(scene);
            ASSERT_EQ(dialogs.size(), 1u);
            EXPECT_EQ(buttonNames(dialogs[0]), (std::vector<std::string>{"datechanged_dialog_ok"}));
            EXPECT_EQ(itemText(dialogs[0], "title"), "Day changed");
            EXPECT_EQ(itemText(dialogs[0], "info_1"), "Back to the title");
            pressButton(dialogs[0], "datechanged_dialog_ok");
            host.tick();
            EXPECT_EQ(runningScene()->getSceneName(), "CCBSceneTop.ccbi");
            EXPECT_EQ(dungeonResets, 1);
        }
    }
}

TEST_F(SceneBaseTest, TheResetRoutesTakeTheRunningDungeonBackToRoomZero)
{
    writeScene("CCBSceneTop.ccbi");
    writeScene("CCBSceneLoading.ccbi");
    SceneServices::reset();  // the services' own hooks, not the fixture's recorders
    PlayingDungeonManager* dungeon = PlayingDungeonManager::sharedPlayingDungeonManager();
    for (const char* route : {"http_maintedig_ok", "datechanged_dialog_ok", "http_maintenance_dialog_ok"}) {
        SCOPED_TRACE(route);
        dungeon->setNowRoomNo(7);
        TestScene* scene = open("CCBSceneFriends.ccbi");
        scene->pressedDialogButtonName(route);
        EXPECT_EQ(dungeon->getNowRoomNo(), 0);
    }
    // Routes that do not reset leave the room.
    dungeon->setNowRoomNo(7);
    open("CCBSceneFriends.ccbi")->pressedDialogButtonName("friendsearch_dialog_ok");
    EXPECT_EQ(dungeon->getNowRoomNo(), 7);
    dungeon->reset();
}

TEST_F(SceneBaseTest, APauseWithTheRealTimeChannelOpenEndsItWithError501)
{
    writeScene("pvp/CCBScenePvpRealTimeBattleMenu.ccbi");
    TestScene* scene = open("CCBScenePvpBattle.ccbi");
    GameWebSocket::sharedManager()->setOpen(true);
    ConnectionStateManager::getinstance()->setBattleStatus(ConnectionStateManager::kBattleRealTime);
    scene->onApplicationPause();
    EXPECT_TRUE(scene->isPaused());
    EXPECT_EQ(ConnectionStateManager::getinstance()->getBattleStatus(), ConnectionStateManager::kBattleFinished)
        << "the socket session ended";
    settle();
    std::vector<DialogObj*> dialogs = openDialogs(scene);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(buttonNames(dialogs[0]), (std::vector<std::string>{"pvp_conn_err_ok"}));
    scene->pvpErrorDialogHandle(0, 502, 0);
    EXPECT_EQ(openDialogs(scene).size(), 1u) << "one error dialog at a time";

    scene->onApplicationResume();
    EXPECT_FALSE(scene->isPaused());
    ConnectionStateManager::getinstance()->setShowErrorDiaFlg(true);
    pressButton(dialogs[0], "pvp_conn_err_ok");
    host.tick();
    EXPECT_FALSE(ConnectionStateManager::getinstance()->getShowErrorDiaFlg());
    EXPECT_EQ(runningScene()->getSceneName(), "pvp/CCBScenePvpRealTimeBattleMenu.ccbi");
}

// A channel the client has closed already, its close not yet reported by the shell, is not open:
// a later pause (the PvP top menu's on its ready step) shows no error.
TEST_F(SceneBaseTest, APauseAfterTheClientClosedTheChannelShowsNoError)
{
    TestScene* scene = open("CCBScenePvpBattle.ccbi");
    GameWebSocket::sharedManager()->setOpen(true);
    ConnectionStateManager::getinstance()->finishSocketProcess();
    scene->onApplicationPause();
    settle();
    EXPECT_TRUE(openDialogs(scene).empty());
    scene->onApplicationResume();
}

TEST_F(SceneBaseTest, TheTutorialStepIsThePlayerRecordsField)
{
    loadSave(R"({"player": {"usrId": 5, "tutorial": 20}})");
    TestScene* scene = open("CCBSceneTutorialGacha.ccbi");
    EXPECT_EQ(scene->getTutorialStep(), 20);
    scene->setTutorialStep(31);
    EXPECT_EQ(scene->getTutorialStep(), 31);
    EXPECT_EQ(entryOf("player", "tutorial").empty(), true) << "a number, not an object";
    EXPECT_EQ(section("player")["tutorial"].get<double>(), 31);
}

TEST_F(SceneBaseTest, TheSupportPopUpOpensOnTopAndItsButtonsReachTheBase)
{
    TestScene* scene = open("CCBSceneEtc.ccbi");
    scene->openPrivacyCheckDialog();
    CCBScenePartsPopSupport* shown = nullptr;
    for (CCObject* child : scene->getChildren()->data()) {
        if (auto* part = dynamic_cast<CCBScenePartsPopSupport*>(child)) {
            shown = part;
        }
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->getDelegate(), scene);
    shown->pressedCancel(nullptr, 0);
    EXPECT_EQ(sounds, (std::vector<std::string>{"se_00003"}));
    shown->pressedOk(nullptr, 0);
    EXPECT_EQ(sounds.back(), "se_00002");
    EXPECT_EQ(shown->getParent(), nullptr) << "OK closes the pop-up";
    EXPECT_EQ(shell::ShellBridge::textsPassedTo("WebViewUtil", "launchUrl"),
              (std::vector<std::string>{SUPPORT_URL2}));
}

TEST_F(SceneBaseTest, TheSupportPopUpsTickBoxesToggleAndClearTicksAll)
{
    auto* part = dynamic_cast<CCBScenePartsPopSupport*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile("interface/sceneparts/CCBScenePartsPopSupport.ccbi"));
    ASSERT_NE(part, nullptr);
    const bool before[] = {part->isGameId(), part->isOSVersion(), part->isAppVersion(), part->isHardWare()};
    part->pressedGameId(nullptr, 0);
    part->pressedOSVersion(nullptr, 0);
    EXPECT_NE(part->isGameId(), before[0]);
    EXPECT_NE(part->isOSVersion(), before[1]);
    part->pressedGameId(nullptr, 0);
    part->pressedOSVersion(nullptr, 0);
    part->pressedAppVersion(nullptr, 0);
    part->pressedAppVersion(nullptr, 0);
    part->pressedHardWare(nullptr, 0);
    part->pressedHardWare(nullptr, 0);
    EXPECT_EQ(part->isGameId(), before[0]) << "pressed twice";
    EXPECT_EQ(part->isOSVersion(), before[1]);
    EXPECT_EQ(part->isAppVersion(), before[2]);
    EXPECT_EQ(part->isHardWare(), before[3]);
    part->pressedHardWare(nullptr, 0);
    part->clear();
    EXPECT_TRUE(part->isGameId() && part->isOSVersion() && part->isAppVersion() && part->isHardWare());
    part->pressedOk(nullptr, 0);  // no delegate: nothing
}

TEST_F(SceneBaseTest, AReplacedSceneLeavesTheFooterAndTheNotificationCentre)
{
    writeScene("CCBSceneQuest.ccbi");
    TestScene* scene = open("CCBSceneMyPage.ccbi");
    CCBScenePartsFooter* footer = scene->footer();
    footer->retain();
    footer->registerObserver(scene, callfuncO_selector(CCBSceneLayer::pressedFooterMenu));
    EXPECT_TRUE(footer->isObserverRegistered());
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneQuest.ccbi", nullptr, nullptr);
    host.tick();
    EXPECT_FALSE(footer->isObserverRegistered());
    CCNotificationCenter::sharedNotificationCenter()->postNotification("pressedFooterMenu");
    footer->release();
}

TEST_F(SceneBaseTest, TheMenuSwitchTurnsOnTheFooterAfterTheInTimelineAndTheKeypadAfterTheIdleOne)
{
    using Ended = CCBSceneLayer::SceneTimeline;
    CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary()->registerCCNodeLoader("MenuScene", MenuSceneLoader::loader());
    for (const bool withFooter : {true, false}) {
        writeSceneFile("interface/scene/CCBSceneMenuTest.ccbi", "MenuScene", [withFooter](SceneFileWriter& file) {
            if (withFooter) {
                file.root().add(SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
            }
        });
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneMenuTest.ccbi", nullptr, nullptr);
        host.tick();
        auto* scene = dynamic_cast<MenuScene*>(
            static_cast<CCNode*>(host.director()->getRunningScene()->getChildren()->objectAtIndex(0)));
        ASSERT_NE(scene, nullptr);
        ASSERT_EQ(scene->footer() != nullptr, withFooter);
        const struct {
            const char* name;
            Ended ended;
            bool footer;
            bool keypad;
        } cases[] = {
            {"SceneIn", Ended::kIn, true, false},        {"SceneInQuest", Ended::kIn, true, false},
            {"SceneIdle", Ended::kIdle, false, true},    {"SceneOut", Ended::kOut, false, false},
            {"SceneOutQuest", Ended::kOut, false, false}, {"SceneToStatus", Ended::kOther, false, false},
            {"SceneInMenu", Ended::kOther, false, false}, {nullptr, Ended::kOther, false, false},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name ? c.name : "no name");
            if (scene->footer()) {
                scene->footer()->setMenuItemEnabled(false);
            }
            scene->setKeypadEnabled(false);
            scene->ended.clear();
            scene->completedAnimationSequenceNamed(c.name);
            EXPECT_EQ(scene->ended, std::vector<Ended>{c.ended});
            if (scene->footer()) {
                EXPECT_EQ(scene->footer()->isMenuItemEnabled(), c.footer);
            }
            EXPECT_EQ(scene->isKeypadEnabled(), c.keypad);
        }
    }
}

TEST_F(SceneBaseTest, TheHandlerKeepsOneTimelineManagerAndANullOneChangesNothing)
{
    TestScene* scene = open("CCBSceneQuest.ccbi");
    CCBAnimationManager* kept = scene->getAnimationManager();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->getDelegate(), scene);
    scene->setAnimationManager(nullptr, scene);
    EXPECT_EQ(scene->getAnimationManager(), kept);
    scene->setAnimationManager(CCNode::create(), scene);
    EXPECT_EQ(scene->getAnimationManager(), kept) << "an object that is no timeline manager";
    scene->releaseAnimationManager();
    EXPECT_EQ(scene->getAnimationManager(), nullptr);
    EXPECT_EQ(kept->getDelegate(), nullptr);
}

TEST_F(SceneBaseTest, LabelsTakeTheirMessageTextAndTaggedNodesAreFoundAtAnyDepth)
{
    res.write("data-en/MessageLabel.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>MESSAGE_LEVEL_COLON</key><string>Lv:</string></dict></plist>)");
    TestScene* scene = open("CCBSceneStatus.ccbi");
    CCLabelTTF* label = CCLabelTTF::create("", "Helvetica", 12);
    MessageManager messages;
    EXPECT_TRUE(scene->setLabel2NodeFromMessageLabel_("_text_Lv", "MESSAGE_LEVEL_COLON", &messages, scene, "_text_Exp",
                                                      label));
    EXPECT_STREQ(label->getString(), "") << "another member's name";
    EXPECT_TRUE(scene->setLabel2NodeFromMessageLabel_("_text_Lv", "MESSAGE_LEVEL_COLON", &messages, scene, "_text_Lv",
                                                      label));
    EXPECT_STREQ(label->getString(), "Lv:");

    CCNode* deep = CCNode::create();
    deep->setTag(77);
    CCNode* middle = CCNode::create();
    middle->addChild(deep);
    scene->addChild(middle);
    EXPECT_EQ(CCBSceneLayer::getChildByTagWithLoop(scene, 77), deep);
    EXPECT_EQ(CCBSceneLayer::getChildByTagWithLoop(scene, 78), nullptr);
}

} // namespace
} // namespace ccb_test
