// The online rivals list with a scripted channel: the list request, the rows and the
// no-rivals notice, the reload's 10 s rule, a chosen rival's rules, and the hand-shake with
// the host by side up to the versus intro.

#include <gtest/gtest.h>

#include <picojson.h>

#include <string>
#include <vector>

#include "Classes/ccb/FriendSceneTest.h"
#include "Classes/ccb/ScriptedChannel.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/pvp/CCBScenePvpOnlineFriendsList.h"
#include "ccb/sceneparts/CCBScenePartsButtonPvpRival.h"
#include "common/JsonRead.h"
#include "data/ConnectionStateManager.h"
#include "data/GameWebSocket.h"
#include "data/StateManager.h"
#include "engine/menu/CCMenuItem.h"
#include "shell/PvpSocket.h"
#include "shell/ShellBridge.h"

namespace ccb_test {
namespace {

using namespace engine;
using shell::PvpSocket;
using shell::ShellBridge;
using Online = CCBScenePvpOnlineFriendsList;

constexpr int64_t kNow = 1800000000;

const char* const kQuickMatchInfo =
    R"({"result_code": 1, "assessment_value": 1500, "url": "127.0.0.1", "matched_list": [71]})";

// One waiting host per id, with its battle kind (kind x 100 + level-sync flag).
std::string options(std::vector<int> ids, int battleKind = 1100)
{
    std::string rows;
    for (int id : ids) {
        rows += std::string(rows.empty() ? "" : ", ") + R"({"enemyInfo": {"userId": )" + std::to_string(id) +
                R"(, "name": "R", "rank": 20, "pvpRank": 3, "monsterAvgLv": 25, "monsterMinLv": 30, "comment": "",
                "leader": {"lv": 40, "serialId": 5, "step": 1}}, "battleInfo": {"waittime": 45, "limitLevel": 0,
                "isBlockDuplicateMonster": 1, "isHpTwice": 0, "battleKind": )" +
                std::to_string(battleKind) + "}}";
    }
    return R"({"uri": "battleoptioninfo", "enemyList": [)" + rows + "]}";
}

std::string matched(int attacker)
{
    return R"({"uri": "matchedbattlecode", "isattacker": )" + std::to_string(attacker) +
           R"(, "pingtimeout": 1000, "pingintervaltime": 1000, "battleinfo": {"waittime": 30},
        "rivalinfo": {"userId": 70, "leader": {"lv": 33, "serialId": 5, "step": 2}}})";
}

class PvpOnlineRivalsTest : public FriendSceneTest<Online> {
protected:
    PvpOnlineRivalsTest()
    {
        writeRivalListScene("CCBScenePvpOnlineFriendsList",
                            {"SceneIdle", "SceneListIn", "SceneListOut", "SceneOutQuest", "SceneToStatus"});
        for (const char* next : {Online::kBattleMenuFile, Online::kMatchingMenuFile, Online::kOfflineConfirmFile,
                                 Online::kBattleStartFile}) {
            writeScene(next);
        }
        startAt(kNow, R"({"player": {"usrId": 10001, "rank": 42, "tutorial": 100}, "pause_message": "Hi"})");
        PvpSocket::setOnline(false);
        pvp = PvpSetupManager::createInstance();
        pvp->battleKind = 11;
        pvp->setBattleStyle(4);
        pvp->setIsAttackerSide(true);
        pvp->setSelectedSlot(1);
        const int levels[] = {20, 12};
        for (int i = 0; i < 2; ++i) {
            pvp->playerParties[1].members[i].serialid = 100 + i;
            pvp->playerParties[1].members[i].lv = levels[i];
        }
        StateManager::scroll_stateSaveFlag = false;
        ConnectionStateManager::getinstance()->reset();
        http->answer("pvp/load/getuserinfo", FakeHttpAnswer::respond(R"({"result_code": 1, "comment": ""})"));
        http->answer("pvp/battle/startBattleRealTime",
                     FakeHttpAnswer::respond(R"({"result_code": 1, "pvp_battle_history": {"battle_id": 77,
                         "attacker_id": 10001, "defender_id": 70}})"));
        http->answer("pvp/battle/startBattleRealTimeSub",
                     FakeHttpAnswer::respond(R"({"result_code": 1, "pvp_battle_history": {"battle_id": 77,
                         "attacker_id": 70, "defender_id": 10001}})"));
        http->setDefaultAnswer(FakeHttpAnswer::respond(R"({"result_code": 1})"));
    }
    ~PvpOnlineRivalsTest() override
    {
        GameWebSocket::sharedManager()->setDelegate(nullptr);
        GameWebSocket::sharedManager()->setOpen(false);
        ConnectionStateManager::getinstance()->reset();
        PvpSetupManager::deleteInstance();
        StateManager::scroll_stateSaveFlag = false;
    }
    // The scene with its channel open.
    Online* open()
    {
        Online* scene = openWith("pvp/load/get_quick_match_info", kQuickMatchInfo);
        PvpSocket::injectOpen();
        PvpSocket::flush();
        host.tick();
        return scene;
    }
    // The scene showing the rows, its in timeline run.
    Online* listed(const std::string& rows = options({70, 71}))
    {
        Online* scene = open();
        receive(rows);
        host.advance(0.5f);
        return scene;
    }
    // The first row chosen and confirmed: the hand-shake begins.
    Online* entered()
    {
        Online* scene = listed();
        scene->selectFriendList(row(scene, 0));
        scene->pressedDialogButtonName("confirm_yes");
        return scene;
    }
    void receive(const std::string& json)
    {
        PvpSocket::injectMessage(json);
        PvpSocket::flush();
        host.tick();
    }
    CCBScenePartsButtonPvpRival* row(Online* scene, int i)
    {
        return dynamic_cast<CCBScenePartsButtonPvpRival*>(scene->getList()->getButtonTag(i));
    }
    static size_t emittedCount(const std::string& uri) { return emittedOnChannel(uri).size(); }
    static bool isOpen(DialogObj* dialog) { return dialog && dialog->isOpen(); }

    PvpSetupManager* pvp = nullptr;
};

TEST_F(PvpOnlineRivalsTest, TheListAsksTheChannelWithThePartyAndTheRules)
{
    pvp->setTimerCounter(30.f);
    pvp->setLevelSyncFlag(2);
    pvp->setLevelSyncVal(40.f);
    open();
    const FakeHttpSent* request = http->lastSent("pvp/load/get_quick_match_info");
    ASSERT_NE(request, nullptr);
    EXPECT_NE(request->body.find("\"partyslot\":1"), std::string::npos) << request->body;
    EXPECT_EQ(pvp->getIsWaitMatching(), 1);
    std::vector<picojson::object> asked = emittedOnChannel("getoptionmatchinglist");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(JsonRead::num(asked[0], "assessment_value"), 1500);
    for (const char* key : {"deviceId", "device", "version", "masterdataversion"}) {
        EXPECT_TRUE(asked[0].count(key)) << key;
    }
    const picojson::object& info = JsonRead::object(asked[0], "myinfo");
    EXPECT_EQ(JsonRead::num(info, "userId"), 10001);
    EXPECT_EQ(JsonRead::num(info, "rank"), 42);
    EXPECT_EQ(JsonRead::num(info, "monsterAvgLv"), 16);
    EXPECT_EQ(JsonRead::num(info, "monsterMinLv"), 12);
    EXPECT_EQ(JsonRead::str(info, "comment"), "Hi");
    EXPECT_EQ(JsonRead::num(JsonRead::object(info, "leader"), "serialId"), 100);
    const picojson::object& rules = JsonRead::object(asked[0], "battleinfo");
    EXPECT_EQ(rules.size(), 4u) << picojson::value(rules).serialize();
    EXPECT_EQ(JsonRead::num(rules, "waittime"), 30);
    EXPECT_EQ(JsonRead::num(rules, "battleKind"), 1102);
    EXPECT_EQ(JsonRead::num(rules, "limitLevel"), 40);
}

TEST_F(PvpOnlineRivalsTest, AQuickMatchReplyWithoutAnAddressShowsTheConnectionError)
{
    ShellBridge::clearCalls();
    Online* scene = openWith("pvp/load/get_quick_match_info", R"({"result_code": 1, "assessment_value": 1500})");
    host.tick();
    EXPECT_TRUE(ShellBridge::callsTo("PvpUtil", "SocketIOConnect").empty());
    EXPECT_EQ(buttonNames(openDialogs(scene).back()), std::vector<std::string>{"pvp_conn_err_ok"});
}

TEST_F(PvpOnlineRivalsTest, TheWaitingHostsBecomeRowsAndAnEmptyListShowsTheNotice)
{
    Online* scene = listed();
    EXPECT_EQ(pvp->getIsWaitMatching(), 2);
    ASSERT_NE(row(scene, 1), nullptr);
    EXPECT_TRUE(scene->getReloadButton()->isVisible());
    EXPECT_EQ(scene->getNoFriendsDialog(), nullptr);

    scene = listed(options({}));
    ASSERT_TRUE(isOpen(scene->getNoFriendsDialog()));
    EXPECT_EQ(buttonNames(scene->getNoFriendsDialog()),
              std::vector<std::string>{"_message_dialog_none_friends_ok"});
    EXPECT_FALSE(scene->getReloadButton()->isVisible());
    ShellBridge::clearCalls();
    scene->pressedDialogButtonName("_message_dialog_none_friends_ok");
    EXPECT_EQ(ShellBridge::callsTo("PvpUtil", "SocketIOClose").size(), 1u) << "the OK closes the channel";
    host.advance(1.f);
    EXPECT_EQ(shownScene(), Online::kMatchingMenuFile);
}

TEST_F(PvpOnlineRivalsTest, AReloadStaysDisabledForTenSeconds)
{
    Online* scene = listed();
    ASSERT_TRUE(scene->getReloadButton()->isEnabled());
    scene->pressedReload(nullptr);
    EXPECT_FALSE(scene->getReloadButton()->isEnabled());
    host.advance(0.5f);
    EXPECT_EQ(sentTo("pvp/load/get_quick_match_info"), 2u);
    PvpSocket::injectOpen();
    receive(options({70}));
    EXPECT_FALSE(scene->getReloadButton()->isEnabled()) << "the new rows do not enable it";
    host.advance(9.f);
    EXPECT_FALSE(scene->getReloadButton()->isEnabled());
    host.advance(1.1f);
    EXPECT_TRUE(scene->getReloadButton()->isEnabled());
}

TEST_F(PvpOnlineRivalsTest, AChosenRowSetsTheRulesAndTheLowestLevel)
{
    struct Case {
        int battleKind;
        int levelSync;
        int shownLeaderLevel;
    } cases[] = {{1100, 0, 40}, {1101, 1, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.battleKind);
        Online* scene = listed(options({70}, c.battleKind));
        scene->selectFriendList(row(scene, 0));
        EXPECT_EQ(scene->getRivalUserId(), 70);
        EXPECT_EQ(pvp->battleKind, 11);
        EXPECT_EQ(pvp->getLevelSyncFlag(), c.levelSync);
        EXPECT_EQ(pvp->getTimerCounter(), 45.f);
        EXPECT_TRUE(pvp->getBlockDupulicateMonster());
        EXPECT_FALSE(pvp->getTwiceHPFlag());
        EXPECT_EQ(pvp->defenderUserInfo.comment, "PVPBATTLEINFODATASTRUCT_127_0_135") << "empty comment";
        EXPECT_EQ(scene->getLowestLevel(), 12) << "the row's 30 against the party's 12";
        EXPECT_EQ(scene->getDefenderLeaderLevel(), c.shownLeaderLevel);
        EXPECT_TRUE(pvp->getIsFirstMatch());
        ASSERT_TRUE(isOpen(scene->getPartyConfirmDialog()));
        EXPECT_EQ(buttonNames(scene->getPartyConfirmDialog()), (std::vector<std::string>{"confirm_no", "confirm_yes"}));
        scene->pressedDialogButtonName("confirm_no");
        EXPECT_FALSE(isOpen(scene->getPartyConfirmDialog()));
    }
    Online* scene = listed(options({71}));
    scene->selectFriendList(row(scene, 0));
    EXPECT_FALSE(pvp->getIsFirstMatch()) << "71 is in the matched list";
}

TEST_F(PvpOnlineRivalsTest, TheAttackerStartsTheBattleAndOpensTheIntroOnceAfterTheGoSignal)
{
    entered();
    std::vector<picojson::object> entry = emittedOnChannel("enteroptionmatching");
    ASSERT_EQ(entry.size(), 1u);
    EXPECT_EQ(JsonRead::num(entry[0], "enemyId"), 70);
    EXPECT_EQ(JsonRead::num(JsonRead::object(entry[0], "myinfo"), "userId"), 10001);

    receive(matched(1));
    EXPECT_TRUE(pvp->getIsAttackerSide());
    const FakeHttpSent* info = http->lastSent("pvp/load/getuserinfo");
    ASSERT_NE(info, nullptr);
    EXPECT_NE(info->body.find("\"viewer_id\":70"), std::string::npos) << info->body;
    host.advance(0.1f);
    EXPECT_EQ(pvp->defenderUserInfo.comment, "PVPBATTLEINFODATASTRUCT_127_0_135");
    std::vector<picojson::object> request = emittedOnChannel("battlerequest");
    ASSERT_EQ(request.size(), 1u);
    EXPECT_EQ(JsonRead::num(request[0], "battlecode"), 0);

    receive(R"({"uri": "battlerequestaccepted", "battleTag": "T9"})");
    EXPECT_EQ(pvp->getBattleTag(), "T9");
    EXPECT_EQ(emittedCount("deckselected"), 1u);
    receive(R"({"uri": "receivebattleid", "battle_id": 5})");
    receive(R"({"uri": "error", "resultcode": 501})");
    host.advance(0.1f);
    EXPECT_EQ(sentTo("pvp/battle/startBattleRealTimeSub"), 0u) << "the attacker ignores the battle id";
    EXPECT_FALSE(ConnectionStateManager::getinstance()->socketCloseWithErr()) << "501 is ignored";

    receive(R"({"uri": "rivaldeckselected", "partyslot": 2, "enemyId": 70})");
    EXPECT_EQ(sentTo("pvp/battle/startBattleRealTime"), 1u);
    host.advance(0.1f);
    EXPECT_EQ(emittedCount("sendbattleid"), 1u);
    EXPECT_EQ(emittedCount("battlepreparecomplete"), 1u);
    receive(R"({"uri": "battleready"})");
    receive(R"({"uri": "optionmatchingattackergobattle"})");
    receive(R"({"uri": "optionmatchingattackergobattle"})");
    host.advance(0.3f);
    EXPECT_NE(shownScene(), Online::kBattleStartFile);
    host.advance(0.3f);
    EXPECT_EQ(shownScene(), Online::kBattleStartFile);
    EXPECT_EQ(pvp->getIsWaitMatching(), 0);
    const size_t opened = ShellBridge::callsTo("PvpUtil", "SocketIOemit").size();
    host.advance(1.f);
    EXPECT_EQ(shownScene(), Online::kBattleStartFile);
    EXPECT_EQ(ShellBridge::callsTo("PvpUtil", "SocketIOemit").size(), opened);
}

TEST_F(PvpOnlineRivalsTest, TheDefenderWaitsForTheBattleId)
{
    Online* scene = entered();
    receive(matched(0));
    EXPECT_FALSE(pvp->getIsAttackerSide());
    EXPECT_EQ(scene->getAttackerLeaderLevel(), 33);
    EXPECT_EQ(scene->getDefenderLeaderLevel(), 20);
    host.advance(0.1f);
    receive(R"({"uri": "battlerequestaccepted", "battleTag": "T9"})");
    receive(R"({"uri": "rivaldeckselected", "partyslot": 2, "enemyId": 70})");
    host.advance(0.1f);
    EXPECT_EQ(sentTo("pvp/battle/startBattleRealTime"), 0u);
    receive(R"({"uri": "receivebattleid", "battle_id": 77})");
    EXPECT_EQ(pvp->getBattleId(), 77);
    EXPECT_EQ(sentTo("pvp/battle/startBattleRealTimeSub"), 1u);
    host.advance(0.1f);
    EXPECT_EQ(emittedCount("sendbattleid"), 0u);
    EXPECT_EQ(emittedCount("battlepreparecomplete"), 1u);
}

TEST_F(PvpOnlineRivalsTest, IsAttackerIsReadOnlyInRandomAndConditionStyles)
{
    struct Case {
        int style;
        int isattacker;
        bool attacker;
        int defenderLevel;
    } cases[] = {{4, 1, true, 33}, {3, 0, false, 20}, {2, 0, true, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        pvp->setIsAttackerSide(true);
        Online* scene = listed(options({70}));
        scene->selectFriendList(row(scene, 0));
        pvp->setBattleStyle(c.style);
        scene->pressedDialogButtonName("confirm_yes");
        receive(matched(c.isattacker));
        EXPECT_EQ(pvp->getIsAttackerSide(), c.attacker);
        EXPECT_EQ(scene->getDefenderLeaderLevel(), c.defenderLevel) << "40 is the row's, kept in style 2";
        pvp->setBattleStyle(4);
    }
}

TEST_F(PvpOnlineRivalsTest, AFailedEntryShowsTheMatchingFailedDialogWhoseOkReloads)
{
    Online* scene = entered();
    receive(R"({"uri": "optionmatchingfailed", "reasoncode": 3})");
    ASSERT_TRUE(isOpen(scene->getMatchingFailDialog()));
    EXPECT_EQ(buttonNames(scene->getMatchingFailDialog()), std::vector<std::string>{"matching_ng_ok"});
    scene->pressedDialogButtonName("matching_ng_ok");
    EXPECT_FALSE(isOpen(scene->getMatchingFailDialog()));
    EXPECT_EQ(sentTo("pvp/load/get_quick_match_info"), 2u);
}

TEST_F(PvpOnlineRivalsTest, BackLeavesForTheOfflineConfirmationWithoutLevelRules)
{
    pvp->setLevelSyncFlag(2);
    Online* scene = listed();
    ShellBridge::clearCalls();
    scene->pressedBack(nullptr, 0);
    EXPECT_EQ(ShellBridge::callsTo("PvpUtil", "SocketIOClose").size(), 1u);
    EXPECT_EQ(pvp->getLevelSyncFlag(), 0);
    host.advance(1.f);
    EXPECT_EQ(shownScene(), Online::kOfflineConfirmFile);
}

TEST_F(PvpOnlineRivalsTest, TheMessageDialogIsOneDialogWhoseTextsChangeWithTheType)
{
    Online* scene = listed();
    const struct {
        int type;
        const char* title;
        const char* text;
    } cases[] = {{0, "CCBSCENEPVPONLINEFRIENDSLIST_1005_0_135", "CCBSCENEPVPONLINEFRIENDSLIST_1006_0_135"},
                 {3, "CCBSCENEPVPONLINEFRIENDSLIST_1020_0_135", "CCBSCENEPVPONLINEFRIENDSLIST_1021_0_135"},
                 {7, "", ""}};
    DialogObj* first = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        scene->openMessageDialog(c.type);
        DialogObj* dialog = scene->getMessageDialog();
        ASSERT_TRUE(isOpen(dialog));
        first = first ? first : dialog;
        EXPECT_EQ(dialog, first);
        EXPECT_EQ(itemText(dialog, "title"), c.title);
        EXPECT_EQ(itemText(dialog, "info_1"), c.text);
    }
    scene->keyBackClicked();
    EXPECT_FALSE(isOpen(scene->getMessageDialog()));
    for (int target : {-1, 0, 4, 5}) {
        EXPECT_EQ(Online::getSortTargetIndex(target), target >= 1 && target <= 4 ? target : 0) << target;
    }
}

} // namespace
} // namespace ccb_test
