#include <gtest/gtest.h>

#include <climits>

#include "battle/pvp/PvpSetupManager.h"
#include "data/JsonUtil.h"

namespace {

picojson::object parse(const char* text)
{
    picojson::value value;
    EXPECT_TRUE(JsonUtil::parse(text, value));
    return value.get<picojson::object>();
}

}  // namespace

TEST(PvpSetupTable, TheLoadReplyFillsOneRowPerPartyInKeyOrderAndOnlyFiveRows)
{
    PvpSetupManager::parsePvpData(parse(R"({
        "b": {"leader": 21, "member1": 22.9, "member2": -1, "member3": 24, "member4": 25},
        "a": {"leader": 11, "member1": 12, "member2": 13, "member3": 14, "member4": 15},
        "c": {"leader": 31}, "d": {"leader": 41}, "e": {"leader": 51}, "f": {"leader": 61}})"));
    EXPECT_EQ(PvpSetupManager::s_UsingInventoryIds[0][0], 11);
    EXPECT_EQ(PvpSetupManager::s_UsingInventoryIds[1][1], 22);
    EXPECT_EQ(PvpSetupManager::s_UsingInventoryIds[1][2], -1);
    EXPECT_EQ(PvpSetupManager::s_UsingInventoryIds[4][0], 51);
    EXPECT_TRUE(PvpSetupManager::isPvpPartyMember(15));
    EXPECT_TRUE(PvpSetupManager::isPvpPartyMember(51));
    EXPECT_FALSE(PvpSetupManager::isPvpPartyMember(61));

    // A shorter reply leaves the later rows as they were; the members a party leaves out are empty.
    PvpSetupManager::parsePvpData(parse(R"({"a": {"leader": 7}})"));
    EXPECT_EQ(PvpSetupManager::s_UsingInventoryIds[0][0], 7);
    EXPECT_EQ(PvpSetupManager::s_UsingInventoryIds[0][1], -1);
    EXPECT_EQ(PvpSetupManager::s_UsingInventoryIds[4][0], 51);
}

// A member left out or not a number no longer counts (no stale mark), and marks no monster 0.
TEST(PvpSetupTable, AMemberLeftOutOrNotANumberIsAnEmptyCell)
{
    PvpSetupManager::parsePvpData(parse(R"({"a": {"leader": 11, "member1": 12, "member2": 13, "member3": 14}})"));
    PvpSetupManager::parsePvpData(parse(R"({"a": {"leader": 11, "member1": "12", "member2": null}})"));
    for (int id : {12, 13, 14, 0}) {
        EXPECT_FALSE(PvpSetupManager::isPvpPartyMember(id)) << id;
    }
    EXPECT_TRUE(PvpSetupManager::isPvpPartyMember(11));
    for (int& id : PvpSetupManager::s_UsingInventoryIds[0]) {
        id = -1;
    }
}

TEST(PvpSetupTable, TheChangePartyReplyLoadsTheSessionPartiesAndTheTableFromItsFirstFiveEntries)
{
    PvpSetupManager::createInstance();
    PvpSetupManager* pvp = PvpSetupManager::getInstance();
    // Six parties: the sixth lies past the table and is ignored.
    pvp->setPlayerTeamArrayData(parse(R"({"pvp_party_info": {
        "0000": {"leader": 101, "member1": 102, "strategy0": 3, "unusedskill1": 2},
        "0001": {"leader": 201}, "0002": {"leader": 301}, "0003": {"leader": 401},
        "0004": {"leader": 501, "member4": 505}, "0005": {"leader": 601, "member1": 602}}})"));
    EXPECT_EQ(PvpSetupManager::s_UsingInventoryIds[0][0], 101);
    EXPECT_EQ(PvpSetupManager::s_UsingInventoryIds[0][1], 102);
    EXPECT_EQ(PvpSetupManager::s_UsingInventoryIds[0][2], -1);
    EXPECT_EQ(PvpSetupManager::s_UsingInventoryIds[4][4], 505);
    EXPECT_FALSE(PvpSetupManager::isPvpPartyMember(601));
    EXPECT_FALSE(PvpSetupManager::isPvpPartyMember(602));
    EXPECT_EQ(pvp->playerParties[0].strategy(0), 3);
    EXPECT_EQ(pvp->playerParties[0].unusedSkill[1], 2);
    EXPECT_EQ(PvpSetupManager::s_UsingInventoryIds[4][0], 501);
    PvpSetupManager::deleteInstance();
    // The table outlives the session.
    EXPECT_TRUE(PvpSetupManager::isPvpPartyMember(505));
}

TEST(PvpSetupTable, NumbersPastTheIntRangeAreHeldToIt)
{
    PvpSetupManager::parsePvpData(parse(R"({"a": {"leader": 1e104, "member1": -1e104}})"));
    EXPECT_EQ(PvpSetupManager::s_UsingInventoryIds[0][0], INT_MAX);
    EXPECT_EQ(PvpSetupManager::s_UsingInventoryIds[0][1], INT_MIN);

    PvpSetupManager* pvp = PvpSetupManager::createInstance();
    pvp->setPlayerTeamArrayData(parse(R"({"pvp_party_info": {"0000": {"leader": -1e104, "strategy0": 1e104}}})"));
    EXPECT_EQ(PvpSetupManager::s_UsingInventoryIds[0][0], INT_MIN);
    EXPECT_EQ(pvp->playerParties[0].members[0].inventoryId, -1) << "a negative id empties the member";
    EXPECT_EQ(pvp->playerParties[0].strategy(0), INT_MAX);
    PvpSetupManager::deleteInstance();
    for (int& id : PvpSetupManager::s_UsingInventoryIds[0]) {
        id = -1;
    }
}
