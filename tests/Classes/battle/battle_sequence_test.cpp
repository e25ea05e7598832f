#include <gtest/gtest.h>

#include "battle/BattleCharacter.h"
#include "battle/BattleManager.h"
#include "battle/ConditionManager.h"
#include "battle/ToolManager.h"
#include "BattleTest.h"
#include "data/MasterEnemyData.h"

namespace {

using namespace testing_support;

std::vector<STAGE_INFO> goblins(int n)
{
    std::vector<STAGE_INFO> line;
    for (int i = 0; i < n; ++i) {
        line.push_back(enemyEntry(kGoblin, 11 + i, i == 0 ? 5001 : 0));
    }
    return line;
}

using BattleSequence = BattleTest;

TEST_F(BattleSequence, CommandedPartyWinsAndTheRunKeepsTheGains)
{
    BattleManager::sharedBattleManager()->setTotalGetExp(100);
    MAP_ENEMY_GROUP group;
    for (int i = 0; i < 3; ++i) {
        group.slots[i].enemy.monsterId = 5001;
        group.slots[i].enemy.serial = 11 + i;
    }
    PlayingDungeonManager::sharedPlayingDungeonManager()->setMapEnemyGroupList({group});
    BattleManager* battle = startBattle(goblins(3), 42);
    ASSERT_TRUE(battle->isWaitingCommand());
    attackFirstStanding();
    battle->commandDefenseSelected();  // the first commanded member defends; the others attack
    EXPECT_TRUE(member(0)->getDoDefense());
    runToEnd();

    ASSERT_EQ(battle->getOutcome(), 1);
    EXPECT_EQ(scene.calls, (std::vector<std::string>{"next", "win"}));
    // Enemy row 5001 drops 30 and 12; the two others their kind's 7 and 3 (the floor's rates are 1).
    EXPECT_EQ(battle->getGetExp(), 30 + 7 + 7);
    EXPECT_EQ(battle->getGetGold(), 12 + 3 + 3);
    EXPECT_EQ(battle->getTotalGetExp(), 100 + 44);
    EXPECT_EQ(battle->getBattleLog().front(), "2 Goblin 0");  // the opening message: one kind
    savemonsterdata stored;
    for (int i = 0; i < 5; ++i) {
        save()->getMonsterDataFromInventoryId(i + 1, &stored, false);
        EXPECT_EQ(stored.now_hp, member(i)->getParam().now_hp);
        EXPECT_EQ(stored.now_mp, member(i)->getParam().now_mp);
        EXPECT_EQ(stored.result, member(i)->isDied() ? 1 : 0);
    }
    EXPECT_EQ(member(0)->getParam().max_hp, 110);  // the leader's +10 %
    std::vector<MAP_ENEMY_GROUP> groups = PlayingDungeonManager::sharedPlayingDungeonManager()->getMapEnemyGroupList();
    for (const MAP_ENEMY_SLOT& slot : groups.at(0).slots) {
        EXPECT_EQ(slot.enemy.result, slot.enemy.serial > 0 ? 1 : 0) << slot.enemy.serial;  // defeated
    }
}

TEST_F(BattleSequence, CommandsOutsideTheWaitAreIgnored)
{
    BattleManager* battle = setUpBattle(goblins(1), 7);
    battle->commandAttackSelected(enemy(0));  // not started: no command is awaited
    EXPECT_EQ(battle->getCommandKind(), -1);
    battle->startBattle();
    ASSERT_TRUE(battle->isWaitingCommand());
    battle->commandAttackSelected(enemy(0));
    battle->commandDefenseSelected();  // a second command in the same wait
    EXPECT_EQ(battle->getCommandKind(), 0);
    EXPECT_FALSE(member(0)->getDoDefense());
}

TEST_F(BattleSequence, TacticChosenDuringTheWaitGoesOnAndManualReturnsToCommand)
{
    BattleManager* battle = startBattle(goblins(5), 17);
    ASSERT_TRUE(battle->isWaitingCommand());
    battle->commandSetAI(1);
    EXPECT_FALSE(battle->isWaitingCommand());
    EXPECT_EQ(member(3)->getPersonalAI(), 1);
    tickFor(1.f);
    battle->commandSetAI(5);  // from the next member on, commands by hand again
    tickFor(3.f);
    EXPECT_TRUE(battle->isWaitingCommand());
    EXPECT_EQ(battle->getOutcome(), 0);
    EXPECT_EQ(scene.calls, std::vector<std::string>{"next"});
}

TEST_F(BattleSequence, PersonalTacticsActByTheirOwnAndFiveReturnsToCommand)
{
    BattleManager* battle = startBattle(goblins(5), 17);
    ASSERT_EQ(battle->getCommandSelectCharacter(), member(0));
    member(2)->setPersonalAI(3);
    battle->commandSetPersonalAI(0, member(0));  // the acting member's own tactic
    EXPECT_FALSE(battle->isWaitingCommand());
    EXPECT_EQ(member(0)->getPersonalAI(), 0);
    EXPECT_TRUE(member(2)->getIsAIMode());
    EXPECT_EQ(member(2)->getPersonalAI(), 3);
    battle->commandSetPersonalAI(5, std::vector<BattleCharacter*>{member(0)});
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(member(i)->getPersonalAI(), 5) << i;
        EXPECT_FALSE(member(i)->getIsAIMode()) << i;
    }
    tickFor(2.f);
    EXPECT_TRUE(battle->isWaitingCommand());
}

TEST_F(BattleSequence, EveryTacticFightsToAnEndTheSameWayTwice)
{
    for (int tactic : {0, 1, 2, 3}) {
        std::vector<std::string> logs[2];
        for (auto& log : logs) {
            loadSave(battleSave());
            BattleManager::deleteBattleManager();
            scene.calls.clear();
            BattleManager* battle = startBattle(goblins(5), 1234, tactic);
            runToEnd();
            EXPECT_EQ(battle->getOutcome(), 1) << tactic;
            EXPECT_EQ(scene.calls, std::vector<std::string>{"win"}) << tactic;
            log = battle->getBattleLog();
        }
        EXPECT_EQ(logs[0], logs[1]) << tactic;
    }
}

TEST_F(BattleSequence, ShippedFixturesFightTheSameBattleTwice)
{
    // The local server's master data and save: five owned monsters against its enemy rows.
    partyIds = {1, 2, 3, 4, 6};
    std::vector<STAGE_INFO> line;
    for (int enemyId : {1, 1, 1, 1, 2}) {
        STAGE_INFO e;
        e.enemyId = enemyId;
        e.enemySerial = 30 + static_cast<int>(line.size());
        line.push_back(e);
    }
    std::vector<std::string> logs[2];
    for (auto& log : logs) {
        loadMaster(readTextFile(sourceDir() + "/server/fixtures/master.json"));
        loadSave(readTextFile(sourceDir() + "/server/fixtures/savedata.json"));
        for (STAGE_INFO& e : line) {
            MasterEnemyData row;
            ASSERT_TRUE(master()->getEnemyData(e.enemyId, &row));
            e.monsterId = row.mon_id;
            e.level = row.mon_lv;
            e.bossFlag = row.boss_flag;
            e.fellowLevel = row.fellow_lv;
            e.addFellowRatio = static_cast<float>(row.addfellow_ratio);
            e.addEscapeRatio = static_cast<float>(row.addescape_ratio);
        }
        BattleManager::deleteBattleManager();
        scene.calls.clear();
        BattleManager* battle = startBattle(line, 2024, 0);
        EXPECT_TRUE(battle->isBoss());
        runToEnd();
        ASSERT_NE(battle->getOutcome(), 0);
        EXPECT_EQ(scene.calls.size(), 1u);
        log = battle->getBattleLog();
    }
    EXPECT_EQ(logs[0], logs[1]);
}

TEST_F(BattleSequence, AnotherSeedGivesAnotherBattle)
{
    std::vector<std::string> logs[2];
    const int seeds[2] = {1, 2};
    for (int i = 0; i < 2; ++i) {
        loadSave(battleSave());
        BattleManager::deleteBattleManager();
        BattleManager* battle = startBattle(goblins(5), seeds[i], 0);
        runToEnd();
        logs[i] = battle->getBattleLog();
    }
    EXPECT_NE(logs[0], logs[1]);
}

TEST_F(BattleSequence, WipedOutPartyLosesAndARevivalGoesOn)
{
    std::vector<STAGE_INFO> ogres = {enemyEntry(kOgre, 21), enemyEntry(kOgre, 22)};
    BattleManager* battle = startBattle(ogres, 9, 3);
    runToEnd();
    ASSERT_EQ(battle->getOutcome(), 2);
    EXPECT_EQ(scene.calls, std::vector<std::string>{"lose"});
    savemonsterdata stored;
    save()->getMonsterDataFromInventoryId(3, &stored, false);
    EXPECT_EQ(stored.now_hp, 0);
    EXPECT_EQ(stored.result, 1);  // the fallen mark

    // The priest revives everyone; the battle resumes with them acting from the next round.
    int round = battle->getTurnNo();
    for (int i = 0; i < 5; ++i) {
        member(i)->rebirthFull(nullptr);
    }
    battle->startBattle();
    EXPECT_EQ(battle->getOutcome(), 0);
    runToEnd();
    EXPECT_EQ(battle->getOutcome(), 2);
    EXPECT_GT(battle->getTurnNo(), round);
    EXPECT_EQ(scene.calls, (std::vector<std::string>{"lose"}));  // lost again, reported again
}

TEST_F(BattleSequence, EscapeSucceedsOrFailsAndTheBattleGoesOn)
{
    MAP_ENEMY_GROUP group;
    for (int i = 0; i < 2; ++i) {
        group.slots[i].enemy.monsterId = 5001;
        group.slots[i].enemy.serial = 11 + i;
    }
    PlayingDungeonManager::sharedPlayingDungeonManager()->setMapEnemyGroupList({group});
    BattleManager* battle = setUpBattle(goblins(2), 3);
    battle->setEscapeRate(0);
    scene.onCommand = [](BattleCharacter*) { BattleManager::sharedBattleManager()->commandEscapeSelected(); };
    battle->startBattle();
    tickFor(3.f);
    // Rate 0: the escape fails, its display ends, and the next member is asked.
    ASSERT_GE(scene.calls.size(), 4u);
    EXPECT_EQ((std::vector<std::string>(scene.calls.begin(), scene.calls.begin() + 4)),
              (std::vector<std::string>{"next", "escapeFailed", "escapeFailedEnd", "next"}));

    battle->setSurelyEscaped(true);
    runToEnd();
    EXPECT_EQ(battle->getOutcome(), 3);
    EXPECT_EQ(scene.calls.back(), "escape");
    EXPECT_EQ(battle->getGetExp(), 0);
    MAP_ENEMY_GROUP after = PlayingDungeonManager::sharedPlayingDungeonManager()->getMapEnemyGroupList()[0];
    EXPECT_EQ(after.slots[0].enemy.result, 3);  // left behind
    EXPECT_EQ(after.slots[1].enemy.result, 3);
}

TEST_F(BattleSequence, FellowJoinsAfterVictory)
{
    std::vector<STAGE_INFO> line = goblins(1);
    line[0].addFellowRatio = 100.f;  // surely asks to join
    attackFirstStanding();
    BattleManager* battle = startBattle(line, 5);
    runToEnd();
    ASSERT_EQ(scene.calls.back(), "win+fellow");
    battle->commandFellow();
    tickFor(2.f);
    EXPECT_EQ(scene.calls.back(), "fellowEnd");
    ASSERT_EQ(battle->getFellowIds().size(), 1u);
    EXPECT_EQ(battle->getFellowIds()[0].serialId, kGoblin);
    EXPECT_EQ(battle->getFellowIds()[0].level, 3);
}

TEST_F(BattleSequence, SkillsSpendMpAndRepeatTheirExecutions)
{
    BattleManager* battle = setUpBattle(goblins(3), 6);
    int mp = member(0)->getParam().now_mp;
    int asked = 0;
    scene.onCommand = [&](BattleCharacter*) {
        if (++asked == 1) {
            battle->commandSkillSelected(member(0), 2);  // Storm: every enemy, one or two executions
        }
    };
    battle->startBattle();
    tickFor(4.f);
    EXPECT_EQ(member(0)->getParam().now_mp, mp - 8);
    int hits = 0;
    for (const std::string& line : battle->getBattleLog()) {
        hits += line.rfind("22 Goblin ", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(hits, 6) << hits;  // this seed draws two executions
    EXPECT_EQ(asked, 2);  // the second member is asked once the skill is over
}

TEST_F(BattleSequence, OrderSortsKeepTiesInPlace)
{
    BattleManager* battle = setUpBattle(goblins(2), 1);
    auto names = [battle] {
        std::string out;
        for (engine::CCObject* o : battle->getActionOrder()->data()) {
            auto* c = static_cast<BattleCharacter*>(o);
            out += (c->getIsFriend() ? "m" : "e") + std::to_string(c->getPartyIndex());
        }
        return out;
    };
    const int speeds[] = {30, 50, 30, 50, 10, 50, 30};  // m0..m4, e0, e1
    for (int i = 0; i < 7; ++i) {
        static_cast<BattleCharacter*>(battle->getActionOrder()->objectAtIndex(i))->setActionCorrectSpeed(speeds[i]);
    }
    battle->sortBySpeed();
    EXPECT_EQ(names(), "m1m3e0m0m2e1m4");
    member(2)->setDoDefense(true);
    enemy(1)->setDoDefense(true);
    battle->sortBySpeedAndBogyoAndCoverswap();
    EXPECT_EQ(names(), "m2e1m1m3e0m0m4");
    battle->sortByEnemyFriend(false);
    EXPECT_EQ(names(), "e0e1m0m1m2m3m4");
}

TEST_F(BattleSequence, EmptyLineUpIsAVictoryWithNoGains)
{
    BattleManager* battle = startBattle({}, 1);
    EXPECT_EQ(battle->getOutcome(), 1);
    EXPECT_EQ(scene.calls, std::vector<std::string>{"win"});
    EXPECT_EQ(battle->getGetExp(), 0);
}

TEST_F(BattleSequence, ItemsHealAndReviveAndLeaveTheBag)
{
    ToolManager* bag = ToolManager::sharedToolManager();
    bag->resetTools();
    bag->addTool(104135);  // +50 HP
    bag->addTool(901022);  // revival
    BattleManager* battle = setUpBattle(goblins(1), 11);
    savemonsterdata hurt = member(1)->getParam();
    hurt.now_hp = 10;
    member(1)->setParam(hurt);
    savemonsterdata fallen = member(2)->getParam();
    fallen.now_hp = 0;
    member(2)->setParam(fallen);
    engine::CCNode* bar = engine::CCNode::create();
    root->addChild(bar);
    engine::CCNode* itemNode = engine::CCNode::create();
    bar->addChild(itemNode);
    int asked = 0;
    scene.onCommand = [&](BattleCharacter*) {
        ++asked;
        if (asked == 1) {
            battle->commandToolSelected(member(1), 0, itemNode);
        } else if (asked == 2) {
            battle->commandToolSelected(member(2), 0, nullptr);  // the revival is first now
        } else {
            battle->commandDefenseSelected();
        }
    };
    battle->startBattle();
    tickFor(3.f);
    EXPECT_EQ(member(1)->getParam().now_hp, 60);
    EXPECT_EQ(member(2)->getParam().now_hp, member(2)->getParam().max_hp);
    EXPECT_TRUE(bag->getToolIds().empty());
    // The item's node went onto the target's parent, hidden.
    EXPECT_EQ(root->getChildByTag(102), itemNode);
    EXPECT_EQ(itemNode->getZOrder(), 10000);
    EXPECT_FALSE(itemNode->isVisible());
}

} // namespace
