#include <gtest/gtest.h>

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

    // A shorter reply leaves the later rows as they were.
    PvpSetupManager::parsePvpData(parse(R"({"a": {"leader": 7}})"));
    EXPECT_EQ(PvpSetupManager::s_UsingInventoryIds[0][0], 7);
    EXPECT_EQ(PvpSetupManager::s_UsingInventoryIds[0][1], 12);
    EXPECT_EQ(PvpSetupManager::s_UsingInventoryIds[4][0], 51);
}
