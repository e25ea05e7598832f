// Random and condition matching with a scripted channel: the registration and its widening
// search range, the rival found, the start-up exchange by role, the success dialog's own
// start, the 60-second limit and the pause while waiting.

#include <gtest/gtest.h>

#include <picojson.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/ccb/SceneTest.h"
#include "Classes/ccb/ScriptedChannel.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/pvp/CCBScenePvpRealTimeMatching.h"
#include "common/JsonRead.h"
#include "data/ConnectionStateManager.h"
#include "data/GameWebSocket.h"
#include "engine/core/CCScene.h"
#include "shell/PvpSocket.h"
#include "shell/ShellBridge.h"

namespace ccb_test {
namespace {

using namespace engine;
using shell::PvpSocket;
using shell::ShellBridge;
using Matching = CCBScenePvpRealTimeMatching;

const char* const kWait = R"({"uri": "waitformatch", "pingtimeout": 1000, "pingintervaltime": 1000})";

std::string quickMatchInfo(const std::string& ranges)
{
    return R"({"result_code": 1, "assessment_value": 1500, "quick_match_interval": 5, "url": "127.0.0.1",
        "pvp_rank": 4, "friend_list": [7, 8], "matched_list": [20003], "quick_match_range": )" +
           ranges + "}";
}

std::string matched(int rival, int attacker)
{
    return R"({"uri": "matchedbattlecode", "isattacker": )" + std::to_string(attacker) +
           R"(, "pingtimeout": 1000, "pingintervaltime": 1000,
        "battleinfo": {"waittime": 30, "battleKind": 1000, "limitLevel": 0},
        "rivalinfo": {"userId": )" +
           std::to_string(rival) + R"(, "leader": {"lv": 33, "serialId": 5, "step": 2}}})";
}

class PvpQuickMatchingTest : public SceneTest {
protected:
    PvpQuickMatchingTest()
    {
        writeSceneFile(std::string("interface/scene/") + Matching::kFile, "CCBScenePvpRealTimeMatching",
                       [](SceneFileWriter& file) {
                           for (const char* name : {"SceneIn", "SceneOut", "SceneOutQuest"}) {
                               file.addSequence(name, 0.2f);
                           }
                       });
        for (const char* file : {Matching::kBattleStartFile, Matching::kOfflineConfirmFile, Matching::kBattleMenuFile,
                                 Matching::kMatchingMenuFile}) {
            writeScene(file);
        }
        loadSave(R"({"player": {"usrId": 10001, "rank": 42, "name": "Rowan"}, "pause_message": "Hi all"})");
        PvpSocket::setOnline(false);
        PvpSetupManager* setup = PvpSetupManager::createInstance();
        setup->battleKind = 10;
        setup->setBattleStyle(3);
        setup->setSelectedSlot(1);
        const int levels[] = {10, 11, 13};
        for (int i = 0; i < 3; ++i) {
            setup->playerParties[1].members[i].serialid = 100 + i;
            setup->playerParties[1].members[i].lv = levels[i];
        }
        setup->playerParties[1].members[0].step = 3;
        ConnectionStateManager::getinstance()->reset();
        http->answer("pvp/battle/confirmBattle",
                     FakeHttpAnswer::respond(R"({"result_code": 1, "atk_leader": {"serialid": 1, "lv": 20},
                         "def_leader": {"serialid": 2, "lv": 30}})"));
        // The start replies name the sides as the server sees them.
        http->answer("pvp/battle/startBattleRealTime",
                     FakeHttpAnswer::respond(R"({"result_code": 1, "pvp_battle_history": {"battle_id": 77,
                         "attacker_id": 10001, "defender_id": 20002}})"));
        http->answer("pvp/battle/startBattleRealTimeSub",
                     FakeHttpAnswer::respond(R"({"result_code": 1, "pvp_battle_history": {"battle_id": 77,
                         "attacker_id": 20002, "defender_id": 10001}})"));
        http->setDefaultAnswer(FakeHttpAnswer::respond(R"({"result_code": 1})"));
    }
    ~PvpQuickMatchingTest() override
    {
        GameWebSocket::sharedManager()->setDelegate(nullptr);
        GameWebSocket::sharedManager()->setOpen(false);
        ConnectionStateManager::getinstance()->reset();
        PvpSetupManager::deleteInstance();
    }
    // The scene after its in-timeline, the matching parameters and the open channel.
    Matching* open(const std::string& ranges = "[100, 200, 300]")
    {
        http->answer("pvp/load/get_quick_match_info", FakeHttpAnswer::respond(quickMatchInfo(ranges)));
        CCBSceneManager::sharedCCBSceneManager()->openScene(Matching::kFile, "SceneIn", nullptr);
        host.tick();
        CCScene* running = host.director()->getRunningScene();
        auto* scene = running ? dynamic_cast<Matching*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                              : nullptr;
        ShellBridge::clearCalls();
        settle();
        PvpSocket::injectOpen();
        PvpSocket::flush();
        host.tick();
        return scene;
    }
    // Registered and waiting.
    Matching* waiting(const std::string& ranges = "[100, 200, 300]")
    {
        Matching* scene = open(ranges);
        receive(kWait);
        return scene;
    }
    void receive(const std::string& json)
    {
        PvpSocket::injectMessage(json);
        PvpSocket::flush();
        host.tick();
    }
    // Waits, half a second at a time, answering each new registration as the channel does.
    void waitAnswered(float seconds, const char* uri = "registerrandommatching")
    {
        size_t answered = emitted(uri).size();
        for (float waited = 0.f; waited < seconds; waited += 0.5f) {
            host.advance(std::min(0.5f, seconds - waited));
            for (; answered < emitted(uri).size(); ++answered) {
                receive(kWait);
            }
        }
    }
    static std::vector<picojson::object> emitted(const std::string& uri) { return emittedOnChannel(uri); }
    std::vector<std::string> sentPaths() { return pvpPaths(http->sent()); }
    static bool isOpen(DialogObj* dialog) { return dialog && dialog->isOpen(); }
    std::string current() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
};

TEST_F(PvpQuickMatchingTest, TheRegistrationCarriesThePartyAndTheRules)
{
    PvpSetupManager::getInstance()->setBlockDupulicateMonster(true);
    Matching* scene = open();
    ASSERT_NE(scene, nullptr);
    std::vector<DialogObj*> dialogs = openDialogs(scene);
    ASSERT_EQ(dialogs.size(), 1u) << "the waiting indicator";
    EXPECT_EQ(itemText(dialogs[0], "info_1"), "CCBSCENEPVPREALTIMEMATCHING_926_0_135");
    EXPECT_EQ(buttonNames(dialogs[0]), std::vector<std::string>{"http_conn_wait_cancel"});
    ASSERT_EQ(sentPaths(), std::vector<std::string>{"pvp/load/get_quick_match_info"});
    picojson::value request;
    picojson::parse(request, http->sent()[0].body);
    EXPECT_EQ(request.get("partyslot").get<double>(), 1);
    std::vector<picojson::object> registrations = emitted("registerrandommatching");
    ASSERT_EQ(registrations.size(), 1u);
    const picojson::object& body = registrations[0];
    for (const char* key : {"deviceId", "device", "version", "masterdataversion", "hashcode"}) {
        EXPECT_TRUE(body.count(key)) << key;
    }
    EXPECT_FALSE(body.count("friendList")) << "random matching sends no friends";
    EXPECT_EQ(JsonRead::num(body, "assessment_value"), 1500);
    EXPECT_EQ(JsonRead::num(body, "search_count"), 0);
    EXPECT_EQ(JsonRead::num(body, "search_range"), 100);
    const picojson::object& info = JsonRead::object(body, "myinfo");
    EXPECT_EQ(JsonRead::num(info, "userId"), 10001);
    EXPECT_EQ(JsonRead::num(info, "rank"), 42);
    EXPECT_EQ(JsonRead::str(info, "name"), "Rowan");
    EXPECT_EQ(JsonRead::num(info, "pvpRank"), 4);
    EXPECT_EQ(JsonRead::str(info, "comment"), "Hi all");
    EXPECT_EQ(JsonRead::num(info, "monsterAvgLv"), 11) << "levels 10, 11 and 13";
    EXPECT_EQ(JsonRead::num(info, "monsterMinLv"), 10);
    const picojson::object& leader = JsonRead::object(info, "leader");
    EXPECT_EQ(JsonRead::num(leader, "lv"), 10);
    EXPECT_EQ(JsonRead::num(leader, "step"), 3);
    EXPECT_EQ(JsonRead::num(leader, "serialId"), 100);
    const picojson::object& rules = JsonRead::object(body, "battleinfo");
    EXPECT_EQ(JsonRead::num(rules, "battleKind"), 1000);
    EXPECT_EQ(JsonRead::num(rules, "isBlockDuplicateMonster"), 1);
    EXPECT_EQ(PvpSetupManager::getInstance()->getIsWaitMatching(), 1);
}

TEST_F(PvpQuickMatchingTest, TheSearchRangeWidensAtEachIntervalWhileTheListLasts)
{
    struct Case {
        const char* what;
        int style;
        const char* ranges;
        std::vector<int> sentRanges;  // over 20 s of waiting with an interval of 5 s
    } cases[] = {
        {"one range", 3, "[100]", {100}},
        {"three ranges", 3, "[100, 200, 300]", {100, 200, 300}},
        {"no range", 3, "[]", {0}},
        {"condition matching", 4, "[100, 200, 300]", {100}},
    };
    for (const Case& c : cases) {
        PvpSetupManager::getInstance()->setBattleStyle(c.style);
        const char* uri = c.style == 4 ? "registeroptionmatching" : "registerrandommatching";
        ASSERT_NE(waiting(c.ranges), nullptr) << c.what;
        waitAnswered(4.9f, uri);
        EXPECT_EQ(emitted(uri).size(), 1u) << c.what << ": nothing before the interval";
        waitAnswered(0.2f, uri);
        EXPECT_EQ(emitted(uri).size(), std::min<size_t>(2, c.sentRanges.size())) << c.what << ": at I";
        waitAnswered(5.f, uri);
        EXPECT_EQ(emitted(uri).size(), std::min<size_t>(3, c.sentRanges.size())) << c.what << ": at 2I";
        waitAnswered(10.f, uri);
        std::vector<picojson::object> sent = emitted(uri);
        ASSERT_EQ(sent.size(), c.sentRanges.size()) << c.what;
        for (size_t i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(JsonRead::num(sent[i], "search_count"), static_cast<int>(i)) << c.what;
            EXPECT_EQ(JsonRead::num(sent[i], "search_range"), c.sentRanges[i]) << c.what;
        }
        if (c.style == 4) {
            EXPECT_EQ(JsonRead::array(sent[0], "friendList").size(), 2u);
        }
    }
}

TEST_F(PvpQuickMatchingTest, TheRivalFoundTakesItsRoleAndAsksForTheBattle)
{
    struct Case {
        int rival;
        int isattacker;
        bool firstMatch;
    } cases[] = {{20002, 1, true}, {20003, 0, false}};
    for (const Case& c : cases) {
        Matching* scene = waiting();
        ASSERT_NE(scene, nullptr);
        http->clearSent();
        http->answer("pvp/load/getuserinfo", FakeHttpAnswer::respond(R"({"result_code": 1, "comment": ""})"));
        receive(matched(c.rival, c.isattacker));
        PvpSetupManager* setup = PvpSetupManager::getInstance();
        EXPECT_FALSE(scene->isWaiting());
        EXPECT_EQ(setup->getIsWaitMatching(), 2);
        EXPECT_EQ(setup->getIsFirstMatch(), c.firstMatch) << c.rival;
        EXPECT_EQ(setup->getIsAttackerSide(), c.isattacker == 1);
        EXPECT_EQ(setup->battleKind, 10);
        EXPECT_EQ(setup->getTimerCounter(), 30.f);
        ASSERT_EQ(sentPaths(), std::vector<std::string>{"pvp/load/getuserinfo"});
        picojson::value body;
        picojson::parse(body, http->sent()[0].body);
        EXPECT_EQ(body.get("viewer_id").get<double>(), c.rival);
        settle();
        const pvpbattledata::pvpbattleuserinfo& rival = c.isattacker ? setup->defenderUserInfo : setup->attackerUserInfo;
        EXPECT_EQ(rival.comment, "PVPBATTLEINFODATASTRUCT_127_0_135") << "an empty comment takes the default";
        std::vector<picojson::object> requests = emitted("battlerequest");
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_TRUE(requests[0].at("battlecode").is<double>());
        EXPECT_EQ(JsonRead::num(requests[0], "battlecode"), 0);
        // No answer any more: the wait limit no longer applies.
        host.advance(61.f);
        EXPECT_FALSE(isOpen(scene->getFailureDialog()));
    }
}

TEST_F(PvpQuickMatchingTest, TheStartUpExchangeByRoleAndStyle)
{
    struct Case {
        const char* what;
        int style;
        int isattacker;
        std::vector<std::string> onDeck;  // requests after "rivaldeckselected"
        std::vector<std::string> onBattleId;
        std::vector<std::string> messages;  // sent after both
    } cases[] = {
        {"random attacker", 3, 1, {"pvp/battle/startBattleRealTime"}, {}, {"sendbattleid", "battlepreparecomplete"}},
        {"random defender", 3, 0, {}, {"pvp/battle/startBattleRealTimeSub"}, {"battlepreparecomplete"}},
        {"condition attacker", 4, 1, {"pvp/battle/confirmBattle", "pvp/battle/startBattleRealTime"}, {},
         {"sendbattleid", "battlepreparecomplete"}},
        {"condition defender", 4, 0, {"pvp/battle/confirmBattle"}, {"pvp/battle/startBattleRealTimeSub"},
         {"battlepreparecomplete"}},
    };
    for (const Case& c : cases) {
        PvpSetupManager::getInstance()->setBattleStyle(c.style);
        Matching* scene = waiting();
        ASSERT_NE(scene, nullptr);
        receive(matched(20002, c.isattacker));
        settle();
        receive(R"({"uri": "battlerequestaccepted", "battleTag": "tag-9"})");
        std::vector<picojson::object> decks = emitted("deckselected");
        ASSERT_EQ(decks.size(), 1u) << c.what;
        EXPECT_EQ(JsonRead::num(decks[0], "partyslot"), 1);
        EXPECT_EQ(JsonRead::str(decks[0], "battleTag"), "tag-9");
        http->clearSent();
        receive(R"({"uri": "rivaldeckselected", "partyslot": 3, "enemyId": 20002})");
        settle();
        EXPECT_EQ(sentPaths(), c.onDeck) << c.what;
        EXPECT_EQ(scene->getRivalSlot(), 3);
        http->clearSent();
        PvpSetupManager::getInstance()->setBattleId(0);
        receive(R"({"uri": "receivebattleid", "battle_id": 78})");
        EXPECT_EQ(PvpSetupManager::getInstance()->getBattleId() == 78, c.isattacker == 0) << c.what;
        settle();
        EXPECT_EQ(sentPaths(), c.onBattleId) << c.what;
        for (const char* uri : {"sendbattleid", "battlepreparecomplete"}) {
            const bool expected = std::find(c.messages.begin(), c.messages.end(), uri) != c.messages.end();
            EXPECT_EQ(emitted(uri).size(), expected ? 1u : 0u) << c.what << " " << uri;
        }
        ShellBridge::clearCalls();
        receive(R"({"uri": "battleready"})");
        ASSERT_TRUE(isOpen(scene->getSuccessDialog())) << c.what;
        pressButton(scene->getSuccessDialog(), "matching_ok");
        settle();
        EXPECT_EQ(current(), Matching::kBattleStartFile) << c.what;
        EXPECT_EQ(emitted("optionmatchingattackerok").size(), c.style == 4 ? 1u : 0u) << c.what;
        EXPECT_EQ(PvpSetupManager::getInstance()->getIsWaitMatching(), 0);
    }
}

TEST_F(PvpQuickMatchingTest, TheSuccessDialogStartsByItselfUnlessAnErrorCame)
{
    for (bool error : {false, true}) {
        Matching* scene = waiting();
        ASSERT_NE(scene, nullptr);
        receive(matched(20002, 1));
        settle();
        receive(R"({"uri": "battleready"})");
        ASSERT_TRUE(scene->isSuccessDialogShown());
        host.advance(9.f);
        EXPECT_EQ(current(), Matching::kFile);
        if (error) {
            receive(R"({"uri": "error", "resultcode": 503})");
        }
        host.advance(1.5f);
        EXPECT_EQ(current(), error ? Matching::kFile : Matching::kBattleStartFile) << error;
    }
}

TEST_F(PvpQuickMatchingTest, NobodyWithinAMinuteLeadsToTheOfflineConfirmation)
{
    Matching* scene = waiting();
    ASSERT_NE(scene, nullptr);
    waitAnswered(59.5f);
    EXPECT_FALSE(isOpen(scene->getFailureDialog()));
    host.advance(1.f);
    ASSERT_TRUE(isOpen(scene->getFailureDialog())) << "the minute counts from the first wait";
    EXPECT_FALSE(scene->isWaiting());
    pressButton(scene->getFailureDialog(), "matching_ng_ok");
    receive(R"({"uri": "battleready"})");
    EXPECT_FALSE(isOpen(scene->getSuccessDialog())) << "a late rival is ignored";
    settle();
    EXPECT_EQ(current(), Matching::kOfflineConfirmFile);
}

TEST_F(PvpQuickMatchingTest, PauseWhileWaitingShows501)
{
    Matching* scene = waiting();
    ASSERT_NE(scene, nullptr);
    GameWebSocket::sharedManager()->setOpen(true);
    scene->onApplicationPause();
    EXPECT_FALSE(scene->isSuccessDialogShown());
    host.tick();
    EXPECT_TRUE(scene->isConnectionErrorDialogOpen()) << "the 501 dialog";
}

TEST_F(PvpQuickMatchingTest, CancellingTheWaitAndBackLeaveTheirOwnWays)
{
    struct Case {
        const char* button;  // null: the back key
        const char* target;
    } cases[] = {
        {"http_conn_wait_cancel", Matching::kMatchingMenuFile},
        {nullptr, Matching::kBattleMenuFile},
    };
    for (const Case& c : cases) {
        Matching* scene = waiting();
        ASSERT_NE(scene, nullptr);
        if (c.button) {
            scene->pressedDialogButtonName(c.button);
        } else {
            scene->keyBackClicked();
        }
        EXPECT_EQ(scene->getNextScene(), c.target);
        settle();
        EXPECT_EQ(current(), c.target);
    }
}

} // namespace
} // namespace ccb_test
