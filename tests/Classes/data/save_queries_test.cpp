// The tutorial's built-in friend and the queries over the save tree and the master data.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "data/MasterQuestData.h"
#include "support/GameDataTest.h"

namespace {

using testing_support::slimeJson;

class SaveQueriesTest : public testing_support::GameDataTest {
protected:
    ~SaveQueriesTest() override { BattleManager::sharedBattleManager()->setSupportFriendID(0); }
};

// Quests of areas 101 and 102, and the placeholder quest 99999999 of area 101.
const char* const kQuests = R"(, "scenario": {"quest_data": {
    "10101": {"area_id": 101}, "10102": {"area_id": 101}, "10201": {"area_id": 102},
    "10103": {"area_id": 101}, "99999999": {"area_id": 101}, "20101": {"name": "no area"}}})";

std::vector<unsigned> ids(const std::vector<SaveQuestData>& quests)
{
    std::vector<unsigned> out;
    for (const SaveQuestData& q : quests) {
        out.push_back(q.questId);
    }
    return out;
}

} // namespace

TEST_F(SaveQueriesTest, TheTutorialFriendIsBuiltFromTheProgramsOwnText)
{
    loadMonsters(slimeJson(210009999, "Fluffy Cat"));
    SaveFriendData f;
    ASSERT_TRUE(save()->getTutorialFriendData("999999999", &f));
    EXPECT_EQ(f.usrId, 999999999);
    EXPECT_EQ(f.name, "Fluffy");
    EXPECT_EQ(f.rank, 1);
    EXPECT_EQ(f.speed, 0);  // absent numbers read 0
    const savemonsterdata& m = f.leader;
    EXPECT_EQ(m.serialid, 210009999);
    EXPECT_EQ(m.lv, 1);
    EXPECT_EQ(m.inventoryId, 0);
    EXPECT_EQ(std::vector<int>(m.skill, m.skill + 4), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_FALSE(m.favorite);
    EXPECT_TRUE(m.getnew);
    EXPECT_TRUE(m.isHelper);
    EXPECT_EQ(m.friendType, 1);
    // From the kind's master record at level 1.
    EXPECT_EQ(m.name, "Fluffy Cat");
    EXPECT_EQ(m.type, 1);
    EXPECT_EQ(m.atk_kind, 2);
    EXPECT_EQ(m.size, 3);
    EXPECT_EQ(m.max_hp, 10);
    EXPECT_EQ(m.now_hp, 10);
    EXPECT_EQ(m.atk, 10);
    EXPECT_EQ(std::vector<int>(m.property, m.property + 6), (std::vector<int>{11, -1, -1, -1, -1, 16}));
    EXPECT_EQ(m.resistance_id, 0);

    EXPECT_FALSE(save()->getTutorialFriendData("10001", &f));
    EXPECT_EQ(f.usrId, -1);  // left reset

    picojson::object list;
    list["old"] = picojson::value("gone");
    ASSERT_TRUE(save()->getTutorialFriendList(list));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(list.count("999999999"));
}

TEST_F(SaveQueriesTest, FilteredQuestsMissingFromTheSaveAreNotYetOpen)
{
    loadMaster(std::string("{\"character\": {}") + kQuests + "}");
    loadSave(R"({"quests": {"10101": {"state": 2, "cnt": 3}, "10102": {"state": 1}}})");
    int asked = 0;
    std::vector<SaveQuestData> none = save()->filterQuest("area_id", 101, [&](SaveQuestData) {
        ++asked;
        return false;
    });
    EXPECT_EQ(asked, 2);  // only for the quests the save knows
    ASSERT_EQ(ids(none), std::vector<unsigned>{10103});
    EXPECT_EQ(none[0].state, -1);
    EXPECT_EQ(none[0].cnt, 0);
    EXPECT_EQ(none[0].missionState, "");

    std::vector<SaveQuestData> all = save()->filterQuest("area_id", 101, [](SaveQuestData q) { return q.state > 0; });
    EXPECT_EQ(ids(all), (std::vector<unsigned>{10101, 10102, 10103}));
    EXPECT_EQ(all[0].cnt, 3);
    EXPECT_EQ(ids(save()->filterQuest("area_id", 999, [](SaveQuestData) { return true; })), std::vector<unsigned>{});
}

TEST_F(SaveQueriesTest, ClearedQuestsOfAnAreaComeFromTheMasterRecords)
{
    loadMaster(std::string("{\"character\": {}") + kQuests + "}");
    loadSave(R"({"quests": {"10101": {"state": 2}, "10102": {"state": -1}, "10201": {"state": 1},
                            "10103": {"state": 0}, "55555": {"state": 2}}})");
    std::vector<MasterQuestData> cleared = save()->getClearedQuestDataByAreaid(101);
    ASSERT_EQ(cleared.size(), 2u);
    EXPECT_EQ(cleared[0].area_id, 101);
    EXPECT_EQ(save()->getClearedQuestDataByAreaid(102).size(), 1u);
    EXPECT_TRUE(save()->getClearedQuestDataByAreaid(999).empty());
}

TEST_F(SaveQueriesTest, ThePartyStatusEndsWithTheSupportFriendsLeader)
{
    loadMonsters(slimeJson());
    loadSave(R"({"player": {"usrId": 10001, "teamSlot": 1},
                 "team": {"0001": {"leader": 4, "member1": -1, "member2": 6, "member3": -1, "member4": 7}},
                 "monster": {"0004": {"serialid": 100000001, "lv": 5}, "0006": {"serialid": 100000001, "lv": 6},
                             "0007": {"serialid": 100000001, "lv": 7}},
                 "friend": {"20002": {"usrId": 20002, "leader": {"serialid": 100000001, "lv": 12}}}})");
    BattleManager::sharedBattleManager()->setSupportFriendID(20002);

    std::vector<savemonsterdata> party = save()->getPartyFriendStatus(true);
    ASSERT_EQ(party.size(), 4u);
    std::vector<int> levels;
    for (const savemonsterdata& m : party) {
        levels.push_back(m.lv);
    }
    EXPECT_EQ(levels, (std::vector<int>{5, 6, 7, 12}));
    EXPECT_EQ(party[1].inventoryId, 6);
    EXPECT_TRUE(party[3].isHelper);

    std::vector<savemonsterdata> withEmpty = save()->getPartyFriendStatus(false);
    ASSERT_EQ(withEmpty.size(), 6u);
    EXPECT_EQ(withEmpty[1].serialid, 0);
    EXPECT_EQ(withEmpty[2].inventoryId, 6);
}
