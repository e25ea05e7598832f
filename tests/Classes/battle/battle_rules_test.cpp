#include <gtest/gtest.h>

#include "battle/BattleCalculation.h"
#include "battle/CharacterManager.h"
#include "battle/LeaderSkillManager.h"
#include "battle/NewToolManager.h"
#include "battle/RandomGenerator.h"
#include "battle/SkillManager.h"
#include "battle/ToolManager.h"
#include "data/MasterSkillData.h"
#include "data/savemonsterdata.h"
#include "map/PlayingDungeonManager.h"
#include "support/GameDataTest.h"

namespace {

using testing_support::GameDataTest;

TEST(RandomGenerator, IsTheStandardTwisterRestartedBySetSeed)
{
    RandomGenerator::setSeed(5489);
    EXPECT_EQ(RandomGenerator::getRandom(), static_cast<int>(3499211612u >> 1));  // MT19937's first output
    std::vector<int> first;
    RandomGenerator::setSeed(77);
    for (int i = 0; i < 8; ++i) {
        first.push_back(RandomGenerator::getRandom(100));
    }
    RandomGenerator::setSeed(77);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(RandomGenerator::getRandom(100), first[i]);
    }
    EXPECT_EQ(RandomGenerator::getSeed(), 77);  // the seed given, not the position
    RandomGenerator::setSeed(-3);
    EXPECT_GE(RandomGenerator::getRandom(), 0);
    EXPECT_EQ(RandomGenerator::getRandom(0), 0);
}

class BattleRulesTest : public GameDataTest {
protected:
    void SetUp() override
    {
        loadMaster(R"({"character": {
            "property_data": {"18": {"property_value_1": 50}, "7": {"property_value_1": 150}},
            "leader_skill_data": {
                "1": {"kind": 14, "target_select_type": 0, "value_1": 10, "value_2": 0},
                "2": {"kind": 14, "target_select_type": 0, "value_1": 0, "value_2": 5},
                "3": {"kind": 14, "target_select_type": 9, "value_1": 50, "value_2": 0},
                "4": {"kind": 15, "target_select_type": 0, "value_1": 0, "value_2": -20},
                "5": {"kind": 1, "target_select_type": 0, "value_1": 10, "value_2": 0},
                "6": {"kind": 60, "target_select_type": 0, "value_1": 0, "value_2": 0}},
            "skill_data": {"10100001": {"skill_name": "Bolt", "skill_message_id": 1, "check_type_1": 1},
                           "10100002": {"skill_name": "Quiet", "skill_message_id": 55}},
            "skill_message_data": {"1": {"before_message": "%s casts %s!", "after_message": "%s takes %d\\nhits",
                                         "miss_message": "%s dodged."},
                                   "55": {"after_message": "%s: %d"}},
            "monster_data": {"200000001": {"name": "Goblin", "default_hp": 10, "max_hp": 100, "grow_hp": 100,
                "default_attack": 5, "max_attack": 5, "grow_attack": 100, "max_level": 11, "image_id": 7,
                "motion_id": 0, "size": 3, "skill_1": 10100001, "skill_1_release_level": 1,
                "skill_2": 10100002, "skill_2_release_level": 20}},
            "power_up_data": {}}})");
    }
};

TEST_F(BattleRulesTest, MpCostAfterElementAndCostProperties)
{
    MasterSkillData skill;
    skill.id_class = 1;
    skill.attribute_1 = 1;
    struct Case {
        int classId, element, property1, property2, cost, expected;
    } cases[] = {
        {1, 1, 0, 0, 10, 10},   // no property
        {1, 1, 18, 0, 11, 5},   // element 1 with property 18: 50 %, down
        {1, 1, 18, 7, 11, 8},   // then property 7: 150 %, up (7.5 -> 8)
        {1, 2, 18, 7, 11, 17},  // element 2 does not match 18: only property 7 (16.5 -> 17)
        {2, 1, 18, 7, 11, 11},  // not a class-1 skill
    };
    for (const Case& c : cases) {
        skill.id_class = c.classId;
        skill.attribute_1 = c.element;
        savemonsterdata actor;
        actor.property[0] = c.property1;
        actor.property[3] = c.property2;
        EXPECT_EQ(BattleCalculation::calcPropertyMp(skill, actor, c.cost), c.expected)
            << c.classId << " " << c.element << " " << c.property1 << " " << c.property2;
    }
}

TEST_F(BattleRulesTest, WisdomCorrectionRisesLinearlyOverItsRange)
{
    MasterSkillData skill;
    skill.min_int_1 = 10;
    skill.max_int_1 = 30;
    skill.value_friend_1 = 100;
    skill.value_friend_1_max = 200;
    savemonsterdata actor, target;
    const int wisdoms[][2] = {{0, 50}, {10, 50}, {20, 75}, {30, 100}, {99, 100}};
    for (const auto& w : wisdoms) {
        actor.intelli = w[0];
        EXPECT_EQ(BattleCalculation::calcSkillCorrectInt(skill, actor, target, 50, 1, true), w[1]) << w[0];
    }
    skill.max_int_1 = skill.min_int_1;  // no range: unchanged
    EXPECT_EQ(BattleCalculation::calcSkillCorrectInt(skill, actor, target, 50, 1, true), 50);
}

TEST_F(BattleRulesTest, LeaderCorrections)
{
    LeaderSkillManager* leaders = LeaderSkillManager::sharedLeaderSkillManager();
    savemonsterdata record;
    record.monsterType = 2;
    record.max_hp = 101;
    // 101 + ceil(10.1) + 5; skill 3 filters type 9 and is skipped.
    EXPECT_EQ(leaders->getCorrectRecovery({1, 2, 3}, record, 101), 101 + 11 + 5);
    record.monsterType = 9;
    EXPECT_EQ(leaders->getCorrectRecovery({3}, record, 10), 15);
    EXPECT_EQ(leaders->getCorrectUseMp({4}, record, 10), 2);  // negative flat, at least 2
    EXPECT_EQ(leaders->getCorrectUseMp({}, record, 9), 9);
    EXPECT_EQ(leaders->getCorrectHp({5}, record, {}), 101 + 11);
    EXPECT_EQ(leaders->getCorrectHp({5, 6}, record, {}), 101 + 11);  // the extended manager answers alike
    EXPECT_EQ(leaders->getCorrectMp({5}, record, {}), 0);
}

TEST_F(BattleRulesTest, SkillParametersAndTexts)
{
    SkillManager* skills = SkillManager::sharedSkillManager();
    BATTLE_SKILL_PARAMETER missing = skills->getSkillParam(999);
    EXPECT_EQ(missing.id, 0);
    EXPECT_EQ(missing.targetClass, 6);
    EXPECT_EQ(missing.idClass, 1);
    EXPECT_EQ(missing.master.skill_name, "");
    BATTLE_SKILL_PARAMETER bolt = skills->getSkillParam(10100001);
    EXPECT_EQ(bolt.targetClass, 1);
    EXPECT_EQ(bolt.checkType(1), 1);
    EXPECT_EQ(bolt.checkType(27), 0);  // beyond the record's 26 flags
    EXPECT_EQ(bolt.checkType(0), 0);
    EXPECT_EQ(skills->getSkillUseMessage(10100001, "Hero"), "Hero casts Bolt!");
    EXPECT_EQ(skills->getSkillResultMessage(10100001, "Hero", "Goblin", 12), "Goblin takes 12\nhits");
    EXPECT_EQ(skills->getSkillResultMessage(10100002, "Hero", "Goblin", 12), "");  // message row 55
    EXPECT_EQ(skills->getSkillMissMessage(10100001, "Goblin"), "Goblin dodged.");
    EXPECT_EQ(skills->getSkillMissMessage(999, "Goblin"), "");
}

TEST_F(BattleRulesTest, EnemyRecordsAndFileNames)
{
    CharacterManager* characters = CharacterManager::sharedCharacterManager();
    savemonsterdata goblin;
    ASSERT_TRUE(characters->getEnemyMonsterParam(200000001, 6, false, &goblin));
    EXPECT_EQ(goblin.max_hp, 55);
    EXPECT_EQ(goblin.now_hp, 55);
    EXPECT_EQ(goblin.atk, 5);
    EXPECT_EQ(goblin.size, 3);
    EXPECT_EQ(goblin.skill[0], 10100001);
    EXPECT_EQ(goblin.skill[1], 0);  // released at level 20
    EXPECT_FALSE(characters->getEnemyMonsterParam(123, 6, false, &goblin));
    EXPECT_STREQ(characters->getBattleIconFileName(200000001), "images/icon/monster/MS_000000007_M.png");
    EXPECT_STREQ(characters->getFellowIconFileName(200000001), "images/icon/monster/MS_000000007_S.png");
    EXPECT_STREQ(characters->getAnimCCBFileName(200000001), "interface/monster/CCB_MS_200000001.ccbi");
}

TEST_F(BattleRulesTest, BagCountsGainsAndUsesInTheDungeon)
{
    PlayingDungeonManager* dungeon = PlayingDungeonManager::sharedPlayingDungeonManager();
    dungeon->reset();
    ToolManager* bag = ToolManager::sharedToolManager();
    bag->resetTools();
    for (int id : {104135, 900500, 104135, 900504}) {
        bag->addTool(id);
    }
    bag->useToolByToolType(104135);
    bag->useToolByToolType(777);  // not carried: nothing
    EXPECT_EQ(bag->getToolIds(), (std::vector<int>{900500, 104135, 900504}));
    EXPECT_EQ(bag->getTools()->count(), 3u);
    EXPECT_TRUE(bag->existToolByToolType(900500));
    EXPECT_EQ(bag->getBattleUsableCount(), 1);  // keys and gold are not used in battle
    EXPECT_EQ(bag->getTotalGold(), 100);
    std::vector<MAP_TOOL> counted = dungeon->getMapToolList();
    ASSERT_EQ(counted.size(), 3u);
    EXPECT_EQ(counted[0].toolId, 104135);
    EXPECT_EQ(counted[0].heldCount, 1);
    EXPECT_EQ(counted[0].usedCount, 1);
    bag->useTool(9);  // out of range: nothing
    bag->deleteTool(900500);
    EXPECT_EQ(bag->getToolIds(), (std::vector<int>{104135, 900504}));
    TOOL_PARAM unknown = bag->getToolParam(123);
    EXPECT_EQ(unknown.usageClass, 3);
    EXPECT_EQ(unknown.targetMode, 3);
    EXPECT_EQ(bag->getToolParam(901022).kind, 2);
    EXPECT_EQ(bag->getToolParam(902023).targetKind, 1);
    bag->resetTools();
    EXPECT_TRUE(bag->getToolIds().empty());
    EXPECT_TRUE(dungeon->getMapToolList().empty());
}

TEST_F(BattleRulesTest, KeyedItemsCountUnderTheirSecondKey)
{
    PlayingDungeonManager* dungeon = PlayingDungeonManager::sharedPlayingDungeonManager();
    dungeon->reset();
    NewToolManager* items = NewToolManager::sharedNewToolManager();
    items->addTool(104135, 1);
    items->addTool(104135, 2);
    items->addTool(900505, 7);  // counted without its key
    items->useTool(104135, 2);
    items->useTool(104135, 3);  // no such variant: nothing
    engine::CCArray* list = items->getTools();
    ASSERT_EQ(list->count(), 2u);
    EXPECT_EQ(static_cast<engine::CCInteger*>(list->objectAtIndex(1))->getValue(), 900505);
    std::vector<MAP_TOOL> counted = dungeon->getMapToolList();
    ASSERT_EQ(counted.size(), 3u);
    EXPECT_EQ(counted[0].subKey, 1);
    EXPECT_EQ(counted[0].usedCount, 0);
    EXPECT_EQ(counted[1].subKey, 2);
    EXPECT_EQ(counted[1].heldCount, 0);
    EXPECT_EQ(counted[1].usedCount, 1);
    EXPECT_EQ(counted[2].subKey, 0);
    items->useTool(104135, 1);
    items->useTool(900505, 7);
    EXPECT_EQ(items->getTools()->count(), 0u);
}

} // namespace
