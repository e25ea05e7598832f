// The PvP companions read from the menu and battle replies: rewards and their sorts, the rank
// league's readers and border queries, and the event layouts with the ranking period.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpRewardManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "data/ItemListDataList.h"
#include "data/JsonUtil.h"
#include "support/GameDataTest.h"
#include "support/TestReply.h"

namespace {

using testing_support::GameDataTest;
using testing_support::TestReply;

class PvpCompanions : public GameDataTest {
protected:
    PvpCompanions()
    {
        ItemListDataList::clear();
        rewards = PvpRewardManager::createInstance();
        league = PvpRankLeagueInfoManager::createInstance();
        setup = PvpSetupManager::createInstance();
    }
    ~PvpCompanions() override
    {
        PvpRewardManager::deleteInstance();
        PvpRankLeagueInfoManager::deleteInstance();
        PvpSetupManager::deleteInstance();
        ItemListDataList::clear();
    }

    PvpRewardManager* rewards = nullptr;
    PvpRankLeagueInfoManager* league = nullptr;
    PvpSetupManager* setup = nullptr;
};

// ---- Rewards ----

TEST_F(PvpCompanions, CampaignBonusesAppendOrReplaceAndSortByCampaignThenSubId)
{
    TestReply reply(R"({"campaign_bonus": [
        {"kind": 1, "num": 3, "id": 7, "name": "a", "campaign_id": 20, "campaign_id_sub": 0, "item_path": "p"},
        {"kind": 2, "campaign_id": 10, "campaign_id_sub": 2, "item_name": "n"},
        {"kind": 3, "campaign_id": 10, "campaign_id_sub": 1}]})");
    rewards->setRewardListFromResponse(reply.data, false);
    rewards->setRewardListFromResponse(reply.data, false);
    ASSERT_EQ(rewards->rewardList.size(), 6u);
    EXPECT_EQ(rewards->rewardList[0].num, 3);
    EXPECT_EQ(rewards->rewardList[0].itemPath, "p");
    EXPECT_EQ(rewards->rewardList[1].itemName, "n");

    rewards->setRewardListFromResponse(reply.data, true);
    rewards->sortRewardList();
    std::vector<std::pair<int, int>> order;
    for (const auto& r : rewards->rewardList) {
        order.emplace_back(r.campaignId, r.campaignSubId);
    }
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{10, 1}, {10, 2}, {20, 0}}));

    TestReply none(R"({"result_code": 1})");
    rewards->setRewardListFromResponse(none.data, true);
    EXPECT_TRUE(rewards->rewardList.empty()) << "cleared even without bonuses";
}

TEST_F(PvpCompanions, CampaignBonusEntriesThatCannotBeReadAreLeftOut)
{
    TestReply reply(R"({"campaign_bonus": [3, "gold", null, [], {}, {"kind": 0, "num": 5},
        {"kind": "1", "num": 5}, {"kind": -2, "num": 5}, {"kind": 1, "num": 7, "campaign_id": 4}]})");
    rewards->setRewardListFromResponse(reply.data, true);
    ASSERT_EQ(rewards->rewardList.size(), 1u) << "seven odd entries show no empty reward";
    EXPECT_EQ(rewards->rewardList[0].num, 7);
}

// The server grants a reply's bonuses as it sends them: gold, friend points and free gems join the
// save within the server's caps; a monster or a map waits for the next load.
TEST_F(PvpCompanions, CampaignBonusCurrenciesJoinTheSave)
{
    loadSave(R"({"player": {"coin": 9999900, "friendPt": 9990, "fstone": 4, "stone": 5}})");
    TestReply reply(R"({"campaign_bonus": [{"kind": 1, "num": 300}, {"kind": 2, "num": 20}, {"kind": 3, "num": 2},
        {"kind": 6, "num": 1}, {"kind": 4, "num": 1, "id": 100000001}, {"kind": 7, "num": 1, "id": 3},
        {"kind": 1, "num": -50}]})");
    rewards->setRewardListFromResponse(reply.data, true);
    SavePlayerData player;
    ASSERT_TRUE(save()->getPlayerData(&player));
    EXPECT_EQ(player.coin, 9999999) << "gold stops at its cap";
    EXPECT_EQ(player.friendPt, 10000) << "friend points stop at their cap";
    EXPECT_EQ(player.fstone, 7);
    EXPECT_EQ(player.stone, 5);
    EXPECT_EQ(rewards->rewardList.size(), 7u);
}

TEST_F(PvpCompanions, ProgressKeepsTheFirstCountAndTablesSortByRankThenId)
{
    rewards->addRewardProcessingMap(5, 2);
    rewards->addRewardProcessingMap(5, 7);
    EXPECT_EQ(rewards->getRewardProcessingNum(5), 2);
    EXPECT_EQ(rewards->getRewardProcessingNum(6), 0);
    rewards->addRewardCompleteList(9);
    EXPECT_TRUE(rewards->isCompleteReward(9));
    EXPECT_FALSE(rewards->isCompleteReward(5));
    rewards->clearRewardInfo();
    EXPECT_EQ(rewards->getRewardProcessingNum(5), 0);
    EXPECT_FALSE(rewards->isCompleteReward(9));

    picojson::value tables;
    ASSERT_TRUE(JsonUtil::parse(R"({"attend_reward": {
        "2": {"rank": 1, "name": "x", "item_type": 3, "item_id": 40, "number": 5},
        "9": {"rank": 3}, "4": {"rank": 3}},
        "rank_up_reward": {"11": {"rank": 0}, "10": {"rank": 2}}})",
                                tables));
    rewards->parseRewardsData(tables.get<picojson::object>());
    std::vector<std::pair<int, int>> attend;
    for (const auto& r : rewards->getAttendRewardData()) {
        attend.emplace_back(r.rank, r.id);
    }
    EXPECT_EQ(attend, (std::vector<std::pair<int, int>>{{3, 4}, {3, 9}, {1, 2}}));
    EXPECT_EQ(rewards->getAttendRewardData()[2].itemId, 40);
    EXPECT_EQ(rewards->getAttendRewardData()[2].name, "x");
    ASSERT_EQ(rewards->getRankUpRewardData().size(), 2u);
    EXPECT_EQ(rewards->getRankUpRewardData()[0].id, 10);
}

// ---- Rank league ----

TEST_F(PvpCompanions, LeagueQueriesOnTheBorderList)
{
    league->rankupBorderList = {0, 100, 300, 600};
    league->maxPvpRank = 3;
    const struct {
        int rank, points;
        int pvpRank;  // getPvpRank(points)
        int next;     // getNextRankLeaguePoint(rank, points)
        float rate;   // getLeaguePointProgressRate(rank, points)
    } cases[] = {
        {1, 0, 1, 100, 0.0f},  {1, 40, 1, 60, 0.4f},  {1, 99, 1, 1, 0.99f}, {2, 100, 2, 200, 0.0f},
        {2, 200, 2, 100, 0.5f}, {3, 650, 3, 0, 1.0f}, {5, 650, 3, 0, 1.0f},  // above the maximum: the maximum
        {0, 50, 1, 0, 1.0f},   {-1, 50, 1, 0, 1.0f},                         // rank 0 or below
    };
    for (const auto& c : cases) {
        EXPECT_EQ(league->getPvpRank(c.points), c.pvpRank) << c.points;
        EXPECT_EQ(league->getNextRankLeaguePoint(c.rank, c.points), c.next) << c.rank << "/" << c.points;
        EXPECT_FLOAT_EQ(league->getLeaguePointProgressRate(c.rank, c.points), c.rate) << c.rank << "/" << c.points;
    }
    league->pvpRank = 2;
    league->leaguePoint = 200;
    EXPECT_EQ(league->getNextRankLeaguePoint(), 100);
    EXPECT_FLOAT_EQ(league->getLeaguePointProgressRate(), 0.5f);
    EXPECT_EQ(league->getNextRankLeaguePoint(150), 150);

    league->maxPvpRank = 1;
    EXPECT_EQ(league->getPvpRank(650), 1);

    // Equal neighbouring borders give a rank of no width, which no points fall into; an empty
    // list gives rank 0.
    league->rankupBorderList = {0, 100, 100, 600};
    league->maxPvpRank = 3;
    EXPECT_EQ(league->getPvpRank(100), 3);
    EXPECT_FLOAT_EQ(league->getLeaguePointProgressRate(2, 50), 1.0f);
    league->rankupBorderList.clear();
    EXPECT_EQ(league->getPvpRank(50), 0);
    EXPECT_EQ(league->getNextRankLeaguePoint(2, 50), 0);
    EXPECT_FLOAT_EQ(league->getLeaguePointProgressRate(2, 50), 1.0f);
}

TEST_F(PvpCompanions, LeagueStateFromTheMenuAndResultReplies)
{
    TestReply menu(R"({"leaguebattle_info": {"pvp_rank": 8, "max_pvp_rank": 6, "rankup_enable": true,
        "ticket_count": 4, "use_ticket_count": 1, "daily_ticket_count": 3, "max_ticket_count": 9, "rating": 250,
        "rankup_border_list": [0, 100], "attend_data_array": [{"item_type": 2, "name": "t", "item_id": 77,
        "get_count": 1, "count": 5}]},
        "ranking_score": {"win": 3, "lose": 2, "ranking_number": 40, "rank": 7, "event_status": 2,
        "average_turn": "4.5", "daily_result": [1, 0, 1]}})");
    league->campaignData[1].itemId = 55;
    league->setRankLeagueInfo(menu.data);
    EXPECT_EQ(league->pvpRank, 8);
    EXPECT_TRUE(league->isMaxPvpRank);
    EXPECT_TRUE(league->rankupEnable);
    EXPECT_EQ(league->leaguePoint, 250);
    EXPECT_EQ(league->rankupBorderList, (std::vector<int>{0, 100}));
    EXPECT_EQ(league->getRanking(), 40);
    EXPECT_EQ(league->getAvgTurn(), "4.5");
    EXPECT_EQ(league->dailyResult, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(league->attendCount, 1);
    EXPECT_EQ(league->campaignData[0].itemId, 77);
    EXPECT_EQ(league->campaignData[0].count, 5);
    EXPECT_EQ(league->campaignData[1].itemId, 55) << "a one-entry list leaves the second record";
    EXPECT_EQ(ItemListDataList::getItemCount(PvpRankLeagueInfoManager::kTicketItemId), 4);
    EXPECT_FALSE(league->isValidateRanking()) << "limit 7, rank 8, maximum 6";
    league->maxPvpRank = 7;
    EXPECT_TRUE(league->isValidateRanking());
    EXPECT_EQ(league->getPvpMenuBackGroundPath(), "images/layout/bg_arena_2.png");

    TestReply tickets(R"({"leaguebattle_info": {"ticket_count": 2}})");
    league->setTicketCount(tickets.data);
    EXPECT_EQ(ItemListDataList::getItemCount(PvpRankLeagueInfoManager::kTicketItemId), 2);

    TestReply battle(R"({"leaguebattle_info": {"old_leaguepoint": 250, "new_leaguepoint": 270, "win_chain": 2,
        "now_rankup_enable": 1, "ranking_score": {"win": 4, "lose": 2}}})");
    league->setLeagueBattleResultInfo(battle.data);
    EXPECT_EQ(league->leaguePoint, 270);
    EXPECT_EQ(league->winChain, 2);
    EXPECT_TRUE(league->nowRankupEnable);
    EXPECT_FALSE(league->rankupEnable);
    EXPECT_EQ(league->getWinCount(), 4);

    TestReply rankUp(R"({"leaguebattle_info": {"old_pvp_rank": 8, "new_pvp_rank": 9}})");
    league->rankupEnable = true;
    league->setRankupBattleResultInfo(rankUp.data);
    EXPECT_EQ(league->pvpRank, 9);
    EXPECT_FALSE(league->rankupEnable);
    EXPECT_FALSE(league->nowRankupEnable);

    TestReply empty(R"({"result_code": 1})");
    league->setLeagueBattleResultInfo(empty.data);
    league->setChallengerBattleResultInfo(empty.data);
    EXPECT_EQ(league->leaguePoint, 270) << "no league information, no change";
}

// ---- Event layouts ----

const int64_t kNow = 1700000000;

std::string layout(int id, int64_t start, int64_t end, const std::string& more = "")
{
    return R"({"config": {"campaign_id": )" + std::to_string(id) + R"(, "banner_name": "b)" + std::to_string(id) +
           R"(", "icon_name": "pop)" + std::to_string(id) + R"(", "description": "d)" + std::to_string(id) +
           R"(", "commence_date": )" + std::to_string(start) + R"(, "complete_date": )" + std::to_string(end) +
           more + "}}";
}

TEST_F(PvpCompanions, LayoutsAreEnabledFromTheirStartToTheirEndInclusive)
{
    const int64_t late = int64_t{1} << 32;  // past 2038 and the 32-bit range
    TestReply menu("{\"campaignlayout\": [" + layout(1, kNow - 10, kNow) + "," + layout(2, kNow, kNow + 10) + "," +
                   layout(3, late, late + 100) + "], \"challengerlayout\": [" + layout(4, kNow - 5, kNow + 5) + "]}");
    setup->setCampaignLayoutList(menu.data);
    setup->setChallengeLayoutList(menu.data);
    ASSERT_EQ(setup->campaignLayoutList.size(), 3u);
    const PvpSetupManager::pvpcampaignlayout& first = setup->campaignLayoutList[0];
    EXPECT_EQ(first.bannerFile, "images/layout/b1.png");
    EXPECT_EQ(first.popupFile, "interface/sceneparts/pop1.ccbi");
    EXPECT_EQ(first.description, "d1");
    EXPECT_EQ(first.howtoplayFile, "");
    const PvpSetupManager::pvpcampaignlayout& challenger = setup->challengeLayoutList.at(0);
    EXPECT_EQ(challenger.bannerFile, "") << "a challenger has no banner";
    EXPECT_EQ(challenger.description, "");

    const struct {
        int64_t now;
        bool enabled[3];
    } cases[] = {{kNow - 11, {false, false, false}}, {kNow - 10, {true, false, false}},
                 {kNow, {true, true, false}},        {kNow + 1, {false, true, false}},
                 {kNow + 11, {false, false, false}}, {late, {false, false, true}},
                 {late + 100, {false, false, true}}, {late + 101, {false, false, false}}};
    for (const auto& c : cases) {
        setup->serverTime = c.now;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(setup->isEnabledLayout(setup->campaignLayoutList[i]), c.enabled[i]) << c.now << " #" << i;
        }
    }

    KvCommon::m_serverTime = kNow;
    KvCommon::m_localTime = KvCommon::getUnixTime();
    setup->updateServerTime();
    EXPECT_EQ(setup->serverTime, kNow);
    EXPECT_TRUE(setup->isExistCampaign());
    EXPECT_TRUE(setup->isExistChallenge());
    EXPECT_EQ(setup->getCampaignBannerFile(), "images/layout/b1.png");
    std::vector<std::string> files;
    std::vector<int64_t> seconds;
    setup->getCpPopupList(files, seconds);
    EXPECT_EQ(files, (std::vector<std::string>{"interface/sceneparts/pop1.ccbi", "interface/sceneparts/pop2.ccbi",
                                               "interface/sceneparts/pop4.ccbi"}))
        << "campaigns before challengers";
    EXPECT_EQ(seconds, (std::vector<int64_t>{0, 10, 5}));
    std::vector<std::string> descriptions;
    setup->getCampaignDescriptionList(descriptions);
    EXPECT_EQ(descriptions, (std::vector<std::string>{"d1", "d2"}));
}

TEST_F(PvpCompanions, WithoutAnEnabledCampaignTheDescriptionIsTheNotice)
{
    writeStrings("\"PVPSETUPMANAGER_1095_0_135\" = \"No campaign now\";\n");
    TestReply menu("{\"campaignlayout\": [" + layout(1, kNow + 10, kNow + 20) + "]}");
    setup->setCampaignLayoutList(menu.data);
    setup->serverTime = kNow;
    std::vector<std::string> descriptions;
    setup->getCampaignDescriptionList(descriptions);
    EXPECT_EQ(descriptions, (std::vector<std::string>{"No campaign now"}));
    std::vector<std::string> files;
    std::vector<int64_t> seconds;
    setup->getCpPopupList(files, seconds);
    EXPECT_TRUE(files.empty());
    EXPECT_FALSE(setup->isExistCampaign());
}

TEST_F(PvpCompanions, TheRankingIsOpenUntilItsEndAndClosedWhileTallied)
{
    const int64_t late = int64_t{1} << 32;
    const std::string tally = R"(, "calc_complete_date": )" + std::to_string(late + 50) +
                              R"(, "howtoplay_banner_file": "how.png")";
    TestReply menu("{\"rankinglayout\": [" + layout(6, late - 100, late, tally) + "]}");
    EXPECT_FALSE(setup->isRankingOpenNow()) << "no ranking layout";
    setup->setRankingLayoutList(menu.data);
    EXPECT_EQ(setup->getRankingStartTime(), late - 100);
    EXPECT_EQ(setup->getRankingEndTime(), late);
    EXPECT_EQ(setup->getRankingCalcCompleteTime(), late + 50);
    EXPECT_EQ(setup->rankingLayoutList[0].howtoplayFile, "images/layout/how.png");

    league->pvpRank = league->maxPvpRank = 7;
    const struct {
        int64_t now;
        bool collecting, open;
    } cases[] = {{late - 200, false, true}, {late - 1, false, true},      {late, true, false},
                 {late + 50, true, false},  {late + 51, false, true}};
    for (const auto& c : cases) {
        setup->serverTime = c.now;
        EXPECT_EQ(setup->isCollectRanking(), c.collecting) << c.now - late;
        EXPECT_EQ(setup->isRankingOpenNow(), c.open) << c.now - late;
    }
    setup->serverTime = late - 1;
    EXPECT_TRUE(setup->isExistEnableRanking());
    EXPECT_EQ(setup->getHowtoplayFile(), "images/layout/how.png");
    league->maxPvpRank = 6;
    EXPECT_FALSE(setup->isRankingOpenNow()) << "the rank does not qualify";
    PvpRankLeagueInfoManager::deleteInstance();
    EXPECT_FALSE(setup->isRankingOpenNow()) << "no league state";
}

}  // namespace
