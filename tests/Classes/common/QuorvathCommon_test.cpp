#include <gtest/gtest.h>

#include <string>

#include "common/KvCommon.h"
#include "common/KvRandom.h"
#include "common/QuorvathCommon.h"
#include "data/DungeonSelect.h"
#include "data/savemonsterdata.h"
#include "support/GameDataTest.h"

namespace {

using testing_support::GameDataTest;
using testing_support::slimeJson;

TEST(QuorvathStatCurve, LevelsOnTheCurve)
{
    struct Case {
        int level, maxLevel, low, high, growth, expected;
    };
    const Case cases[] = {
        {1, 50, 10, 200, 100, 10},    // level 1 gives the default value
        {50, 50, 10, 200, 100, 200},  // the cap gives the maximum
        {25, 50, 10, 200, 100, 103},  // roundf(10 + 190 x 24 / 49)
        {1, 50, 10, 200, 0, 200},     // growth 0: r^0 = 1, even for r = 0
        {30, 50, 10, 200, 0, 200},
        {26, 51, 0, 100, 200, 25},    // (25 / 50)^2
        {1, 1, 10, 200, 100, 10},     // a cap of 1 divides by 1
        {2, 1, 10, 200, 100, 200},
        {2, 0, 10, 200, 100, 200},
        {60, 50, 10, 200, 100, 239},  // past the cap the curve goes on
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuorvathCommon::calcStatusParameter(c.level, c.maxLevel, c.low, c.high, c.growth), c.expected)
            << c.level << "/" << c.maxLevel << " growth " << c.growth;
        EXPECT_EQ(QuorvathCommon::calcStatusParameter(c.level, c.maxLevel, c.low, c.high, c.growth, 9), c.expected);
        EXPECT_EQ(KvCommon::calcStatusParameter(c.level, c.maxLevel, c.low, c.high, c.growth), c.expected);
    }
}

TEST(QuorvathStones, FreeStonesGoFirst)
{
    struct Case {
        int free, paid, cost;
        bool ok;
        int freeAfter, paidAfter;
    };
    const Case cases[] = {
        {3, 10, 5, true, 0, 8},
        {3, 10, 14, false, 3, 10},  // too few: nothing changes
        {3, 10, 13, true, 0, 0},
        {7, 10, 5, true, 2, 10},
        {5, 0, 5, true, 0, 0},
        {0, 0, 0, true, 0, 0},
    };
    for (const Case& c : cases) {
        SavePlayerData player;
        player.fstone = c.free;
        player.stone = c.paid;
        EXPECT_EQ(QuorvathCommon::calcCoinNum(&player, c.cost), c.ok) << c.free << "+" << c.paid << "-" << c.cost;
        EXPECT_EQ(player.fstone, c.freeAfter);
        EXPECT_EQ(player.stone, c.paidAfter);
    }
}

TEST(QuorvathBadges, RarityOneToEight)
{
    EXPECT_EQ(QuorvathCommon::getRarityIconFileName(1), "images/icon/status/rank_F.png");
    EXPECT_EQ(QuorvathCommon::getRarityIconFileName(7), "images/icon/status/rank_S.png");
    EXPECT_EQ(QuorvathCommon::getRarityIconFileName(8), "images/icon/status/rank_SS.png");
    EXPECT_EQ(QuorvathCommon::getRarityIconFileName(0), "");
    EXPECT_EQ(QuorvathCommon::getRarityIconFileName(9), "");
    EXPECT_EQ(QuorvathCommon::getRarityIconFileName(-1), "");
}

class QuorvathRulesTest : public GameDataTest {
protected:
    ~QuorvathRulesTest() override
    {
        DungeonSelect::questId.clear();
        DungeonSelect::areaId.clear();
    }
};

TEST_F(QuorvathRulesTest, ReleaseQuestsCountOnlyWhenCleared)
{
    EXPECT_TRUE(QuorvathCommon::isReleaseShopMenuQuest(10010101));
    EXPECT_TRUE(QuorvathCommon::isReleaseMenuQuest(10010301));
    EXPECT_FALSE(QuorvathCommon::isReleaseMenuQuest(10010101));
    EXPECT_TRUE(QuorvathCommon::isReleaseNewWorldArea(15));
    EXPECT_TRUE(QuorvathCommon::isReleaseNewWorldQuest(10150502));
    EXPECT_FALSE(QuorvathCommon::isReleaseNewWorldQuest(10150501));

    EXPECT_FALSE(QuorvathCommon::isReleaseExQuestCleared());  // no save data at all
    loadSave(R"({"quests": {"10010301": {"state": 1}, "10150501": {"state": 2}}})");
    EXPECT_FALSE(QuorvathCommon::isReleaseExQuestCleared());
    EXPECT_TRUE(QuorvathCommon::isReleaseNewWorldQuestCleared());
    loadSave(R"({"quests": {"10010301": {"state": 2}}})");
    EXPECT_TRUE(QuorvathCommon::isReleaseExQuestCleared());
    EXPECT_FALSE(QuorvathCommon::isReleaseNewWorldQuestCleared());
}

TEST_F(QuorvathRulesTest, ExtraStatsAboveTheCapOnly)
{
    loadMaster("{\"character\": {\"monster_data\": {" + slimeJson() +
               "}, \"power_up_data\": {\"1\": {\"power_adjust\": \"x1.5\"}}}}");
    EXPECT_EQ(QuorvathCommon::calcStatusExtraParameter(100000001, 50, 4, 1), 0);  // at the cap
    // Without extended maxima in the master data the gain above the cap is 0 as well.
    for (int stat = 0; stat <= 7; ++stat) {
        EXPECT_EQ(QuorvathCommon::calcStatusExtraParameter(100000001, 70, 4, stat), 0) << stat;
    }
    savemonsterdata m;
    m.serialid = 100000001;
    m.lv = 70;
    m.step = 1;
    m.max_hp = 300;
    QuorvathCommon::calcStatusExtraParameter(&m, 0, 50);
    EXPECT_EQ(m.max_hp, 300);
    EXPECT_EQ(QuorvathCommon::calcStatusExtraParameter(1, 2, 3, 4, 5, 6, 7, 8), 0);
}

TEST_F(QuorvathRulesTest, QuestSeedsForASpecialQuest)
{
    loadMaster(R"({"scenario": {"special_area_data": {"40101": {"battle_count": 3}}}})");
    DungeonSelect::questId = "10450101";  // story type 4: special
    DungeonSelect::areaId = "40101";
    KvRandom::setSeed(1234);
    int unit = QuorvathCommon::makeQuorvathRandomSeed();
    ASSERT_EQ(DungeonSelect::stageRandomSeed.size(), 3u);
    KvRandom::setSeed(1234);
    for (int seed : DungeonSelect::stageRandomSeed) {
        EXPECT_EQ(seed, KvCommon::getRandValueArc4(0, 2147483647));
    }
    EXPECT_EQ(unit, KvCommon::getRandValueArc4(0, 2147483647));
    EXPECT_EQ(DungeonSelect::unitRandomSeed, unit);

    DungeonSelect::questId = "10150101";  // a story quest: no stage seeds
    QuorvathCommon::makeQuorvathRandomSeed();
    EXPECT_TRUE(DungeonSelect::stageRandomSeed.empty());
}

} // namespace
