// The save tree at a large box's scale: 2,000 owned monsters (with parties and friends) loaded
// from the text of a load reply, then every monster record read, with and without rebuilding
// its stats from master data. Reports the time, the tree's heap size and the peak memory above
// the size each repetition starts from.
// Build with -DCMAKE_BUILD_TYPE=Release.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/savemonsterdata.h"
#include "process_memory.h"

namespace {

const int kMonsters = 2000;
const int kKinds = 50;

// Heap bytes in use now. Slow on a large heap: never inside a timed loop.
double heapMegabytes()
{
    return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

std::string masterText()
{
    std::string rows;
    for (int k = 0; k < kKinds; ++k) {
        char row[640];
        std::snprintf(row, sizeof(row),
                      "%s\"%d\": {\"no\": %d, \"name\": \"Kind %d\", \"grow_type\": 1.0, \"rarity\": 3, \"type\": 2,"
                      " \"exp\": 100, \"max_level\": 99, \"default_hp\": 100, \"max_hp\": 2000, \"grow_hp\": 110,"
                      " \"default_mp\": 20, \"max_mp\": 400, \"grow_mp\": 90, \"default_attack\": 30,"
                      " \"max_attack\": 900, \"grow_attack\": 100, \"default_defense\": 25, \"max_defense\": 700,"
                      " \"grow_defense\": 100, \"default_speed\": 10, \"max_speed\": 300, \"grow_speed\": 80,"
                      " \"default_intelli\": 15, \"max_intelli\": 500, \"grow_intelli\": 120, \"attack_kind\": 1,"
                      " \"property_1\": 3, \"property_1_release_level\": 20, \"size\": 2, \"resistance_id\": 4,"
                      " \"monster_type\": 1, \"escape_ratio\": 0.1, \"fellow_ratio\": 0.2}",
                      k ? ", " : "", 100000001 + k, k + 1, k + 1);
        rows += row;
    }
    return "{\"character\": {\"monster_data\": {" + rows + "}, \"power_up_data\": {}}}";
}

// A load reply's "savedata": the player, 2,000 monsters as the server stores them, ten parties
// and twenty friends.
std::string saveText()
{
    std::string text = "{\"player\": {\"usrId\": 10001, \"name\": \"Bench\", \"rank\": 80, \"teamSlot\": 0},"
                       " \"monster\": {";
    for (int i = 0; i < kMonsters; ++i) {
        char entry[900];
        int lv = 1 + i % 99;
        std::snprintf(entry, sizeof(entry),
                      "%s\"%04d\": {\"serialid\": %d, \"lv\": %d, \"exp\": %d, \"step\": 0, \"before_lv\": %d,"
                      " \"before_exp\": 0, \"name\": \"Kind\", \"max_hp\": 500, \"now_hp\": 500, \"max_mp\": 90,"
                      " \"now_mp\": 90, \"atk_kind\": 1, \"atk\": 200, \"def\": 150, \"spd\": 80, \"int\": 60,"
                      " \"skill1\": 101, \"skill2\": 0, \"skill3\": 0, \"skill4\": 0, \"next_skill\": -1,"
                      " \"next_skill_release_level\": -1, \"skill_state1\": 0, \"skill_state2\": 0,"
                      " \"skill_state3\": 0, \"skill_state4\": 0, \"escape_ratio\": 0.1, \"fellow_ratio\": 0.2,"
                      " \"size\": 2, \"skill_lv\": 1, \"skill_exp\": 0, \"hpPlus\": %d, \"mpPlus\": 0, \"atkPlus\": 3,"
                      " \"defPlus\": 0, \"spdPlus\": 0, \"intPlus\": 0, \"healPlus\": 0, \"favorite\": %d,"
                      " \"getnew\": 0, \"result\": 0, \"gettime\": %d, \"resistance_id\": 4, \"property1\": 3,"
                      " \"property2\": 0, \"property3\": 0, \"property4\": 0, \"property5\": 0, \"property6\": 0,"
                      " \"nick_name\": \"%s\", \"type\": 2, \"friendType\": 0}",
                      i ? ", " : "", i, 100000001 + i % kKinds, lv, lv * 120, lv, i % 7, i % 3 == 0 ? 1 : 0,
                      1767225600 + i, i % 10 == 0 ? "Pet" : "");
        text += entry;
    }
    text += "}, \"team\": {";
    for (int s = 0; s < 10; ++s) {
        char slot[160];
        std::snprintf(slot, sizeof(slot),
                      "%s\"%04d\": {\"leader\": %d, \"member1\": %d, \"member2\": %d, \"member3\": %d, \"member4\": -1}",
                      s ? ", " : "", s, s * 5, s * 5 + 1, s * 5 + 2, s * 5 + 3);
        text += slot;
    }
    text += "}, \"friend\": {";
    for (int f = 0; f < 20; ++f) {
        char entry[400];
        std::snprintf(entry, sizeof(entry),
                      "%s\"%d\": {\"usrId\": %d, \"name\": \"Friend %d\", \"rank\": 50, \"leader\": {\"serialid\": %d,"
                      " \"lv\": 60, \"hpPlus\": 0, \"favorite\": 1, \"nick_name\": \"\", \"skill1\": 101}}",
                      f ? ", " : "", 20000 + f, 20000 + f, f, 100000001 + f % kKinds);
        text += entry;
    }
    return text + "}}";
}

struct Fixture {
    Fixture() : master(masterText()), save(saveText())
    {
        KvMasterDataManager::sharedMasterDataManager()->loadMasterData(
            reinterpret_cast<const unsigned char*>(master.data()), master.size());
    }
    std::string master;
    std::string save;
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

} // namespace

// The tree's heap size and the peak above the starting size are measured once per repetition,
// outside the timed loop.
static void BM_SaveDataLoad(benchmark::State& state)
{
    const std::string& text = fixture().save;
    double start = resetPeak();
    double tree = 0;
    {
        double before = heapMegabytes();
        KvSaveDataManager manager;
        manager.loadSaveDataFromJsonString(text.c_str());
        tree = heapMegabytes() - before;
    }
    for (auto _ : state) {
        KvSaveDataManager manager;
        benchmark::DoNotOptimize(manager.loadSaveDataFromJsonString(text.c_str()));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["text_MB"] = static_cast<double>(text.size()) / (1024.0 * 1024.0);
    state.counters["tree_MB"] = tree;
    state.counters["peak_MB"] = peakMegabytes() - start;
}
BENCHMARK(BM_SaveDataLoad)->Unit(benchmark::kMillisecond);

// Loads the text, then reads every monster record; recompute 1 rebuilds (and rewrites) each.
static void BM_SaveDataReadEveryMonster(benchmark::State& state)
{
    const std::string& text = fixture().save;
    double start = resetPeak();
    bool recompute = state.range(0) != 0;
    int64_t records = 0;
    for (auto _ : state) {
        KvSaveDataManager manager;
        manager.loadSaveDataFromJsonString(text.c_str());
        savemonsterdata m;
        for (int id = 0; id < kMonsters; ++id) {
            records += manager.getMonsterDataFromInventoryId(id, &m, recompute) ? 1 : 0;
        }
        benchmark::DoNotOptimize(m);
    }
    state.SetItemsProcessed(records);
    state.counters["peak_MB"] = peakMegabytes() - start;
}
BENCHMARK(BM_SaveDataReadEveryMonster)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
