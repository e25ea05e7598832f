// The replay scene from the sample pack over a recorded battle: the opponents' places, the
// speed button, the retirements and the round limit, the escape and the leave after the end
// effects.

#include <gtest/gtest.h>

#include "Classes/ccb/PvpBattleSceneTest.h"
#include "Classes/ccb/TestSoundBank.h"
#include "battle/pvp/PvpReplayInfoManager.h"
#include "ccb/scene/pvp/CCBScenePvpBattleRealTimeReplay.h"

namespace ccb_test {
namespace {

using Replay = CCBScenePvpBattleRealTimeReplay;

class PvpReplaySceneTest : public PvpBattleSceneTest {
protected:
    PvpReplaySceneTest()
    {
        writeStrings("\"CCBSCENEPVPBATTLEREALTIMEREPLAY_53_0\" = \"%d left\";\n"
                     "\"CCBSCENEPVPBATTLEREALTIMEREPLAY_54_0\" = \"Round %d\";\n"
                     "\"CCBSCENEPVPBATTLEREALTIMEREPLAY_351_0_135\" = \"x%.1f\";\n"
                     "\"CCBSCENEPVPBATTLEREALTIMEREPLAY_538_0\" = \"Rival gave up\";\n"
                     "\"CCBSCENEPVPBATTLEREALTIMEREPLAY_545_0\" = \"You gave up\";\n");
        setup->setBattleStyle(10);
        setup->setFinalRound(6);
        PvpReplayInfoManager::createInstance();
    }
    ~PvpReplaySceneTest() override { PvpReplayInfoManager::deleteInstance(); }

    Replay* openReplay()
    {
        CCBSceneManager::sharedCCBSceneManager()->openSceneByFullPath("interface/scene/pvp/CCBScenePvpBattleRealTimeReplay.ccbi",
                                                                      nullptr, nullptr);
        host.tick();
        CCScene* running = host.director()->getRunningScene();
        replay = running && running->getChildrenCount() > 0
                     ? dynamic_cast<Replay*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                     : nullptr;
        return replay;
    }
    std::string text(Replay::Member m) const
    {
        auto* label = dynamic_cast<CCLabelProtocol*>(replay->member(m));
        return label ? label->getString() : "";
    }
    void press(Replay::Member m)
    {
        auto* b = dynamic_cast<CCControlButton*>(replay->member(m));
        ASSERT_NE(b, nullptr);
        b->sendActionsForControlEvents(CCControlEventTouchDown);
        b->sendActionsForControlEvents(CCControlEventTouchUpInside);
    }
    void waitForEffects()
    {
        for (int i = 0; i < 60 && !(replay->isEffectsDone() && replay->getSoundState() == 2); ++i) {
            host.advance(0.1f);
        }
    }
    std::string shownScene() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }

    Replay* replay = nullptr;
};

TEST_F(PvpReplaySceneTest, OpponentsStandInEvenColumnsAndTheRoundsLeftAreShown)
{
    ASSERT_NE(openReplay(), nullptr);
    const float width = CCDirector::sharedDirector()->getWinSize().width;
    const float height = CCDirector::sharedDirector()->getWinSize().height;
    for (int a = 0; a < 3; ++a) {
        auto* c = dynamic_cast<BattleCharacter*>(replay->getChildByTag(Replay::kRivalTagBase + a));
        ASSERT_NE(c, nullptr) << a;
        EXPECT_FLOAT_EQ(c->getPositionX(), width * static_cast<float>(2 * a + 1) / 6.f);
        EXPECT_FLOAT_EQ(c->getPositionY(), 0.67f * height);
    }
    EXPECT_EQ(replay->getChildByTag(Replay::kRivalTagBase + 3), nullptr);
    EXPECT_NE(replay->getChildByTag(Replay::kPartyTagBase + 4), nullptr);
    EXPECT_EQ(text(Replay::kTextTurnCount), "6 left");
    EXPECT_TRUE(replay->member(Replay::kTextTurnCount)->isVisible());
    EXPECT_EQ(replay->getInputState(), 0);
}

TEST_F(PvpReplaySceneTest, FourSpeedPressesComeBackToOne)
{
    ASSERT_NE(openReplay(), nullptr);
    const char* const labels[] = {"x2.0", "x4.0", "x8.0", "x1.0"};
    const float speeds[] = {2.f, 4.f, 8.f, 1.f};
    for (int i = 0; i < 4; ++i) {
        press(Replay::kSpeedButton);
        EXPECT_EQ(text(Replay::kTxtSpeed), labels[i]);
        EXPECT_FLOAT_EQ(CCDirector::sharedDirector()->getScheduler()->getTimeScale(), speeds[i]);
    }
    EXPECT_EQ(replay->getSpeedIndex(), 0);
}

TEST_F(PvpReplaySceneTest, TheOptionWindowReplacesTheMenuAndItsCloseRestoresTheSpeedOption)
{
    ASSERT_NE(openReplay(), nullptr);
    replay->pressedMenu(nullptr, CCControlEventTouchUpInside);
    replay->pressedMenuOption(nullptr, CCControlEventTouchUpInside);
    CCNode* holder = replay->member(Replay::kOptionNode);
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    EXPECT_TRUE(holder->getParent()->isVisible());
    EXPECT_FALSE(replay->member(Replay::kMenuWindow)->getParent()->isVisible());
    EXPECT_FALSE(replay->isTouchEnabled());

    KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().battleFlag2 = true;
    replay->pressedOptionClose(nullptr, CCControlEventTouchUpInside);
    EXPECT_EQ(holder->getChildrenCount(), 0u);
    EXPECT_FALSE(holder->getParent()->isVisible());
    EXPECT_TRUE(replay->member(Replay::kMenuWindow)->getParent()->isVisible());
    EXPECT_TRUE(replay->isSpeedDouble());
    EXPECT_FLOAT_EQ(CCDirector::sharedDirector()->getScheduler()->getTimeScale(), 2.f);
}

TEST_F(PvpReplaySceneTest, ADialogButtonLeavesForTheRealTimeMenuOrTheTopMenu)
{
    const std::pair<const char*, const char*> cases[] = {
        {"pvp_conn_err_ok", "pvp/CCBScenePvpRealTimeBattleMenu.ccbi"},
        {"validationerror", "pvp/CCBScenePvpTrialMenu.ccbi"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(openReplay(), nullptr);
        replay->pressedDialogButtonName(c.first);
        EXPECT_EQ(shownScene(), c.second) << c.first;
        host.advance(0.6f);
    }
}

TEST_F(PvpReplaySceneTest, ARetiredRivalShowsTheWinAndTheRoundLimitTheLoss)
{
    TestSoundBank bank({{"me_0004", 0, 500}, {"me_0002", 0, 500}});
    setup->setIsRivalRetire(true);
    ASSERT_NE(openReplay(), nullptr);
    EXPECT_EQ(replay->getInputState(), 12) << "the win without a round";
    EXPECT_TRUE(replay->member(Replay::kEffectWin)->isVisible());
    EXPECT_TRUE(replay->member(Replay::kEffectKami)->isVisible());
    host.advance(1.5f);
    EXPECT_EQ(replay->getTurn(), 1) << "no round was played";

    setup->setIsRivalRetire(false);
    ASSERT_NE(openReplay(), nullptr);
    replay->battleRoundOverEvent();
    TestSoundBank::advance(host, 0.04f);
    EXPECT_EQ(TestSoundBank::jinglePlaying(), "me_0002");
    EXPECT_EQ(replay->getInputState(), 8);
    EXPECT_FALSE(replay->member(Replay::kTextTurnCount)->isVisible());
    EXPECT_TRUE(replay->member(Replay::kEffectLose)->isVisible());
    EXPECT_EQ(setup->getBattleResult(), 2);
}

TEST_F(PvpReplaySceneTest, AnEscapeEndsAsARetirementAndTheTouchAfterTheEffectsLeavesForTheTopMenu)
{
    ASSERT_NE(openReplay(), nullptr);
    host.advance(0.1f);
    replay->pressedMenu(nullptr, CCControlEventTouchUpInside);
    EXPECT_EQ(replay->getInputState(), 11);
    EXPECT_TRUE(replay->member(Replay::kMenuWindow)->isVisible());
    replay->pressedMenuEscape(nullptr, CCControlEventTouchUpInside);
    EXPECT_TRUE(replay->member(Replay::kConfirmWindow)->isVisible());
    replay->pressedMenuConfirmYes(nullptr, CCControlEventTouchUpInside);
    EXPECT_TRUE(setup->getIsRetire());
    EXPECT_FALSE(replay->member(Replay::kMenuWindow)->isVisible());
    EXPECT_EQ(replay->getInputState(), 8);
    EXPECT_TRUE(replay->member(Replay::kEffectLose)->isVisible());

    replay->ccTouchEnded(nullptr, nullptr);
    EXPECT_EQ(replay->getInputState(), 8) << "not before the effects have ended";
    waitForEffects();
    sounds.clear();
    replay->ccTouchEnded(nullptr, nullptr);
    EXPECT_EQ(sounds, std::vector<std::string>{"se_00001"});
    EXPECT_EQ(replay->getInputState(), 13);
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpTrialMenu.ccbi");
    EXPECT_EQ(PvpReplayInfoManager::getInstance(), nullptr);
    EXPECT_EQ(PvpActionInfoManager::getInstance(), nullptr);
}

} // namespace
} // namespace ccb_test
