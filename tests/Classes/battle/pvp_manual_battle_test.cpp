// The manual PvP battle: the slot and its flag, the own party by command and the rival by its
// tactics, the round history of the action records and the check log, the round limit, defeat,
// and the same seed giving the same battle.

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/AttributeProcessBase.h"
#include "battle/BattleCharacter.h"
#include "battle/ConditionManager.h"
#include "battle/PvpBattleManualManager.h"
#include "battle/pvp/PvpActionInfoManager.h"
#include "battle/pvp/PvpCSLogManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "BattleTest.h"

namespace {

using namespace testing_support;

class PvpManualBattle : public BattleTest {
protected:
    PvpManualBattle()
    {
        PvpSetupManager* setup = PvpSetupManager::createInstance();
        setup->setSeed(77);
        setup->setFinalRound(10);
        setup->setBattleId(4321);
        setup->battleKind = 3;
        setup->setLevelSyncFlag(1);
        setup->setIsAttackerSide(true);
    }
    ~PvpManualBattle() override
    {
        PvpSetupManager::deleteInstance();
        PvpActionInfoManager::deleteInstance();
        PvpCSLogManager::deleteInstance();
        BattleManager::s_IsPvpBattle = false;
    }

    // The rivals play the tactic; the party is commanded and attacks the first standing rival.
    PvpBattleManualManager* fight(const std::vector<STAGE_INFO>& line, int rivalTactic = 1)
    {
        PvpBattleManualManager::createBattleManager();
        BattleManager* manager = setUpBattle(line, PvpSetupManager::getInstance()->getSeed());
        for (unsigned i = 0; i < enemies->count(); ++i) {
            enemy(i)->setPersonalAI(rivalTactic);
            enemy(i)->setIsAIMode(rivalTactic != 5);  // as the scene marks a stored party
        }
        scene.onCommand = [this](BattleCharacter* actor) {
            asked.push_back(actor);
            BattleManager* m = BattleManager::sharedBattleManager();
            if (!actor->getIsFriend()) {
                m->commandDefenseSelected();
                return;
            }
            for (unsigned i = 0; i < enemies->count(); ++i) {
                if (!enemy(i)->isDied() && !enemy(i)->getAlreadyEscaped()) {
                    command(actor, 1, enemy(i));
                    return;
                }
            }
        };
        manager->startBattle();
        runToEnd();
        return PvpBattleManualManager::sharedInstance();
    }

    // What the scene does with an own member's command: both records, then the command.
    static void command(BattleCharacter* actor, int action, BattleCharacter* target)
    {
        PvpBattleManualManager* m = PvpBattleManualManager::sharedInstance();
        m->updateCharacterActionInfo(actor, action, target, -1);
        pvpcslog::pvpcslog& entry = PvpCSLogManager::getInstance()->getCSLog();
        entry.actorPartyIndex = actor->getPartyIndex();
        entry.actorAttackerSide = true;
        entry.actionCount = actor->getActionCount();
        entry.actionType = action;
        if (action == 2) {
            m->commandDefenseSelected();
        } else {
            m->commandAttackSelected(target);
        }
    }

    static std::vector<int> historyRounds()
    {
        std::vector<int> rounds;
        for (const auto& r : PvpActionInfoManager::getInstance()->getRoundActionInfo()) {
            rounds.push_back(r.round);
        }
        return rounds;
    }
    static std::vector<int> logRounds()
    {
        std::vector<int> rounds;
        for (const auto& r : PvpCSLogManager::getInstance()->getRoundCSLogList()) {
            rounds.push_back(r.round);
        }
        return rounds;
    }
    static std::vector<int> upTo(int n)
    {
        std::vector<int> out;
        for (int i = 1; i <= n; ++i) {
            out.push_back(i);
        }
        return out;
    }

    std::vector<BattleCharacter*> asked;
};

TEST_F(PvpManualBattle, SlotAndFlag)
{
    BattleManager::createBattleManager();
    PvpBattleManualManager::createBattleManager();
    EXPECT_EQ(PvpBattleManualManager::sharedInstance(), nullptr);  // the slot was taken
    BattleManager::deleteBattleManager();
    BattleManager::s_IsPvpBattle = false;
    PvpBattleManualManager::createBattleManager();
    ASSERT_NE(PvpBattleManualManager::sharedInstance(), nullptr);
    EXPECT_EQ(BattleManager::sharedBattleManager(), PvpBattleManualManager::sharedInstance());
    EXPECT_TRUE(BattleManager::s_IsPvpBattle);
}

TEST_F(PvpManualBattle, ReleasingClearsTheTutorialAndStartingFlags)
{
    PvpBattleManualManager::createBattleManager();
    expectPvpRelease(setUpBattle({enemyEntry(kGoblin, 1)}, 77));
}

TEST_F(PvpManualBattle, TheOrderIsSortedBySpeedAtSetUp)
{
    // Goblin 40, heroes 50, ogre 90; equal speeds keep the attacker's party first.
    PvpBattleManualManager::createBattleManager();
    BattleManager* manager = setUpBattle({enemyEntry(kGoblin, 1), enemyEntry(kOgre, 2)}, 77);
    std::vector<BattleCharacter*> expected = {enemy(1)};
    for (int i = 0; i < 5; ++i) {
        expected.push_back(member(i));
    }
    expected.push_back(enemy(0));
    std::vector<BattleCharacter*> order;
    for (unsigned i = 0; i < manager->getActionOrder()->count(); ++i) {
        order.push_back(static_cast<BattleCharacter*>(manager->getActionOrder()->objectAtIndex(i)));
    }
    EXPECT_EQ(order, expected);
}

TEST_F(PvpManualBattle, CommandedPartyBeatsRivalsAndEveryRoundIsArchivedOnce)
{
    std::vector<STAGE_INFO> line(5, enemyEntry(kGoblin, 1));
    PvpBattleManualManager* manager = fight(line);
    ASSERT_EQ(manager->getOutcome(), 1);
    EXPECT_EQ(scene.calls.back(), "win");
    EXPECT_TRUE(BattleManager::s_IsPvpBattle);
    EXPECT_EQ(manager->getGetExp(), 0);
    EXPECT_EQ(manager->getGetGold(), 0);
    for (BattleCharacter* c : asked) {
        EXPECT_TRUE(c->getIsFriend()) << "a rival with a tactic is played by the AI";
    }

    int rounds = manager->getTurnNo();
    EXPECT_EQ(historyRounds(), upTo(rounds));
    EXPECT_EQ(logRounds(), upTo(rounds));
    const auto& history = PvpActionInfoManager::getInstance()->getRoundActionInfo();
    EXPECT_EQ(history.front().battleId, 4321);
    EXPECT_EQ(history.front().battleKindValue, 301);
    // Round 1: every commanded member attacked a rival by hand; the rivals' records came from the AI.
    for (int i = 0; i < 5; ++i) {
        const pvpactionlog::pvpcharacteractioninfo& own = history.front().party.members[i];
        EXPECT_EQ(own.actorPartyIndex, i);
        EXPECT_TRUE(own.manual);
        EXPECT_EQ(own.actionType, 1);
        EXPECT_FALSE(own.targetAttackerSide);
    }
    int rivalRecords = 0;
    for (int i = 5; i < 10; ++i) {
        const pvpactionlog::pvpcharacteractioninfo& rival = history.front().party.members[i];
        if (rival.actorPartyIndex >= 0) {
            ++rivalRecords;
            EXPECT_EQ(rival.actorPartyIndex, i - 5);
            EXPECT_FALSE(rival.manual);
            EXPECT_FALSE(rival.actorAttackerSide);
        }
    }
    EXPECT_GE(rivalRecords, 1);
    // The check log holds one closed entry per action, own and rival alike, with the tactic used.
    const auto& first = PvpCSLogManager::getInstance()->getRoundCSLogList().front().logs;
    int own = 0, byAI = 0;
    for (const pvpcslog::pvpcslog& e : first) {
        if (e.actorPartyIndex < 0) {
            continue;
        }
        (e.actorAttackerSide ? own : byAI) += 1;
        EXPECT_EQ(e.tactic, e.actorAttackerSide ? 5 : 1);
    }
    for (const pvpcslog::pvpcslog& e : first) {
        if (e.actorPartyIndex >= 0 && e.actorAttackerSide) {
            ASSERT_EQ(e.damages.size(), 1u) << "one record per normal attack";
            const pvpcslog::damageinfo& d = e.damages.front();
            EXPECT_FALSE(d.targetAttackerSide);
            EXPECT_GE(d.targetPartyIndex, 0);
            EXPECT_TRUE(d.result == 0 ? d.hpDamage > 0 : d.hpDamage == 0);
        }
    }
    EXPECT_EQ(own, 5);
    EXPECT_EQ(byAI, rivalRecords);
}

TEST_F(PvpManualBattle, SameSeedSameBattle)
{
    std::vector<std::string> logs[2];
    for (auto& log : logs) {
        fight({enemyEntry(kGoblin, 1), enemyEntry(kGoblin, 2), enemyEntry(kGoblin, 3)});
        log = BattleManager::sharedBattleManager()->getBattleLog();
        BattleManager::deleteBattleManager();
        asked.clear();
    }
    EXPECT_FALSE(logs[0].empty());
    EXPECT_EQ(logs[0], logs[1]);
}

TEST_F(PvpManualBattle, RivalWithoutTacticIsCommandedByTheScene)
{
    for (int tactic : {4, 5}) {
        fight(std::vector<STAGE_INFO>(5, enemyEntry(kGoblin, 1)), tactic);
        bool rivalAsked = false;
        for (BattleCharacter* c : asked) {
            rivalAsked = rivalAsked || !c->getIsFriend();
        }
        EXPECT_TRUE(rivalAsked) << tactic;
        BattleManager::deleteBattleManager();
        asked.clear();
    }
}

TEST_F(PvpManualBattle, TheRoundAfterTheLastNeverStarts)
{
    PvpSetupManager::getInstance()->setFinalRound(2);
    PvpBattleManualManager* manager = fight({enemyEntry(kOgre, 1)}, 2);
    EXPECT_EQ(manager->getOutcome(), 4);
    EXPECT_EQ(scene.calls.back(), "roundOver");
    EXPECT_TRUE(PvpSetupManager::getInstance()->getIsRoundOver());
    EXPECT_EQ(manager->getTurnNo(), 3);
    EXPECT_EQ(historyRounds(), upTo(2));
    EXPECT_EQ(logRounds(), upTo(2));
}

TEST_F(PvpManualBattle, TheEleventhRoundNeverStarts)
{
    // The party defends for ten rounds against a rival it cannot fell.
    PvpBattleManualManager::createBattleManager();
    BattleManager* manager = setUpBattle({enemyEntry(kGoblin, 1)}, 77);
    savemonsterdata tough = enemy(0)->getParam();
    tough.max_hp = tough.now_hp = 1000000;
    enemy(0)->setParam(tough);
    enemy(0)->setPersonalAI(1);
    enemy(0)->setIsAIMode(true);
    scene.onCommand = [](BattleCharacter* actor) { command(actor, 2, nullptr); };
    manager->startBattle();
    runToEnd();
    EXPECT_EQ(manager->getOutcome(), 4);
    EXPECT_EQ(scene.calls.back(), "roundOver");
    EXPECT_EQ(manager->getTurnNo(), 11);
    EXPECT_EQ(historyRounds(), upTo(10));
    EXPECT_EQ(logRounds(), upTo(10));
    const std::vector<std::string>& log = manager->getBattleLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "42  10"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "42  11"), log.end());
    size_t length = log.size();
    manager->startBattle();
    tickFor(5.f);
    EXPECT_EQ(manager->getBattleLog().size(), length);
}

TEST_F(PvpManualBattle, TheOutcomeArchivesTheRoundItEndsAndAfterALastActorsWinTheNextEmptyOne)
{
    // One member against one rival; the member defends before round attackFrom and attacks from
    // it on. wonAt: the rival has 1 HP and the faster member fells it. lostAt: the member has 1
    // HP and the ogre fells it, as the first or (slower) as the last actor of the round.
    struct Case {
        const char* name;
        int rivalKind, ownSpeed, rivalSpeed, ownHp, rivalHp, attackFrom, outcome;
        std::vector<int> rounds;
        bool lastRoundEmpty;
    };
    const Case cases[] = {
        {"won in round 1", kGoblin, 50, 40, 0, 1, 1, 1, {1}, false},
        {"won in round 3", kGoblin, 50, 40, 0, 1, 3, 1, {1, 2, 3}, false},
        {"lost to the first actor", kOgre, 50, 90, 1, 0, 1, 2, {1}, false},
        {"lost to the last actor", kOgre, 50, 10, 1, 0, 1, 2, {1, 2}, true},
    };
    partyIds = {1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleManager::deleteBattleManager();
        PvpBattleManualManager::createBattleManager();
        BattleManager* manager = setUpBattle({enemyEntry(c.rivalKind, 1)}, 77);
        auto lower = [](BattleCharacter* who, int hp) {
            if (hp > 0) {
                savemonsterdata p = who->getParam();
                p.now_hp = hp;
                who->setParam(p);
            }
        };
        lower(member(0), c.ownHp);
        lower(enemy(0), c.rivalHp);
        member(0)->setActionCorrectSpeed(c.ownSpeed);
        enemy(0)->setActionCorrectSpeed(c.rivalSpeed);
        manager->sortBySpeed();
        enemy(0)->setPersonalAI(1);
        enemy(0)->setIsAIMode(true);
        scene.onCommand = [&](BattleCharacter* actor) {
            bool attack = PvpBattleManualManager::sharedInstance()->getTurnNo() >= c.attackFrom;
            command(actor, attack ? 1 : 2, attack ? enemy(0) : nullptr);
        };
        manager->startBattle();
        runToEnd();
        ASSERT_EQ(manager->getOutcome(), c.outcome);
        EXPECT_EQ(historyRounds(), c.rounds);
        EXPECT_EQ(logRounds(), c.rounds);
        // The last archived round holds an action exactly when the battle was decided in it.
        const auto& last = PvpActionInfoManager::getInstance()->getRoundActionInfo().back();
        bool acted = false;
        for (const auto& r : last.party.members) {
            acted = acted || r.actorPartyIndex >= 0;
        }
        bool logged = false;
        for (const pvpcslog::pvpcslog& e : PvpCSLogManager::getInstance()->getRoundCSLogList().back().logs) {
            logged = logged || e.actorPartyIndex >= 0;
        }
        EXPECT_EQ(acted, !c.lastRoundEmpty);
        EXPECT_EQ(logged, !c.lastRoundEmpty);
    }
}

TEST_F(PvpManualBattle, DefeatArchivesTheRoundsUpToIt)
{
    std::vector<STAGE_INFO> line(5, enemyEntry(kOgre, 1));
    PvpBattleManualManager* manager = fight(line, 0);
    ASSERT_EQ(manager->getOutcome(), 2);
    EXPECT_EQ(scene.calls.back(), "lose");
    std::vector<int> rounds = historyRounds();
    ASSERT_FALSE(rounds.empty());
    EXPECT_EQ(rounds, upTo(rounds.back()));
    EXPECT_EQ(logRounds(), rounds);
    EXPECT_GE(rounds.back(), manager->getTurnNo() - 1);
}

} // namespace

namespace {

using namespace testing_support;

class PvpCheckLog : public BattleTest {
protected:
    PvpCheckLog() { BattleManager::s_IsPvpBattle = false; }
    ~PvpCheckLog() override
    {
        BattleManager::s_IsPvpBattle = false;
        PvpCSLogManager::deleteInstance();
    }
};

TEST_F(PvpCheckLog, WritersFillTheLastRecordOnlyInPvp)
{
    PvpCSLogManager* log = PvpCSLogManager::createInstance();
    log->addDamage(false, 2, 0);
    ATTRIBUTE_RESULT r;
    r.code = ATTRIBUTE_RESULT::kResisted;
    r.damage = 9;
    AttributeProcessBase::setPvpDamageLog(r);
    EXPECT_EQ(log->lastDamage()->result, 0) << "outside a PvP battle nothing is written";

    BattleManager::s_IsPvpBattle = true;
    const std::pair<int, int> codes[] = {{ATTRIBUTE_RESULT::kHit, 0}, {ATTRIBUTE_RESULT::kNoEffect, 0},
                                         {ATTRIBUTE_RESULT::kMissed, 1}, {ATTRIBUTE_RESULT::kResisted, 3},
                                         {ATTRIBUTE_RESULT::kNullified, 4}};
    for (const auto& c : codes) {
        r.code = c.first;
        AttributeProcessBase::setPvpDamageLog(r);
        EXPECT_EQ(log->lastDamage()->result, c.second) << c.first;
    }
    EXPECT_EQ(log->lastDamage()->hpDamage, 45);
    AttributeProcessBase::setPvpDamageConditionLog(kPoison, true);
    AttributeProcessBase::setPvpDamageConditionLog(kSleep, false);
    EXPECT_EQ(log->lastDamage()->addedConditions, std::vector<int>{kPoison});
    EXPECT_EQ(log->lastDamage()->removedConditions, std::vector<int>{kSleep});

    BattleCharacter* actor = BattleCharacter::create();
    actor->initialize(1, 1, true, false, false, 0, 0.f, 0.f, 0, 0);
    actor->setIsFriend(true);
    actor->setPartyIndex(3);
    ConditionManager::sharedConditionManager()->setCSConditionLog_(actor, true);
    EXPECT_TRUE(log->getCSLog().conditionCaused);
    EXPECT_EQ(log->getCSLog().actionType, 0);
    EXPECT_EQ(log->getCSLog().actorPartyIndex, 3);
    EXPECT_TRUE(log->getCSLog().actorAttackerSide);
}

} // namespace

namespace {

using namespace testing_support;

TEST_F(PvpManualBattle, DefenceSortReadsTheRecordedActionInPvp)
{
    PvpBattleManualManager::createBattleManager();
    BattleManager* manager = setUpBattle({enemyEntry(kGoblin, 1), enemyEntry(kGoblin, 2)}, 77);
    // The second rival's record says defence; the defence flag of the first says otherwise.
    PvpActionInfoManager* actions = PvpActionInfoManager::getInstance();
    actions->updateTempActorCharaInfo(enemy(1));
    actions->updateTempActionInfo(2, -1, -1);
    actions->updateTempTargetCharaInfo(nullptr, -1);
    enemy(0)->setDoDefense(true);
    manager->sortBySpeedAndBogyoAndCoverswap();
    EXPECT_EQ(manager->getActionOrder()->objectAtIndex(0), enemy(1));
    EXPECT_EQ(PvpSetupManager::getInstance()->getActionTypeInfo(enemy(0)), 1);
}

} // namespace
