// The enemy selection tool: its pick level steps, its line-up of at most five from the monster
// buttons and of whole enemy groups, its switches and the battle it starts.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneTest.h"
#include "battle/BattleManager.h"
#include "ccb/scene/debug/CCBSceneDebugEnemySelect.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "data/KvSaveDataManager.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/platform/CCUserDefault.h"
#include "support/TestImages.h"

namespace ccb_test {
namespace {

using namespace engine;
using Select = CCBSceneDebugEnemySelect;

class EnemySelectTest : public SceneTest {
protected:
    void SetUp() override
    {
        // Three monsters with icons and one whose icon is missing; enemies 1-5 of monster 1 or 2,
        // group 7 of five of them, group 8 naming an unknown enemy.
        loadMonsters(testing_support::slimeJson(1, "Slime") + "," + testing_support::slimeJson(2, "Bat") + "," +
                         testing_support::slimeJson(3, "Imp") + "," +
                         R"("4": {"name": "Ghost", "image_id": 9, "max_level": 50})",
                     R"(, "scenario": {"enemy_data": {
                 "1": {"enemy_id": 1, "mon_id": 1, "mon_lv": 3}, "2": {"enemy_id": 2, "mon_id": 2, "mon_lv": 4},
                 "3": {"enemy_id": 3, "mon_id": 1, "mon_lv": 5}, "4": {"enemy_id": 4, "mon_id": 2, "mon_lv": 6},
                 "5": {"enemy_id": 5, "mon_id": 1, "mon_lv": 7}},
               "group_data": {"7": {"group_id": 7, "enemy_id1": 1, "enemy_id2": 2, "enemy_id3": 3,
                                    "enemy_id4": 4, "enemy_id5": 5},
                              "8": {"group_id": 8, "enemy_id1": 99, "enemy_id2": 1}}})");
        SaveQuestInfoData info;
        save()->getQuestInfoData(&info);
        info.selectFriend = 4242;
        save()->setQuestInfoData(&info);
        res.write("images/icon/monster/MS_000000001_M.png", testing_support::pngBytes(8, 8));
        writeSceneFile("interface/scene/CCBSceneDebugEnemySelect.ccbi", "CCBSceneDebugEnemySelect",
                       [](SceneFileWriter& file) {
                           SceneNode& root = file.root();
                           root.add(SceneNode("CCBScenePartsListScrollView")
                                        .member(kSceneTargetDocumentRoot, "m_ccbScrollView")
                                        .set("contentSize", SceneValue::size(320, 300)));
                           for (const char* name : {"_text1", "_text2", "_text3", "_text4", "_text5", "_level"}) {
                               root.add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, name));
                           }
                           for (const char* name : {"_friendNearDeadDisable", "_friendNearDeadEnable",
                                                    "_enemyNearDeadDisable", "_enemyNearDeadEnable"}) {
                               root.add(SceneNode("CCControlButton").member(kSceneTargetDocumentRoot, name));
                           }
                       });
        writeScene("CCBSceneBattle.ccbi");
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneDebugEnemySelect.ccbi", nullptr, nullptr);
        host.tick();
        CCScene* running = CCDirector::sharedDirector()->getRunningScene();
        tool = running && running->getChildrenCount() > 0
                   ? dynamic_cast<Select*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                   : nullptr;
        ASSERT_NE(tool, nullptr);
    }

    std::string label(int i) const { return tool->getLineUpLabel(i)->getString(); }
    CCControlButton* monsterButton(int id) const
    {
        return dynamic_cast<CCControlButton*>(tool->getList()->getContainer()->getChildByTag(id));
    }
    void pick(int id) { tool->pressedMonster(monsterButton(id), CCControlEventTouchUpInside); }
    void enterGroup(const std::string& id)
    {
        tool->pressedSetEnemyDataFromGroup(nullptr, CCControlEventTouchUpInside);
        ASSERT_NE(tool->getGroupDialog(), nullptr);
        tool->editBoxItemEditingDidEnd(id, "_Editbox");
        tool->pressedDialogButtonName("_ButtunOK");
    }

    Select* tool = nullptr;
};

TEST_F(EnemySelectTest, ThePickLevelStepsByFiveBetweenOneAndEighty)
{
    const struct {
        int from;
        bool up;
        int to;
    } steps[] = {{1, false, 1}, {6, false, 1}, {5, false, 1}, {3, false, 1}, {80, false, 75}, {10, false, 5},
                 {78, true, 80}, {80, true, 80}, {1, true, 6}};
    for (const auto& s : steps) {
        EXPECT_EQ(s.up ? Select::levelUp(s.from) : Select::levelDown(s.from), s.to) << s.from << (s.up ? " up" : " down");
    }
    tool->pressedUp(nullptr, CCControlEventTouchUpInside);
    EXPECT_EQ(tool->getLevel(), 6);
}

TEST_F(EnemySelectTest, TheListHoldsEveryMonsterWithANameAndALoadingIcon)
{
    EXPECT_NE(monsterButton(1), nullptr);
    EXPECT_NE(monsterButton(2), nullptr);
    EXPECT_NE(monsterButton(3), nullptr);
    EXPECT_EQ(monsterButton(4), nullptr) << "its icon does not load";
    const float height = tool->getList()->getContentSize().height;
    EXPECT_FLOAT_EQ(height, 2 * 50.f + 140.f);
    EXPECT_EQ(monsterButton(1)->getPosition(), CCPoint(60, height - 50));
    EXPECT_EQ(monsterButton(2)->getPosition(), CCPoint(210, height - 50));
    EXPECT_EQ(monsterButton(3)->getPosition(), CCPoint(60, height - 100));
}

TEST_F(EnemySelectTest, PicksStopAtFiveAndEachLabelShowsTheEnemyAndItsFigures)
{
    tool->pressedUp(nullptr, CCControlEventTouchUpInside);
    pick(2);
    ASSERT_EQ(tool->getLineUp().size(), 1u);
    EXPECT_EQ(tool->getLineUp()[0].monsterId, 2);
    EXPECT_EQ(tool->getLineUp()[0].level, 6);
    EXPECT_FLOAT_EQ(tool->getLineUp()[0].addFellowRatio, -100.f);
    EXPECT_EQ(label(0).rfind("Bat[2] lv: 6\n [h:", 0), 0u) << label(0);
    for (int i = 0; i < 6; ++i) {
        pick(1);
    }
    EXPECT_EQ(tool->getLineUp().size(), 5u);

    tool->pressedReset(nullptr, CCControlEventTouchUpInside);
    EXPECT_TRUE(tool->getLineUp().empty());
    EXPECT_EQ(label(0), "");
}

TEST_F(EnemySelectTest, AGroupIsAddedWholeAndFillsTheFiveLabels)
{
    enterGroup("7");
    EXPECT_EQ(tool->getGroupDialog(), nullptr) << "the dialog closes";
    ASSERT_EQ(tool->getLineUp().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(tool->getLineUp()[i].level, 3 + i);
        EXPECT_NE(label(i), "") << i;
    }
    EXPECT_EQ(label(4).rfind("Slime[1] lv: 7", 0), 0u) << label(4);

    tool->pressedReset(nullptr, CCControlEventTouchUpInside);
    pick(1);
    pick(1);
    pick(1);
    enterGroup("7");
    ASSERT_EQ(tool->getLineUp().size(), 8u) << "a group is added whole, past the five picks allow";
    EXPECT_EQ(tool->getLineUp()[3].level, 3);
    EXPECT_EQ(tool->getLineUp()[7].level, 7);
    EXPECT_EQ(label(4).rfind("Bat[2] lv: 4", 0), 0u) << "the fifth label shows the fifth entry: " << label(4);
    pick(1);
    EXPECT_EQ(tool->getLineUp().size(), 8u) << "a pick still stops at five";

    tool->pressedReset(nullptr, CCControlEventTouchUpInside);
    enterGroup("8");
    ASSERT_EQ(tool->getLineUp().size(), 1u) << "the unknown enemy is skipped";
    EXPECT_EQ(tool->getLineUp()[0].monsterId, 1);
}

TEST_F(EnemySelectTest, AnUnknownGroupOrCancelOnlyClosesTheDialog)
{
    for (const char* button : {"_ButtunOK", "_ButtonCANCEL"}) {
        tool->pressedSetEnemyDataFromGroup(nullptr, CCControlEventTouchUpInside);
        tool->editBoxItemEditingDidEnd(std::string(button) == "_ButtunOK" ? "12345" : "7", "_Editbox");
        pick(1);
        EXPECT_TRUE(tool->getLineUp().empty()) << "no pick while the dialog is open";
        tool->pressedDialogButtonName(button);
        EXPECT_EQ(tool->getGroupDialog(), nullptr) << button;
        EXPECT_TRUE(tool->getLineUp().empty()) << button;
    }
}

TEST_F(EnemySelectTest, TheBattleStartsOnlyWithALineUpAndTakesTheNearDeathSwitches)
{
    tool->pressedBattle(nullptr, CCControlEventTouchUpInside);
    host.advance(0.1f);
    EXPECT_EQ(runningScene(), nullptr) << "an empty line-up starts nothing";
    SaveQuestInfoData info;
    save()->getQuestInfoData(&info);
    EXPECT_NE(info.quest, 10010101);

    tool->pressedEnemyNearDead(nullptr, CCControlEventTouchUpInside);
    tool->pressedInvincible(nullptr, CCControlEventTouchUpInside);
    EXPECT_TRUE(tool->isSwitchOn(Select::kEnemyNearDead));
    EXPECT_FALSE(tool->isSwitchOn(Select::kFriendNearDead));
    tool->pressedFriendNearDead(nullptr, CCControlEventTouchUpInside);
    tool->pressedFriendNearDead(nullptr, CCControlEventTouchUpInside);
    EXPECT_FALSE(tool->isSwitchOn(Select::kFriendNearDead)) << "a second press turns it off";

    pick(3);
    tool->pressedBattle(nullptr, CCControlEventTouchUpInside);
    save()->getQuestInfoData(&info);
    EXPECT_EQ(info.area, 1);
    EXPECT_EQ(info.quest, 10010101);
    EXPECT_EQ(info.team, 1);
    BattleManager* battle = BattleManager::sharedBattleManager();
    ASSERT_EQ(battle->getEnemy().size(), 1u);
    EXPECT_EQ(battle->getEnemy()[0].monsterId, 3);
    EXPECT_EQ(battle->getSupportFriendID(), 4242);
    EXPECT_EQ(battle->getEscapeRate(), 100);
    EXPECT_TRUE(battle->isNearDeadFlg());
    host.advance(0.1f);
    EXPECT_NE(runningScene(), nullptr) << "the battle scene runs above the tool";

    CCDirector::sharedDirector()->popScene();
    host.advance(0.1f);
    EXPECT_EQ(tool->getLineUp().size(), 1u) << "the line-up is kept for the return";
    EXPECT_EQ(monsterButton(1)->getParent()->getChildrenCount(), 6u) << "the list is not built again";
}

} // namespace
} // namespace ccb_test
