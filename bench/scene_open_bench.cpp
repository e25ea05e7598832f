// Opening a screen: every scene file of the sample pack (interface/scene) opened in turn on the
// launched game, as the game opens one: read and built through the scene manager, entered at
// the frame's scene change, then its first frame. Requests are held unanswered. Prints the
// median and the slowest scene (named in the label) against a 60 fps frame; goal: the slowest
// within half a frame (8.3 ms). Each scene's time is its median over nine rounds.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ccb/scenebase/CCBSceneManager.h"
#include "engine/base/CCLog.h"
#include "engine/core/CCApplication.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/network/CCHttpClient.h"
#include "engine/network/HttpTransport.h"
#include "engine/platform/CCFileUtils.h"
#include "shell/EntryPoints.h"
#include "shell/HostSettings.h"
#include "shell/Shell.h"
#include "shell/ShellBridge.h"
#include "shell/audio/AudioKit.h"

namespace {

const std::string kPack = std::string(GAME_BINARY_DIR) + "/resources/";
const float kFrame = 1.f / 60.f;

// Requests go out and never come back: each scene is timed on its own work.
class HeldTransport : public engine::HttpTransport {
public:
    void start(const engine::HttpTransfer&, Done) override {}
};

std::vector<std::string> sceneFiles()
{
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(kPack + "Published-iOS-EN/interface/scene")) {
        if (entry.path().extension() == ".ccbi") {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

void frame(engine::CCDirector* director)
{
    director->tick(kFrame);
    shell::ShellBridge::clearCalls();
    shell::AudioKit::clearCalls();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

} // namespace

static void BM_OpenEverySampleScene(benchmark::State& state)
{
    const std::vector<std::string> scenes = sceneFiles();
    if (scenes.empty()) {
        state.SkipWithError("the sample pack has no scene files");
        return;
    }
    const std::string writable = std::filesystem::temp_directory_path().string() + "/scene_open_bench." +
                                 std::to_string(::getpid()) + "/";
    std::filesystem::create_directories(writable);
    engine::Log::setCapture(false);
    engine::Log::setEchoLevel(static_cast<engine::LogLevel>(static_cast<int>(engine::LogLevel::Error) + 1));
    engine::CCDirector::resetDirector();
    engine::CCFileUtils* files = engine::CCFileUtils::sharedFileUtils();
    files->setWritablePath(writable);
    files->setResourceRoot(kPack);
    engine::CCEGLView* view = engine::CCEGLView::sharedOpenGLView();
    view->setFrameSize(640, 960);
    view->setDesignResolutionSize(320, 480, engine::kResolutionShowAll);
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    director->setOpenGLView(view);
    shell::Shell::install();
    shell::AudioKit::setAssetsFolder(kPack);
    shell::HostSettings::current() = shell::HostSettings{writable, kPack};
    engine::CCHttpClient::getInstance()->setTransport(std::make_unique<HeldTransport>());
    if (auto create = shell::EntryPoints::get(&shell::EntryPointTable::createApplication)) {
        create();
    }
    engine::CCApplication* app = engine::CCApplication::sharedApplication();
    if (!app || !app->applicationDidFinishLaunching()) {
        state.SkipWithError("the game did not launch");
        return;
    }
    frame(director);

    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    std::map<std::string, std::vector<double>> took;
    for (auto _ : state) {
        for (const std::string& name : scenes) {
            auto start = std::chrono::steady_clock::now();
            manager->openScene(name.c_str(), nullptr, nullptr);
            frame(director);  // the scene change: the old scene leaves, the new one enters
            frame(director);  // its first frame
            took[name].push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::vector<double> medians;
    std::string slowest;
    double slowestSeconds = -1;
    for (const auto& [name, times] : took) {
        medians.push_back(median(times));
        if (medians.back() > slowestSeconds) {
            slowestSeconds = medians.back();
            slowest = name;
        }
    }
    const double frameMs = 1000.0 / 60.0;
    state.counters["scenes"] = static_cast<double>(scenes.size());
    state.counters["median_ms"] = median(medians) * 1000.0;
    state.counters["slowest_ms"] = slowestSeconds * 1000.0;  // goal <= 8.3 (half a frame)
    state.counters["slowest_to_frame"] = slowestSeconds * 1000.0 / frameMs;
    state.SetLabel("slowest " + slowest);
    engine::CCDirector::resetDirector();
    engine::CCFileUtils::purgeFileUtils();
    engine::Log::setEchoLevel(engine::LogLevel::Info);
    engine::Log::setCapture(true);
    std::error_code ec;
    std::filesystem::remove_all(writable, ec);
}
BENCHMARK(BM_OpenEverySampleScene)->Iterations(9)->Unit(benchmark::kMillisecond)->UseRealTime();
