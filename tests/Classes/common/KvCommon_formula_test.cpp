#include <gtest/gtest.h>

#include <string>

#include "common/KvCommon.h"
#include "data/savemonsterdata.h"
#include "engine/base/CCClock.h"
#include "engine/labels/CCLabelBMFont.h"
#include "support/GameDataTest.h"

namespace {

using testing_support::GameDataTest;
using testing_support::slimeJson;

TEST(KvCommonExperience, CurveAndSteps)
{
    struct Case {
        int level;
        float rate;
        int total, step;
    };
    const Case cases[] = {
        {1, 1.0f, 1, 1}, {2, 1.0f, 3, 2}, {10, 1.0f, 236, 58}, {10, 1.5f, 354, 87},
        {50, 0.8f, 13439, 701}, {99, 2.0f, 205456, 5456}, {0, 1.0f, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KvCommon::calcNextLvNeedTotalExp(c.level, c.rate), c.total) << c.level << " " << c.rate;
        EXPECT_EQ(KvCommon::calcNextLvNeedExp(c.level, c.rate), c.step) << c.level << " " << c.rate;
        EXPECT_EQ(KvCommon::calcNowLvNeedTotalExp(c.level + 1, c.rate), c.total);
    }
    EXPECT_EQ(KvCommon::calcNextLvNeedTotalExp(10, -0.5f), 0);  // a rate below 0 needs nothing
    EXPECT_EQ(KvCommon::calcNextLvNeedTotalExp(-3, 1.0f), 0);
    EXPECT_EQ(KvCommon::calcNextLvNeedTotalExp(2000000, 1000.f), 2147483647);  // held to int
}

TEST(KvCommonPrices, CostsAndFormulas)
{
    EXPECT_EQ(KvCommon::calcPowerUpMaterialExp(3, 5, 2, 2), 23);  // ceil(22.5): same type as the base
    EXPECT_EQ(KvCommon::calcPowerUpMaterialExp(3, 5, 2, 1), 15);
    EXPECT_EQ(KvCommon::calcPowerUpMaterialExp(4, 5, 1, 1), 30);
    // The product is a float, the boost is taken in double: 16777215 x 1.5 is 25165822.5.
    EXPECT_EQ(KvCommon::calcPowerUpMaterialExp(16777215, 1, 1, 1), 25165823);
    EXPECT_EQ(KvCommon::calcSellValue(120, 3), 360);
    EXPECT_EQ(KvCommon::calcSellValue(120, 3, 2), 20360);
    EXPECT_EQ(KvCommon::calcNeedPowerUpCoin(7, 999, 3), 2100);
    EXPECT_EQ(KvCommon::calcNeedEvolveCoin(4, 5), 2000);
    EXPECT_EQ(KvCommon::calcNeedStepUpCoin(2, 3), 600);
    EXPECT_EQ(KvCommon::calcNeedEvolveCoin(100000, 100000), 2147483647);  // no overflow
    EXPECT_EQ(KvCommon::getPlusHpValue(3), 30);
    EXPECT_EQ(KvCommon::getPlusAtkValue(3), 15);
    EXPECT_EQ(KvCommon::getPlusHealValue(3), 9);
    EXPECT_EQ(KvCommon::getStoneValueContinue(), 10);
    EXPECT_EQ(KvCommon::getStoneValueNewClearReward(), 10);
    EXPECT_EQ(KvCommon::getStoneValueStoryOpenReward(), 150);
    EXPECT_EQ(KvCommon::getStoneValueTutorialReward(), 90);

    const int limits[][2] = {{0, -1}, {1, 5000}, {2, 30000}, {3, 2147483647}, {4, -666}, {-1, -666}};
    for (const auto& l : limits) {
        EXPECT_EQ(KvCommon::getPurchaseLimit(l[0]), l[1]) << l[0];
    }
}

TEST(KvCommonSortChains, TieBreakingKeysEndWithMinusOne)
{
    auto chain = [](int (*f)(int, int), int target) {
        std::vector<int> keys;
        for (int n = 0; n < 20; ++n) {
            int k = f(target, n);
            if (k == -1) {
                EXPECT_EQ(f(target, n + 1), -1);
                break;
            }
            keys.push_back(k);
        }
        return keys;
    };
    EXPECT_EQ(chain(KvCommon::getMonsterSortTargetPriority, 9),
              (std::vector<int>{9, 0, 5, 1, 3, 2, 6, 7, 8, 9, 10, 11, 12, 4}));
    EXPECT_EQ(KvCommon::getMonsterSortTargetPriority(3, 13), 4);
    EXPECT_EQ(KvCommon::getMonsterSortTargetPriority(3, 14), -1);
    EXPECT_EQ(chain(KvCommon::getFriendSortTargetPriority, 2), (std::vector<int>{2, 0, 1, 2, 3, 4}));
    EXPECT_EQ(chain(KvCommon::getFriendHelperButtonListPriority, 7),
              (std::vector<int>{7, 0, 5, 4, 2, 1, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(chain(KvCommon::getExtraMapSortTargetPriority, 1), (std::vector<int>{1, 0, 4, 1, 3, 2}));
    EXPECT_EQ(KvCommon::getMonsterSortTargetPriority(3, -1), -1);
}

TEST(KvCommonInterpolation, EndsAndCurves)
{
    EXPECT_FLOAT_EQ(KvCommon::getPosToPosMoveNormal(10, 15, 10, 0, 100), 50);
    EXPECT_FLOAT_EQ(KvCommon::getPosToPosMoveNormal(10, 21, 10, 0, 100), 100);  // past the end
    EXPECT_FLOAT_EQ(KvCommon::getPosToPosMoveNormal(10, 20, 10, 0, 100), 100);  // at the end
    EXPECT_FLOAT_EQ(KvCommon::getPosToPosMoveNormal(10, 10, 0, 0, 100), 100);   // no duration
    EXPECT_FLOAT_EQ(KvCommon::getPosToPosMoveHigh(0, 5, 10, 0, 80), 10);        // (1/2)^3
    EXPECT_FLOAT_EQ(KvCommon::getPosToPosMoveEaseInOut(0, 1, 2, 0, 100), 50);
    EXPECT_FLOAT_EQ(KvCommon::getPosToPosMoveEaseInOut(0, 0.5f, 2, 0, 100), 12.5f);  // 0.5 x (1/2)^2
    EXPECT_FLOAT_EQ(KvCommon::getPosToPosMoveEaseInOut(0, 1.5f, 2, 0, 100), 87.5f);
    EXPECT_FLOAT_EQ(KvCommon::getPosToPosMoveFirst(0, 4, 8, 0, 0, 2), 1);   // f x b / max(b, c)
    EXPECT_FLOAT_EQ(KvCommon::getPosToPosMoveFirst(0, 10, 8, 0, 80, 0), 20); // min(2, 8) / 8
}

TEST(KvCommonHelpers, AttributesSkillsStoriesAndTables)
{
    EXPECT_EQ(KvCommon::getMainAttribute(0x3ff), 0x1f);
    EXPECT_EQ(KvCommon::getSubAttribute(0x3ff), 0x3e0);
    EXPECT_TRUE(KvCommon::isContainAttribute(0x21, 0x20));
    EXPECT_FALSE(KvCommon::isContainAttribute(0x21, 0x2));
    EXPECT_FALSE(KvCommon::isNormalSkill("null"));
    EXPECT_TRUE(KvCommon::isLeaderSkill("SK0001"));
    EXPECT_FALSE(KvCommon::isSkill("null"));
    EXPECT_EQ(KvCommon::getStoryTypeFromQuestId("10150501"), 1);
    EXPECT_EQ(KvCommon::getStoryTypeFromAreaId("104"), 4);
    EXPECT_TRUE(KvCommon::isSpecialQuestId("22430101"));
    EXPECT_FALSE(KvCommon::isSpecialAreaId("10"));  // too short: no story type
    EXPECT_EQ(KvCommon::getStoryTypeFromQuestId("10x"), 0);
    EXPECT_EQ(KvCommon::getMixRegion(0x1, 0x20), 0x21);
    EXPECT_EQ(KvCommon::getMixRegion(-1, 0x20), 0x20);
    EXPECT_EQ(KvCommon::getMixRegion(4, -1), 4);
    EXPECT_EQ(KvCommon::getMixRegion(-1, -5), -1);
    const int widths[] = {100, 100, 125, 150, 150};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(KvCommon::getHpGaugeWigth(i), widths[i]);
    }
    EXPECT_EQ(KvCommon::getHpGaugeWigth(5), 0);
    EXPECT_FLOAT_EQ(KvCommon::getShadowSize(0).width, 0.70f);
    EXPECT_FLOAT_EQ(KvCommon::getShadowSize(8).height, 2.23f);
    EXPECT_FLOAT_EQ(KvCommon::getShadowSize(9).width, 0.f);
    EXPECT_EQ(KvCommon::getLevelMaxColor(), 255 | (144 << 8));
    EXPECT_DOUBLE_EQ(KvCommon::convertFloatingPointDouble("x1.5"), 1.5);
    EXPECT_FLOAT_EQ(KvCommon::convertFloatingPointFloat("*-2.25e1"), -22.5f);
    EXPECT_DOUBLE_EQ(KvCommon::convertFloatingPointDouble("1"), 0);
    EXPECT_DOUBLE_EQ(KvCommon::convertFloatingPointDouble("xabc"), 0);
}

TEST(KvCommonRandom, HelpersStayInTheirRange)
{
    KvCommon::setRandomSeed(42);
    long first = engine::Random::lrand48();
    KvCommon::setRandomSeed(42);
    EXPECT_EQ(KvCommon::getRandom(5, 9), 5 + static_cast<int>(first % 5));
    for (int i = 0; i < 200; ++i) {
        int v = KvCommon::getRandom(-3, 3);
        EXPECT_GE(v, -3);
        EXPECT_LE(v, 3);
        int w = KvCommon::getRandValueArc4(10, 12);
        EXPECT_GE(w, 10);
        EXPECT_LE(w, 12);
    }
    EXPECT_EQ(KvCommon::getRandom(4, 4), 4);
    EXPECT_EQ(KvCommon::getRandom(4, 1), 4);
    EXPECT_GE(KvCommon::getRandom(INT32_MIN, INT32_MAX), INT32_MIN);
}

class KvCommonMasterTest : public GameDataTest {
protected:
    KvCommonMasterTest()
    {
        loadMaster("{\"character\": {\"monster_data\": {" + slimeJson() + ", " + slimeJson(100000002, "Cap") +
                   "}, \"power_up_data\": {\"1\": {\"power_adjust\": \"x1.5\"}, \"2\": {\"power_adjust\": "
                   "\"x2.0\"}}, \"power_up_ignore_data\": {\"100000002\": {\"monster_id\": 100000002}}},"
                   " \"user\": {\"coin_cost_data\": {\"1\": {\"cost\": 3}, \"2\": {\"cost\": 4}, \"5\": {\"cost\": 50}},"
                   " \"user_rank_exp\": {\"UR000001\": {\"accumulate_exp\": 0}, \"UR000002\": {\"accumulate_exp\": 10},"
                   " \"UR000003\": {\"accumulate_exp\": 25}}}}");
    }
};

TEST_F(KvCommonMasterTest, StoneCostsComeFromTheCoinCostTable)
{
    EXPECT_EQ(KvCommon::getStoneValueStamina(), 3);
    EXPECT_EQ(KvCommon::getStoneValueExpansionBox(), 4);
    EXPECT_EQ(KvCommon::getStoneValueRareGacha(), 50);
}

TEST_F(KvCommonMasterTest, RanksNeverPassTheLastOne)
{
    EXPECT_STREQ(KvCommon::getRankSerialIdFromRank(12), "UR000012");
    EXPECT_EQ(KvCommon::getUserMaxRank(), 3);
    EXPECT_EQ(KvCommon::getPreUserRankAccumulateExpFormRank(0), 0);
    EXPECT_EQ(KvCommon::getPreUserRankAccumulateExpFormRank(3), 10);
    EXPECT_EQ(KvCommon::getNextUserRankAccumulateExpFormRank(1), 10);
    EXPECT_EQ(KvCommon::getNextRank(1, 9), 1);
    EXPECT_EQ(KvCommon::getNextRank(1, 10), 2);
    EXPECT_EQ(KvCommon::getNextRank(1, 25), 3);
    EXPECT_EQ(KvCommon::getNextRank(1, 1000000), 3);
    EXPECT_EQ(KvCommon::getNextRank(3, 1000000), 3);
}

TEST_F(KvCommonMasterTest, StepUpResultAndLevelCap)
{
    EXPECT_EQ(KvCommon::stepUpGetMaxStep(), 2);
    EXPECT_FLOAT_EQ(KvCommon::stepUpGetAdjustValue(2), 2.0f);
    loadSave(R"({"monster": {"0000": {"serialid": 100000001, "step": 0, "max_hp": 1},
                             "0001": {"serialid": 100000001, "step": 1, "max_hp": 1}}})");
    EXPECT_EQ(KvCommon::stepUpGetResultStep(0, 1), 2);
    EXPECT_EQ(KvCommon::stepUpGetResultStep(1, 1), -1);  // 3 is past the last step
    savemonsterdata m;
    m.serialid = 100000001;
    m.step = 2;
    EXPECT_EQ(KvCommon::getRealMaxLevel(m), 50);
}

TEST_F(KvCommonMasterTest, LevelLabelColours)
{
    engine::CCLabelBMFont* label = engine::CCLabelBMFont::create();
    struct Case {
        int level, serial, step;
        engine::ccColor3B colour;
    };
    const engine::ccColor3B cap{255, 144, 0}, raised{255, 255, 0}, normal{255, 255, 255};
    const Case cases[] = {
        {60, 100000001, 2, cap},      // level = 50 + 5 x 2
        {49, 100000001, 2, normal},   // below the kind's cap
        {61, 100000001, 2, normal},   // above the raised cap
        {50, 100000001, 2, raised},   // between the caps
        {55, 100000002, 2, cap},      // a kind that ignores step-up
        {50, 100000001, 0, cap},
    };
    for (const Case& c : cases) {
        KvCommon::setLabelColorForLevel(label, c.level, c.serial, c.step);
        EXPECT_EQ(std::string(label->getString()), std::to_string(c.level) + " ");
        const engine::ccColor3B& got = label->getColor();
        EXPECT_TRUE(got.r == c.colour.r && got.g == c.colour.g && got.b == c.colour.b) << c.level;
    }
}

TEST_F(KvCommonMasterTest, PartyTotalsSumTheMembersRebuilt)
{
    loadSave(R"({"monster": {"0003": {"serialid": 100000001, "lv": 1}, "0004": {"serialid": 100000001, "lv": 50}}})");
    SavePartyData party;
    party.leader = 3;
    party.member2 = 4;
    party.hp = 999;
    KvCommon::calcPartyTotalStatus(party);
    EXPECT_EQ(party.hp, 10 + 200);
    EXPECT_EQ(party.mp, 5 + 50);
    EXPECT_EQ(party.attack, 10 + 100);
    EXPECT_EQ(party.defence, 20 + 120);
    EXPECT_EQ(party.speed, 80 + 80);  // growth 0: the maximum at every level
}

} // namespace
