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
#include "ccb/dialog/DialogIconImgGroupObj.h"
#include "ccb/dialog/DialogItemCheckBox.h"
#include "ccb/dialog/DialogItemCondition.h"
#include "ccb/dialog/DialogItemEditBoxObj.h"
#include "ccb/dialog/DialogItemToggleBox.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/pvp/CCBScenePvpRealTimeMatchingClient.h"
#include "ccb/scene/pvp/CCBScenePvpRealTimeMatchingHost.h"
#include "ccb/scene/pvp/PvpRealTimeMessage.h"
#include "common/JsonRead.h"
#include "common/KvSettings.h"
#include "data/ConnectionStateManager.h"
#include "data/GameWebSocket.h"
#include "data/PvpInfo.h"
#include "engine/base/CCClock.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCScene.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/extensions/CCEditBox.h"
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
        KvSettings::reset();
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
        Road* road = enter<Road>(attacker ? kHostFile : kClientFile, nullptr);
        GameWebSocket::sharedManager()->connectOpen("127.0.0.1");
        PvpSocket::injectOpen();
        PvpSocket::flush();
        host.tick();
        GameWebSocket::sharedManager()->setDelegate(road);
        ShellBridge::clearCalls();
        return road;
    }
    // The scene as the scene manager enters it with the parameter.
    template <class Scene>
    Scene* enter(const char* file, CCObject* parameter)
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(file, nullptr, parameter);
        host.tick();
        settle();
        CCScene* running = host.director()->getRunningScene();
        return running ? dynamic_cast<Scene*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                       : nullptr;
    }
    // The channel the scene connected to reports it is open.
    void channelOpens()
    {
        PvpSocket::injectOpen();
        PvpSocket::flush();
        host.tick();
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
    // Whether an open dialog of the scene has the button.
    static bool hasButton(CCNode* scene, const std::string& name)
    {
        for (DialogObj* dialog : openDialogs(scene)) {
            for (const std::string& button : buttonNames(dialog)) {
                if (button == name) {
                    return true;
                }
            }
        }
        return false;
    }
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
}

// ---- The host's steps ----

using Host = CCBScenePvpRealTimeMatchingHost;
using Joiner = CCBScenePvpRealTimeMatchingClient;

const char* const kCodeReply = R"({"result_code": 1, "maintenance_flag": 0, "battle_code": "12345",
    "url": "127.0.0.5", "friend_list": [7, 8], "matched_list": [9]})";

std::vector<std::string> connects()
{
    std::vector<std::string> hosts;
    for (const auto& call : ShellBridge::callsTo("PvpUtil", "SocketIOConnect")) {
        hosts.push_back(call.args[0].asString());
    }
    return hosts;
}

TEST_F(PvpRealTimeMatchingTest, HostParameterZeroResetsTheRulesWhichTheTogglesAndBoxesSet)
{
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    setup->setLevelSyncFlag(2);
    setup->setLevelSyncVal(40.f);
    setup->setTimerCounter(90.f);
    setup->setTwiceHPFlag(true);
    setup->setBlockNonFriend(true);
    setup->setBlockDupulicateMonster(true);
    setup->setIsRetire(true);
    Host* scene = enter<Host>(kHostFile, CCInteger::create(0));
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(isOpen(scene->getRulesDialog()));
    EXPECT_EQ(scene->getScreenState(), 2);
    EXPECT_TRUE(setup->getIsAttackerSide());
    EXPECT_FALSE(setup->getIsRetire()) << "cleared for a new battle";
    EXPECT_EQ(setup->getLevelSyncFlag(), 0);
    EXPECT_EQ(setup->getLevelSyncVal(), 10.f);
    EXPECT_EQ(setup->getTimerCounter(), 30.f);
    EXPECT_FALSE(setup->getTwiceHPFlag());
    EXPECT_FALSE(setup->getBlockNonFriend());
    EXPECT_FALSE(setup->getBlockDupulicateMonster());
    EXPECT_FALSE(scene->getTwiceHpBox()->isVisible());
    EXPECT_TRUE(scene->getRuleToggle(0)->getCheck());
    EXPECT_FALSE(scene->getLevelItem()->isSelectLv());

    struct Toggle {
        int index;
        int flag;
        bool levelSelectable;
    } toggles[] = {{2, 2, true}, {1, 1, false}, {0, 0, false}};
    for (const Toggle& t : toggles) {
        scene->pressedDialogToggleBox(scene->getRuleToggle(t.index)->getBox());
        EXPECT_EQ(setup->getLevelSyncFlag(), t.flag);
        EXPECT_EQ(scene->getLevelItem()->isSelectLv(), t.levelSelectable) << t.index;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(scene->getRuleToggle(i)->getCheck(), i == t.index) << t.index;
        }
    }
    scene->getDuplicateBox()->pressedSwitchWidget(scene->getDuplicateBox()->getBox());
    scene->getFriendsBox()->pressedSwitchWidget(scene->getFriendsBox()->getBox());
    EXPECT_TRUE(setup->getBlockDupulicateMonster());
    EXPECT_TRUE(setup->getBlockNonFriend());
    EXPECT_FALSE(setup->getTwiceHPFlag());

    scene->pressedDialogButtonName("DIALOG_BUTTON_PARTY_SELECT");
    EXPECT_EQ(scene->getNextScene(), "pvp/CCBScenePvpBattleOfflinePlayerConfirm.ccbi");
}

TEST_F(PvpRealTimeMatchingTest, HostParameterOneKeepsTheRulesAndPublishesTheCodeOnTheNamedChannel)
{
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    setup->battleKind = 1;
    setup->setLevelSyncFlag(2);
    setup->setLevelSyncVal(40.f);
    setup->setTimerCounter(60.f);
    setup->setBlockNonFriend(true);
    http->answer("pvp/load/getBattleCode", FakeHttpAnswer::respond(kCodeReply));
    Host* scene = enter<Host>(kHostFile, CCInteger::create(1));
    ASSERT_NE(scene, nullptr);
    settle();
    EXPECT_EQ(scene->getRulesDialog(), nullptr);
    ASSERT_EQ(sentPaths(), std::vector<std::string>{"pvp/load/getBattleCode"});
    EXPECT_EQ(connects(), std::vector<std::string>{"127.0.0.5"});
    EXPECT_EQ(GameWebSocket::sharedManager()->getDelegate(), scene);
    EXPECT_EQ(scene->getMatchedIds(), std::vector<int>{9});
    std::vector<picojson::object> published = emitted("requestbattlecode");
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(JsonRead::str(published[0], "battlecode"), "12345");
    const picojson::object& rules = JsonRead::object(published[0], "battleinfo");
    EXPECT_EQ(JsonRead::num(rules, "battleKind"), 102);
    EXPECT_EQ(JsonRead::num(rules, "isHpTwice"), 0);
    EXPECT_EQ(JsonRead::num(rules, "limitLevel"), 40);
    EXPECT_EQ(JsonRead::num(rules, "waittime"), 60);
    EXPECT_EQ(JsonRead::num(rules, "friendOnly"), 1);
    EXPECT_EQ(PvpRealTimeMessage::readIdList(rules, "friendList"), (std::vector<int>{7, 8}));
    EXPECT_TRUE(ConnectionStateManager::getinstance()->getcheckPingTimeOut());
}

TEST_F(PvpRealTimeMatchingTest, HostCodeDialogShowsThePaddedCodeAndItsExpiryWhichCountsFromThePress)
{
    writeStrings("\"CCBSCENEPVPREALTIMEMATCHINGHOST_1580_0_135\" = \"until %02d:%02d\";\n"
                 "\"CCBSCENEPVPREALTIMEMATCHINGHOST_3161_0_135\" = \"expired\";\n");
    Clock::setWallClockBase(1000000);  // a small millisecond count keeps the float clock exact
    Clock::setTimeZoneOffset(9 * 3600);
    http->answer("pvp/load/getBattleCode", FakeHttpAnswer::respond(kCodeReply));
    Host* scene = enter<Host>(kHostFile, CCInteger::create(1));
    ASSERT_NE(scene, nullptr);
    settle();
    channelOpens();
    host.advance(1.0f);  // the code arrives well after the press
    // 1700000000 is 22:13 UTC.
    receive(R"({"uri": "receivedbattlecode", "battlecode": "12345", "expiredate": 1700000000, "expiretime": 3,
        "pingtimeout": 30, "pingintervaltime": 10})");
    settle();
    DialogObj* dialog = scene->getCodeDialog();
    ASSERT_TRUE(isOpen(dialog));
    auto* code = dynamic_cast<DialogIconImgGroupObj*>(dialog->getObjFromitemId("info_1"));
    ASSERT_NE(code, nullptr);
    ASSERT_EQ(code->getNodes().size(), 2u);
    EXPECT_EQ(static_cast<CCLabelTTF*>(code->getNodes()[1])->getString(), std::string("       12345"));
    EXPECT_EQ(itemText(dialog, "info_2"), "until 07:13");
    EXPECT_TRUE(PvpInfo::isMasterUser());
    EXPECT_TRUE(scene->isExpiryWatched());
    // A match closes the code dialog but the watch goes on through the confirmation.
    receive(R"({"uri": "matchedbattlecode", "pingtimeout": 30, "pingintervaltime": 10,
        "battleinfo": {"waittime": 30, "battleKind": 100}, "rivalinfo": {"userId": 20002, "leader": {"lv": 3}}})");
    settle();
    EXPECT_FALSE(isOpen(scene->getCodeDialog()));
    EXPECT_EQ(scene->getErrorDialog(), nullptr)
        << "2.3 s after the press: " << (scene->getErrorDialog() ? itemText(scene->getErrorDialog(), "info_1") : "");
    host.advance(0.9f);
    ASSERT_TRUE(isOpen(scene->getErrorDialog())) << "3.2 s after the press, 1.6 s after the code";
    EXPECT_EQ(itemText(scene->getErrorDialog(), "info_1"), "expired");
    EXPECT_FALSE(scene->isExpiryWatched());
}

TEST_F(PvpRealTimeMatchingTest, HostVibratesOnAMatchUnlessTheBoxWasCleared)
{
    for (bool clear : {false, true}) {
        PvpSetupManager::getInstance()->setIsAttackerSide(true);  // as the first entry left it
        http->answer("pvp/load/getBattleCode", FakeHttpAnswer::respond(kCodeReply));
        Host* scene = enter<Host>(kHostFile, CCInteger::create(1));
        ASSERT_NE(scene, nullptr);
        settle();
        channelOpens();
        receive(R"({"uri": "receivedbattlecode", "battlecode": "12345", "expiredate": 0, "expiretime": 600})");
        ASSERT_NE(scene->getVibrateBox(), nullptr);
        EXPECT_TRUE(scene->getVibrateBox()->getCheck());
        if (clear) {
            scene->getVibrateBox()->pressedSwitchWidget(scene->getVibrateBox()->getBox());
        }
        EXPECT_EQ(scene->isVibrate(), !clear);
        ShellBridge::clearCalls();
        receive(R"({"uri": "matchedbattlecode", "battleinfo": {"battleKind": 100},
            "rivalinfo": {"userId": 20002, "leader": {"lv": 3}}})");
        EXPECT_EQ(ShellBridge::callsTo("SupportVibrate", "vibrate").size(), clear ? 0u : 1u) << clear;
    }
}

TEST_F(PvpRealTimeMatchingTest, ACodeReplyInMaintenanceOrWithoutAChannelOpensNoChannel)
{
    struct Case {
        const char* what;
        const char* reply;
        const char* button;  // of the dialog that shows
    } cases[] = {
        {"maintenance", R"({"result_code": 1, "maintenance_flag": 1, "url": "127.0.0.5"})",
         "http_maintenance_dialog_retry"},
        {"no address and no fallback", R"({"result_code": 1, "battle_code": "12345"})", "pvp_conn_err_ok"},
    };
    for (const Case& c : cases) {
        KvSettings::reset();
        ConnectionStateManager::getinstance()->reset();
        http->answer("pvp/load/getBattleCode", FakeHttpAnswer::respond(c.reply));
        Host* scene = enter<Host>(kHostFile, CCInteger::create(1));
        ASSERT_NE(scene, nullptr);
        ShellBridge::clearCalls();
        settle();
        host.tick();
        settle();
        EXPECT_TRUE(connects().empty()) << c.what;
        EXPECT_TRUE(emitted("requestbattlecode").empty()) << c.what;
        EXPECT_TRUE(hasButton(scene, c.button)) << c.what;
    }
}

TEST_F(PvpRealTimeMatchingTest, BackActsOnTheFirstOpenDialog)
{
    struct Case {
        const char* what;
        int parameter;      // host: 0 rules, 1 code; -1 the joiner
        const char* next;
    } cases[] = {
        {"rules dialog", 0, "pvp/CCBScenePvpRealTimeBattleMenu.ccbi"},
        {"code dialog", 1, "pvp/CCBScenePvpRealTimeBattleMenu.ccbi"},
        {"code input", -1, "pvp/CCBScenePvpRealTimeBattleMenu.ccbi"},
    };
    for (const Case& c : cases) {
        http->answer("pvp/load/getBattleCode", FakeHttpAnswer::respond(kCodeReply));
        Road* scene = c.parameter < 0 ? static_cast<Road*>(enter<Joiner>(kClientFile, nullptr))
                                      : enter<Host>(kHostFile, CCInteger::create(c.parameter));
        ASSERT_NE(scene, nullptr) << c.what;
        if (c.parameter == 1) {
            settle();
            channelOpens();
            receive(R"({"uri": "receivedbattlecode", "battlecode": "12345", "expiretime": 600})");
            ASSERT_TRUE(isOpen(scene->getCodeDialog()));
        }
        scene->ccTouchBegan(nullptr, nullptr);
        scene->pressedBack(nullptr);
        EXPECT_EQ(scene->getNextScene(), "") << c.what << ": ignored during a touch";
        scene->ccTouchEnded(nullptr, nullptr);
        scene->keyBackClicked();
        EXPECT_EQ(scene->getNextScene(), c.next) << c.what;
        EXPECT_FALSE(isOpen(scene->getRulesDialog()) || isOpen(scene->getCodeDialog()) ||
                     isOpen(scene->getCodeInputDialog()))
            << c.what;
        EXPECT_EQ(GameWebSocket::sharedManager()->getDelegate(), nullptr) << c.what << ": the session ended";
    }
}

// ---- The joiner's steps ----

TEST_F(PvpRealTimeMatchingTest, JoinerSendsTheTypedCodeAsANumberAndAsEightDigits)
{
    struct Case {
        const char* typed;
        double number;
        const char* onChannel;
    } cases[] = {
        {"123", 123, "00000123"},
        {"00012345", 12345, "00012345"},
        {"x12", 0, "00000000"},
    };
    for (const Case& c : cases) {
        http->answer("pvp/load/inputBattleCode",
                     FakeHttpAnswer::respond(R"({"result_code": 1, "battle_code_enable": 1, "url": "127.0.0.6",
                         "matched_list": [5]})"));
        Joiner* scene = enter<Joiner>(kClientFile, nullptr);
        ASSERT_NE(scene, nullptr);
        DialogObj* dialog = scene->getCodeInputDialog();
        ASSERT_TRUE(isOpen(dialog));
        EXPECT_EQ(scene->getScreenState(), 2);
        EXPECT_FALSE(PvpSetupManager::getInstance()->getIsAttackerSide());
        auto* box = dynamic_cast<DialogItemEditBoxObj*>(dialog->getObjFromitemId(Joiner::kEditBoxId));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getEditBox()->getMaxLength(), 8);
        box->setText(c.typed);
        scene->setMatchedIds({1, 2});
        http->clearSent();
        ShellBridge::clearCalls();
        scene->pressedDialogButtonName("key_codeinput_search_rivals");
        settle();
        ASSERT_EQ(sentPaths(), std::vector<std::string>{"pvp/load/inputBattleCode"}) << c.typed;
        picojson::value body;
        picojson::parse(body, http->sent()[0].body);
        EXPECT_EQ(body.get("battle_code").get<double>(), c.number) << c.typed;
        EXPECT_EQ(connects(), std::vector<std::string>{"127.0.0.6"}) << c.typed;
        EXPECT_EQ(scene->getMatchedIds(), std::vector<int>{5}) << "the reply's list replaces the old one";
        std::vector<picojson::object> checks = emitted("checkbattlecode");
        ASSERT_EQ(checks.size(), 1u) << c.typed;
        EXPECT_EQ(JsonRead::str(checks[0], "battlecode"), c.onChannel);
    }
}

TEST_F(PvpRealTimeMatchingTest, JoinerRefusalsShowTheirTextAndOpenNoChannel)
{
    writeStrings("\"CCBSCENEPVPREALTIMEMATCHINGCLIENT_982_0_135\" = \"empty\";\n"
                 "\"CCBSCENEPVPREALTIMEMATCHINGCLIENT_2246_0_135\" = \"unusable\";\n");
    struct Case {
        const char* what;
        const char* typed;
        const char* reply;
        const char* text;  // of the error dialog; null: the maintenance dialog
        bool requested;
    } cases[] = {
        {"empty code", "", "{}", "empty", false},
        {"code not usable", "42", R"({"result_code": 1, "battle_code_enable": 0, "url": "127.0.0.6"})", "unusable", true},
        {"maintenance", "42", R"({"result_code": 1, "maintenance_flag": 1})", nullptr, true},
    };
    for (const Case& c : cases) {
        http->answer("pvp/load/inputBattleCode", FakeHttpAnswer::respond(c.reply));
        Joiner* scene = enter<Joiner>(kClientFile, nullptr);
        ASSERT_NE(scene, nullptr);
        auto* box = dynamic_cast<DialogItemEditBoxObj*>(scene->getCodeInputDialog()->getObjFromitemId(Joiner::kEditBoxId));
        box->setText(c.typed);
        http->clearSent();
        ShellBridge::clearCalls();
        scene->pressedDialogButtonName("key_codeinput_search_rivals");
        settle();
        EXPECT_EQ(sentPaths().size(), c.requested ? 1u : 0u) << c.what;
        EXPECT_TRUE(connects().empty()) << c.what;
        EXPECT_FALSE(isOpen(scene->getCodeInputDialog())) << c.what;
        if (!c.text) {
            EXPECT_TRUE(hasButton(scene, "http_maintenance_dialog_retry")) << c.what;
            continue;
        }
        ASSERT_TRUE(isOpen(scene->getErrorDialog())) << c.what;
        EXPECT_EQ(itemText(scene->getErrorDialog(), "info_1"), c.text);
        scene->pressedDialogButtonName("key_error_ok");
        EXPECT_EQ(scene->getNextScene(), "pvp/CCBScenePvpRealTimeBattleMenu.ccbi") << c.what;
    }
}

TEST_F(PvpRealTimeMatchingTest, JoinerBackKeyWaitsForTheRequestThenReturnsToThePartyChoice)
{
    http->answer("pvp/load/inputBattleCode",
                 FakeHttpAnswer::respond(R"({"result_code": 1, "battle_code_enable": 1, "url": "127.0.0.6"})"));
    Joiner* scene = enter<Joiner>(kClientFile, nullptr);
    ASSERT_NE(scene, nullptr);
    auto* box = dynamic_cast<DialogItemEditBoxObj*>(scene->getCodeInputDialog()->getObjFromitemId(Joiner::kEditBoxId));
    box->setText("42");
    http->hold(true);
    scene->pressedDialogButtonName("key_codeinput_search_rivals");
    settle();
    scene->keyBackClicked();
    EXPECT_EQ(scene->getNextScene(), "") << "a request is in progress";
    http->hold(false);
    http->releaseAll();
    settle();
    scene->keyBackClicked();
    EXPECT_EQ(scene->getNextScene(), "pvp/CCBScenePvpBattleOfflinePlayerConfirm.ccbi");
}

} // namespace
} // namespace ccb_test
