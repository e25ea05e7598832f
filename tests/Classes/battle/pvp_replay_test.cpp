// The replay of a recorded PvP battle: the record read from a "getRecord" reply (rounds,
// winner, tactics of a side without entries) and the battle played again from it.

#include "PvpRealTimeTest.h"
#include "PvpReplayEntry.h"

#include "battle/PvpBattleRealTimeReplayManager.h"
#include "battle/pvp/PvpReplayInfoManager.h"
#include "common/CCLocalizedString.h"
#include "data/SavePvpTeamData.h"
#include "sprite/CCSpriteQuestIcon.h"
#include "support/TestReply.h"

namespace {

using namespace testing_support;

SavePvpTeamData team(int tactic)
{
    SavePvpTeamData t;
    for (int i = 0; i < 5; ++i) {
        t.setStrategy(i, tactic);
    }
    return t;
}

class PvpReplayRecord : public PvpRealTimeBattle {
public:
    ~PvpReplayRecord() override { PvpReplayInfoManager::deleteInstance(); }
    PvpReplayInfoManager* read(const std::string& reply)
    {
        PvpReplayInfoManager::deleteInstance();
        PvpReplayInfoManager* info = PvpReplayInfoManager::createInstance();
        TestReply r(reply);
        info->getBattleLogInfo(r.data, team(2), team(3));
        return info;
    }
};

TEST_F(PvpReplayRecord, RoundsWinnerAndTacticsOfASideWithoutEntries)
{
    // Round 1 from both sides, round 2 from the defender only; an entry without actor.
    PvpReplayInfoManager* info = read(R"({"winner_id": 10001, "pvp_action_log": [
        {"round": 1, "action": [)" + replayEntry(true, 0, 1) + "," + replayEntry(false, 1, 0) + "," +
                                      R"({"av": 100103, "tv": 0}]},
        {"round": 2, "action": [)" + replayEntry(false, 0, 4) + R"(]}]})");
    EXPECT_EQ(info->getWinnerId(), 10001);
    EXPECT_TRUE(info->isWin());
    ASSERT_EQ(info->getReplayRealTimeRoundLogIndex(1), 0);
    ASSERT_EQ(info->getReplayRealTimeRoundLogIndex(2), 1);
    EXPECT_EQ(info->getReplayRealTimeRoundLogIndex(3), -1);
    pvpactionlog::pvppartyactioninfo one = info->getRepalyPartyActionInfo(0);
    EXPECT_TRUE(one.members[0].manual);
    EXPECT_EQ(one.members[0].personalAI, 1);
    EXPECT_EQ(one.members[6].personalAI, 0) << "the defender's entry at party index 1";
    EXPECT_FALSE(one.members[1].manual) << "members without entries act by the AI";
    EXPECT_EQ(one.members[1].personalAI, 2);
    EXPECT_EQ(one.members[5].personalAI, 3);
    // Round 2 has no attacker entry: the attacker's tactics of round 1 are carried over.
    pvpactionlog::pvppartyactioninfo two = info->getRepalyPartyActionInfo(1);
    EXPECT_EQ(two.members[0].personalAI, 1);
    EXPECT_FALSE(two.members[0].manual);
    EXPECT_EQ(two.members[5].personalAI, 4) << "the defender's own entry stays";
    EXPECT_EQ(two.members[6].personalAI, 3) << "the defender had entries: its strategy stays";
    EXPECT_TRUE(info->isExistUser(1, true));
    EXPECT_FALSE(info->isExistUser(2, true));
    EXPECT_TRUE(info->isExistUser(2, false));

    const struct {
        const char* reply;
        int winner;
        bool win;
    } ends[] = {
        {R"({"pvp_action_log": []})", 0, false},
        {R"({"winner_id": 1000000000})", 1000000000, false},
        {R"({"winner_id": 20002, "pvp_action_log": "none"})", 20002, false},
    };
    for (const auto& e : ends) {
        SCOPED_TRACE(e.reply);
        info = read(e.reply);
        EXPECT_EQ(info->getReplayRealTimeRoundLogIndex(1), -1);
        EXPECT_EQ(info->getWinnerId(), e.winner);
        EXPECT_EQ(info->isWin(), e.win);
    }
}

class PvpReplayBattle : public PvpReplayRecord {
public:
    std::map<int, std::string> snapshots;  // the HP and MP of every combatant as each round ends
    std::function<void(int)> atRound = [](int) {};
    void snapshotEachRound()
    {
        pvp.onLabel = [this](int round) {
            atRound(round);
            std::string s;
            for (unsigned i = 0; i < party->count() + enemies->count(); ++i) {
                auto* c = static_cast<BattleCharacter*>(i < party->count() ? party->objectAtIndex(i)
                                                                            : enemies->objectAtIndex(i - party->count()));
                s += std::to_string(c->getParam().now_hp) + "/" + std::to_string(c->getParam().now_mp) + " ";
            }
            snapshots[round] = s;
        };
    }
    int replay(const std::string& reply, const std::vector<int>& own, const std::vector<int>& rivals)
    {
        BattleManager::deleteBattleManager();
        pvp = PvpScene();
        snapshots.clear();
        snapshotEachRound();
        setup->setIsRoundOver(false);
        read(reply);
        PvpBattleRealTimeReplayManager::createBattleManager();
        BattleManager* m = BattleManager::sharedBattleManager();
        makeSides(m, own, rivals, 1);
        m->waitStartingBattle();
        for (float t = 0; t < 600.f && m->getOutcome() == 0; t += 0.05f) {
            frame();
        }
        return m->getOutcome();
    }
    // The fought battle's rounds as the server keeps them: the own side's records of each round.
    std::string recordOf(const std::vector<picojson::object>& logs, int winner)
    {
        picojson::array rounds;
        for (const picojson::object& body : logs) {
            picojson::object round;
            round["round"] = picojson::value(static_cast<double>(JsonRead::num(body, "r")));
            round["action"] = picojson::value(JsonRead::array(body, "pvp_actioninfo_list"));
            rounds.push_back(picojson::value(round));
        }
        picojson::object reply;
        reply["pvp_action_log"] = picojson::value(rounds);
        reply["winner_id"] = picojson::value(static_cast<double>(winner));
        return json(reply);
    }
    bool logged(const std::string& fragment) const
    {
        for (const std::string& line : BattleManager::sharedBattleManager()->getBattleLog()) {
            if (line.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(PvpReplayBattle, AFoughtBattleReplaysToTheSameOutcomeAndRounds)
{
    setup->setBattleStyle(10);
    const std::vector<int> own = {kHero, kHero, kHero};
    const std::vector<int> rivals = {kGoblin, kGoblin, kGoblin, kGoblin};
    snapshotEachRound();
    setUpSides(own, rivals, 3);
    begin();
    ASSERT_EQ(manager()->getOutcome(), 1);
    std::map<int, std::string> fought = snapshots;
    std::string record = recordOf(actionLogs(), 10001);
    ASSERT_GE(fought.size(), 2u);

    EXPECT_EQ(replay(record, own, rivals), 1);
    EXPECT_EQ(snapshots, fought);
    EXPECT_TRUE(logged("PVPBATTLEREALTIMEREPLAYMANAGER") == false) << "decided by the battle itself";
}

TEST_F(PvpReplayBattle, TheRecordingsEnd)
{
    // Three rounds of commands that never end the battle, then the recorded result.
    const std::vector<std::string> rounds(3, replayEntry(true, 0, 5, -1, 2));
    const struct {
        int winner;
        int outcome;
        const char* call;
        const char* text;
    } cases[] = {
        {10001, 1, "win", "PVPBATTLEREALTIMEREPLAYMANAGER_432_0_135"},
        {20002, 2, "lose", "PVPBATTLEREALTIMEREPLAYMANAGER_439_0_135"},
        {0, 2, "lose", nullptr},
        {1000000000, 4, "roundOver", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.winner);
        window = CCSpriteBattleMessageWindow::create();
        root->addChild(window);
        EXPECT_EQ(replay(replayRecord(c.winner, rounds), {kOgre}, {kGoblin}), c.outcome);
        tickFor(0.2f);
        EXPECT_EQ(window->getShownText(), c.text ? CCLocalizedString(c.text, "") : "")
            << "the result's text is shown";
        EXPECT_EQ(BattleManager::sharedBattleManager()->getTurnNo(), 4) << "ended at the start of round 4";
        EXPECT_EQ(pvp.calls.back(), c.call);
        EXPECT_EQ(logged("PVPBATTLEREALTIMEREPLAYMANAGER"), c.text != nullptr);
        if (c.text) {
            EXPECT_TRUE(logged(c.text));
        }
    }
    // An empty record ends at once.
    EXPECT_EQ(replay(R"({"winner_id": 0, "pvp_action_log": []})", {kOgre}, {kGoblin}), 2);
    EXPECT_EQ(BattleManager::sharedBattleManager()->getTurnNo(), 1);
}

TEST_F(PvpReplayBattle, EachRoundsEndClearsTheOwnMembersCommandFrames)
{
    // Every round the member's icon shows a command frame; the round's end takes it away.
    CCSpriteQuestIcon* icon = CCSpriteQuestIcon::create();
    root->addChild(icon);
    atRound = [&](int) {
        BattleCharacter* ogre = member(0);
        ogre->setIcon(icon);
        icon->setFlame(kIconFlameDefence, false);
        ogre->setFlameAI();
    };
    const std::vector<std::string> rounds(3, replayEntry(true, 0, 5, -1, 2));
    ASSERT_EQ(replay(replayRecord(0, rounds), {kOgre}, {kGoblin}), 2);
    ASSERT_FALSE(member(0)->isDied());
    EXPECT_EQ(icon->getFlame(), kIconFlameNone) << "the last round's end";
    EXPECT_FALSE(member(0)->hasFlameAI());
    EXPECT_FALSE(member(0)->getIsActionSetup());
    member(0)->setIcon(nullptr);
}

TEST_F(PvpReplayBattle, ReleasingStopsTheReplayAndClearsTheTutorialAndStartingFlags)
{
    read(replayRecord(0, std::vector<std::string>(3, replayEntry(true, 0, 5, -1, 2))));
    PvpBattleRealTimeReplayManager::createBattleManager();
    BattleManager* m = BattleManager::sharedBattleManager();
    makeSides(m, {kOgre}, {kGoblin}, 1);
    m->waitStartingBattle();
    expectPvpRelease(m);
    const size_t logged = m->getBattleLog().size();
    tickFor(30.f);
    EXPECT_EQ(m->getBattleLog().size(), logged) << "no step of the replay runs after the release";
    EXPECT_EQ(m->getTurnNo(), 0);
    EXPECT_EQ(m->getOutcome(), 0);
}

TEST_F(PvpReplayBattle, AnActorWaitsForTheMessageWindow)
{
    read(replayRecord(0, std::vector<std::string>(3, replayEntry(true, 0, 5, -1, 2))));
    PvpBattleRealTimeReplayManager::createBattleManager();
    BattleManager* m = BattleManager::sharedBattleManager();
    window = CCSpriteBattleMessageWindow::create();
    root->addChild(window);
    makeSides(m, {kOgre}, {kGoblin}, 1);
    window->setMessage("still showing", 1.f);
    const size_t logged = m->getBattleLog().size();
    m->waitStartingBattle();
    tickFor(0.6f);
    EXPECT_EQ(m->getBattleLog().size(), logged) << "nobody acts while the window shows a message";
    for (float t = 0; t < 600.f && m->getOutcome() == 0; t += 0.05f) {
        frame();
    }
    EXPECT_EQ(m->getOutcome(), 2);
    EXPECT_EQ(m->getTurnNo(), 4) << "the replay went on once the window was clear";
}

TEST_F(PvpReplayBattle, AReplayedAttackIsNotCountered)
{
    // Two goblins attack a hero that holds a counter.
    setup->setBattleStyle(10);
    atRound = [this](int round) {
        if (round == 1) {
            ASSERT_TRUE(BattleManager::sharedBattleManager()->addCondition(enemy(0), kCounter, 1));
        }
    };
    const std::string round =
        replayEntry(true, 0, 5, 0, 1) + "," + replayEntry(true, 1, 5, 0, 1) + "," + replayEntry(false, 0, 5, 0, 1);
    replay(replayRecord(0, {round}), {kGoblin, kGoblin}, {kHero});
    EXPECT_TRUE(logged("22 Hero")) << "the goblins' hits land, no counter";
}

TEST_F(PvpReplayBattle, ADecisionBeforeTheLastRecordedRound)
{
    const std::vector<std::string> rounds(10, replayEntry(true, 0, 5, 1));
    EXPECT_EQ(replay(replayRecord(20002, rounds), {kHero, kHero}, {kGoblin}), 1);
    EXPECT_LT(BattleManager::sharedBattleManager()->getTurnNo(), 10);
    EXPECT_TRUE(logged("7 Rival 0")) << "the usual victory message";
    EXPECT_FALSE(logged("PVPBATTLEREALTIMEREPLAYMANAGER"));
}

TEST_F(PvpReplayBattle, OtherStylesOrderByPlainSpeedAndIgnoreTheDefendersManualFlags)
{
    setup->setBattleStyle(6);
    // The defender's record says "by hand, defend"; outside style 10 it acts by its AI.
    pvpactionlog::pvpcharacteractioninfo d;
    d.actorAttackerSide = false;
    d.actorPartyIndex = 0;
    d.actionType = 2;
    d.personalAI = 1;
    std::string defend = picojson::value(PvpActionInfoManager::createCharacterActionInfoObject_(d)).serialize();
    std::string reply = R"({"winner_id": 0, "pvp_action_log": [{"round": 1, "action": [)" + defend + "]}]}";
    replay(reply, {kGoblin}, {kOgre});
    BattleManager* m = BattleManager::sharedBattleManager();
    EXPECT_FALSE(enemy(0)->getDoDefense());
    EXPECT_FALSE(logged("20 Ogre")) << "the ogre did not defend";
    // The ogre (speed 90) acts before the goblin (speed 40).
    ASSERT_EQ(m->getActionOrder()->count(), 2u);
    EXPECT_EQ(m->getActionOrder()->objectAtIndex(0), enemy(0));
}

} // namespace
