// The PvP battle in rounds, with the test as the scene: command collection, the input
// confirmation, the round start against a stored party (resume file, action log) or a rival
// over the scripted channel, the action phase, the round limit and the outcome.

#include "PvpRealTimeTest.h"

namespace {

using namespace testing_support;

// ---- Against a stored party ----

TEST_F(PvpRealTimeBattle, SlotFlagAndOwnParty)
{
    BattleManager::createBattleManager();
    PvpBattleRealTimeManager::createBattleManager();
    EXPECT_EQ(PvpBattleRealTimeManager::sharedInstance(), nullptr) << "the slot was taken";
    BattleManager::deleteBattleManager();
    BattleManager::s_IsPvpBattle = false;
    setUp({kGoblin, kGoblin});
    EXPECT_TRUE(BattleManager::s_IsPvpBattle);
    EXPECT_EQ(manager()->getTurnNo(), 1);
    EXPECT_FALSE(manager()->isLiveBattle());
    // Attacker first, HP and MP at their maxima, the one-kind opening message.
    ASSERT_EQ(manager()->getActionOrder()->count(), 7u);
    for (unsigned i = 0; i < 7; ++i) {
        auto* c = static_cast<BattleCharacter*>(manager()->getActionOrder()->objectAtIndex(i));
        EXPECT_EQ(c->getIsFriend(), i < 5);
        EXPECT_EQ(c->getParam().now_hp, c->getParam().max_hp);
        EXPECT_EQ(c->getParam().now_mp, c->getParam().max_mp);
    }
    EXPECT_GT(member(0)->getParam().max_hp, 100) << "the leader skill raised the maximum";
    EXPECT_EQ(manager()->getBattleLog().front(), "2 Rival 0");
    EXPECT_EQ(enemy(0)->getNameWindowStyle(), 0);
}

TEST_F(PvpRealTimeBattle, EachRoundCollectsCommandsSavesAndPostsItsActionLog)
{
    struct Case {
        const char* name;
        std::vector<int> rivals;
        int finalRound;
        int outcome;
        std::string lastCall;
    };
    const Case cases[] = {
        {"win", {kGoblin, kGoblin, kGoblin}, 10, 1, "win"},
        {"loss", {kOgre, kOgre, kOgre, kOgre, kOgre}, 10, 2, "lose"},
        {"round limit", {kOgre}, 2, 4, "roundOver"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleManager::deleteBattleManager();
        http->clearSent();
        pvp = PvpScene();
        setup->setFinalRound(c.finalRound);
        setup->setIsRoundOver(false);
        std::vector<int> living;
            std::vector<std::string> files;
        afterConfirm = [&] {
            living.push_back(livingMembers());
            files.push_back(readTextFile(host.writable().file("P001.bin")));
        };
        setUp(c.rivals);
        begin();
        EXPECT_EQ(manager()->getOutcome(), c.outcome);
        EXPECT_EQ(pvp.calls.back(), c.lastCall);
        std::vector<picojson::object> logs = actionLogs();
        int rounds = static_cast<int>(logs.size());
        ASSERT_GE(rounds, 1);
        EXPECT_EQ(pvp.confirms, rounds);
        for (int r = 1; r <= rounds; ++r) {
            EXPECT_EQ(pvp.commandsInRound[r], living[r - 1]) << "round " << r;
            const picojson::object& body = logs[r - 1];
            EXPECT_EQ(JsonRead::num(body, "r"), r);
            EXPECT_EQ(JsonRead::num(body, "bid"), 4321);
            EXPECT_EQ(JsonRead::num(body, "bkind"), 601);
            EXPECT_EQ(JsonRead::array(body, "pvp_actioninfo_list").size(), 5u);
            size_t previous = JsonRead::array(body, "csi").size();
            if (r == 1) {
                EXPECT_EQ(previous, 0u) << "no actions before round 1";
            } else {
                EXPECT_GE(previous, 2u) << "the actions of round " << r - 1;
            }
        }
        for (size_t r = 0; r < files.size(); ++r) {
            EXPECT_FALSE(files[r].empty());
            EXPECT_TRUE(r == 0 || files[r] != files[r - 1]) << "round " << r + 1 << " rewrote the file";
        }
        if (c.outcome == 4) {
            EXPECT_EQ(rounds, 2) << "the last round is played fully";
            EXPECT_EQ(manager()->getTurnNo(), 3);
            EXPECT_TRUE(setup->getIsRoundOver());
        }
        // The resume file holds the last round started.
        PvpRetryManager::deleteInstance();
        ASSERT_EQ(PvpRetryManager::createInstance()->readBattleDataPvp(), 0);
        EXPECT_EQ(PvpRetryManager::getInstance()->savedRound, rounds);
        PvpRetryManager::setBattleStatusDefault();
        setup = PvpSetupManager::getInstance();
        setup->battleKind = 6;
        setup->setLevelSyncFlag(1);
    }
}

TEST_F(PvpRealTimeBattle, EveryRoundsCheckEntriesAreKeptForTheWholeCheckLog)
{
    setup->setFinalRound(3);
    setUp({kOgre});
    begin();
    ASSERT_EQ(manager()->getOutcome(), 4);
    std::vector<picojson::object> logs = actionLogs();
    ASSERT_EQ(logs.size(), 3u);
    PvpCSLogManager* log = PvpCSLogManager::getInstance();
    // The round's log of round r carries round r - 1's entries, which are kept under r - 1.
    const std::vector<pvpcslog::pvproundcslog>& kept = log->getRoundCSLogList();
    ASSERT_EQ(kept.size(), 2u);
    for (int r = 1; r <= 2; ++r) {
        EXPECT_EQ(kept[r - 1].round, r);
        picojson::object one;
        log->createRoundCSLogJsonObject(one, r - 1);
        EXPECT_EQ(picojson::value(JsonRead::array(JsonRead::object(one, "rcsi"), "csi")).serialize(),
                  picojson::value(JsonRead::array(logs[r], "csi")).serialize());
    }
    // The last round is closed at the finish: every round goes into "rcs_list".
    log->addCSLogList();
    log->keepRound(log->nextRound(1));
    picojson::object body;
    log->createAllRoundCSLogJsonObject(body);
    const picojson::array& rounds = JsonRead::array(body, "rcs_list");
    ASSERT_EQ(rounds.size(), 3u);
    for (int r = 1; r <= 3; ++r) {
        const picojson::object& round = JsonRead::object(rounds[r - 1], "rcsi");
        EXPECT_EQ(JsonRead::num(round, "r"), r);
        EXPECT_FALSE(JsonRead::array(round, "csi").empty()) << "round " << r;
    }
}

TEST_F(PvpRealTimeBattle, EndlessBattleHasNoRoundLimitAndPostsNothing)
{
    setup->battleKind = 9;
    setup->setFinalRound(1);
    std::vector<size_t> listAtConfirm;
    afterConfirm = [&] { listAtConfirm.push_back(PvpCSLogManager::getInstance()->getPvpCSLogList().size()); };
    setUp({kOgre});
    begin();
    EXPECT_EQ(manager()->getOutcome(), 2);
    EXPECT_GT(manager()->getTurnNo(), 2) << "past the final round";
    EXPECT_FALSE(setup->getIsRoundOver());
    EXPECT_TRUE(actionLogs().empty());
    ASSERT_GE(listAtConfirm.size(), 2u);
    for (size_t n : listAtConfirm) {
        EXPECT_EQ(n, 0u) << "the check log's round list is emptied each round";
    }
}

TEST_F(PvpRealTimeBattle, VictoryMessages)
{
    const struct {
        int battleKind;
        int counter;
        std::vector<int> rivals;
        std::string message;
    } cases[] = {
        {9, 0, {kGoblin, kHero}, "11  0"},
        {9, 4, {kGoblin, kHero}, "10  5"},
        {6, 0, {kGoblin, kHero}, "9 Goblin 0"},
        {6, 0, {kGoblin, kGoblin}, "5 Rival 0"},
        {6, 0, {kGoblin}, "7 Rival 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        BattleManager::deleteBattleManager();
        pvp = PvpScene();
        setup->battleKind = c.battleKind;
        PvpEndlessBattleInfoManager::deleteInstance();
        PvpEndlessBattleInfoManager::createInstance()->runCounter = c.counter;
        setUp(c.rivals);
        begin();
        ASSERT_EQ(manager()->getOutcome(), 1);
        EXPECT_EQ(pvp.calls.back(), "win");
        EXPECT_TRUE(logged(c.message));
        EXPECT_EQ(PvpEndlessBattleInfoManager::getInstance()->runCounter, c.counter + (c.battleKind == 9 ? 1 : 0));
    }
}

TEST_F(PvpRealTimeBattle, ResumedBattleStartsInTheSavedRoundsActionPhase)
{
    // A battle saved at the start of round 2.
    setUp({kOgre, kOgre});
    afterConfirm = [this] {
        if (manager()->getTurnNo() == 2) {
            manager()->releaseDelegate(false);
            stopped = true;
        }
    };
    begin();
    stopped = false;
    BattleManager::deleteBattleManager();
    PvpRetryManager::deleteInstance();
    ASSERT_EQ(PvpRetryManager::createInstance()->readBattleDataPvp(), 0);
    ASSERT_TRUE(PvpRetryManager::getIsBattleOnTheWay());
    setup = PvpSetupManager::getInstance();
    pvp = PvpScene();
    afterConfirm = [] {};
    setUp({kOgre, kOgre});
    EXPECT_EQ(manager()->getTurnNo(), 2);
    EXPECT_TRUE(manager()->getIsCompletePartyActionSelect());
    ASSERT_FALSE(pvp.labels.empty());
    EXPECT_EQ(pvp.labels.front(), 2);
    manager()->startBattle();
    EXPECT_EQ(pvp.commandsInRound[2], 0) << "no command collection in the resumed round";
    run();
    EXPECT_NE(manager()->getOutcome(), 0);
}

TEST_F(PvpRealTimeBattle, CommandCollectionBackAndForcedStart)
{
    setUp({kOgre});
    manager()->startBattle();
    ASSERT_EQ(pvp.pendingCommands.size(), 1u);
    EXPECT_EQ(pvp.pendingCommands[0], member(0));
    manager()->commandDefenseSelected();
    manager()->setupPartyAction();
    EXPECT_EQ(manager()->getCommandSelectCharacter(), member(1));
    const pvpactionlog::pvpcharacteractioninfo* own = PvpActionInfoManager::getInstance()->getActionInfo(true, 0);
    EXPECT_EQ(own->actionType, 2) << "only recorded; nothing acted";
    EXPECT_EQ(manager()->getActionIndex(), 0);
    EXPECT_FALSE(member(0)->getDoDefense());
    // Back: the member commanded last loses its command and is commanded again.
    manager()->backtoPrevCharacter();
    EXPECT_FALSE(member(0)->getIsActionSetup());
    EXPECT_EQ(manager()->getCommandSelectCharacter(), member(0));
    // The time runs out: the missing commands go to the AI and the round starts at once.
    pvp.pendingCommands.clear();
    manager()->updateAllCharacterActionInfo_AI();
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(member(i)->getIsAIMode());
        EXPECT_FALSE(PvpActionInfoManager::getInstance()->getActionInfo(true, i)->manual);
    }
    manager()->setupPartyActionWithoutConfirm();
    EXPECT_EQ(pvp.confirms, 0);
    std::vector<std::string> texts;
    for (const std::string& line : manager()->getBattleLog()) {
        if (line.find("PVPBATTLEREALTIMEMANAGER_") != std::string::npos) {
            texts.push_back(line);
        }
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"0 PVPBATTLEREALTIMEMANAGER_732_0_135 0",
                                               "0 PVPBATTLEREALTIMEMANAGER_735_0_135 0"}));
    EXPECT_EQ(actionLogs().size(), 1u) << "the round started";
    EXPECT_TRUE(manager()->getIsCompletePartyActionSelect());
}

} // namespace

namespace {

using namespace testing_support;

// ---- The action phase ----

// A manager whose first own member acts twice a round.
class TwoActions : public PvpBattleRealTimeManager {
public:
    static void create() { fillPvpSlot<TwoActions>(); }
    int calcActionCount(BattleCharacter* actor) override
    {
        int count = PvpBattleRealTimeManager::calcActionCount(actor);
        return count > 0 && actor->getIsFriend() && actor->getPartyIndex() == 0 ? 2 : count;
    }
};

// The check log's closed entries of the own side so far.
std::vector<pvpcslog::pvpcslog> ownEntries();

class PvpActionPhase : public PvpRealTimeBattle {
public:
    // Runs the scene and the battle until the own side has closed that many entries.
    std::vector<pvpcslog::pvpcslog> runToOwnEntries(size_t count)
    {
        for (int i = 0; i < 400 && ownEntries().size() < count; ++i) {
            sceneFrame();
            frame();
        }
        return ownEntries();
    }
};

std::vector<pvpcslog::pvpcslog> ownEntries()
{
    std::vector<pvpcslog::pvpcslog> out;
    for (const pvpcslog::pvpcslog& e : PvpCSLogManager::getInstance()->getPvpCSLogList()) {
        if (e.actorPartyIndex >= 0 && e.actorAttackerSide) {
            out.push_back(e);
        }
    }
    return out;
}

TEST_F(PvpActionPhase, OutcomeOwnSideFirstFallenByAnyMeansAndFled)
{
    const struct {
        const char* name;
        bool ownFall;
        bool rivalFalls;
        bool rivalFlees;
        const char* call;
        const char* message;
    } cases[] = {
        {"both fall in one action", true, true, false, "lose", nullptr},
        {"rival fallen on its own", false, true, false, "win", "7 Rival 0"},
        {"rival fled", false, false, true, "win", "14  0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BattleManager::deleteBattleManager();
        pvp = PvpScene();
        setUp({kGoblin});
        for (int i = 0; i < 5 && c.ownFall; ++i) {
            savemonsterdata p = member(i)->getParam();
            member(i)->resetHpMP(p.max_hp, 0, p.max_mp, p.now_mp);
        }
        savemonsterdata p = enemy(0)->getParam();
        enemy(0)->resetHpMP(p.max_hp, c.rivalFalls ? 0 : p.now_hp, p.max_mp, p.now_mp);
        enemy(0)->setAlreadyEscaped(c.rivalFlees);
        EXPECT_TRUE(manager()->isWinOrLose());
        EXPECT_EQ(pvp.calls.back(), c.call);
        if (c.message) {
            EXPECT_TRUE(logged(c.message));
        }
        EXPECT_TRUE(manager()->isWinOrLose()) << "decided once";
        EXPECT_EQ(pvp.calls.size(), 1u);
    }
}

TEST_F(PvpActionPhase, SecondActionIsTheAIsWithTacticFiveReadAsOne)
{
    TwoActions::create();
    makeSides(BattleManager::sharedBattleManager(), {}, {kGoblin, kGoblin}, 1);
    manager()->startBattle();
    std::vector<pvpcslog::pvpcslog> entries = runToOwnEntries(2);
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(entries[0].actorPartyIndex, 0);
    EXPECT_EQ(entries[0].tactic, 5) << "the first action as commanded";
    EXPECT_EQ(entries[1].actorPartyIndex, 0) << "the same member again";
    EXPECT_EQ(entries[1].tactic, 1);
}

TEST_F(PvpActionPhase, CommandsOnFallenTargets)
{
    setUp({kGoblin, kGoblin});
    std::vector<BattleCharacter*> all;
    for (engine::CCObject* o : manager()->getActionOrder()->data()) {
        all.push_back(static_cast<BattleCharacter*>(o));
    }
    savemonsterdata fallen = member(1)->getParam();
    member(1)->resetHpMP(fallen.max_hp, 0, fallen.max_mp, fallen.now_mp);
    const struct {
        int target;  // position in the order
        int action;
        int slot;
        bool toAI;
    } cases[] = {
        {1, 1, -1, true},   // an attack on a fallen member
        {0, 1, -1, false},  // on a standing one
        {1, 3, 0, true},    // a one-target skill on a fallen member
        {1, 3, 1, false},   // a party-wide heal stays
        {1, 2, -1, false},  // defence has no target to lose
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PvpBattleRealTimeManager::isChangeAI_(all, member(0), c.target, c.action, c.slot), c.toAI)
            << c.target << " " << c.action << " " << c.slot;
    }

    // A commanded attack on a rival fallen before its turn goes to the other rival.
    manager()->startBattle();
    sceneFrame();
    savemonsterdata p = enemy(0)->getParam();
    enemy(0)->resetHpMP(p.max_hp, 0, p.max_mp, p.now_mp);
    std::vector<pvpcslog::pvpcslog> entries = runToOwnEntries(1);
    ASSERT_FALSE(entries.empty());
    ASSERT_EQ(entries[0].damages.size(), 1u);
    EXPECT_EQ(entries[0].damages[0].targetPartyIndex, 1);
}

TEST_F(PvpActionPhase, ACounteredAttackLeavesNoDamageRecord)
{
    setUp({kGoblin, kGoblin});
    ASSERT_TRUE(manager()->addCondition(enemy(0), kCounter, 1));
    ASSERT_TRUE(manager()->addCondition(enemy(1), kCounter, 1));
    manager()->startBattle();
    std::vector<pvpcslog::pvpcslog> entries = runToOwnEntries(2);
    ASSERT_GE(entries.size(), 2u);
    for (const pvpcslog::pvpcslog& e : entries) {
        EXPECT_TRUE(e.damages.empty());
    }
    EXPECT_LT(member(0)->getParam().now_hp, member(0)->getParam().max_hp) << "the attacker took the counter";
}

} // namespace

namespace {

using namespace testing_support;

TEST_F(PvpRealTimeBattle, EndlessStagesRestoreTheParty)
{
    const struct {
        const char* name;
        bool nextStage;
        bool continued;
        int startType;
        int hp;  // member 0 after the set-up; -1 its maximum
        int tactic;
    } cases[] = {
        {"next stage", true, false, PvpRetryManager::kStart, 7, 2},
        {"next stage, continued", true, true, PvpRetryManager::kStart, -1, 2},
        {"first stage", false, false, PvpRetryManager::kStart, -1, 5},
        {"continue question", false, true, PvpRetryManager::kEndlessAskContinue, -1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BattleManager::deleteBattleManager();
        setup->battleKind = 9;
        PvpEndlessBattleInfoManager::deleteInstance();
        PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::createInstance();
        endless->isNextBattle = c.nextStage;
        endless->isContinued = c.continued;
        pvpendlessbattledata::tmpmonsterdata stored;
        stored.nowHp = 7;
        stored.personalAI = 2;
        endless->tmpPartyData.assign(1, stored);
        stored.personalAI = 3;
        PvpRetryManager::createInstance()->ownTmpData.assign(1, stored);
        PvpRetryManager::s_IsStartBattleType = c.startType;
        setUp({kGoblin});
        savemonsterdata p = member(0)->getParam();
        EXPECT_EQ(p.now_hp, c.hp < 0 ? p.max_hp : c.hp);
        EXPECT_EQ(member(0)->getPersonalAI(), c.tactic);
        EXPECT_FALSE(endless->isContinued);
        EXPECT_EQ(PvpRetryManager::s_IsStartBattleType, PvpRetryManager::kStart);
    }
}

} // namespace
