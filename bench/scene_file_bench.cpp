// Reading speed of scene files over the editor's example files: decoding alone, and building
// the node trees (sub-documents included) through the standard loaders. Bytes per second give
// MB/s, items per second documents per second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCLog.h"
#include "engine/ccb/CCBReader.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/ccb/CCNodeLoaderLibrary.h"
#include "engine/ccb/SceneFile.h"
#include "engine/core/CCDirector.h"
#include "engine/platform/CCFileUtils.h"

using namespace engine;

namespace {

// The shared fixtures sit beside the repository.
const std::string kFixtures =
    (std::filesystem::path(__FILE__).parent_path() / "../../shared/fixtures/scene-files/").lexically_normal().string();

std::vector<std::vector<unsigned char>> exampleFiles()
{
    std::vector<std::vector<unsigned char>> files;
    for (const auto& entry : std::filesystem::directory_iterator(kFixtures)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

int64_t totalBytes(const std::vector<std::vector<unsigned char>>& files)
{
    int64_t n = 0;
    for (const auto& f : files) {
        n += static_cast<int64_t>(f.size());
    }
    return n;
}

} // namespace

static void BM_DecodeSceneFiles(benchmark::State& state)
{
    const auto files = exampleFiles();
    for (auto _ : state) {
        for (const auto& f : files) {
            SceneDocument doc;
            std::string error;
            benchmark::DoNotOptimize(decodeSceneFile(f.data(), f.size(), doc, error));
        }
    }
    state.SetBytesProcessed(state.iterations() * totalBytes(files));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(files.size()));
}
BENCHMARK(BM_DecodeSceneFiles);

static void BM_ReadSceneFilesIntoNodes(benchmark::State& state)
{
    const auto files = exampleFiles();
    // One example file names a sub-document that is not among them: echo nothing.
    Log::setEchoLevel(static_cast<LogLevel>(static_cast<int>(LogLevel::Error) + 1));
    CCDirector::resetDirector();
    CCFileUtils::sharedFileUtils()->setSearchPaths({kFixtures});
    CCFileUtils::sharedFileUtils()->setPopupNotify(false);
    CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
    for (const char* name : {"HelloCocosBuilder", "TestAnimations", "TestButtons", "TestHeader", "TestLabels",
                             "TestMenus", "TestParticleSystems", "TestScrollViews", "TestSprites",
                             "TimelineCallbackTestLayer"}) {
        library->registerCCNodeLoader(name, CCLayerLoader::loader());
    }
    for (auto _ : state) {
        for (const auto& f : files) {
            auto* reader = new CCBReader(library);
            benchmark::DoNotOptimize(reader->readNodeGraphFromData(f.data(), f.size(), nullptr, CCSize(320, 480)));
            reader->release();
        }
        CCAutoreleasePool::drainDefault();
        Log::clear();
    }
    state.SetBytesProcessed(state.iterations() * totalBytes(files));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(files.size()));
    library->release();
    CCFileUtils::purgeFileUtils();
    CCDirector::resetDirector();
    Log::setEchoLevel(LogLevel::Info);
}
BENCHMARK(BM_ReadSceneFilesIntoNodes);
