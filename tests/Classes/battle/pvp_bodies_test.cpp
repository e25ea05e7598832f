// The PvP request bodies built from the session.

#include <gtest/gtest.h>

#include <picojson.h>

#include <functional>
#include <string>

#include "battle/pvp/PvpSetupManager.h"
#include "support/GameDataTest.h"

namespace {

class PvpBodies : public testing_support::GameDataTest {
protected:
    PvpBodies()
    {
        loadMonsters(testing_support::slimeJson(1));
        loadSave(R"({"player": {"usrId": 42, "name": "Rin", "rank": 12},
                     "monster": {"0013": {"serialid": 1, "lv": 4}},
                     "team": {"0002": {"leader": 13, "member1": -1, "member2": -1, "member3": -1, "member4": -1}}})");
        pvp = PvpSetupManager::createInstance();
        pvp->attackerUserInfo.userId = 42;
        pvp->defenderUserInfo.userId = 77;
    }
    ~PvpBodies() override { PvpSetupManager::deleteInstance(); }

    static std::string text(const picojson::value& v) { return v.serialize(); }
    static std::string at(const picojson::object& body, const std::string& outer, const std::string& key)
    {
        return text(body.at(outer).get(key));
    }

    PvpSetupManager* pvp = nullptr;
};

TEST_F(PvpBodies, BuildersWriteTheirKeys)
{
    struct Case {
        const char* name;
        std::function<void(PvpSetupManager*, picojson::object&)> build;
        std::string path;  // "outer/key", or "key" at the top level
        std::string expected;
    };
    const Case cases[] = {
        {"history kind 3", [](PvpSetupManager* p, picojson::object& b) { p->historyKind = 3; p->createHistoryReqObj(b); },
         "battle_kind_list", "[2,4,3]"},
        {"history kind 7", [](PvpSetupManager* p, picojson::object& b) { p->historyKind = 7; p->createHistoryReqObj(b); },
         "battle_kind_list", "[]"},
        {"history kind 11", [](PvpSetupManager* p, picojson::object& b) { p->historyKind = 11; p->createHistoryReqObj(b); },
         "battle_kind_list", "[1,10,11]"},
        {"history kind 5", [](PvpSetupManager* p, picojson::object& b) { p->historyKind = 5; p->createHistoryReqObj(b); },
         "battle_kind_list", "[5]"},
        {"round limit, attacker won",
         [](PvpSetupManager* p, picojson::object& b) { p->createBattleDataForFinishBattle(b, true, true, 0); },
         "pvp_battle_history/winner_id", "1000000000"},
        {"round limit, real-time loss",
         [](PvpSetupManager* p, picojson::object& b) { p->createBattleDataForFinishBattleRealTime(b, 2, true); },
         "pvp_battle_history/winner_id", "1000000000"},
        {"offline, defender won",
         [](PvpSetupManager* p, picojson::object& b) { p->createBattleDataForFinishBattle(b, false, false, 3); },
         "pvp_battle_history/winner_id", "77"},
        {"real-time defender lost",
         [](PvpSetupManager* p, picojson::object& b) {
             p->setIsAttackerSide(false);
             p->createBattleDataForFinishBattleRealTime(b, 2, false);
         },
         "pvp_battle_history/winner_id", "42"},
        {"real-time defender won",
         [](PvpSetupManager* p, picojson::object& b) {
             p->setIsAttackerSide(false);
             p->createBattleDataForFinishBattleRealTime(b, 1, false);
         },
         "pvp_battle_history/winner_id", "77"},
        {"finish: retire flag is a boolean",
         [](PvpSetupManager* p, picojson::object& b) {
             p->setIsRetire(true);
             p->createBattleDataForFinishBattle(b, true, false, 0);
         },
         "pvp_battle_history/retire_flag", "true"},
        {"finish: last status without a battle",
         [](PvpSetupManager* p, picojson::object& b) { p->createBattleDataForFinishBattle(b, true, false, 0); },
         "pvp_battle_history/last_st", R"({"atk_st":[],"def_st":[]})"},
        {"battle kind 602",
         [](PvpSetupManager* p, picojson::object& b) {
             p->battleKind = 6;
             p->setLevelSyncFlag(2);
             p->createBattleDataForStartBattle(b, 1);
         },
         "pvp_battle_history/battle_kind", "602"},
        {"endless start carries the campaign",
         [](PvpSetupManager* p, picojson::object& b) {
             p->battleKind = 9;
             p->createBattleDataForStartBattle(b, 1);
         },
         "pvp_battle_history/campaign_id", "0"},
        {"rival team slot 2",
         [](PvpSetupManager* p, picojson::object& b) { p->createBattleDataForRivalTeam(b, 90, 2); }, "partyslot", "2"},
        {"rival team by typed id",
         [](PvpSetupManager* p, picojson::object& b) { p->createBattleDataForRivalTeam(b, std::string("123")); },
         "targetid", "123"},
        {"real-time sub start",
         [](PvpSetupManager* p, picojson::object& b) {
             p->setBattleId(55);
             p->createBattleDataForStartBattleRealTimeSub(b, 90, 1, 3);
         },
         "pvp_battle_history/defender_id", "42"},
        {"real-time sub start: battle id",
         [](PvpSetupManager* p, picojson::object& b) {
             p->setBattleId(55);
             p->createBattleDataForStartBattleRealTimeSub(b, 90, 1, 3);
         },
         "pvp_battle_history/atk_partyslot", "3"},
        {"real-time start: HP twice",
         [](PvpSetupManager* p, picojson::object& b) {
             p->setTwiceHPFlag(true);
             p->createBattleDataForStartBattleRealTime(b, 90, 1, 3);
         },
         "is_hp_twice", "1"},
        {"confirm as defender",
         [](PvpSetupManager* p, picojson::object& b) {
             p->setIsAttackerSide(false);
             p->attackerUserInfo.isCpu = 3;
             p->createBattleDataForConfirmBattleRealTime(b, 90, 1, 4);
         },
         "pvp_battle_history/is_cpu", "1"},
        {"free-match conditions",
         [](PvpSetupManager* p, picojson::object& b) {
             for (int i = 0; i < 7; ++i) {
                 p->freeMatchCondition[i] = i + 1;
             }
             p->createFreeMatchConditionObj(b);
         },
         "condition_info",
         R"({"leader_max_level":6,"leader_min_level":5,"leader_rank":7,"max_level":2,"min_level":1,"rank":4})"},
        {"record request", [](PvpSetupManager* p, picojson::object& b) { p->createHistoryDataRequestObject(b, 8); },
         "pvp_battle_history", R"({"battle_id":8})"},
    };
    for (const Case& c : cases) {
        PvpSetupManager::deleteInstance();
        pvp = PvpSetupManager::createInstance();
        pvp->setIsAttackerSide(true);
        pvp->attackerUserInfo.userId = 42;
        pvp->defenderUserInfo.userId = 77;
        picojson::object body;
        body["kept"] = picojson::value(1.0);
        c.build(pvp, body);
        const size_t slash = c.path.find('/');
        const std::string got = slash == std::string::npos ? text(body[c.path])
                                                           : at(body, c.path.substr(0, slash), c.path.substr(slash + 1));
        EXPECT_EQ(got, c.expected) << c.name;
        EXPECT_TRUE(body.count("kept")) << c.name;
    }
}

TEST_F(PvpBodies, RivalTeamWithoutAValidSlotSendsNoPartySlot)
{
    for (int slot : {5, -1}) {
        pvp->defenderUserInfo.userId = 1;
        picojson::object body;
        pvp->createBattleDataForRivalTeam(body, 90, slot);
        EXPECT_EQ(body.count("partyslot"), 0u) << slot;
        EXPECT_EQ(pvp->defenderUserInfo.userId, 90);
    }
}

TEST_F(PvpBodies, ChangePartyRepairsAnEmptyPartyFromTheOrdinaryOne)
{
    SavePvpTeamData parties[3];
    parties[0].members[0].inventoryId = 10;
    parties[0].members[1].inventoryId = 11;
    parties[0].setStrategy(1, 3);
    parties[2].setStrategy(0, 4);
    parties[2].unusedSkill[0] = 2;
    picojson::object body;
    pvp->createPvpChangePartyRequestObject(body, parties, 3, 2);
    EXPECT_EQ(text(body["select_party"]), "\"0002\"");
    const picojson::value& change = body["changeparty"];
    EXPECT_EQ(text(change.get("0000").get("member1")), "11");
    EXPECT_EQ(text(change.get("0000").get("strategy1")), "3");
    const picojson::value& third = change.get("0002");
    EXPECT_EQ(text(third.get("leader")), "13");
    EXPECT_EQ(text(third.get("strategy0")), "0");
    EXPECT_EQ(text(third.get("unusedskill0")), "0");
    // The caller's data is repaired too.
    EXPECT_EQ(parties[2].members[0].inventoryId, 13);
    EXPECT_EQ(parties[2].members[0].lv, 4);
    EXPECT_EQ(parties[2].strategy(0), 0);
    // The second party has no ordinary party either: it stays empty.
    EXPECT_EQ(text(change.get("0001").get("leader")), "-1");
}

TEST_F(PvpBodies, FinishCarriesBothTeamsAndTheSessionIds)
{
    pvp->setSeed(5);
    pvp->setBattleId(31);
    pvp->setSelectedSlot(2);
    pvp->attackerTeam.members[0].serialid = 1;
    pvp->attackerTeam.members[0].nick_name = "Rex";
    pvp->attackerTeam.members[0].skill[2] = 104;
    pvp->defenderUserInfo.isCpu = 1;
    picojson::object body;
    pvp->createBattleDataForFinishBattle(body, true, false, 6);
    const picojson::value& o = body["pvp_battle_history"];
    EXPECT_EQ(text(o.get("winner_id")), "42");
    EXPECT_EQ(text(o.get("seed")), "5");
    EXPECT_EQ(text(o.get("battle_id")), "31");
    EXPECT_EQ(text(o.get("atk_partyslot")), "2");
    EXPECT_EQ(text(o.get("progress_turn")), "6");
    EXPECT_EQ(text(o.get("is_cpu")), "1");
    EXPECT_EQ(text(o.get("battle_kind")), "100");
    const picojson::value& leader = o.get("atk_monster_param").get("member0");
    EXPECT_EQ(text(leader.get("name")), "\"Rex\"");
    EXPECT_EQ(text(leader.get("nick_name")), "\"Rex\"");
    EXPECT_EQ(text(leader.get("skill_ids")), "[0,0,104,0]");
    EXPECT_TRUE(o.get("def_monster_param").contains("unusedskill4"));
}

} // namespace
