// Memory of a whole run: the host program on the first road's script (home-road.txt) against the
// local game server (launch, log-in, asset update, loading, home page, PvP menu; about 34 s of
// game time played flat out), its resident peak as the kernel counts it (VmHWM), beside the size
// of the master tree the run loads (the server's master document loaded in this process: heap in
// use after less before).
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "data/KvMasterDataManager.h"
#include "support/HostRun.h"
#include "support/LocalGameServer.h"

namespace {

double heapMegabytes()
{
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

// The master document the server hands every client, as the loading scene loads it.
double masterTreeMegabytes()
{
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/server/fixtures/master.json", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto manager = std::make_unique<KvMasterDataManager>();
    const double before = heapMegabytes();
    manager->loadMasterDataFromJsonString(text.c_str());
    return heapMegabytes() - before;
}

} // namespace

static void BM_MainRoadPeakMemory(benchmark::State& state)
{
    using testing_support::HostRun;
    using testing_support::LocalGameServer;
    if (!LocalGameServer::nodeAvailable()) {
        state.SkipWithError("node is not installed");
        return;
    }
    double peak = 0, tree = 0;
    for (auto _ : state) {
        LocalGameServer server;
        if (!server.start(std::string(GAME_SOURCE_DIR) + "/config/settings.json")) {
            state.SkipWithError("the local game server did not start");
            return;
        }
        HostRun host(server);
        if (!host.start(std::string(GAME_SOURCE_DIR) + "/resources/scripts/home-road.txt", 34)) {
            state.SkipWithError("the host did not start");
            return;
        }
        // The kernel's figure for a reaped child counts the spawning process's peak too: the
        // host's own high-water mark is read while it runs (it ends with the last reading).
        long peakKilobytes = 0;
        while (const long now = host.residentPeakKilobytes()) {
            peakKilobytes = now;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        const std::string transcript = host.finish();
        server.stop();
        if (host.exitStatus() != 0 || transcript.find("CCBScenePvpTrialMenu") == std::string::npos) {
            state.SkipWithError("the run did not reach the PvP menu");
            return;
        }
        peak = static_cast<double>(peakKilobytes) / 1024.0;
    }
    tree = masterTreeMegabytes();
    state.counters["run_peak_MB"] = peak;
    state.counters["master_tree_MB"] = tree;
    state.counters["peak_to_tree"] = tree > 0 ? peak / tree : 0.0;
}
BENCHMARK(BM_MainRoadPeakMemory)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
