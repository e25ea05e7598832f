#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MasterDataTest.h"

#include "data/MasterConditionCancelData.h"
#include "data/MasterConditionData.h"
#include "data/MasterConditionMessageData.h"
#include "data/MasterConditionNaturalCancelData.h"
#include "data/MasterLeaderSkillData.h"
#include "data/MasterPropertyData.h"
#include "data/MasterSkillAttributeData.h"
#include "data/MasterSkillAttributeResistanceData.h"
#include "data/MasterSkillAttributeResistancePatternData.h"
#include "data/MasterSkillData.h"
#include "data/MasterSkillMessageData.h"
#include "data/MasterSpecialAttackSkillData.h"

namespace {

using testing_support::masterTable;
using testing_support::MasterDataTest;

using MasterSkillTest = MasterDataTest;

TEST_F(MasterSkillTest, SkillIdsSplitIntoClassAndGroupThroughSinglePrecision)
{
    load(masterTable("character", "skill_data",
                     R"({"123456789": {"target_select_type": 1}, "199999999": {"target_select_type": 1},
                         "100500001": {"target_select_type": 2}, "100200001": {"target_select_type": 2},
                         "100300001": {"target_select_type": 2}, "100500002": {"target_select_type": 1},
                         "5": {"target_select_type": 2}})"));
    const struct {
        int id;
        int idClass;
        int idGroup;
    } cases[] = {
        {123456789, 12, 34},
        {199999999, 20, 0},  // its float is 200000000
        {100500001, 10, 4},  // target 2 turns group 5 into 4
        {100200001, 10, 1},  // and group 2 into 1
        {100300001, 10, 3},
        {100500002, 10, 5},  // target 1 keeps group 5
        {5, 0, 0},
    };
    for (const auto& c : cases) {
        MasterSkillData skill;
        ASSERT_TRUE(master()->getSkillData(c.id, &skill)) << c.id;
        EXPECT_EQ(skill.id, c.id);
        EXPECT_EQ(skill.id_class, c.idClass) << c.id;
        EXPECT_EQ(skill.id_group, c.idGroup) << c.id;
    }
}

TEST_F(MasterSkillTest, AMissingSkillLeavesTheResetRecord)
{
    loadFixture();
    MasterSkillData skill;
    ASSERT_TRUE(master()->getSkillData(101010001, &skill));
    EXPECT_EQ(skill.skill_name, "Fire Bolt");
    EXPECT_EQ(skill.bg_color, 2);
    EXPECT_EQ(skill.check_type[0], 1);
    EXPECT_EQ(skill.check_type[3], 1);

    EXPECT_FALSE(master()->getSkillData(999, &skill));
    MasterSkillData reset;
    EXPECT_EQ(skill.id, 0);
    EXPECT_EQ(skill.id_class, 1);
    EXPECT_EQ(skill.id_group, 6);
    EXPECT_EQ(skill.bg_color, 1);
    EXPECT_EQ(skill.skill_name, "");
    EXPECT_EQ(skill.effect_type, 0u);
    EXPECT_EQ(std::vector<unsigned char>(skill.check_type, skill.check_type + MasterSkillData::kCheckTypes),
              std::vector<unsigned char>(MasterSkillData::kCheckTypes, 0));
    EXPECT_EQ(skill.use_mp, reset.use_mp);
}

TEST_F(MasterSkillTest, TextsOfAnotherKindAndTheCheckFlags)
{
    std::string checks;
    for (int i = 1; i <= 28; ++i) {
        checks += ", \"check_type_" + std::to_string(i) + "\": " + (i % 3 == 0 ? "\"yes\"" : i % 3 == 1 ? "1" : "0");
    }
    load(masterTable("character", "skill_data",
                     R"({"1": {"sound": 12, "skill_description": null, "effect_type": 4294967295, "use_mp_type": -1)" + checks +
                         R"(}, "2": {"check_type_1": 1, "check_type_3": 1}})"));
    MasterSkillData skill;
    ASSERT_TRUE(master()->getSkillData(1, &skill));
    EXPECT_EQ(skill.sound, "");
    EXPECT_EQ(skill.skill_description, "");
    EXPECT_EQ(skill.bg_color, 1);  // absent: its reset value
    EXPECT_EQ(skill.effect_type, 4294967295u);
    EXPECT_EQ(skill.use_mp_type, 4294967295u);
    for (int i = 0; i < MasterSkillData::kCheckTypes; ++i) {
        EXPECT_EQ(skill.check_type[i], (i + 1) % 3 == 2 ? 0 : 1) << i;  // 27 and 28 are cut
    }
    // The flags stop at the first number missing.
    ASSERT_TRUE(master()->getSkillData(2, &skill));
    EXPECT_EQ(skill.check_type[0], 1);
    EXPECT_EQ(skill.check_type[2], 0);
}

TEST_F(MasterSkillTest, RankUpAndOriginalNeedTheEffectKey)
{
    load(masterTable("character", "skill_data",
                     R"({"1": {"effect_id": 3, "rank_up_id": 2, "original_id": 7},
                         "2": {"effect_id": 0, "rank_up_id": 9, "original_id": 2},
                         "3": {"rank_up_id": 1, "original_id": 1}})"));
    EXPECT_TRUE(master()->isSkillExist(3));
    EXPECT_FALSE(master()->isSkillExist(4));
    EXPECT_TRUE(master()->isRankUpSkillExist(1));
    EXPECT_FALSE(master()->isRankUpSkillExist(2));  // rank-up id 9 is no skill
    EXPECT_FALSE(master()->isRankUpSkillExist(3));
    EXPECT_EQ(master()->getOriginalId(1), 7);
    EXPECT_EQ(master()->getOriginalId(2), 2);
    EXPECT_EQ(master()->getOriginalId(3), -1);
    EXPECT_EQ(master()->getOriginalId(4), -1);
}

TEST_F(MasterSkillTest, ResistanceValuesStopAtTheFirstGapAndAtTheRecordsSize)
{
    std::string many;
    for (int i = 0; i < 40; ++i) {
        many += std::string(i ? ", " : "") + "\"value_resistance_" + std::to_string(i) + "\": " + std::to_string(i + 100);
    }
    load(masterTable("character", "attribute_resistance_data",
                     R"({"1": {"value_resistance_0": 5, "value_resistance_1": 6, "value_resistance_3": 8}, "2": {)" + many + "}}"));
    MasterSkillAttributeResistanceData gap;
    ASSERT_TRUE(master()->getSkillAttributeResistanceData(1, &gap));
    EXPECT_EQ(gap.id, 1);
    EXPECT_EQ(gap.value_resistance[0], 5);
    EXPECT_EQ(gap.value_resistance[1], 6);
    EXPECT_EQ(gap.value_resistance[3], 0);
    MasterSkillAttributeResistanceData full;
    ASSERT_TRUE(master()->getSkillAttributeResistanceData(2, &full));
    EXPECT_EQ(full.value_resistance[0], 100);
    EXPECT_EQ(full.value_resistance[31], 131);
}

TEST_F(MasterSkillTest, ResistancePatternLevelsSixAndSevenReadTheCrossedKeys)
{
    loadFixture();
    MasterSkillAttributeResistancePatternData pattern;
    ASSERT_TRUE(master()->getSkillAttributeResistancePatternData(1, &pattern));
    // Stored: _0 .. _7 = 0, 25, 50, 100, 150, 200, 300, 250.
    const int expected[MasterSkillAttributeResistancePatternData::kLevels] = {0, 25, 50, 100, 150, 200, 250, 300};
    for (int level = 0; level < MasterSkillAttributeResistancePatternData::kLevels; ++level) {
        EXPECT_EQ(pattern.value_resistance_result[level], expected[level]) << level;
    }
}

TEST_F(MasterSkillTest, ConditionsWithTheirListsFlagsAndTexts)
{
    load(R"({"character": {
        "condition_data": {"1": {"condition_name": "Burn", "use_effect": true, "stop_motion": 1, "consume_turn": false,
                                 "exclude_condition_id_1": 4, "exclude_condition_id_3": 6,
                                 "cancel_condition_id_1": 2, "cancel_condition_id_2": 3, "priority": 5}},
        "condition_cancel_data": {"1": {"target_condition_id_1": 0, "target_condition_id_2": 5, "target_condition_id_3": "x",
                                        "target_condition_id_5": 1}},
        "condition_message_data": {"1": {"condition_start_message": "burns!", "condition_end_message": 3}},
        "condition_natural_cancel_data": {"2": {"condition_natural_cancel_id": 20, "cancel_type": 1, "passed_turn": 3},
                                          "10": {"condition_natural_cancel_id": 10, "cancel_type": 1, "passed_turn": 3},
                                          "3": {"condition_natural_cancel_id": 30, "cancel_type": 1, "passed_turn": 4}}}})");
    MasterConditionData condition;
    ASSERT_TRUE(master()->getConditionData(1, &condition));
    EXPECT_EQ(condition.condition_name, "Burn");
    EXPECT_TRUE(condition.use_effect);
    EXPECT_FALSE(condition.stop_motion);  // a number is no JSON boolean
    EXPECT_EQ(condition.exclude_condition_ids, std::vector<int>{4});
    EXPECT_EQ(condition.cancel_condition_ids, (std::vector<int>{2, 3}));
    EXPECT_EQ(condition.priority, 5);

    MasterConditionCancelData cancel;
    ASSERT_TRUE(master()->getConditionCancelData(1, &cancel));
    EXPECT_EQ(cancel.target_flags, (std::vector<int>{0, 1, 1}));

    MasterConditionMessageData message;
    message.condition_end_message = "old";
    ASSERT_TRUE(master()->getConditionMessageData(1, &message));
    EXPECT_EQ(message.condition_start_message, "burns!");
    EXPECT_EQ(message.condition_end_message, "");

    MasterConditionNaturalCancelData natural;
    ASSERT_TRUE(master()->getConditionNaturalCancelData(1, 3, &natural));
    EXPECT_EQ(natural.condition_natural_cancel_id, 10);  // "10" comes before "2"
    EXPECT_FALSE(master()->getConditionNaturalCancelData(2, 3, &natural));
    EXPECT_EQ(natural.condition_natural_cancel_id, 0);
}

TEST_F(MasterSkillTest, TheOtherSkillRecordsOfTheFixture)
{
    loadFixture();
    MasterLeaderSkillData leader;
    ASSERT_TRUE(master()->getLeaderSkillData(2, &leader));
    EXPECT_EQ(leader.id, 2);
    EXPECT_EQ(leader.skill_name, "Calm Sea");
    EXPECT_EQ(leader.value_1, 5);
    MasterSpecialAttackSkillData special;
    ASSERT_TRUE(master()->getSpecialAttackSkillData(1, &special));
    EXPECT_EQ(special.value_rate_6, 160);
    MasterSkillMessageData message;
    ASSERT_TRUE(master()->getSkillMessageData(1, &message));
    EXPECT_EQ(message.miss_message, "It missed.");
    MasterSkillAttributeData attribute;
    ASSERT_TRUE(master()->getSkillAttributeData(2, &attribute));
    EXPECT_EQ(attribute.attribute_name, "Water");
    MasterPropertyData property;
    ASSERT_TRUE(master()->getPropertyData(1, &property));
    EXPECT_EQ(property.property_name, "Thick Fur");
    EXPECT_EQ(property.property_value_1, 10);
    picojson::object skills = master()->getSkillDatas();
    EXPECT_EQ(skills.size(), 5u);  // with the tutorial's revival skill and a skill the battle lists
}

} // namespace
