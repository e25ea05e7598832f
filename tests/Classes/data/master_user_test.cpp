#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "MasterDataTest.h"

#include "data/MasterCoinCostData.h"
#include "data/MasterCoinGachaOddsData.h"
#include "data/MasterFriendGachaOddsData.h"
#include "data/MasterItemData.h"
#include "data/MasterLoginBonusData.h"
#include "data/MasterLoginBonusDataSet.h"
#include "data/MasterProductData.h"
#include "data/MasterShoppingItemData.h"
#include "data/MasterTutorialGachaOddsData.h"
#include "data/MasterUserRankExpData.h"
#include "data/MissionData.h"
#include "data/MissionGroupData.h"
#include "data/MissionRewardData.h"
#include "data/MissionRewardGroupData.h"

namespace {

using testing_support::masterTable;
using testing_support::MasterDataTest;

using MasterUserTest = MasterDataTest;

std::vector<int> days(const std::vector<MasterLoginBonusData>& rows)
{
    std::vector<int> out;
    for (const MasterLoginBonusData& row : rows) {
        out.push_back(row.day);
    }
    return out;
}

TEST_F(MasterUserTest, LoginBonusRushKeepsKeyOrderAndTotalIsSortedByDay)
{
    loadFixture();
    MasterLoginBonusDataSet set;
    ASSERT_TRUE(master()->getMasterLoginBonusData(&set));
    EXPECT_EQ(days(set.rush), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));  // the card's eight days
    EXPECT_EQ(days(set.total), (std::vector<int>{5, 10, 30}));  // keys "10", "30", "5"
    EXPECT_EQ(set.total[2].monster1_id, 100000002);
    EXPECT_EQ(set.rush[1].map_key_count, 2);

    // Day 3 has no map key: -1 and 0.
    MasterLoginBonusData day3;
    ASSERT_TRUE(master()->getLoginBonusDataDaily(3, &day3));
    EXPECT_EQ(day3.day, 3);
    EXPECT_EQ(day3.gold, 300);
    EXPECT_EQ(day3.map_key_id, -1);
    EXPECT_EQ(day3.map_key_count, 0);
    MasterLoginBonusData total;
    ASSERT_TRUE(master()->getLoginBonusDataTotal(10, &total));
    EXPECT_EQ(total.coin, 5);
    EXPECT_FALSE(master()->getLoginBonusDataTotal(3, &total));
    EXPECT_TRUE(KvMasterDataManager::compareByDay(day3, total));
    EXPECT_FALSE(KvMasterDataManager::compareByDay(total, day3));

    // Ten daily rows come in the order of their keys: "10" after "1".
    std::string rows;
    for (int day = 1; day <= 10; ++day) {
        rows += (rows.empty() ? "{" : ", ") + std::string("\"") + std::to_string(day) + "\": {\"gold\": " +
                std::to_string(day * 100) + "}";
    }
    load(masterTable("user", "login_bonus_daily", rows + "}"));
    MasterLoginBonusDataSet ten;
    ASSERT_TRUE(master()->getMasterLoginBonusData(&ten));
    EXPECT_EQ(days(ten.rush), (std::vector<int>{1, 10, 2, 3, 4, 5, 6, 7, 8, 9}));
    ASSERT_EQ(ten.rush.size(), 10u);
    EXPECT_EQ(ten.rush[1].gold, 1000);
}

TEST_F(MasterUserTest, MissionsOfAQuestSortBySortNumberThenType)
{
    loadFixture();
    MissionGroupData group;
    group.missions.resize(5);
    ASSERT_TRUE(master()->getMissionData(10101, &group));
    EXPECT_EQ(group.quest_id, 10101);
    std::vector<std::pair<int, int>> order;
    for (const MissionData& m : group.missions) {
        order.emplace_back(m.sort_no, m.mission_type);
        EXPECT_EQ(m.quest_id, 10101);
    }
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{1, 2}, {1, 3}, {2, 1}}));
    EXPECT_EQ(group.missions[0].id, 3);  // the row's key
    EXPECT_EQ(group.missions[1].mission_condition_1, 5);

    ASSERT_TRUE(master()->getMissionData(99999, &group));
    EXPECT_TRUE(group.missions.empty());

    MissionData one;
    ASSERT_TRUE(master()->getMissionData(2, &one));
    EXPECT_EQ(one.id, 2);
    EXPECT_EQ(one.mission_reward_id, 2);
}

TEST_F(MasterUserTest, RewardsOfAMissionSortByIdThenType)
{
    load(masterTable("scenario", "mission_reward_data", R"({
        "10": {"mission_reward_id": 1, "reward_type": 1, "reward_count": 3},
        "9": {"mission_reward_id": 1, "reward_type": 2, "reward_count": 1},
        "2": {"mission_reward_id": 2, "reward_type": 1},
        "11": {"mission_reward_id": 1, "reward_type": 3, "reward_plus_spd": 4}})"));
    MissionRewardGroupData group;
    ASSERT_TRUE(master()->getMissionRewardData(1, &group));
    EXPECT_EQ(group.mission_reward_id, 1);
    std::vector<int> ids;
    for (const MissionRewardData& r : group.rewards) {
        ids.push_back(r.id);
    }
    EXPECT_EQ(ids, (std::vector<int>{9, 10, 11}));
    EXPECT_EQ(group.rewards[2].reward_plus_spd, 4);
    MissionRewardData one;
    ASSERT_TRUE(master()->getMissionRewardData(10, &one));
    EXPECT_EQ(one.reward_count, 3);
}

TEST_F(MasterUserTest, GoodsAreFoundByTheTextOfTheirSerialNumber)
{
    loadFixture();
    EXPECT_EQ(master()->getGoodsDataName("12"), "Ruins Ticket");
    EXPECT_EQ(master()->getGoodsDataIcon("12"), "icon_ticket_12.png");
    EXPECT_EQ(master()->getGoodsData("12").at("open_title").to_str(), "Ruins");
    EXPECT_TRUE(master()->getGoodsData("0012").empty());
    EXPECT_EQ(master()->getGoodsDataName("0012"), "");
    EXPECT_TRUE(master()->getGoodsData(nullptr).empty());

    EXPECT_EQ(master()->getItemCsvData(12).at("name").to_str(), "Ruins Ticket");
    EXPECT_TRUE(master()->getItemCsvData(5).empty());
    EXPECT_EQ(master()->getItemCsvTicketData(), std::vector<int>{12});
    MasterItemData item;
    ASSERT_TRUE(master()->getItemData("IT0002", &item));
    EXPECT_EQ(item.name, "Ether");
    EXPECT_EQ(item.get_text, "Found in quests.");
}

TEST_F(MasterUserTest, StoreProductsAndPrices)
{
    loadFixture();
    MasterProductData product;
    product.free_volume = 77;
    product.text = "kept";
    ASSERT_TRUE(master()->getProductData("PR0002", &product));
    EXPECT_EQ(product.name, "40 Gems");
    EXPECT_EQ(product.store_product_id, "com.example.gems40");
    EXPECT_EQ(product.volume, 35);
    EXPECT_DOUBLE_EQ(product.price, 5.99);
    EXPECT_EQ(product.free_volume, 77);
    EXPECT_EQ(product.text, "kept");

    std::vector<MasterProductData> products(1);
    EXPECT_EQ(master()->getProducts(products), 3);
    EXPECT_EQ(products[2].free_volume, 5);
    EXPECT_EQ(products[2].text, "5 gems free!");
    EXPECT_DOUBLE_EQ(master()->getProductPrice("com.example.gems6"), 0.99);
    EXPECT_EQ(master()->getProductPrice("com.example.unknown"), 0.0);

    std::vector<MasterShoppingItemData> items;
    EXPECT_EQ(master()->getShoppingItems(items), 2);
    EXPECT_EQ(items[1].id, 2);
    EXPECT_EQ(items[1].uri, "box");
    EXPECT_EQ(items[1].name, "");
    MasterCoinCostData cost;
    ASSERT_TRUE(master()->getCoinCostData(5, &cost));
    EXPECT_EQ(cost.id, 5);
    EXPECT_EQ(cost.cost, 5);
}

TEST_F(MasterUserTest, RanksAndDrawOdds)
{
    loadFixture();
    MasterUserRankExpData rank;
    ASSERT_TRUE(master()->getUserRankExpData("UR000002", &rank));
    EXPECT_EQ(rank.max_stamina_num, 21);
    EXPECT_EQ(master()->getUserRankExpDataNum(), 13);

    MasterCoinGachaOddsData coin;
    ASSERT_TRUE(master()->getCoinGachaOddsData(1, &coin));
    EXPECT_EQ(coin.id, 1);
    EXPECT_DOUBLE_EQ(coin.relative_odds, 0.25);  // stored as the text "0.25"
    EXPECT_DOUBLE_EQ(coin.absolute_odds, 2.5);
    EXPECT_DOUBLE_EQ(coin.total_abs_odds, 10.0);
    ASSERT_TRUE(master()->getCoinGachaOddsData(1, "coin_gacha_odds_data_event", &coin));
    EXPECT_EQ(coin.card_name, "Flame Pup (Shiny)");
    EXPECT_FALSE(master()->getCoinGachaOddsData(2, "coin_gacha_odds_data_event", &coin));

    MasterFriendGachaOddsData friendOdds;
    ASSERT_TRUE(master()->getFriendGachaOddsData(2, &friendOdds));
    EXPECT_EQ(friendOdds.relative_odds, 2);
    EXPECT_DOUBLE_EQ(friendOdds.absolute_odds, 40.0);

    MasterTutorialGachaOddsData tutorial;
    ASSERT_TRUE(master()->getTutorialGachaOddsData(1, &tutorial));
    EXPECT_EQ(tutorial.id, 2);
    EXPECT_EQ(tutorial.card_name, "Rock Golem");
    EXPECT_FALSE(master()->getTutorialGachaOddsData(2, &tutorial));
    EXPECT_EQ(tutorial.id, 2);
}

} // namespace
