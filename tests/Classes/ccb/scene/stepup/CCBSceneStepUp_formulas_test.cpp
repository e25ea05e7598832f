// The step-up records and formulas: the gold cost, the rarity check, the gains with their
// rounding, the predicted monster, the result record and the guide monsters' removal.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/scene/stepup/CCBSceneStepUp.h"
#include "data/StepUpAdjustData.h"
#include "data/TutorialManager.h"
#include "data/savemonsterdata.h"

namespace ccb_test {
namespace {

constexpr int kSlime = 100000001;  // skills 101 (Lv 1), 102 (Lv 10), none, 104 (Lv 30); HP 10 to 200
constexpr int kFlat = 100000003;   // HP 100 at every level
constexpr int kCurve = 100000004;  // HP 100 to 500, growth 120
constexpr int kOneLevel = 100000005;  // max_level 1
constexpr int kEdge = 100000006;      // HP 50 to 5000, growth 200, max_level 7: 3487.5 at level 6

std::string kindJson(int id, int rarity, const std::string& hp, int maxLevel = 50)
{
    std::string kind = testing_support::slimeJson(id);
    auto swap = [&kind](const std::string& from, const std::string& to) {
        kind.replace(kind.find(from), from.size(), to);
    };
    swap("\"rarity\": 2", "\"rarity\": " + std::to_string(rarity));
    if (!hp.empty()) {
        swap("\"default_hp\": 10, \"max_hp\": 200, \"grow_hp\": 100", hp);
    }
    swap("\"max_level\": 50", "\"max_level\": " + std::to_string(maxLevel));
    return kind;
}

class StepUpFormulasTest : public WidgetTest {
protected:
    StepUpFormulasTest()
    {
        CCBSceneStepUp::setCompositeData(StepUpCompositeData());
        StepUpAdjustData::setStepUpMaxAdjustValue(0.f);
        TutorialManager::sharedTutorialManager()->setFirstStepupStep(-1);
    }
    ~StepUpFormulasTest() override
    {
        CCBSceneStepUp::setCompositeData(StepUpCompositeData());
        CCBSceneStepUp::removeGuideMonsters();
        StepUpAdjustData::setStepUpMaxAdjustValue(0.f);
        TutorialManager::sharedTutorialManager()->setFirstStepupStep(-1);
    }

    void loadKinds(const std::string& steps, int slimeRarity = 2)
    {
        loadMaster("{\"character\": {\"monster_data\": {" + kindJson(kSlime, slimeRarity, "") + "," +
                   kindJson(kFlat, 4, "\"default_hp\": 100, \"max_hp\": 100, \"grow_hp\": 100") + "," +
                   kindJson(kCurve, 3, "\"default_hp\": 100, \"max_hp\": 500, \"grow_hp\": 120") + "," +
                   kindJson(kOneLevel, 2, "", 1) + "," +
                   kindJson(kEdge, 2, "\"default_hp\": 50, \"max_hp\": 5000, \"grow_hp\": 200", 7) + "}, \"power_up_data\": {" + steps + "}}}");
        loadSave("{}");
    }
    int addMonster(int kind, int level, int step = 0, int hpPlus = 0)
    {
        savemonsterdata monster;
        monster.serialid = kind;
        monster.lv = level;
        monster.step = step;
        monster.hpPlus = hpPlus;
        int id = -1;
        save()->addMonsterData(&monster, &id);
        return id;
    }
    void setPair(int base, int material)
    {
        StepUpCompositeData data;
        data.baseInventoryId = base;
        data.materialInventoryId = material;
        CCBSceneStepUp::setCompositeData(data);
    }
    int hpGain(int inventoryId)
    {
        StepUpMonsterData gains;
        CCBSceneStepUp::calcParameterPlus(inventoryId, gains);
        return gains.hp;
    }
};

TEST_F(StepUpFormulasTest, GoldCostIsRarityTimesTheNextStepAndNothingDuringTheGuide)
{
    loadKinds("\"0\": {\"power_adjust\": \"x0.1\"}");
    struct Case {
        int step;
        int guideStep;
        int cost;
    };
    const Case cases[] = {{2, -1, 1200}, {0, -1, 400}, {2, 5, 1200}, {2, 0, 0}, {2, 10, 0}, {2, 20, 0}, {2, 30, 0}};
    for (const Case& c : cases) {
        TutorialManager::sharedTutorialManager()->setFirstStepupStep(c.guideStep);
        setPair(addMonster(kFlat, 1, c.step), -1);
        EXPECT_EQ(CCBSceneStepUp::calcNeedCoin(), c.cost) << "step " << c.step << ", guide step " << c.guideStep;
    }
}

TEST_F(StepUpFormulasTest, RarityCheckWarnsAboveThreeOnlyWithAMaterial)
{
    loadKinds("");
    const int base = addMonster(kSlime, 1);
    setPair(base, -1);
    EXPECT_FALSE(CCBSceneStepUp::checkMaterialRarity());
    setPair(base, addMonster(kCurve, 1));
    EXPECT_FALSE(CCBSceneStepUp::checkMaterialRarity()) << "rarity 3";
    setPair(base, addMonster(kFlat, 1));
    EXPECT_TRUE(CCBSceneStepUp::checkMaterialRarity()) << "rarity 4";
    EXPECT_EQ(CCBSceneStepUp::getCompositeMaterialNum(), 1);
    CCBSceneStepUp::initCompositeData();
    EXPECT_EQ(CCBSceneStepUp::getCompositeMaterialNum(), 0);
}

TEST_F(StepUpFormulasTest, GainsFollowTheCurveTheStepsFactorAndTheFourDecimalRoundUp)
{
    struct Case {
        const char* what;
        const char* steps;
        float bonus;
        int kind;
        int level;
        int step;
        int hpPlus;
        int gain;
    };
    const Case cases[] = {
        {"worked example: 273 x 0.1", "\"0\": {\"power_adjust\": \"x0.1\"}", 0.f, kCurve, 25, 0, 3, 28},
        {"100 x 0.05 stays 5", "\"0\": {\"power_adjust\": \"x0.05\"}", 0.f, kFlat, 7, 0, 0, 5},
        {"the step's own record", "\"0\": {\"power_adjust\": \"x0.1\"}, \"1\": {\"power_adjust\": \"x0.2\"}", 0.f,
         kFlat, 7, 1, 0, 20},
        {"a negative step reads record 0", "\"0\": {\"power_adjust\": \"x0.1\"}", 0.f, kFlat, 7, -1, 0, 10},
        {"max_level 1: level 2 is the top of the curve, with the bonus", "\"0\": {\"power_adjust\": \"x0.1\"}",
         0.05f, kOneLevel, 2, 0, 0, 30},
        {"no record below the maximum level adjusts by 0", "", 0.05f, kFlat, 7, 0, 0, 0},
        {"no record at the maximum level: only the bonus", "", 0.05f, kFlat, 50, 0, 0, 5},
        {"the progress 5/6 in double: 3487.5 rounds up", "\"0\": {\"power_adjust\": \"x1\"}", 0.f, kEdge, 6, 0, 0,
         3488},
    };
    for (const Case& c : cases) {
        loadKinds(c.steps);
        StepUpAdjustData::setStepUpMaxAdjustValue(c.bonus);
        EXPECT_EQ(hpGain(addMonster(c.kind, c.level, c.step, c.hpPlus)), c.gain) << c.what;
    }
}

TEST_F(StepUpFormulasTest, LevelOneWithGrowthZeroTakesTheMaximumAndLevelMinusOneGivesMinusOnes)
{
    loadKinds("\"0\": {\"power_adjust\": \"x0.1\"}");
    StepUpMonsterData gains;
    CCBSceneStepUp::calcParameterPlus(addMonster(kSlime, 1), gains);
    EXPECT_EQ(gains.spd, 8) << "speed grows by 0: 0 to the power 0 is 1, so 80";
    EXPECT_EQ(gains.hp, 1) << "HP grows by 100: level 1 is the default 10";
    CCBSceneStepUp::calcParameterPlus(addMonster(kSlime, -1), gains);
    EXPECT_EQ(gains.hp, -1);
    EXPECT_EQ(gains.intelli, -1);
}

TEST_F(StepUpFormulasTest, PredictedMonsterIsOneStepUpAtLevelOneWithReleasedSkillsAndBothGains)
{
    loadKinds("\"0\": {\"power_adjust\": \"x0.1\"}, \"1\": {\"power_adjust\": \"x0.2\"}");
    const int base = addMonster(kSlime, 1, 1, 4);
    const int material = addMonster(kSlime, 50);
    setPair(base, material);

    savemonsterdata predicted;
    CCBSceneStepUp::calcPredictedMonster(base, &predicted);
    EXPECT_EQ(predicted.step, 2);
    EXPECT_EQ(predicted.lv, 1);
    EXPECT_EQ(predicted.exp, 0);
    const int skills[4] = {predicted.skill[0], predicted.skill[1], predicted.skill[2], predicted.skill[3]};
    EXPECT_EQ(skills[0], 101) << "released at level 1";
    EXPECT_EQ(skills[1], 0) << "released at level 10";
    EXPECT_EQ(skills[2], 0) << "no skill";
    EXPECT_EQ(skills[3], 0) << "released at level 30";
    // Default 10 + plus 4 + the base's (10 + 4) x 0.2 + the material's 200 x 0.1.
    EXPECT_EQ(predicted.max_hp, 10 + 4 + 3 + 20);
}

TEST_F(StepUpFormulasTest, ResultRecordCopiesThePairBothMonstersAndTheCost)
{
    loadKinds("\"0\": {\"power_adjust\": \"x0.1\"}");
    const int base = addMonster(kFlat, 7, 2);
    const int material = addMonster(kFlat, 3);
    setPair(base, material);
    CCBSceneStepUp::calcCompositeBaseResultData();
    StepUpResultData result;
    CCBSceneStepUp::getCompositeResultData(&result);
    EXPECT_EQ(result.composite.baseInventoryId, base);
    EXPECT_EQ(result.composite.materialInventoryId, material);
    EXPECT_EQ(result.monsters[StepUpResultData::kBefore].lv, 7);
    EXPECT_EQ(result.monsters[StepUpResultData::kAfter].inventoryId, base);
    EXPECT_EQ(result.monsters[StepUpResultData::kMaterial].lv, 3);
    EXPECT_EQ(result.words[StepUpResultData::kNeedCoinWord], 1200);
}

TEST_F(StepUpFormulasTest, GuideMonstersAreRemovedOnlyWhenTheGuideMadeThem)
{
    loadMaster("{\"character\": {\"monster_data\": {" + kindJson(CCBSceneStepUp::kGuideKind, 2, "") + "}}}");
    loadSave("{}");
    savemonsterdata own;
    own.serialid = kSlime;
    save()->setMonsterDataFromInventoryId(CCBSceneStepUp::kGuideBaseInventoryId, &own);
    CCBSceneStepUp::removeGuideMonsters();
    savemonsterdata read;
    EXPECT_TRUE(save()->getMonsterDataFromInventoryId(CCBSceneStepUp::kGuideBaseInventoryId, &read))
        << "a player's own 9998 outside the guide survives";

    CCBSceneStepUp::createGuideMonsters();
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(CCBSceneStepUp::kGuideBaseInventoryId, &read));
    EXPECT_EQ(read.serialid, CCBSceneStepUp::kGuideKind);
    EXPECT_EQ(read.lv, 20);
    EXPECT_EQ(read.skill[0], 10102601);
    EXPECT_EQ(read.gettime, 1);
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(CCBSceneStepUp::kGuideMaterialInventoryId, &read));
    EXPECT_EQ(read.lv, 1);
    EXPECT_EQ(read.gettime, 2);
    EXPECT_TRUE(read.getnew);

    CCBSceneStepUp::removeGuideMonsters();
    EXPECT_FALSE(save()->getMonsterDataFromInventoryId(CCBSceneStepUp::kGuideBaseInventoryId, &read));
    EXPECT_FALSE(save()->getMonsterDataFromInventoryId(CCBSceneStepUp::kGuideMaterialInventoryId, &read));
    save()->setMonsterDataFromInventoryId(CCBSceneStepUp::kGuideBaseInventoryId, &own);
    CCBSceneStepUp::removeGuideMonsters();
    EXPECT_TRUE(save()->getMonsterDataFromInventoryId(CCBSceneStepUp::kGuideBaseInventoryId, &read))
        << "removing cleared the guide's mark";
}

} // namespace
} // namespace ccb_test
