#include <gtest/gtest.h>

#include <string>

#include "data/KvSaveDataManager.h"
#include "engine/base/CCClock.h"
#include "support/GameDataTest.h"

namespace {

using testing_support::GameDataTest;
using testing_support::slimeJson;

class SaveProgressTest : public GameDataTest {
protected:
    SaveProgressTest() { loadMonsters(slimeJson()); }

    static double num(const picojson::object& e, const char* key)
    {
        return e.count(key) && e.at(key).is<double>() ? e.at(key).get<double>() : -12345;
    }
    picojson::object leaderOf(const std::string& sectionName, const std::string& key)
    {
        picojson::object f = entryOf(sectionName, key);
        return f.count("leader") && f["leader"].is<picojson::object>() ? f["leader"].get<picojson::object>()
                                                                      : picojson::object();
    }
};

TEST_F(SaveProgressTest, QuestsAndAreasLeaveAbsentRecordsAlone)
{
    loadSave(R"({"quests": {"10101": {"state": 2, "cnt": 3, "stepAnime": 1, "missionState": 5}},
                 "areas": {"101": {"state": 1, "cnt": 9, "stepAnime": 4}}})");
    SaveQuestData q;
    q.state = 7;
    EXPECT_FALSE(save()->getQuestData(10102, &q));
    EXPECT_EQ(q.state, 7);  // untouched
    ASSERT_TRUE(save()->getQuestData("10101", &q));
    EXPECT_EQ(q.state, 2);
    EXPECT_EQ(q.cnt, 3);
    EXPECT_EQ(q.missionState, "");  // not a string
    q.missionState = "1,3";
    save()->setQuestData(10102, &q);
    EXPECT_EQ(entryOf("quests", "10102").at("missionState").get<std::string>(), "1,3");

    SaveAreaData a;
    save()->initAreaData(&a);
    EXPECT_EQ(a.state, -1);
    a.cnt = 42;
    a.stepAnime = 8;
    ASSERT_TRUE(save()->getAreaData(101, &a));
    EXPECT_EQ(a.state, 1);
    EXPECT_EQ(a.cnt, 42);  // only the state is read
    EXPECT_EQ(a.stepAnime, 8);
    save()->setAreaData("102", &a);
    EXPECT_EQ(save()->getAreaDataNum(), 2);
    EXPECT_TRUE(save()->isContainsKeyFromAreas("102"));
    EXPECT_TRUE(save()->removeAreaData("102"));
    picojson::object all;
    save()->getAllQuestList(all);
    EXPECT_EQ(all.size(), 2u);
}

TEST_F(SaveProgressTest, QuestSelectionFlagsAreJsonBooleans)
{
    SaveQuestInfoData info;
    info.selectFriendType = 3;
    EXPECT_FALSE(save()->getQuestInfoData(&info));
    EXPECT_EQ(info.extraInventryId, -1);
    EXPECT_EQ(info.selectFriendType, 3);  // the initialiser leaves it
    info.area = 101;
    info.quest = 10101;
    info.isFirstQuestComplete = true;
    save()->setQuestInfoData(&info);
    picojson::object s = section("questInfo");
    EXPECT_TRUE(s.at("isFirstQuestComplete").is<bool>());
    SaveQuestInfoData back;
    ASSERT_TRUE(save()->getQuestInfoData(&back));
    EXPECT_EQ(back.quest, 10101);
    EXPECT_TRUE(back.isFirstQuestComplete);
    EXPECT_FALSE(back.isFirstAreaComplete);
    EXPECT_EQ(back.selectFriendType, 3);
}

TEST_F(SaveProgressTest, ExtraMaps)
{
    loadSave(R"({"magicmap": {"0": {"serialid": 5}, "1": {"serialid": 6}, "10": {"serialid": 5}}})");
    EXPECT_EQ(save()->getExtraQuestDataNumBySerialId(5), 2);
    EXPECT_EQ(save()->getEmptyExtraQuestInventoryId(), 2);
    ExtraQuestData map;
    map.serialid = 8;
    map.rarity = 4;
    map.deleteflg = 1;
    EXPECT_TRUE(save()->addExtraQuestData(&map));
    ExtraQuestData back;
    ASSERT_TRUE(save()->getExtraQuestData(2, &back));
    EXPECT_EQ(back.serialid, 8);
    EXPECT_EQ(back.rarity, 0);  // not stored
    EXPECT_EQ(back.deleteflg, 1);
    EXPECT_EQ(save()->getExtraQuestDataNum(), 4);
    EXPECT_TRUE(save()->removeExtraQuestData("10"));
    EXPECT_EQ(save()->getExtraQuestDatas().size(), 3u);
}

TEST_F(SaveProgressTest, PartiesTotalTheirMembers)
{
    loadSave(R"({"team": {"0000": {"leader": 3, "member1": -1, "member2": 4, "member3": -1, "member4": -1},
                          "0001": {"leader": -1, "member1": -1, "member2": -1, "member3": -1, "member4": -1},
                          "0002": {"leader": 3}},
                 "monster": {"0003": {"serialid": 100000001, "lv": 10}, "0004": {"serialid": 100000001, "lv": 13}}})");
    SavePartyData party;
    ASSERT_TRUE(save()->getPartyData(&party));
    EXPECT_EQ(party.helper, -1);
    EXPECT_EQ(party.hp, 45 + 57);  // levels 10 and 13 on the HP curve
    EXPECT_EQ(party.speed, 160);
    EXPECT_EQ(save()->computeSupporterLevelMax(&party), 12);  // ceil(23 / 2)
    // The members were read with their stats rebuilt, so their entries now hold them.
    EXPECT_EQ(num(entryOf("monster", "0004"), "max_hp"), 57);

    ASSERT_TRUE(save()->getPartyDataFromSlotId(1, &party));
    EXPECT_EQ(party.hp, 0);
    EXPECT_EQ(save()->computeSupporterLevelMax(&party), 0);
    ASSERT_TRUE(save()->getPartyDataMemberFromSlotId(2, &party));
    EXPECT_EQ(party.leader, 3);
    EXPECT_EQ(party.member1, -1);  // an absent place is empty
    EXPECT_EQ(party.hp, 0);
    EXPECT_FALSE(save()->getPartyDataFromSlotId(9, &party));

    SaveTeamData team;
    ASSERT_TRUE(save()->getTeamDataFromSlotId(0, &team));
    EXPECT_EQ(team.member2, 4);
    team.member4 = 3;
    save()->setTeamDataFromSlotId(5, &team);
    EXPECT_EQ(entryOf("team", "0005").size(), 5u);
    EXPECT_EQ(num(entryOf("team", "0005"), "member4"), 3);
}

TEST_F(SaveProgressTest, PvpTeamsReadTheirAiOnly)
{
    loadSave(R"({"pvpteam": {"A": {"leaderAI": 1, "memberAI01": 2, "memberAI04": 4}}})");
    SavePvpTeamData pvp;
    EXPECT_FALSE(save()->getPvpTeamData("B", &pvp));
    EXPECT_EQ(pvp.leaderAI, 5);
    EXPECT_EQ(pvp.members[2].inventoryId, -1);
    ASSERT_TRUE(save()->getPvpTeamData("A", &pvp));
    EXPECT_EQ(pvp.leaderAI, 1);
    EXPECT_EQ(pvp.memberAI[0], 2);
    EXPECT_EQ(pvp.memberAI[1], 0);
    EXPECT_EQ(pvp.memberAI[3], 4);
    EXPECT_TRUE(save()->setPvpTeamData("B", &pvp));
    EXPECT_EQ(section("pvpteam").size(), 1u);  // the setters store nothing
}

TEST_F(SaveProgressTest, FriendLeaderFavouriteEncoding)
{
    struct Case {
        bool favorite, getnew;
        int stored;
    };
    const Case cases[] = {{true, true, 2}, {true, false, 2}, {false, true, 0}, {false, false, 1}};
    for (const Case& c : cases) {
        SaveFriendData f;
        f.usrId = 501;
        f.leader.serialid = 100000001;
        f.leader.lv = 5;
        f.leader.favorite = c.favorite;
        f.leader.getnew = c.getnew;
        ASSERT_TRUE(save()->setFriendData(501, &f));
        EXPECT_EQ(num(leaderOf("friend", "501"), "favorite"), c.stored);
        SaveFriendData back;
        ASSERT_TRUE(save()->getFriendData("501", &back));
        EXPECT_EQ(back.leader.favorite, c.stored == 2);
        EXPECT_EQ(back.leader.getnew, c.stored == 0);
    }
    // Stored 1: both flags false.
    loadSave(R"({"friend": {"7": {"usrId": 7, "leader": {"serialid": 100000001, "favorite": 1}}}})");
    SaveFriendData back;
    ASSERT_TRUE(save()->getFriendData("7", &back));
    EXPECT_FALSE(back.leader.favorite);
    EXPECT_FALSE(back.leader.getnew);
}

TEST_F(SaveProgressTest, FriendReads)
{
    loadSave(R"({"friend": {"7": {"usrId": 7, "name": "Kay", "fstone": -4, "speed": 3, "sum_of_money": 90,
                             "boxStorageMax": 60,
                             "leader": {"serialid": 100000001, "lv": 25, "hpPlus": 1, "max_hp": 5, "nick_name": "",
                                        "skill_ids": [31, 32, 33, 34, 35]}},
                             "8": {"usrId": -1, "name": "Gone", "leader": {}}}})");
    SaveFriendData f;
    ASSERT_TRUE(save()->getFriendData("7", &f, false));
    EXPECT_EQ(f.name, "Kay");
    EXPECT_EQ(f.fstone, 0);  // below 1 reads 0
    EXPECT_EQ(f.speed, 3);
    EXPECT_EQ(f.boxStorageMax, 0);
    EXPECT_EQ(f.sum_of_money_copy, 90);
    EXPECT_TRUE(f.leader.isHelper);
    EXPECT_EQ(f.leader.max_hp, 5);  // stored
    EXPECT_EQ(f.leader.name, "Slime");
    EXPECT_EQ(f.leader.nick_name, "Slime");
    EXPECT_EQ(f.leader.skill[3], 34);
    ASSERT_TRUE(save()->getFriendData("7", "friend", &f, true));
    EXPECT_EQ(f.speed, 1);  // the form with a section name reads no speed
    EXPECT_EQ(f.boxStorageMax, 60);
    EXPECT_EQ(f.leader.max_hp, 104);  // rebuilt, and written back
    EXPECT_EQ(num(leaderOf("friend", "7"), "max_hp"), 104);
    // A friend whose usrId is negative reads as absent, its player fields filled.
    EXPECT_FALSE(save()->getFriendData("8", &f));
    EXPECT_EQ(f.name, "Gone");
    EXPECT_FALSE(save()->getFriendData("9", &f));
    EXPECT_FALSE(save()->setFriendMonsterData("9", &f.leader));  // only an existing friend
}

TEST_F(SaveProgressTest, RaidFriendLevelsAreCappedAtThePartysAverage)
{
    loadSave(R"({"player": {"usrId": 1, "teamSlot": 2},
                 "team": {"0002": {"leader": 0, "member1": 1, "member2": 2, "member3": -1, "member4": -1}},
                 "monster": {"0000": {"serialid": 100000001, "lv": 10}, "0001": {"serialid": 100000001, "lv": 11},
                             "0002": {"serialid": 100000001, "lv": 12}},
                 "raid_friend_3": {"44": {"usrId": 44, "speed": 2, "leader": {"serialid": 100000001, "lv": 60}}}})");
    SaveFriendData f;
    ASSERT_TRUE(save()->getRaidFriendDataAvg(44, "44", 3, &f));
    EXPECT_EQ(f.leader.lv, 11);
    EXPECT_EQ(f.leader.max_hp, 49);  // level 11 on the curve
    picojson::object stored = entryOf("raid_friend_3", "44");
    EXPECT_EQ(num(stored.at("leader").get<picojson::object>(), "lv"), 11);
    EXPECT_EQ(stored.count("speed"), 0u);  // raid friends are written without it
    // A leader below the average keeps its level.
    loadSave(R"({"player": {"usrId": 1, "teamSlot": 0},
                 "team": {"0000": {"leader": 0, "member1": -1, "member2": -1, "member3": -1, "member4": -1}},
                 "monster": {"0000": {"serialid": 100000001, "lv": 30}},
                 "raid_friend_0": {"45": {"usrId": 45, "leader": {"serialid": 100000001, "lv": 20}}}})");
    ASSERT_TRUE(save()->getRaidFriendDataAvg(45, "45", 0, &f));
    EXPECT_EQ(f.leader.lv, 20);
}

TEST_F(SaveProgressTest, FirstTutorialFlagsOnlyForKeysThatExist)
{
    loadSave(R"({"player": {"usrId": 1, "first_sell": 0, "first_get_map_key": 0, "first_extra_map_skip": 0}})");
    EXPECT_EQ(save()->getFirstTutorialState(FIRST_TUTORIAL_SELL), 0);
    EXPECT_EQ(save()->getFirstTutorialState(FIRST_TUTORIAL_GET_MAP_KEY), 0);
    EXPECT_EQ(save()->getFirstTutorialState(FIRST_TUTORIAL_PVP), 1);  // absent
    EXPECT_EQ(save()->getFirstTutorialState(12), 1);
    save()->setFirstTutorialState(FIRST_TUTORIAL_SELL, 1);
    save()->setFirstTutorialState(FIRST_TUTORIAL_PVP, 1);             // not created
    save()->setFirstTutorialState(FIRST_TUTORIAL_GET_MAP_KEY, 1);     // readable only
    save()->setFirstTutorialState(FIRST_TUTORIAL_EXTRA_MAP_SKIP, 1);
    picojson::object p = section("player");
    EXPECT_EQ(num(p, "first_sell"), 1);
    EXPECT_EQ(p.count("first_pvp"), 0u);
    EXPECT_EQ(num(p, "first_get_map_key"), 0);
    EXPECT_EQ(num(p, "first_extra_map_skip"), 1);

    save()->setPauseMessage("back soon");
    EXPECT_EQ(save()->getPuseMessage(), "back soon");
}

TEST_F(SaveProgressTest, StaminaRecoversFromTheHealTime)
{
    loadSave(R"({"player": {"usrId": 1, "stamina": 2, "staminaMax": 10}})");
    engine::Clock::setWallClockBase(10000 * 1000LL);
    KvCommon::setServerClock(50000);
    KvCommon::setStaminaHealClock(50000);
    save()->setStamina(4);
    SavePlayerData p;
    save()->getPlayerData(&p);
    EXPECT_EQ(p.stamina, 4);
    EXPECT_EQ(save()->getStamina(), 4);
    EXPECT_EQ(save()->getStaminaUpRemainTime(), 600);
    engine::Clock::advance(1199);
    EXPECT_EQ(save()->getStamina(), 5);
    EXPECT_EQ(save()->getStaminaUpRemainTime(), 1);
    EXPECT_EQ(save()->getStaminaForFixing(0), 1);
    engine::Clock::advance(100000);
    EXPECT_EQ(save()->getStamina(), 10);  // never above the maximum
}

} // namespace
