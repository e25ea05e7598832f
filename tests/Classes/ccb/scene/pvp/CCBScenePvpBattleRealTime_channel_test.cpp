// The live battle's channel side once the battle manager has handed the channel back: the
// messages the scene reads, the connection watch, going to the background, the connection and
// battle error dialogs, where each dialog button leaves to, and the rematch after a random match.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/ccb/PvpBattleSceneTest.h"
#include "Classes/ccb/ScriptedChannel.h"
#include "ccb/dialog/DialogObj.h"
#include "common/KvCommon.h"
#include "shell/PvpSocket.h"

namespace ccb_test {
namespace {

using shell::PvpSocket;

const char* const kFinishRealTime = "pvp/battle/finishBattleRealTime";

class PvpBattleChannelTest : public PvpBattleSceneTest {
protected:
    PvpBattleChannelTest()
    {
        writeStrings("\"CCBSCENEPVPBATTLEREALTIME_529_0_135\" = \"Ping lost\";\n"
                     "\"CCBSCENEPVPBATTLEREALTIME_543_0_135\" = \"Channel closed\";\n"
                     "\"CCBSCENEPVPBATTLEREALTIME_9137_00_135\" = \"Battle error\";\n"
                     "\"CCBSCENEPVPBATTLEREALTIME_7091_0\" = \"Code %d\";\n"
                     "\"CCBSCENEPVPBATTLEREALTIME_7103_0\" = \"User %s\";\n"
                     "\"CCBSCENEPVPBATTLEREALTIME_7099_0\" = \"No user\";\n");
        for (const char* file : {"pvp/CCBScenePvpRealTimeBattleMenu.ccbi", "pvp/CCBScenePvpTrialMenu.ccbi",
                                 "CCBSceneMyPage.ccbi"}) {
            writeScene(file);
        }
        http->setDefaultAnswer(FakeHttpAnswer::respond(R"({"result_code": 1})"));
        setup->battleKind = 1;
        setup->setBattleTag("tag-7");
        KvCommon::setUserId("10001");
    }
    ~PvpBattleChannelTest() override { KvCommon::setUserId(""); }

    // The live battle opened on an open channel, held so that only the test moves it, with the
    // channel handed back to the scene as after the battle.
    Scene* openLive()
    {
        GameWebSocket::sharedManager()->setOpen(true);
        ConnectionStateManager::getinstance()->setBattleStatus(ConnectionStateManager::kBattleRealTime);
        ConnectionStateManager::getinstance()->socketStatOpen();
        if (!open()) {
            return nullptr;
        }
        scene->unscheduleAllSelectors();
        if (PvpBattleRealTimeManager* manager = PvpBattleRealTimeManager::sharedInstance()) {
            manager->unscheduleAllSelectors();
        }
        GameWebSocket::sharedManager()->setDelegate(scene);
        return scene;
    }
    void receive(const std::string& text)
    {
        GameWebSocket::Data data;
        data.bytes = text.data();
        data.len = text.size();
        scene->onMessage(data);
    }
    DialogObj* connectionErrorDialog() const
    {
        std::vector<DialogObj*> open = openDialogs(scene);
        return scene->isConnectionErrorDialogOpen() && !open.empty() ? open.back() : nullptr;
    }
    std::string shownScene() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    std::vector<std::string> paths()
    {
        std::vector<std::string> out;
        for (const engine::FakeHttpSent& s : http->sent()) {
            out.push_back(s.url.substr(s.url.find("pvp/") == std::string::npos ? 0 : s.url.find("pvp/")));
        }
        return out;
    }
};

TEST_F(PvpBattleChannelTest, TheScenesMessagesAfterTheBattle)
{
    struct Case {
        const char* text;
        int recorded;  // the code the watch will show; 0 for none
        bool finishSent;
    };
    const Case cases[] = {
        {R"({"uri": "battleResult", "resultcode": 1})", 0, true},
        {R"({"uri": "error", "resultcode": 503})", 503, false},
        {R"({"uri": "error", "resultcode": 501})", 0, false},
        {R"({"uri": "error"})", 0, false},  // no code reads 0, which is recorded as no failure
        {R"({"uri": "receivebattleretire", "battleTag": "tag-7", "userId": 10001})", 0, false},
        {R"({"uri": "getpingstat"})", 0, false},
        {R"({"uri": "somethingelse"})", 501, false},
    };
    for (const Case& c : cases) {
        ASSERT_NE(openLive(), nullptr) << c.text;
        http->clearSent();
        ConnectionStateManager* connection = ConnectionStateManager::getinstance();
        receive(c.text);
        host.advance(0.1f);
        EXPECT_EQ(connection->getNodeErrCode(), c.recorded) << c.text;
        EXPECT_EQ(paths() == std::vector<std::string>{kFinishRealTime}, c.finishSent) << c.text;
        if (!c.finishSent) {
            EXPECT_TRUE(paths().empty()) << c.text;
        }
        connection->reset();
    }
}

TEST_F(PvpBattleChannelTest, TheBattleResultSentOnTheChannelNamesThePlayerAsText)
{
    PvpSocket::setOnline(true);
    GameWebSocket::sharedManager()->connectOpen("127.0.0.1");
    PvpSocket::injectOpen();
    PvpSocket::flush();
    ASSERT_NE(openLive(), nullptr);
    shell::ShellBridge::clearCalls();
    setup->setBattleResult(2);
    scene->battleLoseEvent();
    host.advance(0.1f);
    const std::vector<picojson::object> sent = emittedOnChannel("battleResult");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(JsonRead::num(sent[0], "result"), 2);
    EXPECT_EQ(JsonRead::str(sent[0], "battleTag"), "tag-7");
    ASSERT_TRUE(JsonRead::get(sent[0], "userId")->is<std::string>());
    EXPECT_EQ(JsonRead::str(sent[0], "userId"), "10001");
}

TEST_F(PvpBattleChannelTest, AFailedBattleResultSendRecordsNothing)
{
    ASSERT_NE(openLive(), nullptr);
    ASSERT_FALSE(ConnectionStateManager::getinstance()->getShowErrorDiaFlg());
    PvpSocket::setSendResult(false);
    shell::ShellBridge::clearCalls();
    scene->battleLoseEvent();
    host.advance(0.1f);
    PvpSocket::clearSendResult();
    EXPECT_EQ(shell::ShellBridge::callsTo("PvpUtil", "SocketIOemit").size(), 1u) << "the send was tried";
    EXPECT_EQ(ConnectionStateManager::getinstance()->getNodeErrCode(), 0) << "the ping watch is the net";
    EXPECT_EQ(connectionErrorDialog(), nullptr);
}

TEST_F(PvpBattleChannelTest, TheConnectionWatchShowsTheCommonErrorWhoseButtonLeadsToTheBattleMenu)
{
    struct Case {
        const char* what;
        std::function<void(ConnectionStateManager*)> record;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"ping overdue",
         [](ConnectionStateManager* c) {
             c->setcheckPingTimeOut(true);
             c->setPingPassedTime(KvCommon::getTimeMilliSeconds() - 60000.f);
         },
         "Ping lost"},
        {"closed by error", [](ConnectionStateManager* c) { c->setErrorDiaWithCode(503); }, "Channel closed"},
        {"an error message recorded", [this](ConnectionStateManager*) { receive(R"({"uri": "bogus"})"); },
         "Channel closed"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(openLive(), nullptr) << c.what;
        ConnectionStateManager* connection = ConnectionStateManager::getinstance();
        c.record(connection);
        scene->update(0.f);
        DialogObj* dialog = connectionErrorDialog();
        ASSERT_NE(dialog, nullptr) << c.what;
        EXPECT_EQ(itemText(dialog, "info_1"), c.text) << c.what;
        EXPECT_EQ(buttonNames(dialog), std::vector<std::string>{"pvp_conn_err_ok"}) << c.what;
        scene->pressedDialogButtonName("pvp_conn_err_ok");
        EXPECT_FALSE(connection->getShowErrorDiaFlg()) << c.what;
        EXPECT_EQ(shownScene(), "pvp/CCBScenePvpRealTimeBattleMenu.ccbi") << c.what;
        connection->reset();
    }
}

TEST_F(PvpBattleChannelTest, TheManagersWatchOpensTheCommonErrorWithItsOwnText)
{
    ASSERT_NE(openLive(), nullptr);
    scene->openPvpConnErrorDialog(0, 501, "ignored title", "ignored text");
    DialogObj* dialog = connectionErrorDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(itemText(dialog, "info_1"), "通信エラー");
}

TEST_F(PvpBattleChannelTest, GoingToTheBackgroundRecords501InEveryKind)
{
    for (bool live : {true, false}) {
        if (live) {
            ASSERT_NE(openLive(), nullptr);
        } else {
            setup->battleKind = 2;
            GameWebSocket::sharedManager()->setOpen(false);
            ASSERT_NE(open(), nullptr);
        }
        scene->onApplicationPause();
        ConnectionStateManager* connection = ConnectionStateManager::getinstance();
        if (live) {
            EXPECT_NE(connectionErrorDialog(), nullptr) << "the open channel ends with the common dialog";
        } else {
            EXPECT_EQ(connection->getNodeErrCode(), 501);
            EXPECT_EQ(connectionErrorDialog(), nullptr);
        }
        scene->onApplicationResume();
        connection->reset();
    }
}

TEST_F(PvpBattleChannelTest, AMessageOfAnotherRoundOpensTheBattleErrorThatLeadsToTheTopMenu)
{
    ASSERT_NE(openLive(), nullptr);
    PvpBattleRealTimeManager* manager = PvpBattleRealTimeManager::sharedInstance();
    ASSERT_NE(manager, nullptr);
    const std::string text = R"({"uri": "battle", "round": 99, "errorcode": 42})";
    GameWebSocket::Data data;
    data.bytes = text.data();
    data.len = text.size();
    manager->onMessage(data);
    ASSERT_TRUE(scene->isBattleErrorDialogOpen());
    DialogObj* dialog = openDialogs(scene).back();
    EXPECT_EQ(itemText(dialog, "title"), "Battle error");
    EXPECT_EQ(itemText(dialog, "info_2"), "Code 42");
    EXPECT_EQ(itemText(dialog, "info_3"), "User 10001");
    EXPECT_EQ(buttonNames(dialog), std::vector<std::string>{"validationerror"});
    EXPECT_EQ(dialog->getPosition().x, 160.f);
    EXPECT_EQ(dialog->getPosition().y, 240.f);

    KvCommon::setUserId("");
    scene->openBattleErrorDialog(R"({"uri": "battle", "round": 99})");
    dialog = openDialogs(scene).back();
    EXPECT_EQ(itemText(dialog, "info_2"), "Code 0");
    EXPECT_EQ(itemText(dialog, "info_3"), "No user");
    EXPECT_EQ(openDialogs(scene).size(), 1u) << "the earlier battle error was replaced";

    scene->pressedDialogButtonName("validationerror");
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpTrialMenu.ccbi");
}

TEST_F(PvpBattleChannelTest, OtherButtonsFollowTheLeavingRule)
{
    struct Case {
        const char* button;
        int style;
        const char* scene;
    };
    const Case cases[] = {
        {"http_maintenance_dialog_retry", 2, "CCBSceneMyPage.ccbi"},
        {"any_other", 2, "pvp/CCBScenePvpTrialMenu.ccbi"},
        {"any_other", 1, "pvp/CCBScenePvpTrialMenu.ccbi"},
        // Random and condition matches go on as after the battle: kind 10 back to the battle menu.
        {"any_other", 3, "pvp/CCBScenePvpRealTimeBattleMenu.ccbi"},
        {"any_other", 4, "pvp/CCBScenePvpRealTimeBattleMenu.ccbi"},
    };
    for (const Case& c : cases) {
        setup = PvpSetupManager::createInstance();
        setup->battleKind = 10;
        setup->setBattleStyle(c.style);
        ASSERT_NE(openLive(), nullptr) << c.button << " " << c.style;
        scene->pressedDialogButtonName(c.button);
        host.tick();
        EXPECT_EQ(shownScene(), c.scene) << c.button << " " << c.style;
    }
}

const char* const kBattleScene = "pvp/CCBScenePvpBattleRealTime.ccbi";

// The rematch after a random match (kind 10, style 3), on the scripted channel and ticked time.
class PvpBattleRematchTest : public PvpBattleChannelTest {
protected:
    PvpBattleRematchTest()
    {
        writeStrings("\"CCBSCENEPVPBATTLEREALTIME_9332_00_135\" = \"Again?\";\n"
                     "\"CCBSCENEPVPBATTLEREALTIME_9623_00_135\" = \"Waiting\";\n"
                     "\"CCBSCENEPVPBATTLEREALTIME_9652_00_135\" = \"Rematch cancelled\";\n");
        writeScene("pvp/CCBScenePvpBattleStart.ccbi");
        setup->battleKind = 10;
        setup->setBattleStyle(3);
        shell::ShellBridge::clearCalls();
        PvpSocket::setSendResult(true);
    }
    ~PvpBattleRematchTest() override { PvpSocket::clearSendResult(); }
    // The live scene with the offer open.
    Scene* offered()
    {
        if (!openLive()) {
            return nullptr;
        }
        scene->createReBattleDialog();
        return scene;
    }
    std::vector<std::string> topButtons() const
    {
        std::vector<DialogObj*> open = openDialogs(scene);
        return open.empty() ? std::vector<std::string>() : buttonNames(open.back());
    }
    // Ticked time with the peer answering the ping each second.
    void tickFor(float seconds)
    {
        for (float t = 0.f; t < seconds; t += 1.f) {
            receive(R"({"uri": "getpingstat"})");
            host.advance(1.f);
        }
    }
};

TEST_F(PvpBattleRematchTest, ARandomMatchWinsClosingTouchOffersARematchThatUnansweredGoesOnAfter30Seconds)
{
    setup->setIsRivalRetire(true);
    GameWebSocket::sharedManager()->setOpen(true);
    ConnectionStateManager::getinstance()->setBattleStatus(ConnectionStateManager::kBattleRealTime);
    ConnectionStateManager::getinstance()->socketStatOpen();
    ASSERT_NE(open(), nullptr);
    host.advance(0.1f);
    receive(R"({"uri": "battleResult"})");
    for (int i = 0; i < 60 && !(scene->isEffectsDone() && scene->getJingleState() == 2); ++i) {
        host.advance(0.1f);
    }
    ASSERT_EQ(scene->getInputState(), 12);
    scene->ccTouchEnded(nullptr, nullptr);
    EXPECT_EQ(scene->getInputState(), 13);
    ASSERT_TRUE(scene->isRematchOffered());
    EXPECT_EQ(topButtons(), (std::vector<std::string>{"rebattle_no", "rebattle_yes"}));
    tickFor(29.f);
    EXPECT_TRUE(scene->isRematchOffered());
    EXPECT_EQ(shownScene(), kBattleScene);
    tickFor(2.f);
    host.tick();
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpRealTimeBattleMenu.ccbi") << "as after a normal battle";
    EXPECT_EQ(shell::ShellBridge::callsTo("PvpUtil", "SocketIOClose").size(), 1u) << "the socket process ended";
}

TEST_F(PvpBattleRematchTest, AcceptingSendsTheRequestAndTheReplyWatchStartsOnlyWithTheWaitingReply)
{
    ASSERT_NE(offered(), nullptr);
    scene->scheduleUpdate();
    scene->pressedDialogButtonName("rebattle_yes");
    const std::vector<picojson::object> sent = emittedOnChannel("battlerequest");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(JsonRead::truthy(sent[0], "battlecode"));
    EXPECT_EQ(JsonRead::num(sent[0], "isReBattle"), 1);
    EXPECT_EQ(JsonRead::str(sent[0], "userId"), "10001");
    EXPECT_FALSE(scene->isRematchOffered());
    EXPECT_FALSE(scene->isRematchDialogOpen());
    // No "battlerequestwaiting": the scene stays and waits for the server.
    tickFor(40.f);
    EXPECT_FALSE(scene->isWaitingReply());
    EXPECT_FALSE(scene->isCancelDialogOpen());
    EXPECT_EQ(shownScene(), kBattleScene);
    receive(R"({"uri": "battlerequestwaiting"})");
    EXPECT_TRUE(scene->isWaitingDialogOpen());
    EXPECT_EQ(topButtons(), std::vector<std::string>{"wait_cancel_ok"});
    // An "error" 501 only ends the wait.
    receive(R"({"uri": "error", "resultcode": 501})");
    EXPECT_FALSE(scene->isWaitingReply());
    EXPECT_EQ(ConnectionStateManager::getinstance()->getNodeErrCode(), 0);
    receive(R"({"uri": "battlerequestwaiting"})");
    tickFor(29.f);
    EXPECT_FALSE(scene->isCancelDialogOpen());
    tickFor(2.f);
    EXPECT_TRUE(scene->isRematchFailed());
    EXPECT_FALSE(scene->isWaitingDialogOpen());
    ASSERT_TRUE(scene->isCancelDialogOpen());
    EXPECT_EQ(topButtons(), std::vector<std::string>{"rebattle_cancel_ok"});
    scene->pressedDialogButtonName("rebattle_cancel_ok");
    host.tick();
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpRealTimeBattleMenu.ccbi");
}

TEST_F(PvpBattleRematchTest, DecliningOrARefusedRematchLeavesByTheLeavingRule)
{
    ASSERT_NE(offered(), nullptr);
    scene->pressedDialogButtonName("rebattle_no");
    host.tick();
    const std::vector<picojson::object> sent = emittedOnChannel("battlerequestcancel");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(JsonRead::num(sent[0], "isReBattle"), 1);
    EXPECT_TRUE(emittedOnChannel("battlerequest").empty());
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpRealTimeBattleMenu.ccbi");

    ASSERT_NE(offered(), nullptr);
    scene->pressedDialogButtonName("rebattle_yes");
    receive(R"({"uri": "battlerequestwaiting"})");
    receive(R"({"uri": "battlerequestfailed", "reasoncode": 1})");
    EXPECT_FALSE(scene->isWaitingReply());
    EXPECT_FALSE(scene->isWaitingDialogOpen());
    EXPECT_TRUE(scene->isCancelDialogOpen());
    EXPECT_EQ(ConnectionStateManager::getinstance()->getNodeErrCode(), 0);

    // A request that cannot be sent records the connection error for the watch.
    ASSERT_NE(offered(), nullptr);
    PvpSocket::setSendResult(false);
    scene->pressedDialogButtonName("rebattle_yes");
    EXPECT_EQ(ConnectionStateManager::getinstance()->getNodeErrCode(), 501);
}

TEST_F(PvpBattleRematchTest, BothSidesStartUpAgainAndReachTheIntro)
{
    for (bool attacker : {true, false}) {
        setup->setIsAttackerSide(attacker);
        ASSERT_NE(offered(), nullptr);
        shell::ShellBridge::clearCalls();
        http->clearSent();
        scene->pressedDialogButtonName("rebattle_yes");
        receive(R"({"uri": "battlerequestaccepted", "battleTag": "tag-8"})");
        EXPECT_EQ(setup->getBattleTag(), "tag-8");
        EXPECT_EQ(setup->getIsWaitMatching(), 2);
        const std::vector<picojson::object> deck = emittedOnChannel("deckselected");
        ASSERT_EQ(deck.size(), 1u) << attacker;
        EXPECT_EQ(JsonRead::str(deck[0], "battleTag"), "tag-8");
        // Each side's other message only stores its values.
        receive(R"({"uri": "rivaldeckselected", "partyslot": 2, "enemyId": 20002})");
        receive(R"({"uri": "receivebattleid", "battle_id": 7002})");
        EXPECT_EQ(scene->getRivalPartySlot(), 2);
        EXPECT_EQ(scene->getRivalUserId(), 20002);
        EXPECT_EQ(setup->getBattleId(), attacker ? 0 : 7002) << attacker;
        host.advance(0.1f);
        EXPECT_EQ(paths(), std::vector<std::string>{attacker ? "pvp/battle/startBattleRealTime"
                                                             : "pvp/battle/startBattleRealTimeSub"});
        EXPECT_EQ(emittedOnChannel("sendbattleid").size(), attacker ? 1u : 0u) << attacker;
        EXPECT_EQ(emittedOnChannel("battlepreparecomplete").size(), 1u) << attacker;
        receive(R"({"uri": "battleready"})");
        host.tick();
        EXPECT_EQ(shownScene(), "pvp/CCBScenePvpBattleStart.ccbi") << attacker;
        EXPECT_EQ(setup->getIsWaitMatching(), 0);
        EXPECT_EQ(ConnectionStateManager::getinstance()->getNodeErrCode(), 0) << attacker;
        setup->setBattleId(0);
    }
}

TEST_F(PvpBattleRematchTest, CancellingThePendingStartDropsItsRequestAndLeaves)
{
    ASSERT_NE(offered(), nullptr);
    scene->pressedDialogButtonName("rebattle_yes");
    receive(R"({"uri": "battlerequestaccepted", "battleTag": "tag-8"})");
    receive(R"({"uri": "rivaldeckselected", "partyslot": 2, "enemyId": 20002})");
    scene->pressedDialogButtonName("http_conn_wait_cancel");
    host.advance(0.1f);
    EXPECT_TRUE(emittedOnChannel("sendbattleid").empty()) << "no start reply reaches the scene";
    EXPECT_TRUE(emittedOnChannel("battlepreparecomplete").empty());
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpRealTimeBattleMenu.ccbi");
}

} // namespace
} // namespace ccb_test
