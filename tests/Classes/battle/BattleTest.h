#pragma once
// A headless battle: master data with a party kind and two enemy kinds, their skills, the five
// conditions that act, a save with five party members, and a recording scene. The battle is
// ticked in 0.05 s frames until it ends.

#include <functional>
#include <string>
#include <vector>

#include "battle/BattleCharacter.h"
#include "battle/BattleManager.h"
#include "battle/BattleSequenceDelegate.h"
#include "battle/RandomGenerator.h"
#include "map/PlayingDungeonManager.h"
#include "support/GameDataTest.h"

namespace testing_support {

constexpr int kHero = 100000001;   // party kind, leader skill 1 (+10 % HP)
constexpr int kGoblin = 200000001; // enemy kind
constexpr int kOgre = 200000002;   // a strong enemy kind
constexpr int kBolt = 10100001;    // one enemy: 20 % of its maximum HP
constexpr int kHeal = 10500001;    // the party: 30 % of each maximum HP
constexpr int kStorm = 10200001;   // all enemies: 10 %
constexpr int kPoison = 1, kSleep = 2, kSeal = 3, kCounter = 15, kCover = 41;
constexpr int kDaze = 50;  // wears off by itself on the party side

// A kind with flat stats at every level.
inline std::string kindRow(int id, const std::string& name, int hp, int mp, int atk, int def, int spd,
                           const std::string& skills, const std::string& more)
{
    auto flat = [](const char* stat, int v) {
        return "\"default_" + std::string(stat) + "\": " + std::to_string(v) + ", \"max_" + stat + "\": " +
               std::to_string(v) + ", \"grow_" + stat + "\": 100, ";
    };
    return "\"" + std::to_string(id) + "\": {\"name\": \"" + name + "\", " + flat("hp", hp) + flat("mp", mp) +
           flat("attack", atk) + flat("defense", def) + flat("speed", spd) + flat("intelli", 10) +
           "\"max_level\": 50, \"attack_kind\": 1, " + skills +
           ", \"skill_1_release_level\": 1, \"skill_2_release_level\": 1, \"skill_3_release_level\": 1,"
           " \"skill_4_release_level\": 1, \"image_id\": 0, \"motion_id\": 0, \"monster_type\": 1" + more + "}";
}

inline std::string skillRow(int id, const std::string& name, int useMp, int valueFriend, int valueEnemy,
                            int conditionId, int execMax = 1)
{
    return "\"" + std::to_string(id) + "\": {\"skill_name\": \"" + name + "\", \"use_mp\": " + std::to_string(useMp) +
           ", \"use_mp_type\": 0, \"value_friend_1\": " + std::to_string(valueFriend) +
           ", \"value_enemy_1\": " + std::to_string(valueEnemy) +
           ", \"value_type_1\": 1, \"success_rate_1\": 100, \"condition_id_1\": " + std::to_string(conditionId) +
           ", \"exec_count_min\": 1, \"exec_count_max\": " + std::to_string(execMax) +
           ", \"skill_message_id\": 1, \"apparent_skill_type\": 1}";
}

inline std::string conditionRow(int id, const std::string& name, int process, int timing, int turns)
{
    return "\"" + std::to_string(id) + "\": {\"condition_type\": " + std::to_string(id) + ", \"process_id\": " +
           std::to_string(process) + ", \"condition_name\": \"" + name + "\", \"cancel_timing\": " +
           std::to_string(timing) + ", \"valid_turn_min\": " + std::to_string(turns) + ", \"valid_turn_max\": " +
           std::to_string(turns) + ", \"is_died_cancel\": true, \"condition_message_id\": 1}";
}

inline std::string battleMaster()
{
    return "{\"character\": {\"monster_data\": {" +
           kindRow(kHero, "Hero", 100, 40, 40, 20, 50,
                   "\"skill_1\": 10100001, \"skill_2\": 10500001, \"skill_3\": 10200001, \"skill_4\": 0",
                   ", \"leader_skill\": 1") + ", " +
           kindRow(kGoblin, "Goblin", 60, 0, 30, 10, 40, "\"skill_1\": 0, \"skill_2\": 0, \"skill_3\": 0, \"skill_4\": 0",
                   ", \"drop_exp\": 7, \"drop_gold\": 3, \"escape_ratio\": 0, \"fellow_ratio\": 0") + ", " +
           kindRow(kOgre, "Ogre", 2000, 0, 400, 200, 90, "\"skill_1\": 0, \"skill_2\": 0, \"skill_3\": 0, \"skill_4\": 0",
                   "") +
           "}, \"power_up_data\": {}, \"skill_data\": {" + skillRow(kBolt, "Bolt", 4, 0, 20, 0) + ", " +
           skillRow(kHeal, "Heal", 6, 30, 0, 0) + ", " + skillRow(kStorm, "Storm", 8, 0, 10, 0, 2) +
           "}, \"skill_message_data\": {\"1\": {\"before_message\": \"%s casts %s!\","
           " \"after_message\": \"%s: %d\", \"miss_message\": \"%s missed.\"}},"
           " \"leader_skill_data\": {\"1\": {\"kind\": 1, \"target_select_type\": 0, \"value_1\": 10, \"value_2\": 0}},"
           " \"condition_data\": {" +
           conditionRow(kPoison, "Poison", 1, 2, 2) + ", " + conditionRow(kSleep, "Sleep", 2, 0, 3) + ", " +
           conditionRow(kSeal, "Seal", 3, 0, 2) + ", " + conditionRow(kCounter, "Counter", 15, 0, 3) + ", " +
           conditionRow(kCover, "Cover", 13, 0, 3) +
           ", \"50\": {\"process_id\": 30, \"cancel_type\": 7, \"cancel_timing\": 0, \"valid_turn_min\": 3,"
           " \"valid_turn_max\": 3}}, \"condition_natural_cancel_data\": {\"1\": {\"cancel_type\": 7,"
           " \"passed_turn\": 1, \"cancel_friend_ratio\": 100, \"cancel_enemy_ratio\": 0}"
           "}, \"condition_message_data\": {\"1\": {\"condition_start_message\": \"%s is hit\","
           " \"condition_continue_message\": \"%s suffers\", \"condition_end_message\": \"%s recovers\"}}},"
           " \"scenario\": {\"enemy_data\": {\"5001\": {\"mon_id\": 200000001, \"mon_lv\": 5, \"drop_exp\": 30,"
           " \"drop_gold\": 12}}}}";
}

inline std::string battleSave()
{
    std::string monsters;
    for (int i = 1; i <= 5; ++i) {
        monsters += std::string(i > 1 ? ", " : "") + "\"000" + std::to_string(i) +
                    "\": {\"serialid\": 100000001, \"lv\": 10, \"name\": \"Hero" + std::to_string(i) +
                    "\", \"now_hp\": 9999, \"now_mp\": 9999, \"skill_ids\": [10100001, 10500001, 10200001, 0]}";
    }
    return "{\"player\": {\"usrId\": 10001, \"tutorial\": 100}, \"monster\": {" + monsters +
           "}, \"friend\": {\"20002\": {\"usrId\": 20002, \"name\": \"Mira\", \"leader\": {\"serialid\": 100000001,"
           " \"lv\": 10, \"now_hp\": 9999, \"now_mp\": 9999, \"skill_ids\": [10100001, 0, 0, 0]}}}}";
}

// The scene's side: records every callback and answers a command request with onCommand.
struct RecordingScene : BattleSequenceDelegate {
    std::vector<std::string> calls;
    std::function<void(BattleCharacter*)> onCommand;
    void note(const std::string& call)
    {
        if (calls.empty() || calls.back() != call) {
            calls.push_back(call);  // repeated requests are noted once
        }
    }
    void battleNextActionEvent(BattleCharacter* c) override
    {
        note("next");
        if (onCommand) {
            onCommand(c);
        }
    }
    void battleWinEvent(bool fellow) override { note(fellow ? "win+fellow" : "win"); }
    void battleFellowEndEvent() override { note("fellowEnd"); }
    void battleLoseEvent() override { note("lose"); }
    void battleRoundOverEvent() override { note("roundOver"); }
    void battleEscapeEvent() override { note("escape"); }
    void battleEscapeFailedEvent() override { note("escapeFailed"); }
    void battleEscapeFailedEndEvent() override { note("escapeFailedEnd"); }
};

inline STAGE_INFO enemyEntry(int monsterId, int serial, int enemyId = 0)
{
    STAGE_INFO e;
    e.monsterId = monsterId;
    e.level = 5;
    e.fellowLevel = 3;
    e.addFellowRatio = -100.f;
    e.addEscapeRatio = -100.f;
    e.enemySerial = serial;
    e.enemyId = enemyId;
    return e;
}

class BattleTest : public GameDataTest {
protected:
    BattleTest()
    {
        loadMaster(battleMaster());
        loadSave(battleSave());
        PlayingDungeonManager::sharedPlayingDungeonManager()->reset();
        BattleManager::deleteBattleManager();
        root = engine::CCNode::create();
        root->retain();
        root->setRunningStandalone(true);
    }
    ~BattleTest() override
    {
        BattleManager::deleteBattleManager();
        releaseLists();
        root->removeAllChildren();
        root->setRunningStandalone(false);
        root->release();
    }

    // The five members against the line-up, seeded; the battle is set up but not started.
    BattleManager* setUpBattle(const std::vector<STAGE_INFO>& line, int seed, int tactic = 5, int helper = 0)
    {
        BattleManager* manager = BattleManager::sharedBattleManager();
        if (!manager->getParent()) {
            root->addChild(manager);
        }
        releaseLists();
        party = new engine::CCArray();
        enemies = new engine::CCArray();
        for (int i = 0; i < static_cast<int>(partyIds.size()); ++i) {
            BattleCharacter* c = BattleCharacter::create();
            c->initialize(partyIds[i], 1, true, false, false, 0, 0.f, 0.f, 0, i);
            root->addChild(c, 100, 1000 + i);
            party->addObject(c);
        }
        if (helper > 0) {
            BattleCharacter* c = BattleCharacter::create();
            c->initializeSupportCharacter(helper);
            root->addChild(c, 100, 1005);
            party->addObject(c);
            manager->setSupportFriendID(helper);
        }
        for (size_t i = 0; i < line.size(); ++i) {
            const STAGE_INFO& e = line[i];
            BattleCharacter* c = BattleCharacter::create();
            c->initialize(e.monsterId, e.level, false, e.bossFlag, e.eventFlag, e.fellowLevel, e.addFellowRatio,
                          e.addEscapeRatio, e.enemySerial, static_cast<int>(i));
            c->updateEnemyId(e.enemyId);
            c->setAppendName(line.size() > 1 ? std::string(" ") + static_cast<char>('A' + i) : "");
            root->addChild(c, 1, 2000 + static_cast<int>(i));
            enemies->addObject(c);
        }
        manager->setEnemy(line);
        manager->setBattleInfo(party, enemies, &scene, nullptr, nullptr, "Goblin");
        RandomGenerator::setSeed(seed);
        manager->commandSetAI(tactic);
        return manager;
    }
    BattleManager* startBattle(const std::vector<STAGE_INFO>& line, int seed, int tactic = 5)
    {
        BattleManager* manager = setUpBattle(line, seed, tactic);
        manager->startBattle();
        return manager;
    }
    // Ticks until the battle has an outcome (or the time runs out).
    void runToEnd(float seconds = 2000.f)
    {
        BattleManager* manager = BattleManager::sharedBattleManager();
        for (float t = 0; t < seconds && manager->getOutcome() == 0; t += 0.05f) {
            host.tick(1, 0.05f);
        }
    }
    void tickFor(float seconds)
    {
        for (float t = 0; t < seconds; t += 0.05f) {
            host.tick(1, 0.05f);
        }
    }
    // A PvP manager's release: no tutorial or battle start pending, no tactic and round 0.
    static void expectPvpRelease(BattleManager* manager)
    {
        manager->setFirstTutorial(true);
        manager->setSecondTutorial(true);
        manager->setNowTutorial(true);
        manager->setIsStartingBattle(true);
        manager->releaseDelegate(false);
        EXPECT_FALSE(manager->getFirstTutorial());
        EXPECT_FALSE(manager->getSecondTutorial());
        EXPECT_FALSE(manager->getNowTutorial());
        EXPECT_FALSE(manager->getIsStartingBattle());
        EXPECT_EQ(manager->getTactic(), 5);
        EXPECT_EQ(manager->getTurnNo(), 0);
    }
    BattleCharacter* member(int i) { return static_cast<BattleCharacter*>(party->objectAtIndex(i)); }
    BattleCharacter* enemy(int i) { return static_cast<BattleCharacter*>(enemies->objectAtIndex(i)); }
    // Every member attacks the first standing enemy.
    void attackFirstStanding()
    {
        scene.onCommand = [this](BattleCharacter*) {
            for (unsigned i = 0; i < enemies->count(); ++i) {
                if (!enemy(i)->isDied() && !enemy(i)->getAlreadyEscaped()) {
                    BattleManager::sharedBattleManager()->commandAttackSelected(enemy(i));
                    return;
                }
            }
        };
    }

    void releaseLists()
    {
        if (party) {
            party->release();
            enemies->release();
        }
        party = enemies = nullptr;
    }

    std::vector<int> partyIds = {1, 2, 3, 4, 5};  // inventory ids of the party
    engine::CCNode* root = nullptr;
    engine::CCArray* party = nullptr;
    engine::CCArray* enemies = nullptr;
    RecordingScene scene;
};

} // namespace testing_support
