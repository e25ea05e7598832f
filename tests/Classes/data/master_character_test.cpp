#include <gtest/gtest.h>

#include <string>

#include "MasterDataTest.h"
#include "common/CCLocalizedString.h"
#include "data/DungeonClearInfo.h"
#include "data/MasterCharacterData.h"
#include "data/MasterMonsterData.h"
#include "data/MasterStepUpData.h"
#include "data/MasterTransmigrationData.h"
#include "data/MasterTransmigrationSkillData.h"
#include "engine/platform/CCFileUtils.h"

namespace {

using testing_support::masterTable;
using testing_support::MasterDataTest;
using testing_support::TempDir;

using MasterCharacterTest = MasterDataTest;

TEST_F(MasterCharacterTest, AMonsterReadsEveryKeyWithItsOptionalDefaults)
{
    loadFixture();
    MasterMonsterData pup;
    ASSERT_TRUE(master()->getMonsterData(100000001, &pup));
    EXPECT_EQ(pup.id, 100000001);
    EXPECT_EQ(pup.name, "Flame Pup");
    EXPECT_EQ(pup.short_name, "Pup");
    EXPECT_EQ(pup.text, "A small dog with a hot temper.");
    EXPECT_EQ(pup.skill_2, 101010002);
    EXPECT_EQ(pup.skill_2_release_level, 6);
    EXPECT_EQ(pup.max_hp, 600);
    EXPECT_FLOAT_EQ(pup.escape_ratio, 0.1f);
    EXPECT_EQ(pup.leader_skill, 1);

    // Without "short_name", with a number for "text" and "get_text", a text for "leader_skill".
    load(masterTable("character", "monster_data",
                     R"({"100000009": {"no": 9, "name": "Bare", "text": 4, "get_text": null, "leader_skill": "3"},
                         "100000010": {"no": 10, "name": "Plain"}, "7": {"no": 7}})"));
    MasterMonsterData bare = pup;
    ASSERT_TRUE(master()->getMonsterData(100000009, &bare));
    EXPECT_EQ(bare.id, 100000009);
    EXPECT_EQ(bare.short_name, "");
    EXPECT_EQ(bare.text, "A small dog with a hot temper.");  // left as it was
    EXPECT_EQ(bare.get_text, "Found near volcanoes.");
    EXPECT_EQ(bare.leader_skill, -1);
    EXPECT_EQ(bare.max_hp, 0);  // a required key that is missing reads 0
    MasterMonsterData plain;
    ASSERT_TRUE(master()->getMonsterData(100000010, &plain));
    EXPECT_EQ(plain.leader_skill, -1);
    // A shorter id is read under the key that was found, not under its nine-digit form.
    ASSERT_TRUE(master()->getMonsterData(7, &plain));
    EXPECT_EQ(plain.no, 7);
}

// Battles read the same kinds again and again: each read is as the first, and a load reads afresh.
TEST_F(MasterCharacterTest, AMonsterReadAgainReadsAsTheFirstTimeUntilTheNextLoad)
{
    load(masterTable("character", "monster_data", R"({"100000009": {"no": 9, "name": "Bare"}})"));
    for (const char* kept : {"first caller's", "second caller's"}) {
        MasterMonsterData m;
        m.text = kept;
        m.no = 99;
        ASSERT_TRUE(master()->getMonsterData(100000009, &m));
        EXPECT_EQ(m.text, kept);  // absent: left as the caller had it
        EXPECT_EQ(m.no, 9);
        EXPECT_EQ(m.name, "Bare");
        EXPECT_EQ(m.leader_skill, -1);
    }
    MasterMonsterData missing;
    missing.no = 5;
    EXPECT_FALSE(master()->getMonsterData(100000011, &missing));
    EXPECT_FALSE(master()->getMonsterData(100000011, &missing));
    EXPECT_EQ(missing.no, 5);

    load(masterTable("character", "monster_data",
                     R"({"100000009": {"no": 10, "name": "Changed", "text": "Now"}, "100000011": {"no": 11}})"));
    MasterMonsterData changed;
    ASSERT_TRUE(master()->getMonsterData(100000009, &changed));
    EXPECT_EQ(changed.no, 10);
    EXPECT_EQ(changed.name, "Changed");
    EXPECT_EQ(changed.text, "Now");
    ASSERT_TRUE(master()->getMonsterData(100000011, &changed));
    EXPECT_EQ(changed.no, 11);
    const std::string refused = "{\"character\": ";
    EXPECT_FALSE(master()->loadMasterData(reinterpret_cast<const unsigned char*>(refused.data()), refused.size()));
    EXPECT_FALSE(master()->getMonsterData(100000009, &changed));
}

TEST_F(MasterCharacterTest, CatalogueNumbersOfVariantIds)
{
    load(masterTable("character", "monster_data",
                     R"({"100000001": {"no": 1}, "100000002": {"no": 2}, "150000000": {"no": 2},
                         "200000001": {"no": 2}, "200000005": {"no": 7}, "209999999": {"no": 1}, "210000000": {"no": 1}})"));
    const struct {
        int id;
        int no;
        int rawNo;
    } cases[] = {
        {200000001, 100000002, 2},  // the lowest key with the same "no"
        {209999999, 100000001, 1},
        {200000005, 200000005, 7},  // only itself
        {210000000, 210000000, 1},  // out of the range: unchanged without a look
        {199999999, 199999999, 199999999},
        {200000009, 200000009, 200000009},  // missing
    };
    for (const auto& c : cases) {
        EXPECT_EQ(master()->getMonsterDataNo(c.id), c.no) << c.id;
        EXPECT_EQ(master()->getMonsterDataRawNo(c.id), c.rawNo) << c.id;
    }
}

TEST_F(MasterCharacterTest, TypeIconsAndNames)
{
    EXPECT_EQ(master()->getMonsterTypeIcon(0), "images/icon/status/type_1.png");
    EXPECT_EQ(master()->getMonsterTypeIcon(-3), "images/icon/status/type_1.png");
    EXPECT_EQ(master()->getMonsterTypeIcon(4), "images/icon/status/type_4.png");

    TempDir resources;
    resources.write("builtin/data-en/Localized_en", "\"GLOBAL_42_0\" = \"Fire\";\n\"GLOBAL_50_0\" = \"Dark\";\n");
    engine::CCFileUtils::sharedFileUtils()->setResourceRoot(resources.path());
    DungeonClearInfo::setCurrentLanguage(0);
    setClearFlag(true);
    EXPECT_EQ(master()->getMonsterTypeName(1), "Fire");
    EXPECT_EQ(master()->getMonsterTypeName(9), "Dark");
    EXPECT_EQ(master()->getMonsterTypeName(5), "GLOBAL_46_0");  // a key without text is itself
    EXPECT_EQ(master()->getMonsterTypeName(0), "");
    EXPECT_EQ(master()->getMonsterTypeName(10), "");
    setClearFlag(true);
    engine::CCFileUtils::purgeFileUtils();
}

TEST_F(MasterCharacterTest, CharacterRegionsAreOneBitFromEachKey)
{
    load(masterTable("character", "character_data",
                     R"({"A": {"region_1": 2, "region_2": 5, "grow_type": 2.9},
                         "B": {"region_1": 0, "region_2": 7},
                         "C": {"region_1": 5, "region_2": 1},
                         "D": {"region_1": 1}})"));
    const struct {
        const char* id;
        int regions;
    } cases[] = {{"A", 2 + 512}, {"B", 0}, {"C", 16 + 32}, {"D", 1}};
    for (const auto& c : cases) {
        MasterCharacterData data;
        data.regions = 1023;
        ASSERT_TRUE(master()->getCharacterData(c.id, &data));
        EXPECT_EQ(data.regions, c.regions) << c.id;
    }
    MasterCharacterData a;
    master()->getCharacterData("A", &a);
    EXPECT_EQ(a.grow_type, 2);

    loadFixture();
    MasterCharacterData aria;
    ASSERT_TRUE(master()->getCharacterData("CH0001", &aria));
    EXPECT_EQ(aria.crown_word, "Blade of Dawn");
    EXPECT_EQ(aria.leader_skill_id, "LS0001");
    EXPECT_EQ(aria.offset_position_y, -10);
    EXPECT_EQ(aria.get_item, "IT0001");
}

TEST_F(MasterCharacterTest, PowerFactorsSkipTheFirstCharacterOfTheirText)
{
    load(masterTable("character", "power_up_data",
                     R"({"1": {"power_adjust": "x1.5"}, "2": {"power_adjust": "x"}, "3": {"power_adjust": ""},
                         "4": {"power_adjust": 2}, "5": {"power_adjust": "1.25"}})"));
    const struct {
        int id;
        float value;
    } cases[] = {{1, 1.5f}, {2, 0.f}, {3, 0.f}, {4, 0.f}, {5, 0.25f}};
    for (const auto& c : cases) {
        MasterStepUpData data;
        ASSERT_TRUE(master()->getStepUpData(c.id, &data));
        EXPECT_EQ(data.id, c.id);
        EXPECT_FLOAT_EQ(data.power_adjust, c.value) << c.id;
    }
}

TEST_F(MasterCharacterTest, RebirthRecipesAndTheLowerStage)
{
    load(R"({"character": {
        "transmigration_data": {"1": {"name": "a", "trans_id": 30}, "2": {"name": "b", "trans_id": 30},
                                "10": {"name": "c", "trans_id": 40}, "3": {"name": "d", "trans_id": 9}},
        "transmigration_skill_data": {"5": {"name": "s", "material_01": 7, "trans_id": 30}},
        "power_up_ignore_data": {"100000003": {}}}})");
    EXPECT_EQ(master()->getTransmigrationSkillLowerData(30), 2);  // the later row in key order
    EXPECT_EQ(master()->getTransmigrationSkillLowerData(40), 10);
    EXPECT_EQ(master()->getTransmigrationSkillLowerData(50), -1);
    MasterTransmigrationData data;
    ASSERT_TRUE(master()->getTransmigrationData(10, &data));
    EXPECT_EQ(data.name, "c");
    EXPECT_EQ(data.trans_id, 40);
    MasterTransmigrationSkillData skill;
    ASSERT_TRUE(master()->getTransmigrationSkillData(5, &skill));
    EXPECT_EQ(skill.material_01, 7);
    EXPECT_TRUE(master()->checkIgnoreStepUpData(100000003));
    EXPECT_FALSE(master()->checkIgnoreStepUpData(100000001));
}

} // namespace
