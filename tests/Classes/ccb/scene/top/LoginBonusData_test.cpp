// The login bonus record filled from the "loginbonus" object of the load reply.

#include <gtest/gtest.h>

#include <picojson.h>

#include "ccb/scene/top/CCBSceneLoginBonus.h"

namespace {

picojson::object parse(const std::string& json)
{
    picojson::value v;
    std::string error = picojson::parse(v, json);
    EXPECT_TRUE(error.empty()) << error;
    return v.is<picojson::object>() ? v.get<picojson::object>() : picojson::object();
}

class LoginBonusTest : public ::testing::Test {
protected:
    LoginBonusTest()
    {
        CCBSceneLoginBonus::m_loginBonusData = LoginBonusData();
        CCBSceneLoginBonus::m_LogicalDayOfWeek = 0;
    }
    const LoginBonusData& data() const { return CCBSceneLoginBonus::m_loginBonusData; }
};

TEST_F(LoginBonusTest, WhatCountsAsSomethingToShow)
{
    const struct {
        const char* json;
        bool show;
    } cases[] = {
        {R"({"rush": {"day": 3, "text": "Day 3", "coin": 0, "gold": -5}})", false},
        {R"({"next_rush": {"coin": 2}, "next_total": {"gold": 100, "day": 10}})", false},
        {R"({"total": [{"day": 5, "text": "nothing"}, {"gold": 0}]})", true},
        {R"({"day_of_week": [], "logical_day_of_week": 4})", false},
        {R"({"rush": {"monster2_id": 9}})", true},
        {R"({"campaign": [{"map_key": [{"map_key_id": 1}]}]})", true},
        {R"({"rush_count": 2, "total_count": 7})", false},
    };
    for (const auto& c : cases) {
        CCBSceneLoginBonus::parseLoginBonusData(parse(c.json));
        EXPECT_EQ(CCBSceneLoginBonus::checkLoginBonusData(), c.show) << c.json;
    }
}

TEST_F(LoginBonusTest, ElementsCountTheirPendingRewards)
{
    CCBSceneLoginBonus::parseLoginBonusData(parse(R"({
        "rush_count": 4, "total_count": 30,
        "rush": {"day": 4, "text": "Day 4", "friendPt": 10, "coin": 1, "gold": 0, "monster1_id": 0,
                 "monster2_id": 7, "monster3_id": 8.9,
                 "map_key": [{"map_key_id": 5, "map_key_count": 2, "map_key_name": "Key"}]},
        "total": [{"day": 30, "gold": 500, "gold_msg": "Gold!", "map_key_msg": 3}, {"day": 31}],
        "next_rush": {"friend_point": 20, "day": 5},
        "next_total": {"coin": 3, "day": 40},
        "campaign": [{"map_key": [{"map_key_id": 1}, {"map_key_id": 2}, {"map_key_id": 3}]}],
        "day_of_week": [{"type": 3, "id": 100000001, "count": 1, "name": "Slime", "message": 5},
                        {"type": 1, "id": 0, "count": 50, "name": "Gold", "message": "Today: gold"}],
        "logical_day_of_week": 2})"));
    ASSERT_TRUE(data().rush);
    const LoginBonusElement& rush = *data().rush;
    EXPECT_TRUE(rush.friendPointPending);
    EXPECT_TRUE(rush.coinPending);
    EXPECT_FALSE(rush.goldPending);
    EXPECT_EQ(rush.monsterIds, (std::vector<int>{7, 8}));
    EXPECT_EQ(rush.monsterPending, (std::vector<bool>{true, true}));
    ASSERT_EQ(rush.mapKeys.size(), 1u);
    EXPECT_EQ(rush.mapKeys[0].type, 8u);
    EXPECT_EQ(rush.mapKeys[0].count, 2);
    EXPECT_TRUE(rush.mapKeys[0].pending);
    EXPECT_EQ(rush.pendingCount, 5);
    EXPECT_EQ(rush.text, "Day 4");

    ASSERT_TRUE(data().total);
    ASSERT_EQ(data().total->size(), 1u) << "the entry without rewards is left out";
    EXPECT_EQ((*data().total)[0]->goldMsg, "Gold!");
    EXPECT_EQ((*data().total)[0]->mapKeyMsg, "");

    ASSERT_TRUE(data().nextRush && data().nextTotal);
    EXPECT_EQ(data().nextRush->day, 0) << "the next rush has no day";
    EXPECT_EQ(data().nextRush->friendPoint, 20);
    EXPECT_EQ(data().nextTotal->day, 40);

    ASSERT_TRUE(data().campaign);
    ASSERT_EQ(data().campaign->size(), 1u);
    EXPECT_EQ((*data().campaign)[0]->pendingCount, 3);

    ASSERT_TRUE(data().dayOfWeek);
    ASSERT_EQ(data().dayOfWeek->mapKeys.size(), 2u);
    EXPECT_EQ(data().dayOfWeek->mapKeys[0].message, "") << "a number is no message";
    EXPECT_EQ(data().dayOfWeek->mapKeys[1].message, "Today: gold");
    EXPECT_EQ(data().dayOfWeek->pendingCount, 0);
    EXPECT_EQ(CCBSceneLoginBonus::m_LogicalDayOfWeek, 2);
}

TEST_F(LoginBonusTest, CountersOutliveTheParseAndTheClear)
{
    CCBSceneLoginBonus::parseLoginBonusData(parse(R"({"rush_count": 6, "total_count": 9, "rush": {"coin": 1}})"));
    CCBSceneLoginBonus::parseLoginBonusData(parse(R"({"total_count": 10})"));
    EXPECT_EQ(data().rushCount, 6) << "absent: kept";
    EXPECT_EQ(data().totalCount, 10);
    EXPECT_FALSE(data().rush) << "a new parse starts from an empty record";

    CCBSceneLoginBonus::parseLoginBonusData(parse(R"({"rush": {"coin": 1}, "day_of_week": [], "logical_day_of_week": 5})"));
    EXPECT_FALSE(data().dayOfWeek);
    EXPECT_EQ(CCBSceneLoginBonus::m_LogicalDayOfWeek, 5);
    LoginBonusData copy = CCBSceneLoginBonus::getLoginBonusData();
    CCBSceneLoginBonus::m_loginBonusData.clear();
    LoginBonusData after = CCBSceneLoginBonus::getLoginBonusData();
    EXPECT_FALSE(after.rush || after.total || after.nextRush || after.nextTotal || after.campaign || after.dayOfWeek);
    EXPECT_EQ(after.rushCount, 6);
    EXPECT_EQ(after.totalCount, 10);
    ASSERT_TRUE(copy.rush) << "an earlier copy still holds what it shared";
    EXPECT_EQ(copy.rush->coin, 1);
}

} // namespace
