// The rival list scene: the entry request of each battle kind, the reload's 10 s rule, the
// notices, the league confirmation and start with their failures and the changed leader,
// the ticket warning and the leaving rules.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/FriendSceneTest.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scene/pvp/CCBScenePvpFriendsList.h"
#include "ccb/sceneparts/CCBScenePartsButtonPvpRival.h"
#include "data/FriendList.h"
#include "data/StateManager.h"
#include "engine/base/CCValue.h"
#include "engine/menu/CCMenuItem.h"

namespace ccb_test {
namespace {

using namespace engine;
using List = CCBScenePvpFriendsList;

constexpr int64_t kNow = 1800000000;

std::string rivals(const char* key, int count)
{
    std::string rows;
    for (int i = 0; i < count; ++i) {
        const std::string id = std::to_string(70 + i);
        rows += std::string(rows.empty() ? "" : ", ") + "{\"usrId\": " + id + ", \"name\": \"R" + id +
                "\", \"rank\": 20, \"pvp_rank\": 3, \"rating\": 1500, \"leader_sid\": 100000001, \"leader_level\": 9,"
                " \"partyslot\": 2, \"average_mon_level\": 30, \"comment\": \"\"}";
    }
    return std::string("{\"result_code\": 1, \"") + key + "\": [" + rows + "]}";
}

const char* const kConfirm = R"({"result_code": 1, "atk_leader": {"serialid": 100000001, "lv": 12},
    "def_leader": {"serialid": 100000001, "lv": 9}, "atk_user_info": {"name": "Me", "pvp_rank": 2},
    "def_user_info": {"name": "R70", "pvp_rank": 3, "average_mon_level": 30}})";

class PvpFriendsListTest : public FriendSceneTest<List> {
protected:
    PvpFriendsListTest()
    {
        writeRivalListScene("CCBScenePvpFriendsList", {"SceneIdle", "SceneOutQuest", "SceneToStatus"});
        for (const char* next :
             {"pvp/CCBScenePvpFreeSetting.ccbi", "pvp/CCBScenePvpFreeBattleMenu.ccbi",
              "pvp/CCBScenePvpFriendsSearch.ccbi", "pvp/CCBScenePvpDailyBattleMenu.ccbi",
              "pvp/CCBScenePvpTrialMenu.ccbi", "pvp/CCBScenePvpFreeMatchCondition.ccbi",
              "pvp/CCBScenePvpBattleOfflinePlayerConfirm.ccbi", "pvp/CCBScenePvpBattleStart.ccbi"}) {
            writeScene(next);
        }
        writeStrings("\"CCBSCENEPVPFRIENDSLIST_2396_0\" = \"No level rule\";\n"
                     "\"CCBSCENEPVPFRIENDSLIST_2398_0\" = \"Level sync\";\n"
                     "\"CCBSCENEPVPFRIENDSLIST_2400_0\" = \"Level cap %d\";\n"
                     "\"CCBSCENEPVPFRIENDSLIST_2403_0\" = \"Free rules\";\n");
        startAt(kNow, R"({"player": {"usrId": 10001, "tutorial": 100}})");
        pvp = PvpSetupManager::createInstance();
        StateManager::scroll_stateSaveFlag = false;
    }
    ~PvpFriendsListTest() override
    {
        PvpSetupManager::deleteInstance();
        FriendList::setFriendlist({});
        StateManager::scroll_stateSaveFlag = false;
    }
    // The scene of the kind opened with the path answered.
    List* openKind(int kind, const char* path, const std::string& reply)
    {
        pvp->battleKind = kind;
        return openWith(path, reply);
    }
    CCBScenePartsButtonPvpRival* row(List* scene, int i)
    {
        return dynamic_cast<CCBScenePartsButtonPvpRival*>(scene->getList()->getButtonTag(i));
    }
    // A league scene with two rivals and the first one chosen; the out timeline run.
    List* chooseLeagueRival(const char* confirm = kConfirm)
    {
        http->answer("pvp/battle/confirmBattle", FakeHttpAnswer::respond(confirm));
        List* scene = openKind(6, "pvp/rival/get_leaguebattle_list", rivals("pvp_leaguebattle_list", 2));
        scene->selectFriendList(row(scene, 0));
        return scene;
    }

    PvpSetupManager* pvp = nullptr;
};

TEST_F(PvpFriendsListTest, EachBattleKindSendsItsEntryRequest)
{
    FriendList::setFriendlist({GuestUserData(), GuestUserData()});
    std::vector<GuestUserData> friends = FriendList::getFriendlist();
    friends[0].userId = 31;
    friends[1].userId = 32;
    FriendList::setFriendlist(friends);
    pvp->setSelectedSlot(3);
    pvp->setSearchTargetId(555);
    const struct {
        int kind;
        bool idSearch;
        const char* path;
        const char* body;  // null: no field of its own
    } cases[] = {{1, false, "pvp/rival/get_realtimebattle_list", nullptr},
                 {10, false, "pvp/rival/get_realtimebattle_list", nullptr},
                 {2, false, "pvp/friend/get_friend_list", R"("friend_ids":[31,32])"},
                 {2, true, "pvp/friend/get_friend_id", R"("targetid":555)"},
                 {3, false, "pvp/friend/get_friend_id", R"("targetid":555)"},
                 {4, false, "pvp/rival/get_freebattle_list", R"("condition_info")"},
                 {5, false, "pvp/rival/get_dailybattle_list", nullptr},
                 {6, false, "pvp/rival/get_leaguebattle_list", R"("partyslot":3)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        http->clearSent();
        pvp->setIsIDSearch(c.idSearch);
        List* scene = openKind(c.kind, c.path, rivals("pvp_friend_list", 0));
        ASSERT_NE(scene, nullptr);
        ASSERT_EQ(http->sent().size(), 1u);
        EXPECT_TRUE(FakeHttpTransport::pathMatches(http->sent()[0].url, c.path)) << http->sent()[0].url;
        const std::string body = lastBody(c.path);
        if (c.body) {
            EXPECT_NE(body.find(c.body), std::string::npos) << body;
            continue;
        }
        for (const char* field : {"targetid", "partyslot", "friend_ids", "condition_info"}) {
            EXPECT_EQ(body.find(field), std::string::npos) << body;
        }
    }
}

TEST_F(PvpFriendsListTest, TheListShowsItsRowsAndAnEmptyListItsNotice)
{
    List* scene = openKind(5, "pvp/rival/get_dailybattle_list", rivals("pvp_dailybattle_list", 3));
    ASSERT_NE(scene, nullptr);
    EXPECT_FLOAT_EQ(row(scene, 0)->getPositionY(), 180.f);
    EXPECT_TRUE(scene->isReady());
    EXPECT_EQ(scene->getNoticeDialog(), nullptr);
    EXPECT_TRUE(scene->getReloadButton()->isVisible());

    scene = openKind(5, "pvp/rival/get_dailybattle_list", rivals("pvp_dailybattle_list", 0));
    ASSERT_NE(scene->getNoticeDialog(), nullptr);
    EXPECT_TRUE(scene->getNoticeDialog()->isOpen());
    EXPECT_EQ(buttonNames(scene->getNoticeDialog()), std::vector<std::string>{"_message_dialog_none_friends_ok"});
    scene->pressedDialogButtonName("_message_dialog_none_friends_ok");
    host.advance(1.f);
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpTrialMenu.ccbi");
}

TEST_F(PvpFriendsListTest, ResultCode35OfTheFirstFreeListOpensTheNoTargetsNotice)
{
    List* scene = openKind(4, "pvp/rival/get_freebattle_list", R"({"result_code": 35})");
    ASSERT_NE(scene->getNoticeDialog(), nullptr);
    EXPECT_TRUE(scene->getNoticeDialog()->isOpen());
    EXPECT_EQ(buttonNames(scene->getNoticeDialog()), std::vector<std::string>{"_message_dialog_none_targets_ok"});
    scene->pressedDialogButtonName("_message_dialog_none_targets_ok");
    host.advance(1.f);
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpFreeMatchCondition.ccbi");
}

TEST_F(PvpFriendsListTest, FriendAndLeagueListsNeverShowTheReloadButton)
{
    for (int kind : {2, 6}) {
        SCOPED_TRACE(kind);
        const char* path = kind == 2 ? "pvp/friend/get_friend_list" : "pvp/rival/get_leaguebattle_list";
        List* scene = openKind(kind, path, rivals(kind == 2 ? "pvp_friend_list" : "pvp_leaguebattle_list", 2));
        ASSERT_NE(row(scene, 1), nullptr);
        EXPECT_FALSE(scene->getReloadButton()->isVisible());
    }
}

TEST_F(PvpFriendsListTest, AReloadStaysDisabledUntilTheFirstTickAfterTenSeconds)
{
    List* scene = openKind(5, "pvp/rival/get_dailybattle_list", rivals("pvp_dailybattle_list", 2));
    host.advance(11.f);
    ASSERT_TRUE(scene->getReloadButton()->isEnabled());
    scene->pressedReload(nullptr);
    EXPECT_FALSE(scene->getReloadButton()->isEnabled());
    host.advance(0.5f);
    EXPECT_EQ(sentTo("pvp/rival/get_dailybattle_list"), 2u);
    EXPECT_FALSE(scene->getReloadButton()->isEnabled()) << "the reply does not enable it";
    host.advance(9.f);
    EXPECT_FALSE(scene->getReloadButton()->isEnabled());
    host.advance(1.1f);
    EXPECT_TRUE(scene->getReloadButton()->isEnabled());
}

TEST_F(PvpFriendsListTest, ALeagueRivalIsConfirmedOnlyAfterTheOutTimelineAndStarted)
{
    http->answer("pvp/battle/startBattle",
                 FakeHttpAnswer::respond(R"({"result_code": 1, "final_round": 8,
                     "pvp_battle_history": {"seed": 1, "battle_id": 900, "attacker_id": 10001, "defender_id": 70}})"));
    List* scene = chooseLeagueRival();
    EXPECT_EQ(sentTo("pvp/battle/confirmBattle"), 0u);
    EXPECT_TRUE(scene->getIsFriendSelected());
    host.advance(1.f);
    ASSERT_EQ(sentTo("pvp/battle/confirmBattle"), 1u);
    EXPECT_NE(lastBody("pvp/battle/confirmBattle").find("70"), std::string::npos);
    ASSERT_NE(scene->getVersusDialog(), nullptr);
    EXPECT_TRUE(scene->getVersusDialog()->isOpen());
    EXPECT_EQ(buttonNames(scene->getVersusDialog()), (std::vector<std::string>{"confirm_no", "confirm_yes"}));
    EXPECT_EQ(itemText(scene->getVersusDialog(), "info_2"), "No level rule");

    scene->pressedDialogButtonName("confirm_yes");
    host.advance(1.f);
    EXPECT_EQ(sentTo("pvp/battle/startBattle"), 1u);
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpBattleStart.ccbi");
}

TEST(PvpRuleLine, TheLevelSyncFlagPicksTheRule)
{
    const struct {
        int flag;
        float value;
        const char* key;
    } cases[] = {{0, 0.f, "CCBSCENEPVPFRIENDSLIST_2396_0"},
                 {1, 0.f, "CCBSCENEPVPFRIENDSLIST_2398_0"},
                 {3, 0.f, "CCBSCENEPVPFRIENDSLIST_2403_0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(List::ruleLine(c.flag, c.value), c.key) << c.flag;
    }
}

TEST_F(PvpFriendsListTest, TheLevelCapShowsItsValueTruncated)
{
    EXPECT_EQ(List::ruleLine(2, 30.7f), "Level cap 30");
}

TEST_F(PvpFriendsListTest, ConfirmNoReturnsToTheList)
{
    List* scene = chooseLeagueRival();
    host.advance(1.f);
    scene->pressedDialogButtonName("confirm_no");
    settle();
    EXPECT_FALSE(scene->getVersusDialog()->isOpen());
    EXPECT_EQ(shownScene(), List::kFile);
    EXPECT_EQ(sentTo("pvp/battle/startBattle"), 0u);
}

TEST_F(PvpFriendsListTest, AChangedLeaderShowsItsDialogAndReloadsTheLeagueList)
{
    http->answer("pvp/battle/startBattle",
                 FakeHttpAnswer::respond(R"({"result_code": 1, "changed_party": 1,
                     "changed_leader": {"def_leader_sid": 100000001, "def_leader_lv": 44}})"));
    List* scene = chooseLeagueRival();
    host.advance(1.f);
    scene->pressedDialogButtonName("confirm_yes");
    host.advance(1.f);
    ASSERT_NE(scene->getChangedLeaderDialog(), nullptr);
    EXPECT_TRUE(scene->getChangedLeaderDialog()->isOpen());
    EXPECT_EQ(pvp->defenderUserInfo.leaderLevel, 44);
    EXPECT_EQ(shownScene(), List::kFile);
    scene->pressedDialogButtonName("diffconfirm_yes");
    host.advance(1.f);
    EXPECT_EQ(sentTo("pvp/rival/get_leaguebattle_list"), 2u);
}

TEST_F(PvpFriendsListTest, AFailedConfirmRestoresTheListOnTheNextButton)
{
    List* scene = chooseLeagueRival(R"({"result_code": 89})");
    host.advance(1.f);
    EXPECT_EQ(scene->getVersusDialog(), nullptr);
    scene->pressedDialogButtonName("http_pvp_errdig_ok");
    host.advance(1.f);
    EXPECT_EQ(shownScene(), List::kFile) << "the button was taken by the retry";
    EXPECT_TRUE(scene->isSceneTouchEnabled());
}

TEST_F(PvpFriendsListTest, AFailedLeagueListIsSentAgainOnTheNextButton)
{
    List* scene = openKind(6, "pvp/rival/get_leaguebattle_list", R"({"result_code": 89})");
    EXPECT_FALSE(pvp->getRetryMaintenanceFlag());
    http->answer("pvp/rival/get_leaguebattle_list", FakeHttpAnswer::respond(rivals("pvp_leaguebattle_list", 1)));
    scene->pressedDialogButtonName("http_pvp_errdig_ok");
    host.advance(1.f);
    EXPECT_EQ(sentTo("pvp/rival/get_leaguebattle_list"), 2u);
    EXPECT_NE(row(scene, 0), nullptr);
}

TEST_F(PvpFriendsListTest, BackInALeagueListAsksAboutTheTicket)
{
    List* scene = openKind(6, "pvp/rival/get_leaguebattle_list", rivals("pvp_leaguebattle_list", 1));
    host.advance(1.f);
    scene->keyBackClicked();
    ASSERT_NE(scene->getTicketWarningDialog(), nullptr);
    EXPECT_TRUE(scene->getTicketWarningDialog()->isOpen());
    scene->pressedDialogButtonName("ticketwarning_no");
    settle();
    EXPECT_TRUE(scene->isSceneTouchEnabled());
    EXPECT_EQ(shownScene(), List::kFile);
    scene->keyBackClicked();
    scene->pressedDialogButtonName("ticketwarning_yes");
    host.advance(0.5f);
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpBattleOfflinePlayerConfirm.ccbi");
}

TEST_F(PvpFriendsListTest, AFooterTabThatDropsTheSessionLeavesWithoutIt)
{
    writeScene("CCBSceneQuest.ccbi");
    List* scene = openKind(4, "pvp/rival/get_freebattle_list", rivals("pvp_freebattle_list", 1));
    host.advance(1.f);
    // A tab out of the PvP menus drops the session before it posts its file.
    PvpSetupManager::deleteInstance();
    pvp = nullptr;
    scene->pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>("CCBSceneQuest.ccbi")));
    host.advance(1.f);
    EXPECT_EQ(shownScene(), "CCBSceneQuest.ccbi");
}

TEST_F(PvpFriendsListTest, BackLeadsByBattleKindAndASecondLeaveIsIgnored)
{
    const struct {
        int kind;
        const char* path;
        const char* target;
    } cases[] = {{7, "none", "pvp/CCBScenePvpDailyBattleMenu.ccbi"},
                 {4, "pvp/rival/get_freebattle_list", "pvp/CCBScenePvpFreeBattleMenu.ccbi"},
                 {3, "pvp/friend/get_friend_id", "pvp/CCBScenePvpFriendsSearch.ccbi"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        List* scene = openKind(c.kind, c.path, rivals(c.kind == 3 ? "pvp_friend_list" : "pvp_freebattle_list", 1));
        host.advance(1.f);
        scene->keyBackClicked();
        scene->pressedDialogButtonName("pvpsearch_dialog_ok");
        host.advance(1.f);
        EXPECT_EQ(shownScene(), c.target);
    }
}

TEST_F(PvpFriendsListTest, ARivalsMonsterOpensItsStatusWithTheScrollPositionKept)
{
    List* scene = openKind(5, "pvp/rival/get_dailybattle_list", rivals("pvp_dailybattle_list", 2));
    host.advance(1.f);
    EXPECT_TRUE(scene->isKeypadEnabled());
    scene->pressedButtonMonster(nullptr, 0);
    host.advance(1.f);
    EXPECT_TRUE(StateManager::scroll_stateSaveFlag);
    EXPECT_EQ(shownScene(), "CCBSceneStatus.ccbi");
    ASSERT_NE(runningScene(), nullptr);
    EXPECT_NE(runningScene()->getSceneParameter(), nullptr);
}

TEST_F(PvpFriendsListTest, TheScrollPositionIsSavedOnLeavingAndUsedOnce)
{
    List* scene = openKind(5, "pvp/rival/get_dailybattle_list", rivals("pvp_dailybattle_list", 2));
    host.advance(1.f);
    scene->keyBackClicked();
    host.advance(1.f);
    EXPECT_TRUE(StateManager::scroll_stateSaveFlag);
    openKind(5, "pvp/rival/get_dailybattle_list", rivals("pvp_dailybattle_list", 2));
    EXPECT_FALSE(StateManager::scroll_stateSaveFlag);
}

} // namespace
} // namespace ccb_test
