// The end of the PvP battle scene: the finish request of each battle kind and its body, the
// check log, the reply's effects, the staging on ticked time, the closing touch and the next
// scene.

#include <gtest/gtest.h>

#include "Classes/ccb/PvpBattleSceneTest.h"
#include "Classes/ccb/TestSoundBank.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpRewardManager.h"
#include "common/JsonRead.h"
#include "data/JsonUtil.h"
#include "engine/network/FakeHttpTransport.h"
#include "map/PlayingDungeonManager.h"
#include "sprite/CCSpriteQuestIcon.h"

namespace ccb_test {
namespace {

using engine::FakeHttpAnswer;

const char* const kFinish = "pvp/battle/finishBattle";
const char* const kFinishEndless = "pvp/battle/finishBattleEndless";
const char* const kFinishRealTime = "pvp/battle/finishBattleRealTime";
const char* const kCSLog = "pvp/battle/write_pvp_cs_log";
const FakeHttpAnswer kOk = FakeHttpAnswer::respond("{\"result_code\": 1}");

picojson::object parse(const std::string& text)
{
    picojson::value v;
    JsonUtil::parse(text, v);
    return v.is<picojson::object>() ? v.get<picojson::object>() : picojson::object();
}

class PvpBattleFinishTest : public PvpBattleSceneTest {
protected:
    PvpBattleFinishTest()
    {
        writeStrings("\"CCBSCENEPVPBATTLEREALTIME_7952_0_135\" = \"Finish failed\";\n"
                     "\"CCBSCENEPVPBATTLEREALTIME_9296_00_135\" = \"Error\";\n");
        setup->attackerUserInfo.userId = 42;
        setup->defenderUserInfo.userId = 77;
        setup->setBattleId(900);
        http->answer(kFinish, kOk);
        http->answer(kFinishEndless, kOk);
        http->answer(kFinishRealTime, kOk);
        http->answer(kCSLog, kOk);
    }
    ~PvpBattleFinishTest() override
    {
        PvpRankLeagueInfoManager::deleteInstance();
        PvpRewardManager::deleteInstance();
        PlayingDungeonManager::sharedPlayingDungeonManager()->setBattleFinish(false);
    }

    // The scene opened with the battle held, so that only the test ends it.
    Scene* openHeld()
    {
        if (!open()) {
            return nullptr;
        }
        scene->unscheduleAllSelectors();
        if (PvpBattleRealTimeManager* manager = PvpBattleRealTimeManager::sharedInstance()) {
            manager->unscheduleAllSelectors();
        }
        return scene;
    }
    // A new session with the fixture's teams, after a leave that dropped it.
    void renewSession()
    {
        const PvpSetupManager* old = PvpSetupManager::getInstance();
        const SavePvpTeamData attackers = old ? old->attackerTeam : kept.attackerTeam;
        const SavePvpTeamData defenders = old ? old->defenderTeam : kept.defenderTeam;
        if (old) {
            kept.attackerTeam = attackers;
            kept.defenderTeam = defenders;
        }
        PvpSetupManager::deleteInstance();
        setup = PvpSetupManager::createInstance();
        setup->attackerTeam = attackers;
        setup->defenderTeam = defenders;
        setup->setIsAttackerSide(true);
        setup->setSeed(5);
    }
    struct {
        SavePvpTeamData attackerTeam;
        SavePvpTeamData defenderTeam;
    } kept;
    std::vector<std::string> paths()
    {
        std::vector<std::string> out;
        for (const engine::FakeHttpSent& s : http->sent()) {
            const size_t at = s.url.find("pvp/");
            out.push_back(at == std::string::npos ? s.url : s.url.substr(at));
        }
        return out;
    }
    picojson::object body(const char* path) { return parse(http->lastSent(path)->body); }
    // The channel's "battleResult" after a live battle's own went out.
    void channelAcknowledges()
    {
        const std::string text = R"({"uri": "battleResult"})";
        GameWebSocket::Data data;
        data.bytes = text.data();
        data.len = text.size();
        scene->onMessage(data);
    }
    picojson::object history(const char* path) { return JsonRead::object(body(path), "pvp_battle_history"); }
    // Ticks until the staging lets a touch through.
    void finishStaging()
    {
        for (int i = 0; i < 60 && !(scene->isEffectsDone() && scene->getJingleState() == 2); ++i) {
            host.advance(0.1f);
        }
    }
    void touch() { scene->ccTouchEnded(nullptr, nullptr); }
    std::string shownScene() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    engine::CCTransitionFade* fade() const
    {
        return dynamic_cast<engine::CCTransitionFade*>(host.director()->getNextScene()
                                                           ? host.director()->getNextScene()
                                                           : host.director()->getRunningScene());
    }
};

TEST_F(PvpBattleFinishTest, EachKindSendsItsFinishRequestAndTheOfflineKindsTheirCheckLog)
{
    struct Case {
        int kind;
        bool won;
        std::vector<std::string> paths;
        int winner;
        int staging;  // 12 win, 8 loss, 0 none
    };
    const Case cases[] = {
        {2, true, {kFinish, kCSLog}, 42, 12},
        {6, false, {kFinish, kCSLog}, 77, 8},
        {9, true, {kFinishEndless}, 42, 12},
        {0, true, {}, 0, 0},
        {12, false, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        http->clearSent();
        setup->battleKind = c.kind;
        setup->setIsRivalRetire(c.won);
        setup->setIsRetire(!c.won);
        PvpEndlessBattleInfoManager::createInstance();
        ASSERT_NE(open(), nullptr);
        host.advance(0.1f);
        EXPECT_EQ(paths(), c.paths);
        if (c.staging != 0) {
            EXPECT_EQ(scene->getInputState(), c.staging);
        } else {
            EXPECT_NE(scene->getInputState(), 12) << "no staging without a request";
            EXPECT_NE(scene->getInputState(), 8);
        }
        if (c.paths.empty()) {
            continue;
        }
        const picojson::object sent = history(c.paths[0].c_str());
        EXPECT_EQ(JsonRead::num(sent, "winner_id"), c.winner);
        EXPECT_EQ(JsonRead::num(sent, "battle_id"), 900);
        EXPECT_EQ(JsonRead::truthy(sent, "retire_flag"), !c.won);
        if (c.kind == 9) {
            EXPECT_TRUE(JsonRead::has(body(kFinishEndless), "tmpbtldata"));
        } else {
            const picojson::object log = body(kCSLog);
            EXPECT_TRUE(JsonRead::has(log, "rcs_list"));
            EXPECT_EQ(JsonRead::num(log, "bid"), 900);
        }
    }
}

TEST_F(PvpBattleFinishTest, AFreeBattlePlayedToItsEndSendsEveryRoundInItsCheckLog)
{
    http->answer("pvp/battle/write_pvp_action_log", kOk);
    setup->setFinalRound(3);
    ASSERT_NE(open(), nullptr);
    for (int i = 0; i < 6000 && !http->lastSent(kCSLog); ++i) {
        leaveRoundToAI(scene);
        host.advance(0.1f);
    }
    ASSERT_NE(http->lastSent(kCSLog), nullptr);
    int rounds = 0;
    for (const engine::FakeHttpSent& sent : http->sent()) {
        if (sent.url.find("write_pvp_action_log") != std::string::npos) {
            EXPECT_EQ(JsonRead::num(parse(sent.body), "r"), ++rounds);
        }
    }
    ASSERT_EQ(rounds, 3) << "both sides stand until the round limit";
    EXPECT_EQ(JsonRead::num(history(kFinish), "winner_id"), 1000000000);
    const picojson::object log = body(kCSLog);
    const picojson::array& kept = JsonRead::array(log, "rcs_list");
    ASSERT_EQ(kept.size(), static_cast<size_t>(rounds));
    for (int r = 1; r <= rounds; ++r) {
        const picojson::object& round = JsonRead::object(kept[r - 1], "rcsi");
        EXPECT_EQ(JsonRead::num(round, "r"), r);
        EXPECT_FALSE(JsonRead::array(round, "csi").empty()) << "round " << r;
    }
    EXPECT_EQ(JsonRead::num(history(kFinish), "progress_turn"), BattleManager::sharedBattleManager()->getTurnNo());
    host.advance(0.1f);
    EXPECT_TRUE(scene->getInputState() == 12 || scene->getInputState() == 8);
}

TEST_F(PvpBattleFinishTest, TheRoundLimitIsALossWithTheRoundOverWinnerAndTheLossStaging)
{
    TestSoundBank bank({{"me_0002", 0, 400}});
    ASSERT_NE(openHeld(), nullptr);
    setup->setIsRoundOver(true);
    scene->battleRoundOverEvent();
    EXPECT_FALSE(scene->member(Scene::kTextTurnCount)->isVisible());
    EXPECT_EQ(setup->getBattleResult(), 2);
    host.advance(0.1f);
    EXPECT_EQ(JsonRead::num(history(kFinish), "winner_id"), 1000000000);
    EXPECT_EQ(scene->getInputState(), 8);
    EXPECT_TRUE(scene->member(Scene::kEffectLose)->isVisible());
    EXPECT_FALSE(scene->member(Scene::kEffectWin)->isVisible());
    EXPECT_TRUE(scene->member(Scene::kTacticsChangeLabel)->isVisible());
    EXPECT_FALSE(scene->member(Scene::kTacticsOff)->isVisible());
    EXPECT_TRUE(at(Scene::kPartyTagBase)->getIcon()->isMasked());
    TestSoundBank::advance(host, 0.04f);
    EXPECT_EQ(TestSoundBank::jinglePlaying(), "me_0002");
}

TEST_F(PvpBattleFinishTest, ATouchLeavesOnlyOnceTheJingleAndTheEffectsHaveEnded)
{
    TestSoundBank bank({{"me_0004", 0, 1000}});
    setup->setIsRivalRetire(true);
    ASSERT_NE(open(), nullptr);
    host.advance(0.1f);
    ASSERT_EQ(scene->getInputState(), 12);
    // The jingle lasts 1.0 s + 0.3 s; the effects end earlier.
    host.advance(1.0f);
    sounds.clear();
    touch();
    EXPECT_EQ(scene->getInputState(), 12);
    EXPECT_TRUE(sounds.empty());
    host.advance(0.3f);
    finishStaging();
    ASSERT_EQ(scene->getJingleState(), 2);
    touch();
    EXPECT_EQ(sounds, std::vector<std::string>{"se_00001"});
    EXPECT_EQ(scene->getInputState(), 13);
    EXPECT_TRUE(PlayingDungeonManager::sharedPlayingDungeonManager()->getBattleFinish());
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpFreeBattleMenu.ccbi");
    ASSERT_NE(fade(), nullptr);
    EXPECT_FLOAT_EQ(fade()->getDuration(), 0.5f);
    EXPECT_EQ(PvpSetupManager::getInstance(), nullptr) << "the free battle's session ends";
    EXPECT_EQ(PvpCSLogManager::getInstance(), nullptr);
    EXPECT_EQ(PvpActionInfoManager::getInstance(), nullptr);
    setup = nullptr;
    touch();
    EXPECT_EQ(sounds.size(), 1u) << "the second touch does nothing";
}

TEST_F(PvpBattleFinishTest, ATouchBeforeTheEffectsHaveEndedDoesNothingAndAfterABattleEndTouchPopsTheScene)
{
    setup->setIsRetire(true);
    ASSERT_NE(open(), nullptr);
    host.advance(0.1f);
    ASSERT_EQ(scene->getInputState(), 8);
    host.advance(0.25f);
    ASSERT_EQ(scene->getJingleState(), 2) << "a jingle of no length ends after 0.3 s";
    ASSERT_FALSE(scene->isEffectsDone());
    touch();
    EXPECT_EQ(scene->getInputState(), 8);

    scene->battleEndEnable();
    touch();
    EXPECT_TRUE(PlayingDungeonManager::sharedPlayingDungeonManager()->getBattleFinish());
    EXPECT_EQ(scene->getInputState(), 8) << "nothing else is looked at";
    EXPECT_TRUE(sounds.empty() || sounds.back() != "se_00001");
}

TEST_F(PvpBattleFinishTest, AFailedFinishOffersARetryThatSendsItAgain)
{
    http->answerOnce(kFinish, FakeHttpAnswer::failure());
    setup->setIsRivalRetire(true);
    ASSERT_NE(open(), nullptr);
    host.advance(0.1f);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "se_00013"), sounds.end());
    ASSERT_TRUE(scene->isErrorDialogOpen());
    std::vector<DialogObj*> dialogs = openDialogs(scene);
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(itemText(dialogs.back(), "title"), "Error");
    EXPECT_EQ(itemText(dialogs.back(), "info_1"), "Finish failed");
    EXPECT_EQ(buttonNames(dialogs.back()), std::vector<std::string>{"http_connection_retry_buttion_ok"});
    EXPECT_NE(scene->getInputState(), 12);
    settle();
    pressButton(dialogs.back(), "http_connection_retry_buttion_ok");
    host.advance(0.1f);
    EXPECT_FALSE(scene->isErrorDialogOpen());
    EXPECT_EQ(paths(), (std::vector<std::string>{kFinish, kFinish, kCSLog}));
    EXPECT_EQ(scene->getInputState(), 12);
}

TEST_F(PvpBattleFinishTest, AFailedCheckLogStillStagesTheResult)
{
    http->answer(kCSLog, FakeHttpAnswer::failure());
    setup->setIsRetire(true);
    ASSERT_NE(open(), nullptr);
    host.advance(0.1f);
    EXPECT_EQ(paths(), (std::vector<std::string>{kFinish, kCSLog}));
    EXPECT_EQ(scene->getInputState(), 8);
    EXPECT_FALSE(scene->isErrorDialogOpen());
}

TEST_F(PvpBattleFinishTest, AReplyAfterTheSceneHasGoneReachesNoOne)
{
    http->hold(true);
    setup->setIsRivalRetire(true);
    ASSERT_NE(open(), nullptr);
    host.advance(0.05f);
    ASSERT_EQ(http->pending(), 1u);
    writeScene("CCBSceneFinishOther.ccbi");
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneFinishOther.ccbi", nullptr, nullptr);
    host.advance(0.1f);
    ASSERT_EQ(shownScene(), "CCBSceneFinishOther.ccbi");
    http->hold(false);
    http->releaseAll();
    host.advance(0.1f);
    EXPECT_EQ(paths(), std::vector<std::string>{kFinish}) << "no check log from a gone scene";
}

TEST_F(PvpBattleFinishTest, ALiveBattleSendsItsFinishOnTheChannelsResultAndADrawIsStagedAsALoss)
{
    setup->battleKind = 1;
    GameWebSocket::sharedManager()->setOpen(true);
    ASSERT_NE(openHeld(), nullptr);
    scene->battleLoseEvent();
    setup->setBattleResult(0);
    host.advance(0.1f);
    EXPECT_TRUE(paths().empty()) << "the finish waits for the channel";
    channelAcknowledges();
    host.advance(0.1f);
    ASSERT_EQ(paths(), std::vector<std::string>{kFinishRealTime});
    EXPECT_TRUE(JsonRead::has(body(kFinishRealTime), "csi"));
    EXPECT_EQ(JsonRead::num(body(kFinishRealTime), "round"), BattleManager::sharedBattleManager()->getTurnNo());
    EXPECT_EQ(scene->getInputState(), 8);
    EXPECT_TRUE(scene->member(Scene::kEffectLose)->isVisible());
}

// The server refusing a live battle's result (a second win, a stranger's result) is shown, and
// the result is not staged as if it had been taken.
TEST_F(PvpBattleFinishTest, ARefusedLiveResultIsShownAndNotStaged)
{
    setup->battleKind = 1;
    http->answerOnce(kFinishRealTime, FakeHttpAnswer::respond(R"({"result_code": 90, "error": "refused"})"));
    GameWebSocket::sharedManager()->setOpen(true);
    ASSERT_NE(openHeld(), nullptr);
    setup->setBattleResult(1);
    scene->battleWinEvent(false);
    channelAcknowledges();
    host.advance(0.1f);
    ASSERT_EQ(paths(), std::vector<std::string>{kFinishRealTime});
    std::vector<DialogObj*> dialogs = openDialogs(scene);
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(buttonNames(dialogs.back()), std::vector<std::string>{"http_pvp_errdig_ok"});
    EXPECT_NE(scene->getInputState(), 12);
    EXPECT_FALSE(scene->isErrorDialogOpen()) << "no retry of a refused result";
}

TEST_F(PvpBattleFinishTest, ALeagueWinWithANewChallengerWritesItsResumeFileAndStillShowsTheLeagueResult)
{
    setup->battleKind = 6;
    PvpRankLeagueInfoManager::createInstance();
    http->answer(kFinish, FakeHttpAnswer::respond(
                              "{\"result_code\": 1, \"challenger_flg\": 1, \"final_round\": 7,"
                              " \"pvp_battle_history\": {\"seed\": 77, \"battle_id\": 901, \"attacker_id\": 42,"
                              " \"defender_id\": 88}, \"def_user_info\": {\"name\": \"Newcomer\"}}"));
    setup->setIsRivalRetire(true);
    ASSERT_NE(open(), nullptr);
    host.advance(0.1f);
    EXPECT_EQ(PvpRankLeagueInfoManager::getInstance()->newChallengerFlag, 1);
    EXPECT_EQ(setup->getBattleId(), 901) << "the challenger is the next rival";
    PvpRetryManager::deleteInstance();
    ASSERT_EQ(PvpRetryManager::createInstance()->readBattleDataPvp(), 0);
    EXPECT_TRUE(PvpRetryManager::getIsBattleNewChallenger());
    PvpRetryManager::setBattleStatusDefault();
    finishStaging();
    touch();
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpRankLeagueBattleResult.ccbi");
}

TEST_F(PvpBattleFinishTest, AnEndlessWinWithANextBattleReopensTheIntroInWhiteWithTheNextStageStored)
{
    setup->battleKind = 9;
    PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::createInstance();
    endless->selectedCampaignId = 7;
    pvpendlessbattledata::endlesseventdata event;
    event.campaignId = 7;
    event.info.maxBattleCount = 10;
    event.info.name = "Tower";
    event.info.iconPath = "images/tower.png";
    event.info.partFile = "tower.ccbi";
    endless->eventList = {event};
    http->answer(kFinishEndless, FakeHttpAnswer::respond(
                                     "{\"result_code\": 1, \"battle_no\": 4, \"win_chain\": 3,"
                                     " \"highest_win_chain\": 3, \"final_round\": 9,"
                                     " \"pvp_battle_history\": {\"seed\": 8, \"battle_id\": 950}}"));
    setup->setIsRivalRetire(true);
    ASSERT_NE(open(), nullptr);
    host.advance(0.1f);
    EXPECT_TRUE(endless->isNextBattle);
    EXPECT_EQ(endless->getSelectedEventData()->winChain, 3);
    finishStaging();
    touch();
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpBattleStart.ccbi");
    ASSERT_NE(fade(), nullptr);
    EXPECT_EQ(fade()->getColor().r, 255);
    EXPECT_EQ(fade()->getColor().b, 255);
    PvpRetryManager::deleteInstance();
    ASSERT_EQ(PvpRetryManager::createInstance()->readBattleDataPvp(), 0);
    EXPECT_TRUE(PvpRetryManager::getIsBattleEndlessStart());
    EXPECT_EQ(PvpSetupManager::getInstance()->getBattleId(), 950) << "the next stage's battle";
}

TEST_F(PvpBattleFinishTest, TheNextSceneOfEveryRow)
{
    enum Endless { kNone, kNext, kFinishedNoEvent, kFinishedOneEvent, kFinishedTwoEvents, kRunning };
    struct Case {
        const char* name;
        int kind;
        bool won;
        int oldLeader;
        Endless endless;
        bool rewardsWaiting;
        const char* next;
        bool white;
        bool sessionKept;
    };
    const Case cases[] = {
        {"endless stage won before", 9, true, 5, kRunning, false, "pvp/CCBScenePvpBattleStart.ccbi", true, true},
        {"rank-up", 7, true, 0, kNone, false, "pvp/CCBScenePvpBattleResultPromoteIn.ccbi", false, true},
        {"league", 6, false, 0, kNone, true, "pvp/CCBScenePvpRankLeagueBattleResult.ccbi", false, true},
        {"challenger", 8, true, 0, kNone, false, "pvp/CCBScenePvpRankLeagueBattleResult.ccbi", false, true},
        {"endless next", 9, true, 0, kNext, false, "pvp/CCBScenePvpBattleStart.ccbi", true, true},
        {"endless lost", 9, false, 0, kRunning, false, "pvp/CCBScenePvpEndlessDetailMenu.ccbi", false, false},
        {"endless done, none", 9, true, 0, kFinishedNoEvent, false, "pvp/CCBScenePvpTrialMenu.ccbi", false, false},
        {"endless done, one", 9, true, 0, kFinishedOneEvent, false, "pvp/CCBScenePvpEndlessDetailMenu.ccbi", false,
         false},
        {"endless done, two", 9, true, 0, kFinishedTwoEvents, false, "pvp/CCBScenePvpEndlessBattleMenu.ccbi", false,
         false},
        {"endless won", 9, true, 0, kRunning, false, "pvp/CCBScenePvpCampainReward.ccbi", false, true},
        {"rewards waiting", 2, true, 0, kNone, true, "pvp/CCBScenePvpCampainReward.ccbi", false, true},
        {"free", 3, false, 0, kNone, false, "pvp/CCBScenePvpFreeBattleMenu.ccbi", false, false},
        {"live history", 10, true, 0, kNone, false, "pvp/CCBScenePvpRealTimeBattleMenu.ccbi", false, true},
        {"live", 1, true, 0, kNone, false, "pvp/CCBScenePvpTrialMenu.ccbi", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renewSession();
        setup->battleKind = c.kind;
        GameWebSocket::sharedManager()->setOpen(true);
        ASSERT_NE(openHeld(), nullptr);
        setup->setBattleResult(c.won ? 1 : 2);
        PvpRetryManager::createInstance()->oldEnemyLeaderKindId = c.oldLeader;
        PvpRewardManager* rewards = PvpRewardManager::createInstance();
        rewards->rewardList.assign(c.rewardsWaiting ? 1 : 0, pvprewarddata::pvprewarddatastruct());
        PvpEndlessBattleInfoManager::deleteInstance();
        if (c.endless != kNone) {
            PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::createInstance();
            pvpendlessbattledata::endlesseventdata running;
            running.campaignId = 7;
            running.info.maxBattleCount = 10;
            running.info.endTime = 4102444800;
            running.rewards[5] = {};
            pvpendlessbattledata::endlesseventdata over = running;
            over.campaignId = 8;
            over.info.startTime = 2;
            over.info.endTime = 3;
            endless->eventList = {over, running, running};
            endless->eventList.resize(c.endless == kFinishedTwoEvents ? 3 : c.endless == kFinishedOneEvent ? 2 : 1);
            endless->selectedCampaignId = 8;
            endless->isNextBattle = c.endless == kNext;
            endless->isAlreadyClear = c.endless >= kFinishedNoEvent && c.endless <= kFinishedTwoEvents;
            endless->startBattleNum = 6;
        }
        scene->goNextScene();
        EXPECT_EQ(shownScene(), c.next);
        ASSERT_NE(fade(), nullptr);
        EXPECT_FLOAT_EQ(fade()->getDuration(), 0.5f);
        EXPECT_EQ(fade()->getColor().r, c.white ? 255 : 0);
        EXPECT_EQ(PvpSetupManager::getInstance() != nullptr, c.sessionKept);
        EXPECT_EQ(PvpRewardManager::getInstance() != nullptr, c.kind != 1);
        if (c.oldLeader != 0) {
            EXPECT_EQ(PvpRetryManager::getInstance()->oldEnemyLeaderKindId, 0);
        }
        if (c.endless == kFinishedOneEvent) {
            EXPECT_EQ(PvpEndlessBattleInfoManager::getInstance()->selectedCampaignId, 8) << "the list's first";
        }
        host.advance(0.6f);
        PvpRetryManager::deleteInstance();
        PvpRetryManager::setBattleStatusDefault();
    }
}

} // namespace
} // namespace ccb_test
