#include <gtest/gtest.h>

#include <algorithm>

#include "battle/BattleCharacter.h"
#include "battle/BattleManager.h"
#include "battle/ConditionManager.h"
#include "battle/ToolManager.h"
#include "data/ReadWriteBytes.h"
#include "BattleTest.h"

namespace {

using namespace testing_support;

std::vector<STAGE_INFO> goblins(int n)
{
    std::vector<STAGE_INFO> line;
    for (int i = 0; i < n; ++i) {
        line.push_back(enemyEntry(kGoblin, 11 + i));
    }
    return line;
}

using BattleConditions = BattleTest;

ConditionManager* conditions() { return ConditionManager::sharedConditionManager(); }

TEST_F(BattleConditions, PoisonHurtsAtEachActionEndUntilItsTurnsAreSpent)
{
    BattleManager* battle = setUpBattle(goblins(1), 4);
    ASSERT_TRUE(conditions()->addCondition(member(0), kPoison, 1, 0));
    ASSERT_TRUE(conditions()->addCondition(enemy(0), kSleep, 1, 0));  // the goblin sleeps three rounds
    int start = member(0)->getParam().now_hp;
    int dose = member(0)->getParam().max_hp / 10;
    std::vector<std::pair<int, size_t>> seen;  // member 0's HP and conditions when member 1 is asked
    scene.onCommand = [&](BattleCharacter* actor) {
        if (actor == member(1)) {
            seen.push_back({member(0)->getParam().now_hp, member(0)->getConditionList().size()});
        }
        battle->commandDefenseSelected();
    };
    battle->startBattle();
    tickFor(20.f);
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0], (std::pair<int, size_t>{start - dose, 1}));  // one turn counted of two
    EXPECT_EQ(seen[1], (std::pair<int, size_t>{start - 2 * dose, 0}));  // spent after its second action
    EXPECT_EQ(seen[2], seen[1]);
}

TEST_F(BattleConditions, SleepSealAndCoverAct)
{
    BattleManager* battle = setUpBattle(goblins(1), 4);
    ASSERT_TRUE(conditions()->addCondition(member(0), kSleep, 1, 0));
    ASSERT_TRUE(conditions()->addCondition(member(1), kSeal, 1, 0));
    ASSERT_TRUE(conditions()->addCondition(member(2), kCover, 1, 3));  // member 3 covers member 2

    EXPECT_TRUE(member(0)->isUnableAction());
    EXPECT_EQ(member(1)->getUseSkillType(kBolt), 3);
    EXPECT_EQ(member(2)->getUseSkillType(kBolt), 0);
    EXPECT_EQ(battle->targetReplace(member(2)), member(3));
    EXPECT_EQ(battle->targetReplace(member(1)), member(1));

    std::vector<BattleCharacter*> asked;
    scene.onCommand = [&](BattleCharacter* actor) {
        asked.push_back(actor);
        if (actor == member(1)) {
            battle->commandSkillSelected(enemy(0), 0);  // sealed: refused after the casting
        } else {
            battle->commandDefenseSelected();
        }
    };
    int mp = member(1)->getParam().now_mp;
    battle->startBattle();
    tickFor(3.f);
    ASSERT_GE(asked.size(), 2u);
    EXPECT_EQ(asked[0], member(1));  // the sleeper is passed over
    EXPECT_EQ(member(1)->getParam().now_mp, mp);
    bool refused = false;
    for (const std::string& line : battle->getBattleLog()) {
        refused = refused || line.rfind("36 ", 0) == 0;
    }
    EXPECT_TRUE(refused);

    member(0)->damageHPWithNormalAttack(1, 1, false, nullptr);  // a hit wakes the sleeper
    EXPECT_FALSE(member(0)->isUnableAction());
    savemonsterdata coverer = member(3)->getParam();
    coverer.now_hp = 0;
    member(3)->setParam(coverer);
    EXPECT_EQ(battle->targetReplace(member(2)), member(2));  // a fallen coverer covers no one
}

TEST_F(BattleConditions, ExcludedConditionIsRefusedAndASecondReplacesTheFirst)
{
    setUpBattle(goblins(1), 4);
    ASSERT_TRUE(conditions()->addCondition(member(0), kSeal, 1, 0));
    ASSERT_TRUE(conditions()->addCondition(member(0), kSeal, 2, 0));
    ASSERT_EQ(member(0)->getConditionList().size(), 1u);
    EXPECT_EQ(member(0)->getConditionList()[0].value[3], 2);
    EXPECT_FALSE(conditions()->addCondition(member(0), 999, 1, 0));  // not in master data
    // A natural cancel row ends a condition early by the holder's side ratio (100 % and 0 % here).
    ASSERT_TRUE(conditions()->addCondition(member(1), kDaze, 1, 0));
    ASSERT_TRUE(conditions()->addCondition(enemy(0), kDaze, 1, 0));
    EXPECT_EQ(member(1)->conditionUpdate(ConditionManager::kTimingRoundEnd, false), std::vector<int>{kDaze});
    EXPECT_TRUE(enemy(0)->conditionUpdate(ConditionManager::kTimingRoundEnd, false).empty());
    // A fallen combatant loses the conditions that end on death.
    conditions()->died(member(0));
    EXPECT_TRUE(member(0)->getConditionList().empty());
}

TEST_F(BattleConditions, CounterStanceStrikesTheAttackerBack)
{
    BattleManager* battle = setUpBattle(goblins(1), 8);
    ASSERT_TRUE(conditions()->addCondition(enemy(0), kCounter, 1, 0));
    int goblinHp = enemy(0)->getParam().now_hp;
    int heroHp = member(0)->getParam().now_hp;
    bool first = true;
    scene.onCommand = [&](BattleCharacter*) {
        if (first) {
            first = false;
            battle->commandAttackSelected(enemy(0));
        }
    };
    battle->startBattle();
    tickFor(1.5f);
    EXPECT_EQ(enemy(0)->getParam().now_hp, goblinHp);
    EXPECT_LT(member(0)->getParam().now_hp, heroHp);
    const std::vector<std::string>& log = battle->getBattleLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "0 Goblin is hit 0"), log.end());  // the counter's own message
}

using BattleResume = BattleTest;

// What a resumed battle must give back: each combatant's HP, MP, conditions and place.
struct Snapshot {
    int turn = 0, index = 0;
    std::vector<std::string> order;
    bool operator==(const Snapshot& o) const { return turn == o.turn && index == o.index && order == o.order; }
};

Snapshot snapshotOf(BattleManager* battle)
{
    Snapshot s;
    s.turn = battle->getTurnNo();
    s.index = battle->getActionIndex();
    for (engine::CCObject* o : battle->getActionOrder()->data()) {
        auto* c = static_cast<BattleCharacter*>(o);
        std::string conds;
        for (const CHARACTER_CONDITION& k : c->getConditionList()) {
            for (int v : k.value) {
                conds += std::to_string(v) + ",";
            }
        }
        savemonsterdata p = c->getParam();
        s.order.push_back(c->getDisplayName() + std::to_string(c->getPartyIndex()) + " " + std::to_string(p.now_hp) +
                          "/" + std::to_string(p.now_mp) + " " + conds + (c->getAlreadyEscaped() ? " fled" : ""));
    }
    return s;
}

TEST_F(BattleResume, SavedBattleResumesInTheStateItSaved)
{
    PlayingDungeonManager::sharedPlayingDungeonManager()->setNowRoomNo(4);
    ToolManager* bag = ToolManager::sharedToolManager();
    bag->resetTools();
    for (int id : {104135, 901022, 104135}) {
        bag->addTool(id);
    }
    bag->useToolByToolType(104135);
    BattleManager* battle = setUpBattle(goblins(3), 21);
    ASSERT_TRUE(conditions()->addCondition(enemy(1), kPoison, 1, 0));
    int asked = 0;
    scene.onCommand = [&](BattleCharacter*) {
        if (++asked == 1) {
            battle->commandAttackSelected(enemy(2));
        } else if (asked < 7) {
            battle->commandDefenseSelected();
        }
    };
    battle->startBattle();
    tickFor(30.f);
    ASSERT_EQ(asked, 7);  // waiting on the second round's second member
    ASSERT_TRUE(battle->isWaitingCommand());
    Snapshot saved = snapshotOf(battle);
    ASSERT_EQ(saved.turn, 2);

    // The app is killed: the dungeon file is read back and the map opens the battle again.
    BattleManager::deleteBattleManager();
    PlayingDungeonManager::sharedPlayingDungeonManager()->reset();
    bag->resetTools();
    ASSERT_EQ(save()->getDungeonDataFromLocalStrage(), ReadWriteBytes::kRead);
    // The bag comes back through its own operations, and the dungeon counts the same again.
    EXPECT_EQ(bag->getToolIds(), (std::vector<int>{104135, 901022}));
    std::vector<MAP_TOOL> counted = PlayingDungeonManager::sharedPlayingDungeonManager()->getMapToolList();
    ASSERT_EQ(counted.size(), 2u);
    EXPECT_EQ(counted[0].heldCount, 1);
    EXPECT_EQ(counted[0].usedCount, 1);
    BattleManager::sharedBattleManager()->setIsStartingBattle(true);
    scene.onCommand = nullptr;
    BattleManager* resumed = setUpBattle(goblins(3), 0);
    EXPECT_FALSE(PlayingDungeonManager::sharedPlayingDungeonManager()->isStartUpBattle());
    EXPECT_EQ(snapshotOf(resumed), saved);  // conditions completed from master data included
    EXPECT_EQ(enemy(1)->getConditionList().at(0).value[2], 1);
    resumed->startBattle();
    EXPECT_TRUE(resumed->isWaitingCommand());
    EXPECT_EQ(resumed->getCommandSelectCharacter(), member(1));
}

TEST_F(BattleResume, RevivalRequestCarriesTheBattleAndTheHelperIsWrittenBack)
{
    PlayingDungeonManager::sharedPlayingDungeonManager()->setNowRoomNo(6);
    BattleManager* battle = setUpBattle(goblins(2), 5, 5, 20002);
    BattleCharacter* helper = static_cast<BattleCharacter*>(battle->getFriendList()->objectAtIndex(5));
    ASSERT_TRUE(helper->getParam().isHelper);
    ASSERT_GT(helper->getParam().now_hp, 0);
    ASSERT_TRUE(conditions()->addCondition(enemy(1), kPoison, 2, 0));
    picojson::object body;
    battle->getContinueBattleData(nullptr, body);
    const picojson::object& dungeonSave = body["dungeon_save"].get<picojson::object>();
    EXPECT_EQ(dungeonSave.at("nowRoomNo").get<double>(), 6);
    const picojson::object& saved = dungeonSave.at("battle_save").get<picojson::object>();
    EXPECT_EQ(saved.at("nowTurn").get<double>(), 0);
    const picojson::object& leader = saved.at("member0").get<picojson::object>();
    EXPECT_EQ(leader.at("continueCharaId").get<double>(), 1);
    EXPECT_FALSE(leader.at("isSupport").get<bool>());
    EXPECT_TRUE(saved.at("member5").get<picojson::object>().at("isSupport").get<bool>());
    const picojson::object& foe = saved.at("enemy1").get<picojson::object>();
    EXPECT_EQ(foe.at("continueCharaId").get<double>(), 12);
    EXPECT_FALSE(foe.at("alreadyEscaped").get<bool>());
    const picojson::object& poison = foe.at("conditions").get<picojson::array>().at(0).get<picojson::object>();
    EXPECT_EQ(poison.at("conditionId").get<double>(), kPoison);
    EXPECT_EQ(poison.at("conditionLevel").get<double>(), 2);
    EXPECT_EQ(poison.at("validTurnMin").get<double>(), 2);

    battle->commandSetAI(0);
    battle->startBattle();
    runToEnd();
    ASSERT_EQ(battle->getOutcome(), 1);
    SaveFriendData stored;
    ASSERT_TRUE(save()->getFriendData("20002", &stored, false));
    EXPECT_EQ(stored.leader.now_hp, helper->getParam().now_hp);
    EXPECT_EQ(stored.leader.now_mp, helper->getParam().now_mp);
}

TEST_F(BattleResume, DamagedToolCountCannotFloodTheBag)
{
    PlayingDungeonManager* dungeon = PlayingDungeonManager::sharedPlayingDungeonManager();
    dungeon->setMapToolList({MAP_TOOL{104135, 0, 5000000, 2}});
    ASSERT_TRUE(save()->setDungeonDataFromLocalStrage(1, nullptr, nullptr, nullptr, 0, 0));
    dungeon->reset();
    ASSERT_EQ(save()->getDungeonDataFromLocalStrage(), ReadWriteBytes::kRead);
    EXPECT_EQ(ToolManager::sharedToolManager()->getToolIds().size(), 999u);
    EXPECT_EQ(dungeon->getMapToolList().at(0).usedCount, 2);
}

TEST_F(BattleResume, EndlessRoundStateIsTakenOver)
{
    BattleCharacter* c = BattleCharacter::create();
    c->initialize(1, 1, true, false, false, 0, 0.f, 0.f, 0, 0);
    pvpendlessbattledata::tmpmonsterdata kept;
    kept.nowHp = 33;
    kept.nowMp = 4;
    kept.personalAI = 2;
    kept.unusedSkill = 1;
    kept.actionCorrectSpeed = 77;
    kept.completeAddConditionForProperty = true;
    kept.usedSkills = {kBolt};
    kept.conditions = {{kSleep, 2, 9, 1, 1, 5}};
    c->rewriteTmpEndlessBattleData(kept);
    EXPECT_EQ(c->getParam().now_hp, 33);
    EXPECT_EQ(c->getParam().now_mp, 4);
    EXPECT_EQ(c->getPersonalAI(), 2);
    EXPECT_EQ(c->getUnusedSkill(), 1);
    EXPECT_EQ(c->getActionCorrectSpeed(), 77);
    EXPECT_FALSE(c->isActionCorrectSpeedSet());
    EXPECT_TRUE(c->getCompleteAddConditionForProperty());
    EXPECT_EQ(c->getUsedSkillList(), std::vector<int>{kBolt});
    ASSERT_EQ(c->getConditionList().size(), 1u);
    // Id, type, process (the master's), level, minimum and current turns, timing, value.
    const int expected[8] = {kSleep, 9, 2, 2, 1, 1, 0, 5};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(c->getConditionList()[0].value[i], expected[i]) << i;
    }
}

} // namespace
