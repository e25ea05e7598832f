// The tutorial battle's command rules: only "attack" in the first tutorial battle, the item
// buttons off without tools, the menu and escape buttons always off, and no command while the
// navigator still shows lines.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneTest.h"
#include "battle/BattleManager.h"
#include "battle/ToolManager.h"
#include "ccb/scene/tutorial/CCBSceneTutorialBattle.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "engine/extensions/CCControlButton.h"

namespace ccb_test {
namespace {

using namespace engine;

class TutorialBattleTest : public SceneTest {
protected:
    TutorialBattleTest()
    {
        BattleManager::deleteBattleManager();
        ToolManager::sharedToolManager()->resetTools();
        battle = CCBSceneTutorialBattle::create();
        battle->retain();
        command = bindPanel("_command", {0, 1, 2, 3, 4, 5});
        commandF = bindPanel("_commandF", {103, 104});
        for (const char* name : {"_menuButton", "_escapeButton"}) {
            CCControlButton* button = CCControlButton::create();
            battle->addChild(button);
            battle->onAssignCCBMemberVariable(battle, name, button);
            buttons.push_back(button);
        }
    }
    ~TutorialBattleTest() override
    {
        battle->release();
        BattleManager::deleteBattleManager();
    }
    CCNode* bindPanel(const char* name, std::initializer_list<int> tags)
    {
        CCNode* panel = CCNode::create();
        for (int tag : tags) {
            panel->addChild(CCControlButton::create(), 0, tag);
        }
        battle->addChild(panel);
        EXPECT_TRUE(battle->onAssignCCBMemberVariable(battle, name, panel));
        return panel;
    }
    static bool enabled(CCNode* panel, int tag)
    {
        auto* button = dynamic_cast<CCControlButton*>(panel->getChildByTag(tag));
        return button && button->isEnabled();
    }

    CCBSceneTutorialBattle* battle = nullptr;
    CCNode* command = nullptr;
    CCNode* commandF = nullptr;
    std::vector<CCControlButton*> buttons;
};

TEST_F(TutorialBattleTest, TheFirstBattleOffersOnlyAttackAndNoToolsKeepBothItemButtonsOff)
{
    const struct {
        bool firstTutorial;
        bool enable;
        bool attack;
        bool defend;
    } cases[] = {{true, true, true, false}, {false, true, true, true}, {true, false, false, false}};
    for (const auto& c : cases) {
        BattleManager::sharedBattleManager()->setFirstTutorial(c.firstTutorial);
        battle->setEnabledCommandButton(c.enable, true);
        EXPECT_EQ(enabled(command, 0), c.attack) << c.firstTutorial << c.enable;
        EXPECT_EQ(enabled(command, 1), c.defend) << c.firstTutorial << c.enable;
        EXPECT_FALSE(enabled(command, 4)) << "no tools";
        EXPECT_FALSE(enabled(commandF, 104)) << "no tools";
        for (CCControlButton* button : buttons) {
            EXPECT_FALSE(button->isEnabled()) << "menu and escape stay off";
        }
    }
}

// The battle at command input.
class InputTutorialBattle : public CCBSceneTutorialBattle {
public:
    CREATE_FUNC(InputTutorialBattle);
    void setPhase(int phase) { m_battlePhase = phase; }
};

TEST_F(TutorialBattleTest, NoCommandActsWhileTheNavigatorShowsLinesOrOtherThanAttackInTheFirstBattle)
{
    auto* input = InputTutorialBattle::create();
    battle->addChild(input);
    CCNode* panel = CCNode::create();
    panel->addChild(CCControlButton::create(), 0, 1);
    input->addChild(panel);
    ASSERT_TRUE(input->onAssignCCBMemberVariable(input, "_command", panel));
    auto* navigator = CCBScenePartsSupportMessage::create();
    input->addChild(navigator);
    ASSERT_TRUE(input->onAssignCCBMemberVariable(input, "_supportMessage", navigator));
    CCNode* defend = panel->getChildByTag(1);
    const struct {
        bool navigatorShown;
        bool firstTutorial;
        int phaseAfter;  // defend ends the input (phase 0) only when it acts
    } cases[] = {{true, false, 1}, {false, true, 1}, {false, false, 0}};
    for (const auto& c : cases) {
        navigator->setVisible(c.navigatorShown);
        BattleManager::sharedBattleManager()->setFirstTutorial(c.firstTutorial);
        input->setPhase(1);
        input->pressedCommand(defend, 0);
        EXPECT_EQ(input->getBattlePhase(), c.phaseAfter) << c.navigatorShown << c.firstTutorial;
    }
}

TEST_F(TutorialBattleTest, TheFirstBattlesVictoryShowsTheGoldMessageEvenWithoutGold)
{
    auto* input = InputTutorialBattle::create();
    battle->addChild(input);
    BattleManager* manager = BattleManager::sharedBattleManager();
    const struct {
        bool firstTutorial;
        int phaseAfterExperience;
    } cases[] = {{true, 5}, {false, 12}};  // the ordinary battle skips the gold without gold
    for (const auto& c : cases) {
        manager->setFirstTutorial(c.firstTutorial);
        input->setPhase(4);
        input->ccTouchEnded(nullptr, nullptr);
        EXPECT_EQ(input->getBattlePhase(), c.phaseAfterExperience) << c.firstTutorial;
    }
    manager->setFirstTutorial(true);
    input->setPhase(4);
    input->ccTouchEnded(nullptr, nullptr);
    input->ccTouchEnded(nullptr, nullptr);
    const std::vector<std::string>& log = manager->getBattleLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "39  0") << "the gold message of no gold";
    EXPECT_EQ(input->getBattlePhase(), 12);
}

} // namespace
} // namespace ccb_test
