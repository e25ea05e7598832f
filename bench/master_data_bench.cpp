// Master data at the real document's scale (about 20 MB): loading it from its text, random
// record lookups, the process's peak memory, and, in the same run, the time Python's json.load
// takes on the same file, so the two can be compared. Build with -DCMAKE_BUILD_TYPE=Release.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "data/KvMasterDataManager.h"
#include "master_data_document.h"

namespace {

double residentMegabytes()
{
    long pages = 0;
    long resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The resident high-water mark since the last resetPeak (VmHWM).
double peakMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;  // kilobytes
        }
    }
    return 0.0;
}

// Lets the high-water mark start again from the current size, so that it measures what
// follows and not the making of the document.
void resetPeak()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The generated document, written once into a temporary folder removed at exit.
class LargeDocument {
public:
    static LargeDocument& get()
    {
        static LargeDocument doc;
        return doc;
    }
    const std::string& text() const { return m_text; }
    const std::string& path() const { return m_path; }
    const MasterDocumentIds& ids() const { return m_ids; }

    // Median wall time of the Python command on the file, measured once.
    double pythonSeconds()
    {
        if (m_pythonSeconds < 0) {
            std::string command = "python3 -c \"import json,sys; json.load(open(sys.argv[1]))\" '" + m_path + "'";
            std::vector<double> runs;
            for (int i = 0; i < 3; ++i) {
                auto start = std::chrono::steady_clock::now();
                int status = std::system(command.c_str());
                std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
                runs.push_back(status == 0 ? took.count() : 0.0);
            }
            std::sort(runs.begin(), runs.end());
            m_pythonSeconds = runs[1];
        }
        return m_pythonSeconds;
    }

private:
    LargeDocument()
    {
        m_text = makeMasterDocument(m_ids);
        std::string folder = (std::filesystem::temp_directory_path() / "master-bench-XXXXXX").string();
        if (mkdtemp(&folder[0]) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        m_folder = folder;
        m_path = folder + "/master.json";
        std::ofstream(m_path, std::ios::binary) << m_text;
        resetPeak();
    }
    ~LargeDocument()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }

    std::string m_text;
    std::string m_folder;
    std::string m_path;
    MasterDocumentIds m_ids;
    double m_pythonSeconds = -1;
};

bool load(KvMasterDataManager& manager, const std::string& text)
{
    return manager.loadMasterData(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

} // namespace

static void BM_MasterDataLoad(benchmark::State& state)
{
    LargeDocument& doc = LargeDocument::get();
    double before = residentMegabytes();
    double seconds = 0;
    for (auto _ : state) {
        KvMasterDataManager manager;
        auto start = std::chrono::steady_clock::now();
        bool ok = load(manager, doc.text());
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        seconds += took.count();
        if (!ok) {
            state.SkipWithError("the document did not load");
            return;
        }
        state.PauseTiming();
        state.counters["tree_MB"] = residentMegabytes() - before;
        state.ResumeTiming();
    }
    double loadSeconds = seconds / static_cast<double>(state.iterations());
    double python = doc.pythonSeconds();
    state.counters["document_MB"] = static_cast<double>(doc.text().size()) / (1024.0 * 1024.0);
    state.counters["load_s"] = loadSeconds;
    state.counters["python_json_load_s"] = python;
    state.counters["load_to_python"] = python > 0 ? loadSeconds / python : 0.0;
    state.counters["peak_MB"] = peakMegabytes();  // the text and one tree
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(doc.text().size()));
}
BENCHMARK(BM_MasterDataLoad)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// 100,000 lookups per iteration over the large tables, drawn once from a seed; about one in
// twenty asks for an id that is not there.
static void BM_MasterDataLookups(benchmark::State& state)
{
    LargeDocument& doc = LargeDocument::get();
    KvMasterDataManager manager;
    if (!load(manager, doc.text())) {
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
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kLookups);
    state.counters["lookups_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kLookups,
                                                         benchmark::Counter::kIsRate);
    state.counters["found_share"] = static_cast<double>(found) / (static_cast<double>(state.iterations()) * kLookups);
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_MasterDataLookups)->Unit(benchmark::kMillisecond)->UseRealTime();
