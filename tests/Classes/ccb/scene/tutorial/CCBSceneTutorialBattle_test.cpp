// The tutorial battle's command rules: only "attack" in the first tutorial battle, the item
// buttons off without tools, the menu and escape buttons always off, and no command while the
// navigator still shows lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/battle/BattleTest.h"
#include "Classes/ccb/SceneTest.h"
#include "Classes/ccb/WidgetTest.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/labels/CCLabelBMFont.h"
#include "sprite/CCSpriteQuestIcon.h"
#include "battle/BattleManager.h"
#include "battle/ToolManager.h"
#include "ccb/scene/tutorial/CCBSceneTutorialBattle.h"
#include "ccb/sceneparts/CCBScenePartsCommonWindow.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "data/KvSaveDataManager.h"
#include "engine/core/CCScheduler.h"
#include "map/PlayingDungeonManager.h"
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

// The tutorial battle entered over the running scene, as the floor's encounter pushes it.
class TutorialBattleFlowTest : public WidgetTest {
protected:
    TutorialBattleFlowTest()
    {
        loadMaster(testing_support::battleMaster());
        // One member, strong enough to stand the first turn.
        loadSave(R"({"player": {"usrId": 10001, "tutorial": 20, "teamSlot": 0, "speed": 1},
            "monster": {"0001": {"serialid": 100000001, "lv": 20, "now_hp": 500, "now_mp": 20, "skill_ids": [0, 0, 0, 0]}},
            "team": {"0000": {"leader": 1, "member1": -1, "member2": -1, "member3": -1, "member4": -1}}})");
        PlayingDungeonManager::sharedPlayingDungeonManager()->reset();
        BattleManager::deleteBattleManager();
    }
    ~TutorialBattleFlowTest() override { BattleManager::deleteBattleManager(); }
    CCBSceneTutorialBattle* open(bool boss)
    {
        STAGE_INFO enemy = testing_support::enemyEntry(testing_support::kGoblin, 1);
        enemy.bossFlag = boss;
        BattleManager::sharedBattleManager()->setEnemy({enemy});
        battle = CCBSceneTutorialBattle::create();
        CCNode* thumbnail = CCNode::create();
        for (int slot = 0; slot < CCBSceneBattle::kPartySlots; ++slot) {
            thumbnail->addChild(CCSpriteQuestIcon::create(), 0, slot);
        }
        navigator = CCBScenePartsSupportMessage::create();
        pickUp = CCNode::create();
        status = CCNode::create();
        maskBack = CCNode::create();
        maskBack->setContentSize(CCSize(320, 100));
        background = CCNode::create();
        skillWindow = CCBScenePartsCommonWindow::create();
        skillWindow->addChild(CCControlButton::create());
        allCheck = CCNode::create();
        commandMask = CCNode::create();
        for (const auto& [name, node] : {std::pair<const char*, CCNode*>{"_thumbnail", thumbnail},
                                         std::pair<const char*, CCNode*>{"_ccbSkillWindow", skillWindow},
                                         std::pair<const char*, CCNode*>{"_AllCheckWin", allCheck},
                                         std::pair<const char*, CCNode*>{"_commandPanelMask", commandMask},
                                         std::pair<const char*, CCNode*>{"_backGround", background},
                                         std::pair<const char*, CCNode*>{"_supportMessage", navigator},
                                         std::pair<const char*, CCNode*>{"_pickUp", pickUp},
                                         std::pair<const char*, CCNode*>{"_status", status},
                                         std::pair<const char*, CCNode*>{"_maskBack", maskBack}}) {
            battle->addChild(node);
            EXPECT_TRUE(battle->onAssignCCBMemberVariable(battle, name, node));
        }
        CCScene* holder = CCScene::create();
        holder->addChild(battle);
        host.director()->pushScene(holder);
        host.tick(2);
        return battle;
    }
    void close()
    {
        if (host.director()->getSceneStackCount() > 1) {
            host.director()->popScene();
        }
        host.tick(2);
    }

    CCBSceneTutorialBattle* battle = nullptr;
    CCBScenePartsSupportMessage* navigator = nullptr;
    CCNode* pickUp = nullptr;
    CCNode* status = nullptr;
    CCNode* maskBack = nullptr;
    CCNode* background = nullptr;
    CCBScenePartsCommonWindow* skillWindow = nullptr;
    CCNode* allCheck = nullptr;
    CCNode* commandMask = nullptr;
};

TEST_F(TutorialBattleFlowTest, TheFirstBattleWaitsForTheNavigatorThenFramesEachInputAndHandsTheFlagsOn)
{
    BattleManager* manager = BattleManager::sharedBattleManager();
    manager->setFirstTutorial(true);
    open(false);
    EXPECT_TRUE(manager->getNowTutorial());
    host.advance(1.5f);
    EXPECT_EQ(manager->getTurnNo(), 0) << "the navigator comes first";
    EXPECT_TRUE(navigator->isVisible());
    EXPECT_EQ(navigator->getNowMessage(), 11);
    battle->ccTouchBegan(nullptr, nullptr);  // the last line
    EXPECT_FALSE(navigator->isVisible());
    host.advance(0.5f);
    EXPECT_EQ(manager->getTurnNo(), 0);
    host.advance(0.7f);
    EXPECT_EQ(manager->getTurnNo(), 1) << "one second after the last line";
    EXPECT_EQ(battle->getBattlePhase(), 1);
    EXPECT_EQ(navigator->getNowMessage(), 12);
    EXPECT_TRUE(pickUp->isVisible());
    // The navigator above the panels; on a short window the panels move down.
    EXPECT_EQ(navigator->getZOrder(), 19);
    EXPECT_EQ(maskBack->getZOrder(), 9);
    const bool shortWindow = CCDirector::sharedDirector()->getWinSize().height <= 512.f;
    EXPECT_FLOAT_EQ(status->getPositionY(), shortWindow ? -22.f : 0.f);
    // The party side grows the mask and moves it and the background up; the entry's moves come on top.
    EXPECT_FLOAT_EQ(maskBack->getContentSize().height, shortWindow ? 144.f : 100.f);
    EXPECT_FLOAT_EQ(maskBack->getPositionY(), shortWindow ? 18.f : 0.f);
    EXPECT_FLOAT_EQ(background->getPositionY(), shortWindow ? 25.f : 0.f);
    EXPECT_FLOAT_EQ(navigator->getPositionY(), shortWindow ? -35.f : 0.f);
    close();
    EXPECT_FALSE(manager->getFirstTutorial());
    EXPECT_TRUE(manager->getSecondTutorial());
    EXPECT_TRUE(manager->getNowTutorial());
}

// The party's level labels: "Lv:" and the level in the column, or at the real maximum level
// "Lv:" left of the column and the tutorial's maximum text right of it, both yellow.
TEST_F(TutorialBattleFlowTest, APartyMemberAtItsMaximumLevelShowsTheTutorialsMaximumText)
{
    writeStrings("\"CCBSCENETUTORIALBATTLE_543_0\" = \"MAX\";\n\"CCBSCENEBATTLE_3373_0\" = \"Top\";\n");
    loadSave(R"({"player": {"usrId": 10001, "tutorial": 20, "teamSlot": 0, "speed": 1},
        "monster": {"0001": {"serialid": 100000001, "lv": 5, "now_hp": 500, "now_mp": 20, "skill_ids": [0, 0, 0, 0]},
                    "0002": {"serialid": 100000001, "lv": 50, "now_hp": 500, "now_mp": 20, "skill_ids": [0, 0, 0, 0]}},
        "team": {"0000": {"leader": 1, "member1": 2, "member2": -1, "member3": -1, "member4": -1}}})");
    BattleManager::sharedBattleManager()->setFirstTutorial(true);
    open(false);
    struct Shown {
        std::string text;
        float x;
        bool yellow;
    };
    std::vector<Shown> shown;
    for (unsigned int i = 0; status->getChildren() && i < status->getChildrenCount(); ++i) {
        if (auto* label = dynamic_cast<CCLabelBMFont*>(status->getChildren()->objectAtIndex(i))) {
            EXPECT_FLOAT_EQ(label->getPositionY(), 9.f) << label->getString();
            const ccColor3B color = label->getColor();
            shown.push_back({label->getString(), label->getPositionX(), color.r == 255 && color.g == 255 && color.b == 0});
        }
    }
    ASSERT_EQ(shown.size(), 3u);
    const Shown want[] = {{"Lv:  5", 28.f, false}, {"Lv:", 69.f, true}, {"MAX", 87.f, true}};
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].text, want[i].text);
        EXPECT_FLOAT_EQ(shown[i].x, want[i].x) << want[i].text;
        EXPECT_EQ(shown[i].yellow, want[i].yellow) << want[i].text;
    }
    close();
}

TEST_F(TutorialBattleFlowTest, TheSecondTutorialsBossIsMarkedUntilItIsTapped)
{
    BattleManager* manager = BattleManager::sharedBattleManager();
    manager->setSecondTutorial(true);
    writeSceneFile("interface/obj/CCBTutorialNavigateCursor.ccbi", "CCBTutorialNavigateCursor", nullptr);
    open(true);
    host.advance(1.5f);
    EXPECT_EQ(navigator->getNowMessage(), 13);
    battle->ccTouchBegan(nullptr, nullptr);
    host.advance(1.5f);
    ASSERT_EQ(battle->getBattlePhase(), 1);
    CCNode* cursor = battle->getChildByTag(CCBSceneTutorialBattle::kCursorTag);
    ASSERT_NE(cursor, nullptr);
    CCNode* boss = battle->getChildByTag(CCBSceneBattle::kEnemyTagBase);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(cursor->getPosition(), CCPoint(boss->getPositionX(), boss->getPositionY() + 40.f));
    battle->characterTouchEnded(boss);
    EXPECT_EQ(battle->getChildByTag(CCBSceneTutorialBattle::kCursorTag), nullptr);
    EXPECT_EQ(navigator->getNowMessage(), 14);
    battle->battleNextActionEvent(nullptr);
    EXPECT_TRUE(navigator->isVisible()) << "the next turn explains the free choice";
    while (navigator->isVisible()) {
        battle->ccTouchBegan(nullptr, nullptr);
    }
    EXPECT_EQ(navigator->getNowMessage(), 0);
    battle->battleNextActionEvent(nullptr);
    EXPECT_FALSE(navigator->isVisible()) << "shown once only";
    close();
    EXPECT_FALSE(manager->getSecondTutorial());
    EXPECT_FALSE(manager->getNowTutorial());
}

// The entry takes the option record's fast-battle flag, not the player's speed (the ordinary
// touch handling sets the player's speed again); the layer's touch priority is 10 and the skill
// window starts hidden and disabled.
TEST_F(TutorialBattleFlowTest, TheEntryRunsAtTheFastBattleFlagsSpeedWithTouchPriorityTen)
{
    const struct {
        bool fast;
        int playerSpeed;
        float scale;
    } cases[] = {{true, 1, 2.f}, {false, 4, 1.f}};
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    for (const auto& c : cases) {
        loadSave(R"({"player": {"usrId": 10001, "tutorial": 20, "teamSlot": 0, "speed": )" +
                 std::to_string(c.playerSpeed) + R"(},
            "monster": {"0001": {"serialid": 100000001, "lv": 20, "now_hp": 500, "now_mp": 20, "skill_ids": [0, 0, 0, 0]}},
            "team": {"0000": {"leader": 1, "member1": -1, "member2": -1, "member3": -1, "member4": -1}}})");
        KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().battleFlag2 = c.fast;
        open(false);
        EXPECT_FLOAT_EQ(scheduler->getTimeScale(), c.scale) << c.fast;
        battle->ccTouchBegan(nullptr, nullptr);
        EXPECT_FLOAT_EQ(scheduler->getTimeScale(), static_cast<float>(c.playerSpeed)) << "the ordinary touch " << c.fast;
        EXPECT_EQ(battle->getTouchPriority(), 10);
        EXPECT_FALSE(skillWindow->isVisible());
        auto* button = dynamic_cast<CCControlButton*>(skillWindow->getChildren()->objectAtIndex(0));
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->isEnabled());
        close();
        scheduler->setTimeScale(1.f);
        BattleManager::deleteBattleManager();
    }
}

// A lifted touch at command input backs out of a chosen command in the ordinary battle; the
// first tutorial battle takes only its victory taps, and the second tutorial's boss battle
// nothing while the guide cursor marks the boss.
TEST_F(TutorialBattleFlowTest, ALiftedTouchBacksOutOfNoCommandInTheFirstBattleOrUnderTheCursor)
{
    writeSceneFile("interface/obj/CCBTutorialNavigateCursor.ccbi", "CCBTutorialNavigateCursor", nullptr);
    const struct {
        bool first;
        bool boss;
    } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        BattleManager* manager = BattleManager::sharedBattleManager();
        manager->setFirstTutorial(c.first);
        manager->setSecondTutorial(!c.first);
        open(c.boss);
        host.advance(1.5f);
        battle->ccTouchBegan(nullptr, nullptr);  // the opening navigator's last line
        host.advance(1.5f);
        ASSERT_EQ(battle->getBattlePhase(), 1) << c.first;
        if (c.first) {
            battle->ccTouchBegan(nullptr, nullptr);  // the input's navigator line
            CCNode* attack = CCNode::create();
            attack->setTag(CCBSceneTutorialBattle::kAttackTag);
            battle->pressedCommand(attack, 0);
            ASSERT_EQ(battle->getSelectMode(), 0) << "choosing the attack's target";
        } else {
            ASSERT_NE(battle->getChildByTag(CCBSceneTutorialBattle::kCursorTag), nullptr);
        }
        ASSERT_TRUE(commandMask->isVisible()) << "the commands are off";
        const int mode = battle->getSelectMode();
        battle->ccTouchBegan(nullptr, nullptr);
        battle->ccTouchEnded(nullptr, nullptr);
        host.tick(2);
        EXPECT_EQ(battle->getSelectMode(), mode) << c.first;
        EXPECT_TRUE(commandMask->isVisible()) << "the commands stay off " << c.first;
        close();
        BattleManager::deleteBattleManager();
    }
}

// The back key: with only the all-target confirmation shown it does nothing (its own buttons
// answer it); with a command's window shown it backs out to the command list.
TEST_F(TutorialBattleFlowTest, TheBackKeyBacksOutOfACommandsWindowButLeavesTheAllTargetConfirmation)
{
    BattleManager::sharedBattleManager()->setSecondTutorial(true);
    open(false);
    host.advance(1.5f);
    ASSERT_EQ(battle->getBattlePhase(), 1);
    const struct {
        CCNode* shown;
        bool backsOut;
    } cases[] = {{allCheck, false}, {skillWindow, true}};
    for (const auto& c : cases) {
        c.shown->setVisible(true);
        battle->keyBackClicked();
        host.tick(2);
        EXPECT_EQ(c.shown->isVisible(), !c.backsOut) << c.backsOut;
        c.shown->setVisible(false);
    }
    close();
}

} // namespace
} // namespace ccb_test
