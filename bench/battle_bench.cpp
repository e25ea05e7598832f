// Whole battles headless: 1,000 seeded five-against-five battles with every combatant acting by
// AI (the party by the four tactics in turn), each ticked to its end in half-second frames.
// Two kinds: the quest's, where the enemies choose as enemies do (the party, focusing the
// weakest foe, wins nearly all and quickly), and even ones, where the enemies are the party's
// kind and level and choose by the party's tactic (long battles, won and lost). Reports battles
// per second, the computation time of one battle (goal: under 0.5 ms) and the outcomes.
// Build with -DCMAKE_BUILD_TYPE=Release.
#include <benchmark/benchmark.h>

#include <string>

#include "battle/BattleCharacter.h"
#include "battle/BattleManager.h"
#include "battle/BattleSequenceDelegate.h"
#include "battle/RandomGenerator.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "engine/engine.h"

namespace {

const int kBattles = 1000;
const int kMaxFrames = 4000;
const int kPartyKind = 100000001;  // the party's monsters, and the even battles' enemies
const int kEnemyKind = 200000001;  // a little weaker and slower: the quest battles' enemies

std::string kind(int id, int hp, int atk, int def, int spd, const char* skills)
{
    auto flat = [](const char* stat, int v) {
        return "\"default_" + std::string(stat) + "\": " + std::to_string(v) + ", \"max_" + stat + "\": " +
               std::to_string(v) + ", \"grow_" + stat + "\": 100, ";
    };
    return "\"" + std::to_string(id) + "\": {\"name\": \"K" + std::to_string(id % 100) + "\", " + flat("hp", hp) +
           flat("mp", 60) + flat("attack", atk) + flat("defense", def) + flat("speed", spd) + flat("intelli", 20) +
           "\"max_level\": 50, " + skills +
           ", \"skill_1_release_level\": 1, \"skill_2_release_level\": 1, \"skill_3_release_level\": 1,"
           " \"drop_exp\": 5, \"drop_gold\": 2, \"escape_ratio\": 0, \"fellow_ratio\": 0}";
}

std::string master()
{
    const char* skills = "\"skill_1\": 10100001, \"skill_2\": 10500001, \"skill_3\": 10200001";
    return "{\"character\": {\"monster_data\": {" + kind(kPartyKind, 300, 60, 30, 50, skills) + ", " +
           kind(kEnemyKind, 280, 58, 30, 48, skills) +
           "}, \"power_up_data\": {}, \"skill_data\": {"
           "\"10100001\": {\"skill_name\": \"Bolt\", \"use_mp\": 6, \"value_enemy_1\": 15, \"value_type_1\": 1,"
           " \"success_rate_1\": 100, \"exec_count_min\": 1, \"exec_count_max\": 1},"
           "\"10500001\": {\"skill_name\": \"Heal\", \"use_mp\": 8, \"value_friend_1\": 25, \"value_type_1\": 1,"
           " \"success_rate_1\": 100, \"exec_count_min\": 1, \"exec_count_max\": 1},"
           "\"10200001\": {\"skill_name\": \"Storm\", \"use_mp\": 12, \"value_enemy_1\": 8, \"value_type_1\": 1,"
           " \"success_rate_1\": 90, \"exec_count_min\": 1, \"exec_count_max\": 2}}}}";
}

std::string save()
{
    std::string monsters;
    for (int i = 1; i <= 5; ++i) {
        monsters += std::string(i > 1 ? ", " : "") + "\"000" + std::to_string(i) +
                    "\": {\"serialid\": 100000001, \"lv\": 10, \"now_hp\": 300, \"now_mp\": 60,"
                    " \"skill_ids\": [10100001, 10500001, 10200001, 0]}";
    }
    return "{\"player\": {\"usrId\": 1, \"tutorial\": 1}, \"monster\": {" + monsters + "}}";
}

struct QuietScene : BattleSequenceDelegate {};

// A quest battle whose enemies choose by the party's tactic, as the party does.
class EvenBattleManager : public BattleManager {
public:
    static void fill() { fillSlot<EvenBattleManager>(); }

protected:
    AI_RESULT enemyAction(BattleCharacter* actor, bool further) override
    {
        AIManager* ai = AIManager::sharedAIManager();
        return further ? ai->getActionSecond(getTactic(), actor, order()) : ai->getAction(getTactic(), actor, order());
    }
};

// One battle from set-up to its outcome; returns the outcome (1 won, 2 lost).
int fight(engine::CCScene* scene, QuietScene* delegate, int seed, bool even)
{
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    BattleManager::deleteBattleManager();
    if (even) {
        EvenBattleManager::fill();
    }
    BattleManager* battle = BattleManager::sharedBattleManager();
    scene->addChild(battle);
    engine::CCArray* party = engine::CCArray::create();
    engine::CCArray* enemies = engine::CCArray::create();
    for (int i = 0; i < 5; ++i) {
        BattleCharacter* member = BattleCharacter::create();
        member->initialize(i + 1, 1, true, false, false, 0, 0.f, 0.f, 0, i);
        scene->addChild(member, 100, 1000 + i);
        party->addObject(member);
        BattleCharacter* enemy = BattleCharacter::create();
        enemy->initialize(even ? kPartyKind : kEnemyKind, 10, false, false, false, 1, -100.f, -100.f, 10 + i, i);
        scene->addChild(enemy, 1, 2000 + i);
        enemies->addObject(enemy);
    }
    battle->setBattleInfo(party, enemies, delegate, nullptr, nullptr, "K1");
    RandomGenerator::setSeed(seed);
    battle->commandSetAI(seed % 4);
    battle->startBattle();
    for (int frame = 0; frame < kMaxFrames && battle->getOutcome() == 0; ++frame) {
        director->tick(0.5f);
    }
    int outcome = battle->getOutcome();
    BattleManager::deleteBattleManager();
    scene->removeAllChildren();
    return outcome;
}

} // namespace

static void BM_SeededBattles(benchmark::State& state, bool even)
{
    engine::CCDirector::resetDirector();
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    engine::CCScene* scene = engine::CCScene::create();
    director->runWithScene(scene);
    director->tick(1.f / 60.f);
    std::string m = master();
    KvMasterDataManager::sharedMasterDataManager()->loadMasterData(
        reinterpret_cast<const unsigned char*>(m.data()), m.size());
    QuietScene delegate;
    long won = 0, lost = 0, unfinished = 0;
    for (auto _ : state) {
        for (int seed = 1; seed <= kBattles; ++seed) {
            state.PauseTiming();
            KvSaveDataManager::sharedSaveDataManager()->loadSaveDataFromJsonString(save().c_str());
            state.ResumeTiming();
            int outcome = fight(scene, &delegate, seed, even);
            won += outcome == 1;
            lost += outcome == 2;
            unfinished += outcome == 0;
        }
    }
    double battles = static_cast<double>(state.iterations()) * kBattles;
    state.counters["battles_per_second"] = benchmark::Counter(battles, benchmark::Counter::kIsRate);
    state.counters["seconds_per_battle"] =
        benchmark::Counter(battles, benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                           benchmark::Counter::OneK::kIs1000);  // shown with its SI prefix
    state.counters["won"] = static_cast<double>(won);
    state.counters["lost"] = static_cast<double>(lost);
    state.counters["unfinished"] = static_cast<double>(unfinished);
    engine::CCDirector::resetDirector();
}
BENCHMARK_CAPTURE(BM_SeededBattles, quest, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SeededBattles, even, true)->Iterations(1)->Unit(benchmark::kMillisecond);
