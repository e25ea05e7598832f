#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/KvMasterDataManager.h"
#include "platform/android/Achievement.h"
#include "shell/ShellBridge.h"
#include "support/ScopedShell.h"
#include "support/TestHost.h"

namespace {

using Keys = std::vector<std::string>;

class AchievementTest : public ::testing::Test {
protected:
    AchievementTest() { Achievement::clear(); }
    ~AchievementTest() override
    {
        Achievement::clear();
        Achievement::setRetire(false);
    }
    // The keys unlocked since the last call.
    Keys unlocked()
    {
        Keys keys = shell::ShellBridge::textsPassedTo("Quorvath", "unlockAchievement");
        shell::ShellBridge::clearCalls();
        return keys;
    }
    testing_support::TestHost host;
    testing_support::ScopedShell shell;
};

TEST_F(AchievementTest, SkillsUnlockByTheirIdWithoutTheLevelDigit)
{
    Achievement::unlockAchievementSkill(1010020 * 10);
    Achievement::unlockAchievementSkill(1010020 * 10 + 9);
    EXPECT_EQ(unlocked(), (Keys{"no_30", "no_30"}));
    Achievement::unlockAchievementSkill(1010020 * 10 + 10);
    Achievement::unlockAchievementSkill(0);
    EXPECT_EQ(unlocked(), Keys{});
    Achievement::unlockAchievementSkill(50607905);
    EXPECT_EQ(unlocked(), Keys{"no_61"});

    Achievement::getAchievementSkillData = {10102701, 1, 10216101};
    Achievement::sendAchievementSkill();
    EXPECT_EQ(unlocked(), (Keys{"no_36", "no_48"}));
    EXPECT_TRUE(Achievement::getAchievementSkillData.empty());
}

TEST_F(AchievementTest, QueuedKeysAreSentInOrderOnce)
{
    Achievement::getAchievementData = {"no_93", "no_94", "no_93"};
    Achievement::sendAchievement();
    EXPECT_EQ(unlocked(), (Keys{"no_93", "no_94", "no_93"}));
    Achievement::sendAchievement();
    EXPECT_EQ(unlocked(), Keys{});
    Achievement::unlockAchievementLibrary("no_95");
    EXPECT_EQ(unlocked(), Keys{"no_95"});
}

TEST_F(AchievementTest, GoldRankAndQuestThresholds)
{
    Achievement::unlockAchievementGold(999999);
    EXPECT_EQ(unlocked(), Keys{});
    Achievement::unlockAchievementGold(1000000);
    Achievement::unlockAchievementGold(1000000);
    EXPECT_EQ(unlocked(), (Keys{"no_92", "no_92"}));

    for (int grade = 0; grade <= 8; ++grade) {
        Achievement::unlockAchievementRank(grade);
    }
    EXPECT_EQ(unlocked(), (Keys{"no_84", "no_85", "no_86", "no_87", "no_88", "no_89", "no_90"}));

    Achievement::unlockAchievementQuest(10010301);
    Achievement::unlockAchievementQuest(22050301);
    Achievement::unlockAchievementQuest(10010302);
    EXPECT_EQ(unlocked(), (Keys{"no_01", "no_20"}));
}

TEST_F(AchievementTest, ARebirthUnlocksOnlyANewSkill)
{
    Achievement::getBaseSkillData = {1010020, 1020060};
    Achievement::getAchievementData = {"no_30"};
    Achievement::getAchievementTypeData = {110000011};
    Achievement::sendAchievementTransmigration(1020060);
    EXPECT_EQ(unlocked(), Keys{});
    EXPECT_EQ(Achievement::getBaseSkillData.size(), 2u);
    EXPECT_EQ(Achievement::getAchievementData.size(), 1u);

    Achievement::sendAchievementTransmigration(1020061);
    EXPECT_EQ(unlocked(), Keys{"no_79"});
    EXPECT_TRUE(Achievement::getBaseSkillData.empty());
    EXPECT_TRUE(Achievement::getAchievementData.empty());
    EXPECT_TRUE(Achievement::getAchievementTypeData.empty());
}

TEST_F(AchievementTest, RetireFlag)
{
    EXPECT_FALSE(Achievement::getRetire());
    Achievement::setRetire(true);
    EXPECT_TRUE(Achievement::getRetire());
    Achievement::clear();
    EXPECT_TRUE(Achievement::getRetire()) << "clear empties only the queues";
}

} // namespace

namespace {

// Kinds 1 to 7 of type 3, kind 8 of type 5; each of its own monster type, which does not count.
void loadTypedMonsters()
{
    std::string rows;
    for (int id = 1; id <= 8; ++id) {
        rows += std::string(id > 1 ? ", " : "") + "\"" + std::to_string(id) + "\": {\"name\": \"M\", \"type\": " +
                (id == 8 ? "5" : "3") + ", \"monster_type\": " + std::to_string(id) + "}";
    }
    const std::string json = "{\"character\": {\"monster_data\": {" + rows + "}}}";
    ASSERT_TRUE(KvMasterDataManager::sharedMasterDataManager()->loadMasterData(
        reinterpret_cast<const unsigned char*>(json.data()), json.size()));
}

TEST_F(AchievementTest, SixKindsOfOneTypeUnlockItsKey)
{
    loadTypedMonsters();
    const struct {
        std::vector<int> kinds;
        Keys keys;
    } cases[] = {
        {{1, 2, 3, 4, 5, 6}, {"no_23"}},
        {{1, 2, 3, 4, 5, 6, 8}, {"no_23"}},  // only the first six count
        {{1, 2, 3, 4, 5}, {}},
        {{1, 2, 3, 4, 5, 8}, {}},
        {{1, 2, 3, 4, 5, 99}, {}},  // unknown kind
    };
    for (const auto& c : cases) {
        Achievement::getAchievementTypeData = c.kinds;
        Achievement::sendAchievementType();
        EXPECT_EQ(unlocked(), c.keys) << c.kinds.size();
    }
}

} // namespace
