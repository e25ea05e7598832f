// The replay scene from the sample pack over a recorded battle: the opponents' places, the
// speed button, the retirements and the round limit, the escape and the leave after the end
// effects; a record of several rounds played through to its recorded result.

#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/battle/PvpReplayEntry.h"
#include "Classes/ccb/PvpBattleSceneTest.h"
#include "Classes/ccb/TestSoundBank.h"
#include "battle/pvp/PvpReplayInfoManager.h"
#include "ccb/scene/pvp/CCBScenePvpBattleRealTimeReplay.h"
#include "support/TestReply.h"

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
                     "\"CCBSCENEPVPBATTLEREALTIMEREPLAY_545_0\" = \"You gave up\";\n"
                     "\"PVPBATTLEREALTIMEREPLAYMANAGER_432_0_135\" = \"Replay won\";\n");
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
    // The record read as the history scene reads it, over the session's two parties.
    void record(const std::string& reply)
    {
        testing_support::TestReply r(reply);
        PvpReplayInfoManager::getInstance()->getBattleLogInfo(r.data, setup->attackerTeam, setup->defenderTeam);
    }
    // Ticks until the end staging has begun; the turns shown on the way.
    std::vector<int> playToTheStaging()
    {
        std::vector<int> turns;
        for (int i = 0; i < 20000 && replay->getInputState() != 8 && replay->getInputState() != 12; ++i) {
            if (turns.empty() || turns.back() != replay->getTurn()) {
                turns.push_back(replay->getTurn());
            }
            host.advance(0.05f);
        }
        return turns;
    }
    // The battle log in rounds, split at the round banners.
    static std::vector<std::vector<std::string>> loggedRounds()
    {
        std::vector<std::vector<std::string>> rounds(1);
        for (const std::string& line : BattleManager::sharedBattleManager()->getBattleLog()) {
            if (line.rfind("42 ", 0) == 0) {
                rounds.emplace_back();
            } else {
                rounds.back().push_back(line);
            }
        }
        return rounds;
    }
    static bool has(const std::vector<std::string>& lines, const std::string& line)
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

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

// The screen as a watcher sees it on a 480-point screen, laid out as the live battle: the party
// icons stand clear of the strip's gauges, numbers and levels and of the battle message; the
// commands the replay does not take are not shown; the buttons and texts along the top stand
// clear of each other; all lie on the screen.
TEST_F(PvpReplaySceneTest, TheIconsTheStripAndTheTopTextsStandApartOnTheScreen)
{
    ASSERT_NE(openReplay(), nullptr);
    auto* window = dynamic_cast<CCSpriteBattleMessageWindow*>(replay->member(Replay::kMessageWindow));
    ASSERT_NE(window, nullptr);
    window->setMessage(std::string("Ember attacks Frost!"), true);
    std::vector<DrawnPart> strip;
    stripPieces(replay->member(Replay::kStatus), "_status", strip);
    ASSERT_GT(window->getChildrenCount(), 0u);
    strip.push_back({"the battle message", drawnBox(static_cast<CCNode*>(window->getChildren()->objectAtIndex(0)))});
    ASSERT_GT(strip.size(), 15u);
    for (const DrawnPart& icon : partyIcons(replay->member(Replay::kThumbnail))) {
        EXPECT_TRUE(onTheScreen(icon.rect)) << icon.name << rectAt(icon.rect);
        for (const DrawnPart& p : strip) {
            EXPECT_TRUE(apart(icon.rect, p.rect)) << icon.name << rectAt(icon.rect) << " over " << p.name << rectAt(p.rect);
        }
    }
    for (const DrawnPart& p : strip) {
        EXPECT_TRUE(onTheScreen(p.rect)) << p.name << rectAt(p.rect);
    }
    EXPECT_FALSE(replay->member(Replay::kCommand)->isVisible());
    std::vector<DrawnPart> top;
    for (Replay::Member m : {Replay::kSpeedButton, Replay::kMenuButton, Replay::kTxtPlayerName, Replay::kTxtPlayerRank,
                             Replay::kTxtRivalName, Replay::kTxtRivalRank, Replay::kTextTurnCount}) {
        top.push_back({Replay::kMemberNames[m], drawnBox(replay->member(m))});
    }
    expectApartOnTheScreen(top);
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

// The leader's recorded commands: defend, attack the second rival, defend. The others act by
// their tactics; nobody falls in three rounds.
std::vector<std::string> leadersRounds()
{
    using testing_support::replayEntry;
    return {replayEntry(true, 0, 1, -1, 2), replayEntry(true, 0, 1, 1, 1), replayEntry(true, 0, 1, -1, 2)};
}

TEST_F(PvpReplaySceneTest, ARecordPlaysEveryRoundAsRecordedThenItsWinAndTheTouchLeavesForTheTopMenu)
{
    TestSoundBank bank({{"me_0004", 0, 500}});
    record(testing_support::replayRecord(10001, leadersRounds()));
    ASSERT_NE(openReplay(), nullptr);
    EXPECT_EQ(playToTheStaging(), (std::vector<int>{1, 2, 3, 4})) << "the rounds counted down to the record's end";
    const std::vector<std::vector<std::string>> rounds = loggedRounds();
    ASSERT_EQ(rounds.size(), 4u);
    // A defence is announced; the leader's attack (no damage at these levels) names its target,
    // whom nobody else strikes.
    for (size_t r = 0; r < 3; ++r) {
        SCOPED_TRACE(::testing::PrintToString(rounds[r]));
        EXPECT_EQ(has(rounds[r], "20 M10 0"), r != 1) << "round " << r + 1;
        EXPECT_EQ(has(rounds[r], "37 M21 0"), r == 1) << "round " << r + 1;
    }
    EXPECT_TRUE(has(rounds[3], "0 Replay won 0")) << "the record's result at the start of round 4";

    EXPECT_EQ(replay->getInputState(), 12);
    EXPECT_EQ(setup->getBattleResult(), 1);
    EXPECT_TRUE(replay->member(Replay::kEffectWin)->isVisible());
    TestSoundBank::advance(host, 0.04f);
    EXPECT_EQ(TestSoundBank::jinglePlaying(), "me_0004");
    waitForEffects();
    replay->ccTouchEnded(nullptr, nullptr);
    EXPECT_EQ(replay->getInputState(), 13);
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpTrialMenu.ccbi");
}

TEST_F(PvpReplaySceneTest, TheRecordedRoundLimitAndTheSessionsRoundLimitEndInTheLossStaging)
{
    const struct {
        int winner;
        int finalRound;
        long leaderDefences;
    } cases[] = {
        {1000000000, 6, 2},  // the record ends after its three rounds; its winner is the round limit
        {10001, 2, 1},       // the session's last round comes before the record's third
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finalRound);
        TestSoundBank bank({{"me_0002", 0, 500}});
        setup->setFinalRound(c.finalRound);
        record(testing_support::replayRecord(c.winner, leadersRounds()));
        ASSERT_NE(openReplay(), nullptr);
        playToTheStaging();
        EXPECT_EQ(replay->getInputState(), 8);
        EXPECT_EQ(setup->getBattleResult(), 2);
        EXPECT_FALSE(replay->member(Replay::kTextTurnCount)->isVisible());
        EXPECT_TRUE(replay->member(Replay::kEffectLose)->isVisible());
        const std::vector<std::vector<std::string>> rounds = loggedRounds();
        EXPECT_EQ(std::count_if(rounds.begin(), rounds.end(), [](const auto& r) { return has(r, "20 M10 0"); }),
                  c.leaderDefences)
            << "the rounds played";
        EXPECT_FALSE(has(rounds.back(), "0 Replay won 0"));
        TestSoundBank::advance(host, 0.04f);
        EXPECT_EQ(TestSoundBank::jinglePlaying(), "me_0002");
        waitForEffects();
        replay->ccTouchEnded(nullptr, nullptr);
        EXPECT_EQ(shownScene(), "pvp/CCBScenePvpTrialMenu.ccbi");
        host.advance(0.6f);
        PvpReplayInfoManager::createInstance();
    }
}

} // namespace
} // namespace ccb_test
