// The PvP battle scene's menu, retire confirmation, option window, speed button and the
// command timer of live battles, on ticked time with presses as the dispatcher reports them.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "Classes/battle/BattleTest.h"
#include "Classes/ccb/FingerTouch.h"
#include "Classes/ccb/PvpBattleSceneTest.h"
#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "ccb/sceneparts/CCBScenePartsCommonWindow.h"
#include "ccb/sceneparts/CCBScenePartsOptionNode.h"
#include "engine/core/CCTouchInput.h"

namespace ccb_test {
namespace {

constexpr int kBolt = 10100001;

class PvpBattleMenuTest : public PvpBattleSceneTest {
protected:
    PvpBattleMenuTest()
    {
        loadMaster("{\"character\": {\"monster_data\": {\"100000001\": {\"name\": \"Ember\", \"max_level\": 50}},"
                   " \"power_up_data\": {}, \"skill_data\": {" +
                   testing_support::skillRow(kBolt, "Bolt", 4, 10, 10, 0) +
                   "}, \"skill_message_data\": {}, \"condition_data\": {}, \"condition_message_data\": {}}}");
        std::ifstream strings(res.path() + "builtin/data-en/Localized_en");
        writeStrings(std::string(std::istreambuf_iterator<char>(strings), {}) +
                     "\"CCBSCENEPVPBATTLEMANUAL_105_0\" = \"Round %d\";\n"
                     "\"CCBSCENEPVPBATTLEMANUAL_591_0_135\" = \"x%.1f\";\n"
                     "\"CCBSCENEPVPBATTLEREALTIME_7752_0_135\" = \"Battle %d\";\n"
                     "\"CCBSCENEPVPBATTLEREALTIME_7755_0_135\" = \"Survival\";\n");
        for (int i = 0; i < 5; ++i) {
            setup->attackerTeam.members[i].skill[0] = kBolt;
        }
    }

    // A live battle with the command time given.
    void goLive(float limit)
    {
        setup->battleKind = 1;
        setup->setTimerCounter(limit);
        GameWebSocket::sharedManager()->setOpen(true);
    }
    // The scene with the first member's command asked.
    void openInput()
    {
        ASSERT_NE(open(), nullptr);
        for (int i = 0; i < 40 && scene->getInputState() != 1; ++i) {
            host.advance(0.1f);
        }
        ASSERT_EQ(scene->getInputState(), 1);
    }
    CCControlButton* control(Scene::Member m) const { return dynamic_cast<CCControlButton*>(scene->member(m)); }
    // The menu window's button whose action is the selector.
    CCControlButton* menuEntry(int index) const
    {
        CCNode* menu = scene->member(Scene::kMenuWindow);
        int seen = 0;
        for (unsigned int i = 0; i < menu->getChildrenCount(); ++i) {
            if (auto* b = dynamic_cast<CCControlButton*>(menu->getChildren()->objectAtIndex(i)); b && seen++ == index) {
                return b;
            }
        }
        return nullptr;
    }
    CCControlButton* escape() const { return menuEntry(0); }
    CCControlButton* option() const { return menuEntry(1); }
    CCControlButton* menuClose() const { return menuEntry(2); }
    // A finger on the button through the dispatcher, then a frame.
    void press(CCControlButton* b)
    {
        ASSERT_NE(b, nullptr);
        fingerOn(b, 0.f);
        host.tick();
    }
    // A press that reaches the handler whatever covers the button.
    void pressDirect(CCControlButton* b)
    {
        b->setEnabled(true);
        b->sendActionsForControlEvents(CCControlEventTouchDown);
        b->sendActionsForControlEvents(CCControlEventTouchUpInside);
        host.tick();
    }
    static bool parentShown(CCNode* node) { return node && node->getParent() && node->getParent()->isVisible(); }
    bool confirmShown() const { return parentShown(scene->member(Scene::kConfirmWindow)); }
    bool optionShown() const { return parentShown(scene->member(Scene::kOptionNode)); }
    float timeScale() const { return CCDirector::sharedDirector()->getScheduler()->getTimeScale(); }
};

TEST_F(PvpBattleMenuTest, TheMenuNamesTheRivalAndRoundAndClosesBackToInput)
{
    struct Case {
        int kind;
        bool attacker;
        const char* rival;
        const char* title;
    } cases[] = {
        {2, true, "Rival", ""},
        {2, false, "Me", ""},
        {9, true, "Battle 3", "Survival"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rival);
        setup->battleKind = c.kind;
        setup->setIsAttackerSide(c.attacker);
        PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::createInstance();
        endless->startBattleNum = 3;  // no selected event: the run's first battle
        openInput();
        EXPECT_FALSE(parentShown(scene->member(Scene::kMenuWindow)));
        EXPECT_EQ(labelText(Scene::kMenuRival), c.rival);
        EXPECT_EQ(labelText(Scene::kRivalTitle), c.title);
        EXPECT_FALSE(escape()->isEnabled());

        press(control(Scene::kMenuButton));
        EXPECT_EQ(scene->getInputState(), 11);
        EXPECT_TRUE(parentShown(scene->member(Scene::kMenuWindow)));
        EXPECT_TRUE(scene->member(Scene::kMenuWindow)->isVisible());
        EXPECT_EQ(labelText(Scene::kMenuRound), "Round 1");
        EXPECT_TRUE(escape()->isEnabled());
        EXPECT_FALSE(dynamic_cast<CCControl*>(scene->member(Scene::kCommand)->getChildByTag(0))->isEnabled());

        press(menuClose());
        EXPECT_EQ(scene->getInputState(), 1);
        EXPECT_FALSE(parentShown(scene->member(Scene::kMenuWindow)));
        EXPECT_FALSE(escape()->isEnabled());
        EXPECT_TRUE(dynamic_cast<CCControl*>(scene->member(Scene::kCommand)->getChildByTag(0))->isEnabled());
        EXPECT_EQ(sounds.back(), "se_00003");
        PvpEndlessBattleInfoManager::deleteInstance();
    }
}

TEST_F(PvpBattleMenuTest, TheRetireConfirmationAndTheOptionWindowExcludeEachOther)
{
    openInput();
    press(control(Scene::kMenuButton));
    TouchInput::began(2, CCPoint(10.f, 380.f));  // a finger held on the field
    pressDirect(escape());
    pressDirect(option());
    EXPECT_FALSE(confirmShown());
    EXPECT_EQ(scene->getOptionNode(), nullptr);
    TouchInput::ended(2, CCPoint(10.f, 380.f));
    host.tick();
    press(option());
    ASSERT_NE(scene->getOptionNode(), nullptr);
    EXPECT_TRUE(optionShown());
    EXPECT_FALSE(parentShown(scene->member(Scene::kMenuWindow)));
    EXPECT_FALSE(scene->member(Scene::kScrollBar)->isVisible());
    EXPECT_EQ(scene->member(Scene::kCloseButton)->getPositionY(), 365.f);
    pressDirect(escape());
    EXPECT_FALSE(confirmShown()) << "no retire while the options are open";

    // The options are read again on close.
    SaveOptionData& saved = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData();
    saved.battleFlag1 = false;
    saved.battleFlag2 = true;
    saved.battleFlag3 = false;
    // The dialog covers the window's close button until its own back button closes it.
    press(control(Scene::kCloseButton));
    EXPECT_NE(scene->getOptionNode(), nullptr);
    scene->getOptionNode()->pressedDialogButtonName("option_back");
    press(control(Scene::kCloseButton));
    EXPECT_EQ(scene->getOptionNode(), nullptr);
    EXPECT_FALSE(optionShown());
    EXPECT_TRUE(parentShown(scene->member(Scene::kMenuWindow)));
    EXPECT_TRUE(escape()->isEnabled());
    EXPECT_TRUE(scene->isSpeedDouble());
    EXPECT_EQ(timeScale(), 2.0f);
    EXPECT_FALSE(scene->isConfirmAllTargets());
    EXPECT_TRUE(window()->m_bForceAuto);
    EXPECT_EQ(window()->m_fForceAutoHold, 5.0f);

    press(escape());
    EXPECT_TRUE(confirmShown());
    EXPECT_FALSE(escape()->isEnabled());
    EXPECT_TRUE(control(Scene::kConfirmYes)->isEnabled());
    pressDirect(option());
    EXPECT_EQ(scene->getOptionNode(), nullptr) << "no options while the retire confirmation is up";
    press(control(Scene::kConfirmNo));
    EXPECT_FALSE(confirmShown());
    EXPECT_TRUE(escape()->isEnabled());
    EXPECT_FALSE(control(Scene::kConfirmYes)->isEnabled());
    EXPECT_EQ(scene->getFinishCount(), 0);
}

TEST_F(PvpBattleMenuTest, RetiringIsALossOfflineAndIsSentLive)
{
    for (bool live : {false, true}) {
        SCOPED_TRACE(live);
        if (live) {
            goLive(30.f);
        }
        openInput();
        press(control(Scene::kMenuButton));
        press(escape());
        press(control(Scene::kConfirmYes));
        EXPECT_FALSE(parentShown(scene->member(Scene::kMenuWindow)));
        EXPECT_FALSE(confirmShown());
        EXPECT_FALSE(control(Scene::kConfirmYes)->isEnabled());
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), "se_00002"), sounds.end());
        if (live) {
            // The manager tells the rival; the end comes with the rival's answer.
            EXPECT_TRUE(setup->getIsRetire());
            EXPECT_EQ(scene->getFinishCount(), 0);
        } else {
            bool shown = false;
            for (int i = 0; i < 60 && !shown; ++i) {
                shown = window()->getShownText() == "試合をあきらめた";
                host.advance(0.1f);
            }
            EXPECT_TRUE(shown);
            EXPECT_EQ(setup->getBattleResult(), 2);
            EXPECT_EQ(scene->getFinishCount(), 1);
            EXPECT_FALSE(setup->getIsRetire());
            EXPECT_FALSE(setup->getIsRivalRetire());
        }
    }
}

TEST_F(PvpBattleMenuTest, FourSpeedPressesComeBackToOneAndOnlyTheOptionHalvesTheTimerStep)
{
    goLive(30.f);
    openInput();
    const float speeds[] = {2.f, 4.f, 8.f, 1.f};
    const char* texts[] = {"x2.0", "x4.0", "x8.0", "x1.0"};
    for (int i = 0; i < 4; ++i) {
        press(control(Scene::kSpeedButton));
        EXPECT_EQ(timeScale(), speeds[i]);
        EXPECT_EQ(window()->m_fSpeed, speeds[i]);
        EXPECT_EQ(labelText(Scene::kTxtSpeed), texts[i]);
    }
    EXPECT_EQ(scene->getSpeedIndex(), 0);
    EXPECT_FALSE(scene->isSpeedDouble());

    // Timer drop over one second of the host's time.
    struct Case {
        bool option;  // double speed from the options
        int speedPresses;
        float drop;
    } cases[] = {{false, 0, 1.f}, {false, 1, 2.f}, {true, 0, 1.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.option << " " << c.speedPresses);
        KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().battleFlag2 = c.option;
        openInput();
        for (int i = 0; i < c.speedPresses; ++i) {
            press(control(Scene::kSpeedButton));
        }
        const float before = scene->getTimerRemaining();
        host.advance(1.0f);
        EXPECT_NEAR(before - scene->getTimerRemaining(), c.drop, 0.05f);
        EXPECT_EQ(scene->isSpeedDouble(), c.option);
    }
}

TEST_F(PvpBattleMenuTest, TheTimerTurnsOrangeBelowTenWholeSeconds)
{
    goLive(10.f);
    openInput();
    host.tick(1, 0.f);
    ASSERT_EQ(scene->getTimerRemaining(), 10.f);
    CCNode* group = scene->member(Scene::kGageBase)->getParent()->getParent();
    EXPECT_TRUE(group->isVisible());
    EXPECT_EQ(labelText(Scene::kTxtTimer), "10");
    EXPECT_EQ(labelText(Scene::kTxtMiliTimer), ".00");
    EXPECT_TRUE(scene->member(Scene::kGageBlue)->isVisible());
    EXPECT_FALSE(scene->member(Scene::kGageOrange)->isVisible());
    auto colour = [this](Scene::Member m) { return dynamic_cast<CCRGBAProtocol*>(scene->member(m))->getColor(); };
    EXPECT_EQ(colour(Scene::kTxtTimer).b, 255);

    host.tick(1, 0.01f);
    EXPECT_EQ(labelText(Scene::kTxtTimer), "09");
    EXPECT_EQ(labelText(Scene::kTxtMiliTimer), ".99");
    EXPECT_FALSE(scene->member(Scene::kGageBlue)->isVisible());
    EXPECT_TRUE(scene->member(Scene::kGageOrange)->isVisible());
    for (Scene::Member m : {Scene::kTxtTimer, Scene::kTxtMiliTimer}) {
        EXPECT_EQ(colour(m).r, 255);
        EXPECT_EQ(colour(m).g, 120);
        EXPECT_EQ(colour(m).b, 0);
    }
    EXPECT_NEAR(scene->member(Scene::kGageOrange)->getScaleX(), 0.999f * 7.3f, 1e-3f);
    EXPECT_NEAR(scene->member(Scene::kArrow)->getPositionX(), 0.001f * -100.f + 0.999f * 100.f, 1e-2f);
}

TEST_F(PvpBattleMenuTest, ATimeOutClosesTheOpenWindowAndStartsTheRoundWithTheAIsChoices)
{
    for (bool options : {false, true}) {
        SCOPED_TRACE(options ? "option window" : "skill window");
        goLive(2.f);
        openInput();
        press(dynamic_cast<CCControlButton*>(scene->member(Scene::kCommand)->getChildByTag(1)));  // defends
        for (int i = 0; i < 10 && scene->getActingTag() != Scene::kPartyTagBase + 1; ++i) {
            host.tick();
        }
        ASSERT_EQ(scene->getActingTag(), Scene::kPartyTagBase + 1);
        if (options) {
            press(control(Scene::kMenuButton));
            press(option());
            ASSERT_TRUE(optionShown());
        } else {
            press(dynamic_cast<CCControlButton*>(scene->member(Scene::kCommand)->getChildByTag(3)));
            ASSERT_TRUE(scene->member(Scene::kSkillWindow)->isVisible());
        }
        BattleManager* manager = BattleManager::sharedBattleManager();
        for (int i = 0; i < 200 && scene->isTimerRunning(); ++i) {
            host.tick();
        }
        EXPECT_FALSE(scene->isTimerRunning());
        EXPECT_EQ(scene->getInputState(), 0);
        EXPECT_FALSE(scene->member(Scene::kSkillWindow)->isVisible());
        EXPECT_EQ(scene->getOptionNode(), nullptr);
        EXPECT_FALSE(optionShown());
        EXPECT_FALSE(parentShown(scene->member(Scene::kMenuWindow)));
        EXPECT_TRUE(manager->getIsCompletePartyActionSelect());
        EXPECT_FALSE(scene->isInputConfirmShown());
        EXPECT_TRUE(PvpBattleRealTimeManager::sharedInstance()->isWaitingForRival());
        for (int i = 0; i < 5; ++i) {
            EXPECT_TRUE(at(Scene::kPartyTagBase + i)->getIsActionSetup()) << i;
            EXPECT_EQ(at(Scene::kPartyTagBase + i)->getIsAIMode(), i > 0) << "the defence is kept";
        }
        EXPECT_FALSE(control(Scene::kMenuButton)->isEnabled());
        // Stopped: the nodes hidden and the time back to its limit.
        host.tick();
        EXPECT_EQ(scene->getTimerRemaining(), 2.f);
        EXPECT_FALSE(scene->member(Scene::kTxtTimer)->isVisible());
    }
}

} // namespace
} // namespace ccb_test
