// The battle-code road both roles share, with a scripted channel: the rival found (first
// match, the joiner taking the host's rules), the party confirmation in every order of the two
// answers, the tag check, the defender's wait for the battle id, a refusal that comes before
// the confirm reply, and the guard on dialog buttons during a touch.

#include <gtest/gtest.h>

#include <picojson.h>

#include <string>
#include <vector>

#include "Classes/ccb/SceneTest.h"
#include "Classes/ccb/ScriptedChannel.h"
#include "battle/pvp/PvpRewardManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/pvp/CCBScenePvpRealTimeMatchingClient.h"
#include "ccb/scene/pvp/CCBScenePvpRealTimeMatchingHost.h"
#include "common/JsonRead.h"
#include "common/KvSettings.h"
#include "data/ConnectionStateManager.h"
#include "data/GameWebSocket.h"
#include "data/PvpInfo.h"
#include "engine/core/CCScene.h"
#include "shell/PvpSocket.h"
#include "shell/ShellBridge.h"

namespace ccb_test {
namespace {

using namespace engine;
using shell::PvpSocket;
using shell::ShellBridge;
using Road = PvpRealTimeMatchingScene;

const char* const kHostFile = "pvp/CCBScenePvpRealTimeMatchingHost.ccbi";
const char* const kClientFile = "pvp/CCBScenePvpRealTimeMatchingClient.ccbi";

class PvpRealTimeMatchingTest : public SceneTest {
protected:
    PvpRealTimeMatchingTest()
    {
        for (const auto& scene : {std::make_pair(kHostFile, "CCBScenePvpRealTimeMatchingHost"),
                                  std::make_pair(kClientFile, "CCBScenePvpRealTimeMatchingClient")}) {
            writeSceneFile(std::string("interface/scene/") + scene.first, scene.second, [](SceneFileWriter& file) {
                for (const char* name : {"SceneIn", "SceneOut", "SceneOutQuest"}) {
                    file.addSequence(name, 0.2f);
                }
            });
        }
        writeScene("pvp/CCBScenePvpBattleStart.ccbi");
        writeScene("pvp/CCBScenePvpRealTimeBattleMenu.ccbi");
        loadSave(R"({"player": {"usrId": 10001, "rank": 42}})");
        PvpSocket::setOnline(false);
        PvpSetupManager* setup = PvpSetupManager::createInstance();
        setup->battleKind = 1;
        setup->setBattleStyle(2);
        setup->setBattleTag("tag-1");
        ConnectionStateManager::getinstance()->reset();
        http->answer("pvp/battle/confirmBattle",
                     FakeHttpAnswer::respond(R"({"result_code": 1, "atk_leader": {"serialid": 1, "lv": 20},
                         "def_leader": {"serialid": 2, "lv": 30}, "atk_user_info": {"pvp_rank": 3},
                         "def_user_info": {"pvp_rank": 4, "average_mon_level": 25}})"));
        http->setDefaultAnswer(FakeHttpAnswer::respond(R"({"result_code": 1})"));
    }
    ~PvpRealTimeMatchingTest() override
    {
        GameWebSocket::sharedManager()->setDelegate(nullptr);
        GameWebSocket::sharedManager()->setOpen(false);
        ConnectionStateManager::getinstance()->reset();
        PvpSetupManager::deleteInstance();
        PvpRewardManager::deleteInstance();
    }
    // The scene of the role on an open channel, as its delegate.
    Road* open(bool attacker)
    {
        PvpSetupManager::getInstance()->setIsAttackerSide(attacker);
        CCBSceneManager::sharedCCBSceneManager()->openScene(attacker ? kHostFile : kClientFile, nullptr, nullptr);
        host.tick();
        settle();
        CCScene* running = host.director()->getRunningScene();
        auto* road = running ? dynamic_cast<Road*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                             : nullptr;
        GameWebSocket::sharedManager()->connectOpen("127.0.0.1");
        PvpSocket::injectOpen();
        PvpSocket::flush();
        host.tick();
        GameWebSocket::sharedManager()->setDelegate(road);
        ShellBridge::clearCalls();
        return road;
    }
    void receive(const std::string& json)
    {
        PvpSocket::injectMessage(json);
        PvpSocket::flush();
        host.tick();
    }
    static std::vector<picojson::object> emitted(const std::string& uri) { return emittedOnChannel(uri); }
    std::vector<std::string> sentPaths() { return pvpPaths(http->sent()); }
    // The rival's party arrives; the confirm reply opens the party dialog.
    void toPartyDialog(Road* road)
    {
        receive(R"({"uri": "rivaldeckselected", "partyslot": 3, "enemyId": 20002})");
        settle();
        ASSERT_NE(road->getPartyDialog(), nullptr);
        ASSERT_TRUE(road->getPartyDialog()->isOpen());
    }
    static bool isOpen(DialogObj* dialog) { return dialog && dialog->isOpen(); }
};

TEST_F(PvpRealTimeMatchingTest, TheMatchTakesTheRivalAndAsksForHisUserInfo)
{
    struct Case {
        const char* what;
        std::vector<int> matchedIds;
        int campaignRewards;  // -1: no reward state
        bool firstMatch;
    } cases[] = {
        {"a new rival", {5}, -1, true},
        {"a rival met before", {20002}, -1, false},
        {"ten rewards in progress", {}, 10, true},
        {"eleven rewards in progress", {}, 11, false},
    };
    for (const Case& c : cases) {
        PvpRewardManager::deleteInstance();
        if (c.campaignRewards >= 0) {
            PvpRewardManager::createInstance()->addRewardProcessingMap(2, c.campaignRewards);
        }
        Road* road = open(false);
        ASSERT_NE(road, nullptr) << c.what;
        road->setMatchedIds(c.matchedIds);
        http->clearSent();
        receive(R"({"uri": "matchedbattlecode", "pingtimeout": 10, "pingintervaltime": 10,
            "battleinfo": {"waittime": 60, "isHpTwice": 1, "battleKind": 102, "limitLevel": 40},
            "rivalinfo": {"userId": 20002, "leader": {"lv": 33}}})");
        PvpSetupManager* setup = PvpSetupManager::getInstance();
        EXPECT_EQ(setup->getIsFirstMatch(), c.firstMatch) << c.what;
        EXPECT_TRUE(setup->getTwiceHPFlag());
        EXPECT_EQ(setup->attackerUserInfo.leaderLevel, 33) << "the joiner's rival is the attacker";
        // The joiner takes the host's rules.
        EXPECT_EQ(setup->battleKind, 1);
        EXPECT_EQ(setup->getLevelSyncFlag(), 2);
        EXPECT_EQ(setup->getLevelSyncVal(), 40.f);
        EXPECT_EQ(setup->getTimerCounter(), 60.f);
        ASSERT_EQ(sentPaths(), std::vector<std::string>{"pvp/load/getuserinfo"}) << c.what;
        picojson::value body;
        picojson::parse(body, http->sent()[0].body);
        EXPECT_EQ(body.get("viewer_id").get<double>(), 20002);
        EXPECT_TRUE(body.get("battle_code").is<double>());
        // The reply sends the battle request as the non-master.
        settle();
        std::vector<picojson::object> requests = emitted("battlerequest");
        ASSERT_EQ(requests.size(), 1u) << c.what;
        EXPECT_EQ(JsonRead::num(requests[0], "isMaster"), 0);
        EXPECT_FALSE(PvpInfo::isMasterUser());
    }
}

TEST_F(PvpRealTimeMatchingTest, TheAcceptedRequestStoresTheTagAndAnnouncesTheParty)
{
    Road* road = open(true);
    ASSERT_NE(road, nullptr);
    PvpSetupManager::getInstance()->setSelectedSlot(2);
    receive(R"({"uri": "battlerequestaccepted", "battleTag": "tag-7", "isMaster": 1})");
    EXPECT_EQ(PvpSetupManager::getInstance()->getBattleTag(), "tag-7");
    EXPECT_TRUE(PvpInfo::isMasterUser());
    std::vector<picojson::object> decks = emitted("deckselected");
    ASSERT_EQ(decks.size(), 1u);
    EXPECT_EQ(JsonRead::num(decks[0], "partyslot"), 2);
    EXPECT_EQ(JsonRead::str(decks[0], "battleTag"), "tag-7");
    // The rival's party leads to the confirm request with both slots.
    receive(R"({"uri": "rivaldeckselected", "partyslot": 3, "enemyId": 20002})");
    EXPECT_EQ(road->getRivalUserId(), 20002);
    EXPECT_EQ(road->getRivalSlot(), 3);
    EXPECT_EQ(sentPaths().back(), "pvp/battle/confirmBattle");
}

TEST_F(PvpRealTimeMatchingTest, BothAnswersInEveryOrder)
{
    struct Case {
        const char* what;
        bool attacker;
        bool rivalFirst;
        bool waits;          // the waiting dialog opens
        const char* start;   // the start request once it leaves (null: it stays)
    } cases[] = {
        {"attacker, own yes first", true, false, true, "pvp/battle/startBattleRealTime"},
        {"attacker, rival's yes first: leaves at once", true, true, false, "pvp/battle/startBattleRealTime"},
        {"defender waits for the battle id", false, false, true, nullptr},
        {"defender, rival's yes first", false, true, true, nullptr},
    };
    for (const Case& c : cases) {
        Road* road = open(c.attacker);
        ASSERT_NE(road, nullptr) << c.what;
        toPartyDialog(road);
        const char* rivalYes = R"({"uri": "rivalbattleconfirm", "confirm": 1, "battleTag": "tag-1"})";
        if (c.rivalFirst) {
            // Another tag is not the rival's answer.
            receive(R"({"uri": "rivalbattleconfirm", "confirm": 1, "battleTag": "tag-2"})");
            EXPECT_FALSE(road->isRivalConfirmed()) << c.what;
            receive(rivalYes);
        }
        road->pressedDialogButtonName("confirm_yes");
        std::vector<picojson::object> confirms = emitted("battleconfirm");
        ASSERT_EQ(confirms.size(), 1u) << c.what;
        EXPECT_EQ(JsonRead::num(confirms[0], "confirm"), 1);
        EXPECT_EQ(JsonRead::str(confirms[0], "battleTag"), "tag-1");
        EXPECT_EQ(isOpen(road->getWaitingDialog()), c.waits) << c.what;
        if (!c.rivalFirst) {
            receive(rivalYes);
        }
        http->clearSent();
        settle();
        if (c.start) {
            EXPECT_EQ(sentPaths(), std::vector<std::string>{c.start}) << c.what;
            continue;
        }
        EXPECT_TRUE(sentPaths().empty()) << c.what;
        receive(R"({"uri": "receivebattleid", "battle_id": 777})");
        EXPECT_EQ(PvpSetupManager::getInstance()->getBattleId(), 777) << c.what;
        settle();
        EXPECT_EQ(sentPaths(), std::vector<std::string>{"pvp/battle/startBattleRealTimeSub"}) << c.what;
        settle();
        // Its reply tells the channel this side is prepared; the attacker's "sendbattleid" is not sent here.
        EXPECT_EQ(emitted("battlepreparecomplete").size(), 1u) << c.what;
        EXPECT_TRUE(emitted("sendbattleid").empty()) << c.what;
    }
}

TEST_F(PvpRealTimeMatchingTest, TheAttackerIgnoresTheBattleIdAndSendsItsOwnThenBattleReadyOpensTheIntro)
{
    Road* road = open(true);
    ASSERT_NE(road, nullptr);
    receive(R"({"uri": "receivebattleid", "battle_id": 777})");
    settle();
    EXPECT_EQ(PvpSetupManager::getInstance()->getBattleId(), 0);
    EXPECT_TRUE(sentPaths().empty());
    toPartyDialog(road);
    receive(R"({"uri": "rivalbattleconfirm", "confirm": 1, "battleTag": "tag-1"})");
    http->answer("pvp/battle/startBattleRealTime", FakeHttpAnswer::respond(R"({"result_code": 1, "battle_id": 555})"));
    road->pressedDialogButtonName("confirm_yes");
    settle();
    settle();
    std::vector<picojson::object> ids = emitted("sendbattleid");
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(emitted("battlepreparecomplete").size(), 1u);
    receive(R"({"uri": "battleready", "waittime": 30})");
    settle();
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "pvp/CCBScenePvpBattleStart.ccbi");
}

TEST_F(PvpRealTimeMatchingTest, ARefusalBeforeTheConfirmReplyOpensNoDialogAndLeaves)
{
    Road* road = open(true);
    ASSERT_NE(road, nullptr);
    road->retain();  // kept for the look after it was replaced
    http->hold(true);
    receive(R"({"uri": "rivaldeckselected", "partyslot": 3, "enemyId": 20002})");
    receive(R"({"uri": "rivalbattleconfirm", "confirm": 0, "battleTag": "tag-1"})");
    EXPECT_TRUE(road->isRefused());
    http->hold(false);
    http->releaseAll();
    settle();
    settle();
    EXPECT_EQ(road->getPartyDialog(), nullptr);
    road->release();
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "pvp/CCBScenePvpRealTimeBattleMenu.ccbi");
}

TEST_F(PvpRealTimeMatchingTest, ANoEndsTheMatchAndADialogButtonDuringATouchIsIgnored)
{
    Road* road = open(false);
    ASSERT_NE(road, nullptr);
    toPartyDialog(road);
    road->ccTouchBegan(nullptr, nullptr);
    road->pressedDialogButtonName("confirm_no");
    EXPECT_TRUE(emitted("battleconfirm").empty());
    road->ccTouchEnded(nullptr, nullptr);
    road->pressedDialogButtonName("confirm_no");
    std::vector<picojson::object> confirms = emitted("battleconfirm");
    ASSERT_EQ(confirms.size(), 1u);
    EXPECT_EQ(JsonRead::num(confirms[0], "confirm"), 0);
    EXPECT_EQ(road->getNextScene(), "pvp/CCBScenePvpRealTimeBattleMenu.ccbi");
}

TEST_F(PvpRealTimeMatchingTest, ChannelMessagesOutsideTheRoadAreRecordedForTheWatchdog)
{
    struct Case {
        const char* message;
        int code;
        int reason;
    } cases[] = {
        {R"({"uri": "error", "resultcode": 501})", 0, -1},
        {R"({"uri": "error", "resultcode": 503})", 503, -1},
        {R"({"uri": "battlerequestwaiting"})", 501, -1},
        {R"({"uri": "battlecodefailed", "reasoncode": 3})", 0, 3},
    };
    for (const auto& c : cases) {
        Road* road = open(false);
        ASSERT_NE(road, nullptr);
        ConnectionStateManager::getinstance()->reset();
        receive(c.message);
        EXPECT_EQ(ConnectionStateManager::getinstance()->getNodeErrCode(), c.code) << c.message;
        EXPECT_EQ(ConnectionStateManager::getinstance()->getNodeErrReasonCode(), c.reason) << c.message;
    }
}

TEST_F(PvpRealTimeMatchingTest, WithoutAChannelAddressNothingConnectsAndTheWatchdogShows501)
{
    struct Case {
        const char* address;
        const char* fallback;  // null: the setting is unset
        const char* host;      // null: no connection
    } cases[] = {
        {"", nullptr, nullptr},
        {"", "127.0.0.2", "127.0.0.2"},
        {"127.0.0.3", "127.0.0.2", "127.0.0.3"},
    };
    for (const Case& c : cases) {
        KvSettings::reset();
        if (c.fallback) {
            KvSettings::set(KvSetting::ChannelFallbackHost, std::string(c.fallback));
        }
        Road* road = open(false);
        ASSERT_NE(road, nullptr);
        ConnectionStateManager::getinstance()->reset();
        ShellBridge::clearCalls();
        EXPECT_EQ(road->reconnectSock(c.address), c.host != nullptr) << c.address;
        std::vector<shell::ShellCall> connects = ShellBridge::callsTo("PvpUtil", "SocketIOConnect");
        if (!c.host) {
            EXPECT_TRUE(connects.empty());
            host.tick();
            EXPECT_TRUE(road->isConnectionErrorDialogOpen()) << "the 501 dialog";
            continue;
        }
        ASSERT_EQ(connects.size(), 1u) << c.address;
        EXPECT_EQ(connects[0].args[0].asString(), c.host);
        EXPECT_EQ(GameWebSocket::sharedManager()->getDelegate(), road);
    }
    KvSettings::reset();
}

} // namespace
} // namespace ccb_test
