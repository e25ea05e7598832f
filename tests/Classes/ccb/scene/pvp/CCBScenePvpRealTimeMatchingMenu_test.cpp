// The real-time matching menu: the three roads of the selection dialog and what they write
// into the session, the condition dialog's rules, and back from either dialog.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/SceneTest.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogItemCheckBox.h"
#include "ccb/dialog/DialogItemCondition.h"
#include "ccb/dialog/DialogItemToggleBox.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/pvp/CCBScenePvpRealTimeMatchingMenu.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCScene.h"

namespace ccb_test {
namespace {

using namespace engine;
using Menu = CCBScenePvpRealTimeMatchingMenu;

const char* const kMenuFile = "pvp/CCBScenePvpRealTimeMatchingMenu.ccbi";

class PvpMatchingMenuTest : public SceneTest {
protected:
    PvpMatchingMenuTest()
    {
        writeSceneFile(std::string("interface/scene/") + kMenuFile, "CCBScenePvpRealTimeMatchingMenu",
                       [](SceneFileWriter& file) {
                           for (const char* name : {"SceneIn", "SceneIdle", "SceneOut"}) {
                               file.addSequence(name, 0.2f);
                           }
                           file.chain("SceneIn", "SceneIdle");
                       });
        writeScene(Menu::kOfflineConfirmFile);
        writeScene(Menu::kBattleMenuFile);
        PvpSetupManager* setup = PvpSetupManager::createInstance();
        // What an earlier condition road left.
        setup->setTwiceHPFlag(true);
        setup->setBlockDupulicateMonster(false);
        setup->setBlockNonFriend(true);
        setup->setLevelSyncFlag(2);
        setup->setLevelSyncVal(50.f);
        setup->setTimerCounter(60.f);
    }
    ~PvpMatchingMenuTest() override { PvpSetupManager::deleteInstance(); }
    Menu* open()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(kMenuFile, "SceneIn", nullptr);
        host.tick();
        CCScene* running = host.director()->getRunningScene();
        auto* menu = running ? dynamic_cast<Menu*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                             : nullptr;
        host.advance(0.5f);
        settle();
        return menu;
    }
    static bool isOpen(DialogObj* dialog) { return dialog && dialog->isOpen(); }
    std::string current() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    // The party confirmation opened with the real-time parameter.
    void expectConfirmation()
    {
        EXPECT_EQ(current(), Menu::kOfflineConfirmFile);
        TestScene* confirm = runningScene();
        ASSERT_NE(confirm, nullptr);
        auto* parameter = dynamic_cast<CCInteger*>(confirm->getSceneParameter());
        ASSERT_NE(parameter, nullptr);
        EXPECT_EQ(parameter->getValue(), 10);
    }
};

TEST_F(PvpMatchingMenuTest, TheSelectionRoadsWriteTheSessionAndOpenTheConfirmation)
{
    struct Case {
        const char* button;
        bool attacker;
        bool duplicateBlock;
        int style;
        int kind;
    } cases[] = {
        {"pvp_instant_match", false, true, 3, 10},
        {"pvp_join_match", true, false, 4, 11},
    };
    for (const Case& c : cases) {
        PvpSetupManager::getInstance()->setIsAttackerSide(!c.attacker);
        Menu* menu = open();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(isOpen(menu->getSelectDialog()));
        EXPECT_EQ(buttonNames(menu->getSelectDialog()),
                  (std::vector<std::string>{"pvp_instant_match", "pvp_condition_match", "pvp_join_match"}));
        pressButton(menu->getSelectDialog(), c.button);
        settle();
        PvpSetupManager* setup = PvpSetupManager::getInstance();
        EXPECT_EQ(setup->getBattleStyle(), c.style) << c.button;
        EXPECT_EQ(setup->battleKind, c.kind) << c.button;
        EXPECT_EQ(setup->getBlockDupulicateMonster(), c.duplicateBlock) << c.button;
        EXPECT_FALSE(setup->getTwiceHPFlag()) << c.button;
        EXPECT_FALSE(setup->getBlockNonFriend()) << c.button;
        EXPECT_EQ(setup->getLevelSyncFlag(), 0) << c.button;
        if (c.style == 4) {
            EXPECT_EQ(setup->getIsAttackerSide(), c.attacker);
        }
        expectConfirmation();
    }
}

TEST_F(PvpMatchingMenuTest, HostingSetsTheRulesInTheConditionDialog)
{
    Menu* menu = open();
    ASSERT_NE(menu, nullptr);
    pressButton(menu->getSelectDialog(), "pvp_condition_match");
    settle();
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    EXPECT_EQ(setup->getBattleStyle(), 4);
    EXPECT_EQ(setup->battleKind, 11);
    EXPECT_FALSE(setup->getIsAttackerSide());
    // initRules, then the dialog's own time limit and level.
    EXPECT_EQ(setup->getTimerCounter(), 30.f);
    EXPECT_EQ(setup->getLevelSyncVal(), 10.f);
    EXPECT_EQ(setup->getLevelSyncFlag(), 0);
    EXPECT_FALSE(setup->getTwiceHPFlag());
    EXPECT_FALSE(setup->getBlockNonFriend());
    EXPECT_FALSE(isOpen(menu->getSelectDialog()));
    ASSERT_TRUE(isOpen(menu->getConditionDialog()));
    EXPECT_FALSE(menu->getHpTwiceBox()->isVisible()) << "doubled HP is never offered";
    EXPECT_FALSE(menu->getLevelItem()->isSelectLv());
    // The rule toggles: the level cap enables the level item, the others turn it off.
    struct Step {
        int toggle;
        int flag;
        bool level;
    } steps[] = {{2, 2, true}, {1, 1, false}, {2, 2, true}};
    for (const Step& s : steps) {
        menu->pressedDialogToggleBox(menu->getToggle(s.toggle)->getBox());
        EXPECT_EQ(setup->getLevelSyncFlag(), s.flag);
        EXPECT_EQ(menu->getLevelItem()->isSelectLv(), s.level) << s.toggle;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(menu->getToggle(i)->getCheck(), i == s.toggle);
        }
    }
    menu->getDuplicateBox()->pressedSwitchWidget(menu->getDuplicateBox()->getBox());
    EXPECT_TRUE(setup->getBlockDupulicateMonster());
    pressButton(menu->getConditionDialog(), "DIALOG_BUTTON_START_SEARCH_FRIEND");
    settle();
    EXPECT_EQ(setup->getLevelSyncFlag(), 2) << "the rules set in the dialog go on";
    EXPECT_TRUE(setup->getBlockDupulicateMonster());
    expectConfirmation();
}

TEST_F(PvpMatchingMenuTest, BackFromTheConditionDialogResetsTheRulesAndFromTheSelectionLeaves)
{
    Menu* menu = open();
    ASSERT_NE(menu, nullptr);
    pressButton(menu->getSelectDialog(), "pvp_condition_match");
    settle();
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    menu->pressedDialogToggleBox(menu->getToggle(2)->getBox());
    menu->getDuplicateBox()->pressedSwitchWidget(menu->getDuplicateBox()->getBox());
    setup->setTwiceHPFlag(true);
    setup->setBlockNonFriend(true);
    menu->keyBackClicked();
    settle();
    EXPECT_FALSE(isOpen(menu->getConditionDialog()));
    ASSERT_TRUE(isOpen(menu->getSelectDialog()));
    EXPECT_EQ(setup->getLevelSyncFlag(), 0);
    EXPECT_FALSE(setup->getTwiceHPFlag());
    EXPECT_FALSE(setup->getBlockNonFriend());
    EXPECT_FALSE(setup->getBlockDupulicateMonster());
    EXPECT_EQ(current(), kMenuFile);
    menu->keyBackClicked();
    EXPECT_EQ(menu->getNextScene(), Menu::kBattleMenuFile);
    settle();
    EXPECT_EQ(current(), Menu::kBattleMenuFile);
}

} // namespace
} // namespace ccb_test
