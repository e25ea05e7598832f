// Master data at the real document's scale (about 20 MB), in one run: the central load from
// the file beside a bare picojson parse of the same bytes (goals: time <= 1.2 x the bare parse,
// peak <= 1.05 x the tree), Python's json.load timed inside its own process, and random record
// lookups. Build with -DCMAKE_BUILD_TYPE=Release.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <picojson.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "data/KvMasterDataManager.h"
#include "data/MasterAreaData.h"
#include "data/MasterCharacterData.h"
#include "data/MasterEnemyData.h"
#include "data/MasterItemData.h"
#include "data/MasterMetaData.h"
#include "data/MasterMonsterData.h"
#include "data/MasterQuestData.h"
#include "data/MasterSkillData.h"
#include "engine/platform/CCFileUtils.h"
#include "master_data_document.h"
#include "process_memory.h"

namespace {

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The generated document, written once as the resource folder's master file (removed at exit);
// the text itself is not kept.
class LargeDocument {
public:
    static LargeDocument& get()
    {
        static LargeDocument doc;
        return doc;
    }
    const std::string& path() const { return m_path; }
    const std::string& folder() const { return m_folder; }
    double megabytes() const { return static_cast<double>(m_size) / (1024.0 * 1024.0); }
    size_t size() const { return m_size; }
    const MasterDocumentIds& ids() const { return m_ids; }

    std::string text() const
    {
        std::ifstream in(m_path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Python's json.load on the file, timed by the script inside its own process (median of
    // three); 0 when Python is missing. Measured once.
    double pythonSeconds()
    {
        if (m_pythonSeconds < 0) {
            m_pythonSeconds = 0;
            const std::string script = std::string(GAME_SOURCE_DIR) + "/bench/json_load_time.py";
            const std::string command = "python3 '" + script + "' '" + m_path + "' 3";
            if (FILE* out = popen(command.c_str(), "r")) {
                char line[64] = {};
                if (std::fgets(line, sizeof line, out)) {
                    m_pythonSeconds = std::strtod(line, nullptr);
                }
                pclose(out);
            }
        }
        return m_pythonSeconds;
    }

    // Points the file utilities at the folder, for loadMasterDataFromFile.
    void useAsResources() const { engine::CCFileUtils::sharedFileUtils()->setResourceRoot(m_folder); }

private:
    LargeDocument()
    {
        std::string text = makeMasterDocument(m_ids);
        m_size = text.size();
        std::string folder = (std::filesystem::temp_directory_path() / "master-bench-XXXXXX").string();
        if (mkdtemp(&folder[0]) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        m_folder = folder;
        std::filesystem::create_directories(m_folder + "/data");
        m_path = m_folder + "/" + MASTER_DATA_FILE;
        std::ofstream(m_path, std::ios::binary) << text;
    }
    ~LargeDocument()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }

    size_t m_size = 0;
    std::string m_folder;
    std::string m_path;
    MasterDocumentIds m_ids;
    double m_pythonSeconds = -1;
};

// The document as the game reads it: metadata and every hundredth monster.
bool looksWhole(KvMasterDataManager& manager, const MasterDocumentIds& ids)
{
    MasterMetaData meta;
    if (!manager.getMetaData(&meta) || meta.version != "9.9.9") {
        return false;
    }
    MasterMonsterData monster;
    for (size_t i = 0; i < ids.monsters.size(); i += 100) {
        if (!manager.getMonsterData(ids.monsters[i], &monster)) {
            return false;
        }
    }
    return true;
}

} // namespace

// Each iteration: a bare picojson parse of the file's bytes (read first, so its peak holds the
// text and the tree), then the central load from the file. The load's time excludes the
// tree's destruction; its peak and tree are measured from the size before it.
static void BM_MasterDataLoad(benchmark::State& state)
{
    LargeDocument& doc = LargeDocument::get();
    doc.useAsResources();
    double load = 0, bare = 0, tree = 0, loadPeak = 0, barePeak = 0;
    for (auto _ : state) {
        {
            double before = resetPeak();
            auto text = std::make_unique<std::string>(doc.text());
            picojson::value value;
            std::string error;
            auto start = std::chrono::steady_clock::now();
            picojson::parse(value, text->begin(), text->end(), &error);
            bare += secondsSince(start);
            barePeak = std::max(barePeak, peakMegabytes() - before);
            if (!error.empty()) {
                state.SkipWithError("the bare parse failed");
                return;
            }
        }
        auto manager = std::make_unique<KvMasterDataManager>();
        double before = resetPeak();
        auto start = std::chrono::steady_clock::now();
        manager->loadMasterDataFromFile();
        double took = secondsSince(start);
        state.SetIterationTime(took);
        load += took;
        tree = residentMegabytes() - before;
        loadPeak = std::max(loadPeak, peakMegabytes() - before);
        if (!looksWhole(*manager, doc.ids())) {
            state.SkipWithError("the document did not load");
            return;
        }
        manager.reset();
    }
    const double n = static_cast<double>(state.iterations());
    const double python = doc.pythonSeconds();
    state.counters["document_MB"] = doc.megabytes();
    state.counters["load_s"] = load / n;
    state.counters["bare_parse_s"] = bare / n;
    state.counters["load_to_bare"] = load / bare;  // goal <= 1.2
    state.counters["tree_MB"] = tree;
    state.counters["load_peak_MB"] = loadPeak;
    state.counters["load_peak_to_tree"] = tree > 0 ? loadPeak / tree : 0.0;  // goal <= 1.05
    state.counters["bare_peak_MB"] = barePeak;
    state.counters["python_json_load_s"] = python;
    state.counters["load_to_python"] = python > 0 ? (load / n) / python : 0.0;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(doc.size()));
    engine::CCFileUtils::purgeFileUtils();
}
BENCHMARK(BM_MasterDataLoad)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

// 100,000 lookups per iteration over the large tables, drawn once from a seed; about one in
// twenty asks for an id that is not there.
static void BM_MasterDataLookups(benchmark::State& state)
{
    LargeDocument& doc = LargeDocument::get();
    doc.useAsResources();
    KvMasterDataManager manager;
    manager.loadMasterDataFromFile();
    engine::CCFileUtils::purgeFileUtils();
    if (!looksWhole(manager, doc.ids())) {
        state.SkipWithError("the document did not load");
        return;
    }
    const MasterDocumentIds& ids = doc.ids();
    struct Lookup {
        int kind;
        int id;
        std::string text;
    };
    const int kLookups = 100000;
    std::mt19937 rng(7);
    std::vector<Lookup> lookups;
    lookups.reserve(kLookups);
    auto pick = [&rng](const auto& list) { return list[rng() % list.size()]; };
    for (int i = 0; i < kLookups; ++i) {
        Lookup l{static_cast<int>(rng() % 7), 0, ""};
        switch (l.kind) {
        case 0: l.id = pick(ids.monsters); break;
        case 1: l.id = pick(ids.skills); break;
        case 2: l.id = pick(ids.quests); break;
        case 3: l.id = pick(ids.areas); break;
        case 4: l.id = pick(ids.enemies); break;
        case 5: l.text = pick(ids.characters); break;
        default: l.text = pick(ids.items); break;
        }
        if (i % 20 == 0) {
            l.id += 7777777;
            l.text += "-missing";
        }
        lookups.push_back(l);
    }

    MasterMonsterData monster;
    MasterSkillData skill;
    MasterQuestData quest;
    MasterAreaData area;
    MasterEnemyData enemy;
    MasterCharacterData character;
    MasterItemData item;
    int64_t found = 0;
    for (auto _ : state) {
        for (const Lookup& l : lookups) {
            bool hit = false;
            switch (l.kind) {
            case 0: hit = manager.getMonsterData(l.id, &monster); break;
            case 1: hit = manager.getSkillData(l.id, &skill); break;
            case 2: hit = manager.getQuestData(l.id, &quest); break;
            case 3: hit = manager.getAreaData(l.id, &area); break;
            case 4: hit = manager.getEnemyData(l.id, &enemy); break;
            case 5: hit = manager.getCharacterData(l.text.c_str(), &character); break;
            default: hit = manager.getItemData(l.text.c_str(), &item); break;
            }
            found += hit ? 1 : 0;
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["peak_MB"] = peakMegabytes();
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kLookups);
    state.counters["lookups_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kLookups,
                                                         benchmark::Counter::kIsRate);
    state.counters["found_share"] = static_cast<double>(found) / (static_cast<double>(state.iterations()) * kLookups);
}
BENCHMARK(BM_MasterDataLookups)->Unit(benchmark::kMillisecond)->UseRealTime();
