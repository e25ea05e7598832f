// The PvP reply readers over the local server's fixture replies, and the list rows.

#include <gtest/gtest.h>

#include <picojson.h>

#include <memory>
#include <string>
#include <utility>

#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "support/GameDataTest.h"
#include "support/TestReply.h"

namespace {

using testing_support::GameDataTest;
using testing_support::TestReply;

class PvpReplies : public GameDataTest {
protected:
    PvpReplies()
    {
        // Kind 1's fourth property unlocks at level 31.
        std::string row = testing_support::slimeJson(1, "Slime");
        const std::string unlock = "\"property_4_release_level\": 50";
        row.replace(row.find(unlock), unlock.size(), "\"property_4_release_level\": 31");
        loadMonsters(row);
        loadSave(R"({"player": {"usrId": 42, "name": "Rin", "rank": 12},
                     "monster": {"0010": {"serialid": 1, "lv": 3}, "0011": {"serialid": 1}, "0012": {"serialid": 1}}})");
        picojson::value all;
        EXPECT_EQ(picojson::parse(all, testing_support::readTextFile(testing_support::sourceDir() +
                                                                       "/server/fixtures/replies.json")),
                  "");
        api = all.get("api");
        pvp = PvpSetupManager::createInstance();
    }
    ~PvpReplies() override
    {
        PvpSetupManager::deleteInstance();
        PvpRankLeagueInfoManager::deleteInstance();
    }

    std::unique_ptr<TestReply> reply(const std::string& path) const
    {
        EXPECT_TRUE(api.contains(path)) << path;
        return std::unique_ptr<TestReply>(new TestReply(api.get(path).serialize()));
    }
    static int integer(engine::CCArray* rows, unsigned row, const char* key)
    {
        auto* d = static_cast<engine::CCDictionary*>(rows->objectAtIndex(row));
        auto* v = d ? dynamic_cast<engine::CCInteger*>(d->objectForKey(key)) : nullptr;
        return v ? v->getValue() : -999;
    }
    static bool hasKey(engine::CCArray* rows, unsigned row, const char* key)
    {
        return static_cast<engine::CCDictionary*>(rows->objectAtIndex(row))->objectForKey(key) != nullptr;
    }

    picojson::value api;
    PvpSetupManager* pvp = nullptr;
};

TEST_F(PvpReplies, TheStartReplyFillsBothSidesByTheAttackerId)
{
    for (const int player : {10001, 77}) {
        loadSave(R"({"player": {"usrId": )" + std::to_string(player) + R"(, "name": "Rin"}})");
        PvpSetupManager::deleteInstance();
        pvp = PvpSetupManager::createInstance();
        pvp->setStartBattleInfo(reply("pvp/battle/startBattle")->data);
        EXPECT_EQ(pvp->getIsAttackerSide(), player == 10001);
        EXPECT_EQ(pvp->getSeed(), 1234);
        EXPECT_EQ(pvp->getBattleId(), 900);
        EXPECT_EQ(pvp->getFinalRound(), 8);
        EXPECT_DOUBLE_EQ(pvp->adjustHp, 0);  // no "adjust_hp"
        EXPECT_EQ(pvp->attackerUserInfo.userId, 10001);
        EXPECT_EQ(pvp->defenderUserInfo.userId, 77);
        EXPECT_EQ(pvp->defenderUserInfo.name, "Kai");
    }

    const SavePvpTeamData& atk = pvp->attackerTeam;
    // Member id 0 is found under "00"; leading blanks and tabs go, inner and trailing ones stay.
    EXPECT_EQ(atk.members[0].serialid, 1);
    EXPECT_EQ(atk.members[0].nick_name, "Rex the Red ");
    EXPECT_EQ(atk.members[0].name, "Rex the Red ");
    EXPECT_EQ(atk.strategy(0), 2);
    EXPECT_EQ(atk.unusedSkill[0], 1);
    EXPECT_TRUE(atk.members[0].favorite);
    EXPECT_EQ(atk.members[0].skill[1], 102);
    EXPECT_EQ(atk.members[0].escape_ratio, 0.f);
    EXPECT_EQ(atk.members[0].size, 3);
    EXPECT_GT(atk.members[0].max_hp, 5);
    EXPECT_EQ(atk.members[0].now_hp, atk.members[0].max_hp);
    // The property unlocking at 31: -1 at level 30, the kind's id at 31.
    EXPECT_EQ(atk.members[0].property[3], -1);
    EXPECT_EQ(atk.members[1].property[3], 14);
    // A nickname of blanks only gives the master name.
    EXPECT_EQ(atk.members[1].name, "Slime");
    // Member 6 has no monster object; members 3 and 4 have id -1.
    for (int i = 2; i < 5; ++i) {
        EXPECT_EQ(atk.members[i].serialid, 0) << i;
    }
    // The party is the first value of "def_party_info", whatever its key.
    EXPECT_EQ(pvp->defenderTeam.members[0].name, "Slime");
    EXPECT_EQ(pvp->defenderTeam.strategy(0), 4);
    // Members without a key stay empty rather than taking monster "00".
    EXPECT_EQ(pvp->defenderTeam.members[1].serialid, 0);
}

TEST_F(PvpReplies, TheRecordReplyFillsTheReplay)
{
    pvp->setRecordBattleInfo(reply("pvp/battle/getRecord")->data);
    EXPECT_FALSE(pvp->getIsAttackerSide());  // the player defended
    EXPECT_EQ(pvp->getFinalRound(), 6);
    EXPECT_DOUBLE_EQ(pvp->adjustHp, 150);
    EXPECT_EQ(pvp->getSeed(), 99);
    EXPECT_EQ(pvp->attackerTeam.members[0].lv, 2);
    EXPECT_EQ(pvp->defenderTeam.members[0].lv, 8);
    EXPECT_EQ(pvp->defenderUserInfo.name, "Rin");
}

// The ranking page shows its players and trophies by the names the reply gives: each reads as a
// player's or a prize's name, not a numbered stand-in ("Current 1") nor one named for its period
// ("Previous gold").
TEST_F(PvpReplies, TheRankingsNameTheirPlayersAndTrophiesAsAPlayerReadsThem)
{
    const picojson::value rankings = api.get("pvp/ranking/getRankingList");
    for (const auto& [period, word] : {std::pair<const char*, const char*>{"current_ranking_data", "Current"},
                                       {"previous_ranking_data", "Previous"},
                                       {"total_ranking_data", "Total"}}) {
        ASSERT_TRUE(rankings.get(period).is<picojson::object>()) << period;
        for (const char* list : {"toprankinglist", "localrankinglist", "trophylist"}) {
            const picojson::value& rows = rankings.get(period).get(list);
            ASSERT_TRUE(rows.is<picojson::array>() && !rows.get<picojson::array>().empty()) << period << " " << list;
            for (const picojson::value& row : rows.get<picojson::array>()) {
                const std::string name = row.get("name").to_str();
                EXPECT_TRUE(!name.empty() && name.find_first_of("0123456789") == std::string::npos &&
                            name.find(word) == std::string::npos)
                    << period << " " << list << ": \"" << name << "\"";
            }
        }
    }
}

TEST_F(PvpReplies, RivalEntriesReadCpuAndRankingOnlyInOpenLeagueLists)
{
    struct Case {
        int kind;
        bool rankingOpen;
        const char* path;
        int isCpu;
        int win;
    };
    const Case cases[] = {
        {6, true, "pvp/rival/get_leaguebattle_list", 1, 5},
        {6, false, "pvp/rival/get_leaguebattle_list", 1, 0},
        {2, true, "pvp/rival/get_freebattle_list", 0, 0},
    };
    for (const Case& c : cases) {
        pvp->battleKind = c.kind;
        pvp->rankingLayoutList.clear();
        pvp->serverTime = 1000;
        if (c.rankingOpen) {
            // Open: a running ranking and a league rank at its limit.
            PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::createInstance();
            league->pvpRank = league->maxPvpRank = league->getLimitRank();
            PvpSetupManager::pvpcampaignlayout ranking;
            ranking.startTime = 0;
            ranking.endTime = 2000;
            ranking.calcCompleteTime = 3000;
            pvp->rankingLayoutList.push_back(ranking);
            ASSERT_TRUE(pvp->isRankingOpenNow());
        }
        if (c.kind == 6) {
            pvp->setLeagueBattleListData(reply(c.path)->data);
        } else {
            pvp->setFreeListData(reply(c.path)->data);
        }
        ASSERT_FALSE(pvp->rivalList.empty()) << c.path;
        const pvpbattledata::pvpbattleuserinfo& kai = pvp->rivalList[0];
        EXPECT_EQ(kai.isCpu, c.isCpu) << c.path;
        EXPECT_EQ(kai.win, c.win) << c.path;
        EXPECT_EQ(kai.rankingNumber, c.win ? 9 : 0) << c.path;
        EXPECT_EQ(pvp->getFriendCount(), static_cast<int>(pvp->rivalList.size()));

        engine::CCArray* rows = engine::CCArray::create();
        pvp->convertToDictionaryFromFriendList(rows);
        EXPECT_EQ(hasKey(rows, 0, "win"), pvp->isRankingOpenNow()) << c.path;
        if (c.kind == 6) {
            // The entry with user id 0 is skipped and the rows count on.
            ASSERT_EQ(rows->count(), 2u);
            EXPECT_EQ(integer(rows, 1, "usrId"), 78);
            EXPECT_EQ(integer(rows, 1, "index"), 1);
            EXPECT_EQ(integer(rows, 0, "Step"), 1);
            EXPECT_EQ(integer(rows, 0, "leader_level"), 25);
        }
    }
    // A reply without the list key empties the list.
    pvp->setLeagueBattleListData(reply("update/user_info")->data);
    EXPECT_TRUE(pvp->rivalList.empty());
    EXPECT_EQ(pvp->getFriendCount(), 0);
}

TEST_F(PvpReplies, HistoryRowsFollowTheHistoryKind)
{
    EXPECT_TRUE(pvp->setHistoryListData(reply("pvp/battle/getRecordList")->data));
    ASSERT_EQ(pvp->historyList.size(), 6u);
    EXPECT_EQ(pvp->historyList[0].attackerUserInfo.rank, 12);
    EXPECT_EQ(pvp->historyList[0].attackerUserInfo.pvpRank, 3);
    EXPECT_EQ(pvp->historyList[5].battleKind, 6);  // 602 / 100
    EXPECT_EQ(pvp->historyList[0].createTime, 1700000000);

    struct Case {
        int historyKind;
        std::vector<int> battleIds;
    };
    const Case cases[] = {{1, {501, 502, 503}}, {10, {502}}, {3, {504}}, {6, {505}}, {7, {}}};
    for (const Case& c : cases) {
        pvp->historyKind = c.historyKind;
        engine::CCArray* rows = engine::CCArray::create();
        pvp->convertToDictionaryFromHistory(rows);
        ASSERT_EQ(rows->count(), c.battleIds.size()) << c.historyKind;
        for (unsigned i = 0; i < rows->count(); ++i) {
            EXPECT_EQ(integer(rows, i, "battle_id"), c.battleIds[i]) << c.historyKind;
            EXPECT_EQ(integer(rows, i, "index"), static_cast<int>(i));
        }
    }
    pvp->historyKind = 1;
    engine::CCArray* rows = engine::CCArray::create();
    pvp->convertToDictionaryFromHistory(rows);
    EXPECT_EQ(integer(rows, 0, "attacker_pvprank"), 3);
    EXPECT_EQ(integer(rows, 0, "attacker_rank"), 12);
    EXPECT_EQ(integer(rows, 0, "attacker_mon_level"), 20);
    EXPECT_EQ(integer(rows, 0, "winner_id"), 42);

    // An empty history keeps the old list.
    EXPECT_FALSE(pvp->setHistoryListData(reply("update/user_info")->data));
    EXPECT_EQ(pvp->historyList.size(), 6u);
}

TEST_F(PvpReplies, ConfirmUserInfosReadTheRankingScore)
{
    pvp->defenderUserInfo.win = 3;
    pvp->defenderUserInfo.leaderSid = 8;
    pvp->setConfirmBattleInfo(reply("pvp/battle/confirmBattle")->data);
    EXPECT_EQ(pvp->attackerUserInfo.rankingNumber, 4);
    EXPECT_EQ(pvp->attackerUserInfo.win, 6);
    EXPECT_EQ(pvp->attackerUserInfo.lose, 1);
    EXPECT_EQ(pvp->attackerUserInfo.pvpRank, 3);
    // Without "ranking_score" and for keys not in the object, the old values stay.
    EXPECT_EQ(pvp->defenderUserInfo.win, 3);
    EXPECT_EQ(pvp->defenderUserInfo.leaderSid, 8);
    EXPECT_EQ(pvp->defenderUserInfo.rating, 1500);
}

TEST_F(PvpReplies, RivalTeamGoesToTheOtherSideOrAlwaysTheDefender)
{
    const std::string target = R"({"target_user_info": {"name": "Kai", "rank": 30},
        "pvp_target_party_info": {"x": {"leader": 4, "strategy0": 3}},
        "pvp_target_monster_data": {"4": {"serialid": 1, "lv": 5}}})";
    struct Case {
        bool attacker;
        bool alwaysDefender;
        bool intoDefender;
    };
    for (const Case& c : {Case{true, false, true}, Case{false, false, false}, Case{false, true, true}}) {
        pvp->setIsAttackerSide(c.attacker);
        pvp->attackerTeam.members[1].serialid = 9;
        pvp->defenderTeam.members[1].serialid = 9;
        TestReply r(target);
        if (c.alwaysDefender) {
            pvp->setRivalTeamDataB(r.data);
        } else {
            pvp->setRivalTeamData(r.data);
        }
        const SavePvpTeamData& rival = c.intoDefender ? pvp->defenderTeam : pvp->attackerTeam;
        const SavePvpTeamData& other = c.intoDefender ? pvp->attackerTeam : pvp->defenderTeam;
        EXPECT_EQ(rival.members[0].lv, 5);
        EXPECT_EQ(rival.strategy(0), 3);
        EXPECT_EQ(rival.members[1].serialid, 0);  // emptied first
        EXPECT_EQ(other.members[1].serialid, 9);
        EXPECT_EQ((c.intoDefender ? pvp->defenderUserInfo : pvp->attackerUserInfo).name, "Kai");
    }
}

TEST_F(PvpReplies, PartiesUserInfoAndConditionMatching)
{
    pvp->setPlayerTeamArrayData(reply("pvp/party/get_party_list")->data);
    EXPECT_EQ(pvp->playerParties[0].members[0].inventoryId, 10);
    EXPECT_EQ(pvp->playerParties[0].members[0].lv, 3);
    EXPECT_EQ(pvp->playerParties[0].unusedSkill[0], 2);
    EXPECT_EQ(PvpSetupManager::s_UsingInventoryIds[1][0], 11);
    // The sixth party is beyond the five places.
    EXPECT_FALSE(PvpSetupManager::isPvpPartyMember(12));

    TestReply user(R"({"pvp_user_info": {"rank": 12, "pvp_rank": 3, "viewer_id": 555, "partyslot": 2}})");
    pvp->setUserInfoData(user.data);
    EXPECT_EQ(pvp->pvpUserRank, 12);
    EXPECT_EQ(pvp->pvpUserPvpRank, 3);
    EXPECT_EQ(pvp->viewerId, 555);
    EXPECT_EQ(pvp->partySlot, 2);

    picojson::value message;
    ASSERT_EQ(picojson::parse(message, R"({"enemyList": [
        {"enemyInfo": {"userId": 9, "name": "Ada", "rank": 5, "pvpRank": 2, "monsterAvgLv": 14, "monsterMinLv": 3,
                       "comment": "go", "leader": {"lv": 20, "serialId": 1, "step": 2}},
         "battleInfo": {"waittime": 30, "limitLevel": 40, "isBlockDuplicateMonster": 1, "isHpTwice": 1, "battleKind": 402}},
        {"enemyInfo": {"userId": 0}},
        {"battleInfo": {"waittime": 5}},
        {"enemyInfo": {"userId": 10}}]})"),
              "");
    pvp->setEnemyListData(message.get<picojson::object>());
    ASSERT_EQ(pvp->getEnemyCount(), 4);
    EXPECT_EQ(pvp->enemyList[2].userId, 0);
    engine::CCArray* rows = engine::CCArray::create();
    pvp->convertToDictionaryFromEnemyList(rows);
    ASSERT_EQ(rows->count(), 2u);
    EXPECT_EQ(integer(rows, 0, "battlekind"), 402);
    EXPECT_EQ(integer(rows, 0, "leader_mon_step"), 2);
    EXPECT_EQ(integer(rows, 0, "Step"), 2);
    EXPECT_EQ(integer(rows, 0, "rating"), 1);
    EXPECT_EQ(integer(rows, 0, "is_block_duplicate_monster"), 1);
    EXPECT_EQ(integer(rows, 0, "min_mon_level"), 3);
    EXPECT_EQ(integer(rows, 1, "usrId"), 10);
    EXPECT_EQ(integer(rows, 1, "index"), 1);
    EXPECT_EQ(integer(rows, 1, "waittime"), 0);
}

} // namespace
