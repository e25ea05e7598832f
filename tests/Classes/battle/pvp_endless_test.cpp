// The endless PvP run: its events, boss cadence, round replies, the temporary party in both
// directions and the battle background.

#include <gtest/gtest.h>

#include <picojson.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/BattleCharacter.h"
#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "battle/pvp/PvpRetryManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/sceneparts/CCBScenePartsPvpEndlessDetail.h"
#include "common/CCLocalizedString.h"
#include "engine/base/CCArray.h"
#include "support/GameDataTest.h"
#include "support/TestReply.h"

namespace {

using testing_support::TestReply;

// The local server's fixture replies.
picojson::value fixtureReplies()
{
    picojson::value all;
    EXPECT_EQ(picojson::parse(all, testing_support::readTextFile(testing_support::sourceDir() +
                                                                   "/server/fixtures/replies.json")),
              "");
    return all;
}

// A reply of the local server's fixtures.
std::string fixtureReply(const std::string& path) { return fixtureReplies().get("api").get(path).serialize(); }

class PvpEndless : public testing_support::GameDataTest {
protected:
    PvpEndless()
    {
        endless = PvpEndlessBattleInfoManager::createInstance();
        TestReply reply(fixtureReply("pvp/load/getEndlessBattleInfo"));
        endless->setEndlessInfo(reply.data);
        for (int i = 0; i < 3; ++i) {
            BattleCharacter* c = BattleCharacter::create();
            c->setPartyIndex(i);
            savemonsterdata p;
            p.serialid = 100 + i;
            p.max_hp = 90;
            p.now_hp = 40 + i;
            p.now_mp = 5 + i;
            c->setParam(p);
            c->setPersonalAI(i + 1);
            c->setUnusedSkill(i);
            party->addObject(c);
        }
        party->retain();
    }
    ~PvpEndless() override
    {
        party->release();
        PvpEndlessBattleInfoManager::deleteInstance();
        PvpSetupManager::deleteInstance();
        PvpRetryManager::deleteInstance();
    }
    BattleCharacter* at(int i) const { return static_cast<BattleCharacter*>(party->objectAtIndex(i)); }

    PvpEndlessBattleInfoManager* endless = nullptr;
    engine::CCArray* party = engine::CCArray::create();
};

TEST_F(PvpEndless, EventsRewardsAndTheBossCadence)
{
    ASSERT_EQ(endless->eventList.size(), 2u);
    const auto& tower = endless->eventList[0];
    EXPECT_EQ(tower.info.partFile, "interface/sceneparts/cp7.ccbi");
    EXPECT_EQ(tower.info.endTime, 4102444800LL);
    ASSERT_EQ(tower.rewards.at(3).size(), 2u);  // same win count: reply order
    EXPECT_EQ(tower.rewards.at(3)[1].kind, 2);

    EXPECT_FALSE(endless->isNextBossBattle());  // nothing selected
    endless->selectedCampaignId = 7;
    for (int battle : {3, 6, 9, 5, 10}) {
        endless->battleNo = battle;
        EXPECT_EQ(endless->isNextBossBattle(), battle % 3 == 0) << battle;
    }
    endless->chkAlreadyClearFlag();
    EXPECT_TRUE(endless->isAlreadyClear);
    endless->selectedCampaignId = 8;  // no rewards
    EXPECT_FALSE(endless->isNextBossBattle());
}

// Each prize of the local server's events, the default reply and each variant, is one the detail
// page names with the game's texts: a kind it knows and, for an item, an item it has a name for.
TEST_F(PvpEndless, EveryPrizeOfTheServersEventsIsOneTheDetailNames)
{
    writeStrings(testing_support::readTextFile(testing_support::sourceDir() +
                                               "/resources/texts/Published-iOS-EN/builtin/data-en/Localized_en"));
    const std::string unnamed = CCLocalizedString("CCBSCENEPARTSPVPENDLESSDETAIL_346_0_135", "");
    ASSERT_FALSE(unnamed.empty()) << "the game's texts are read";
    const picojson::value all = fixtureReplies();
    std::vector<std::pair<std::string, std::string>> replies{
        {"default", all.get("api").get("pvp/load/getEndlessBattleInfo").serialize()}};
    for (const auto& [name, reply] :
         all.get("pvp_variants").get("pvp/load/getEndlessBattleInfo").get<picojson::object>()) {
        replies.emplace_back(name, reply.serialize());
    }
    for (const auto& [variant, json] : replies) {
        TestReply reply(json);
        endless->setEndlessInfo(reply.data);
        for (const auto& event : endless->eventList) {
            for (const auto& [wins, prizes] : event.rewards) {
                for (const auto& prize : prizes) {
                    const std::string shown = CCBScenePartsPvpEndlessDetail::getRewardMessage(prize);
                    EXPECT_FALSE(shown.empty() || shown == unnamed)
                        << variant << ", event " << event.campaignId << ", " << wins << " wins, prize \""
                        << prize.name << "\" reads \"" << shown << "\"";
                }
            }
        }
    }
}

TEST_F(PvpEndless, EventsAreEnabledFromStartToEndInclusive)
{
    std::vector<pvpendlessbattledata::endlesseventdata> on;
    struct Case {
        int64_t time;
        std::vector<int> ids;
    };
    for (const Case& c : {Case{999, {8}}, Case{1000, {7}}, Case{0, {8}}, Case{4102444800LL, {7}},
                          Case{4102444801LL, {}}}) {
        endless->getEnableEndlessEventList(on, c.time);
        ASSERT_EQ(on.size(), c.ids.size()) << c.time;
        for (size_t i = 0; i < on.size(); ++i) {
            EXPECT_EQ(on[i].campaignId, c.ids[i]);
        }
        const char* icon = endless->getTopEnableEventIconPath(c.time);
        if (c.ids.empty()) {
            EXPECT_EQ(icon, nullptr);
        } else {
            EXPECT_STREQ(icon, c.ids[0] == 7 ? "icon7" : "icon8");
        }
    }
}

TEST_F(PvpEndless, RoundRepliesSetTheNextBattleAndMessages)
{
    endless->selectedCampaignId = 7;
    TestReply next(R"({"battle_no": 4, "win_chain": 3, "highest_win_chain": 3,
                       "message_list": [{"message_body": "Well done", "message_flg": 1}]})");
    EXPECT_TRUE(endless->isNextEndlessBattle(next.data));
    EXPECT_EQ(endless->getSelectedEventData()->winChain, 3);
    ASSERT_EQ(endless->messageList.size(), 1u);
    EXPECT_EQ(endless->messageList[0].flag, 1);

    TestReply over(R"({"battle_no": 0})");
    EXPECT_FALSE(endless->isNextEndlessBattle(over.data));
    EXPECT_FALSE(endless->isNextBattle);
    EXPECT_TRUE(endless->messageList.empty());
    EXPECT_EQ(endless->getSelectedEventData()->highestWinChain, 0);

    picojson::object body;
    body["pvp_battle_history"] = picojson::value(picojson::object{{"attacker_id", picojson::value(42.0)}});
    endless->startBattleNum = 4;
    endless->createStartEndlessEventReq(body, true);
    EXPECT_EQ(picojson::value(body).serialize(),
              R"({"pvp_battle_history":{"attacker_id":42,"campaign_id":7,"is_gold":1,"start_battle_num":4}})");
}

TEST_F(PvpEndless, TheTemporaryPartyRoundTripsIntoTheCombatants)
{
    CHARACTER_CONDITION poison;
    poison.value[0] = 12;
    poison.value[1] = 2;
    poison.value[3] = 3;
    poison.value[4] = 1;
    poison.value[5] = 4;
    poison.value[7] = 25;
    at(1)->setConditionList({poison});
    at(1)->setUsedSkillList({101});
    at(1)->setActionCorrectSpeed(17);

    // The request body and the reply it becomes.
    picojson::object body;
    endless->saveTemporaryMonsterData(body, party);
    TestReply echoed(picojson::value(body).serialize());
    endless->loadTemporaryMonsterData(echoed.data);
    ASSERT_EQ(endless->tmpPartyData.size(), 3u);
    EXPECT_EQ(endless->tmpPartyData[1].nowHp, 41);
    ASSERT_EQ(endless->tmpPartyData[1].conditions.size(), 1u);
    EXPECT_EQ(endless->tmpPartyData[1].conditions[0].nowTurn, 4);
    EXPECT_EQ(endless->tmpPartyData[1].conditions[0].value, 25);
    EXPECT_EQ(endless->tmpPartyData[1].personalAI, 0);  // not in the body

    // A full snapshot, rewritten after the combatants changed; party index 5 takes the first entry.
    endless->saveTemporaryMonsterData(party);
    EXPECT_EQ(endless->tmpPartyData[1].actionCorrectSpeed, 17);
    EXPECT_TRUE(endless->tmpPartyData[1].actionCorrectSpeedSet);
    at(1)->clearConditionList();
    at(1)->setPersonalAI(9);
    at(2)->setPartyIndex(5);
    endless->rewritePartyData(party);
    EXPECT_EQ(at(1)->getPersonalAI(), 2);
    ASSERT_EQ(at(1)->getConditionList().size(), 1u);
    EXPECT_EQ(at(1)->getConditionList()[0].value[7], 25);
    EXPECT_EQ(at(1)->getUsedSkillList(), std::vector<int>{101});
    EXPECT_EQ(at(2)->getParam().now_hp, 40);

    // Tactics only.
    endless->saveTemporaryPersonalAI(party);
    EXPECT_EQ(endless->tmpPartyData[0].nowHp, 0);
    at(0)->setPersonalAI(7);
    endless->rewritePersonalAI(party);
    EXPECT_EQ(at(0)->getPersonalAI(), 1);

    endless->clearTempPartyData();
    at(0)->setPersonalAI(7);
    endless->rewritePartyData(party);  // nothing stored: nothing changes
    EXPECT_EQ(at(0)->getPersonalAI(), 7);
}

TEST_F(PvpEndless, TheEndlessStartReplyGivesTheTemporaryParty)
{
    TestReply start(fixtureReply("pvp/battle/startBattleEndless"));
    endless->loadTemporaryMonsterData(start.data);
    ASSERT_EQ(endless->tmpPartyData.size(), 2u);
    EXPECT_EQ(endless->tmpPartyData[0].nowHp, 35);
    EXPECT_EQ(endless->tmpPartyData[0].conditions[0].id, 12);
    EXPECT_TRUE(endless->tmpPartyData[1].conditions.empty());
    endless->rewritePartyData(party);
    EXPECT_EQ(at(0)->getParam().now_hp, 35);
    EXPECT_EQ(at(1)->getParam().now_hp, 0);
    EXPECT_EQ(at(2)->getParam().now_hp, 35);  // no entry of index 2: the first one
}

TEST_F(PvpEndless, TheBattleBackground)
{
    PvpSetupManager* pvp = PvpSetupManager::createInstance();
    const std::string arena = "images/layout/bg_btl_arena_0001.png";
    const std::string boss = "images/layout/bg_btl_arena_0002.png";
    endless->selectedCampaignId = 7;
    endless->battleNo = 6;
    endless->isNextBattle = true;
    struct Case {
        int kind;
        bool continued;
        int oldLeader;  // -1: no resume record
        std::string path;
    };
    for (const Case& c : {Case{7, false, -1, boss}, Case{9, false, -1, boss}, Case{9, true, -1, arena},
                          Case{9, false, 0, boss}, Case{9, false, 5, arena}, Case{6, false, -1, arena}}) {
        pvp->battleKind = c.kind;
        endless->isContinued = c.continued;
        PvpRetryManager::deleteInstance();
        if (c.oldLeader >= 0) {
            PvpRetryManager::createInstance()->oldEnemyLeaderKindId = c.oldLeader;
        }
        EXPECT_EQ(pvp->getBattleBackGroundPath(), c.path) << c.kind << c.continued << c.oldLeader;
    }
    endless->battleNo = 5;
    pvp->battleKind = 9;
    PvpRetryManager::deleteInstance();
    EXPECT_EQ(pvp->getBattleBackGroundPath(), arena);
}

} // namespace
