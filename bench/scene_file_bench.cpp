// Reading speed of scene files: decoding alone (into the document tree and into the reader's
// table), and building the node trees (sub-documents included) through the standard loaders,
// over the editor's example files and over generated documents of about 20 kB, 200 kB and 2 MB.
// Bytes per second give MB/s (goal: 50 MB/s into nodes), items per second documents per second.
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
#include "engine/ccb/SceneFileWriter.h"
#include "engine/core/CCDirector.h"
#include "engine/labels/LabelMetrics.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/textures/CCTextureCache.h"

using namespace engine;

namespace {

using Files = std::vector<std::vector<unsigned char>>;

// The shared fixtures sit beside the repository (its links followed: a search path through a
// link is looked up afresh on every read).
const std::string kFixtures =
    std::filesystem::weakly_canonical(std::filesystem::path(GAME_SOURCE_DIR) / "../shared/fixtures/scene-files")
        .string() +
    "/";

const char* const kPicture = "bench/panel.png";

Files exampleFiles()
{
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator(kFixtures)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

// One panel of a screen as the editor writes it: a node holding a picture, a title, a
// button and a coloured bar, each with the node properties the editor stores.
SceneNode panel(int n, int timeline)
{
    auto placed = [n](const char* cls, float x, float y) {
        SceneNode node(cls);
        node.set("position", SceneValue::position(x, y + static_cast<float>(n % 7), kPositionBottomLeft))
            .set("anchorPoint", SceneValue::point(0.5f, 0.5f))
            .set("scale", SceneValue::scaleLock(1.f, 1.f))
            .set("rotation", SceneValue::degrees(0.f))
            .set("tag", SceneValue::integer(n))
            .set("visible", SceneValue::check(true))
            .set("ignoreAnchorPointForPosition", SceneValue::check(false));
        return node;
    };
    const std::string id = std::to_string(n);
    SceneNode picture = placed("CCSprite", 40.f, 30.f);
    picture.member(kSceneTargetOwner, "_icon" + id)
        .set("displayFrame", SceneValue::spriteFrame("", kPicture))
        .set("color", SceneValue::color3(255, 255, 255))
        .set("opacity", SceneValue::byteValue(255))
        .set("flip", SceneValue::flip(false, false))
        .animate(timeline, "opacity", {sceneKeyframe(0.f, SceneValue::byteValue(0)),
                                       sceneKeyframe(0.25f, SceneValue::byteValue(255))});
    SceneNode title = placed("CCLabelTTF", 160.f, 40.f);
    title.member(kSceneTargetOwner, "_title" + id)
        .set("fontName", SceneValue::fontTTF("Helvetica"))
        .set("fontSize", SceneValue::floatScale(18.f))
        .set("dimensions", SceneValue::size(200.f, 0.f))
        .set("horizontalAlignment", SceneValue::integerLabeled(0))
        .set("verticalAlignment", SceneValue::integerLabeled(1))
        .set("string", SceneValue::text("Quest " + id + ": the road to the northern ruins"))
        .set("color", SceneValue::color3(250, 240, 200));
    SceneNode button = placed("CCControlButton", 270.f, 30.f);
    button.member(kSceneTargetOwner, "_button" + id)
        .set("enabled", SceneValue::check(true))
        .set("title|1", SceneValue::string("Go"))
        .set("title|2", SceneValue::string("Go"))
        .set("titleTTF|1", SceneValue::fontTTF("Helvetica"))
        .set("titleTTFSize|1", SceneValue::floatScale(14.f))
        .set("titleColor|1", SceneValue::color3(255, 255, 255))
        .set("titleColor|2", SceneValue::color3(200, 200, 200))
        .set("backgroundSpriteFrame|1", SceneValue::spriteFrame("", kPicture))
        .set("preferedSize", SceneValue::size(80.f, 36.f))
        .set("zoomOnTouchDown", SceneValue::check(true));
    SceneNode bar = placed("CCLayerColor", 0.f, 0.f);
    bar.set("contentSize", SceneValue::size(320.f, 4.f))
        .set("color", SceneValue::color3(40, 40, 60))
        .set("opacity", SceneValue::byteValue(200));
    SceneNode group = placed("CCNode", 0.f, static_cast<float>(n * 64));
    group.set("contentSize", SceneValue::size(320.f, 64.f)).add(picture).add(title).add(button).add(bar);
    return group;
}

// A layer of as many panels as make about the given number of bytes.
std::vector<unsigned char> generatedFile(size_t bytes)
{
    SceneFileWriter writer("CCLayer");
    int in = writer.addSequence("SceneIn", 0.25f);
    writer.autoplay("SceneIn");
    writer.root().set("contentSize", SceneValue::size(100.f, 100.f, kSizePercent));
    const int sample = 16;
    for (int n = 0; n < sample; ++n) {
        writer.root().add(panel(n, in));
    }
    const size_t perPanel = writer.bytes().size() / sample;
    for (int n = sample; static_cast<size_t>(n) * perPanel < bytes; ++n) {
        writer.root().add(panel(n, in));
    }
    return writer.bytes();
}

int64_t totalBytes(const Files& files)
{
    int64_t n = 0;
    for (const auto& f : files) {
        n += static_cast<int64_t>(f.size());
    }
    return n;
}

// Every picture and bitmap font a document names without a sheet, given as present (the
// fixtures come without them): a game reads its scenes with their pictures there.
void presentPictures(const SceneNode& node)
{
    for (const auto* list : {&node.properties, &node.extraProperties}) {
        for (const SceneProperty& p : *list) {
            const SceneValue& v = p.value;
            if (v.type == kSceneSpriteFrame && v.s[0].empty() && !v.s[1].empty()) {
                CCTextureCache::registerImageSize(v.s[1], CCSize(64, 64));
            } else if (v.type == kSceneTexture && !v.s[0].empty()) {
                CCTextureCache::registerImageSize(v.s[0], CCSize(64, 64));
            } else if (v.type == kSceneFntFile && !v.s[0].empty()) {
                FontMetrics font;
                font.advance = 12.f;
                font.lineHeight = 24.f;
                LabelMetrics::registerBitmapFont(v.s[0], font);
            }
        }
    }
    for (const SceneNode& child : node.children) {
        presentPictures(child);
    }
}

void presentPictures(const Files& files)
{
    for (const auto& f : files) {
        SceneDocument doc;
        std::string error;
        if (decodeSceneFile(f.data(), f.size(), doc, error)) {
            presentPictures(doc.root);
        }
    }
}

Files filesFor(int64_t kilobytes)
{
    return kilobytes == 0 ? exampleFiles() : Files{generatedFile(static_cast<size_t>(kilobytes) * 1024)};
}

} // namespace

// Decoding into the document tree (tools, tests) and into the reader's table of nodes.
template <class Doc>
void decodeFiles(benchmark::State& state, int64_t kilobytes)
{
    const Files files = filesFor(kilobytes);
    for (auto _ : state) {
        for (const auto& f : files) {
            Doc doc;
            std::string error;
            benchmark::DoNotOptimize(decodeSceneFile(f.data(), f.size(), doc, error));
        }
    }
    state.SetBytesProcessed(state.iterations() * totalBytes(files));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(files.size()));
}

static void BM_DecodeSceneFiles(benchmark::State& state, int64_t kilobytes)
{
    decodeFiles<SceneDocument>(state, kilobytes);
}
BENCHMARK_CAPTURE(BM_DecodeSceneFiles, examples, 0);
BENCHMARK_CAPTURE(BM_DecodeSceneFiles, generated_20kB, 20);
BENCHMARK_CAPTURE(BM_DecodeSceneFiles, generated_200kB, 200);
BENCHMARK_CAPTURE(BM_DecodeSceneFiles, generated_2MB, 2048);

static void BM_DecodeSceneFilesForTheReader(benchmark::State& state, int64_t kilobytes)
{
    decodeFiles<SceneNodeTable>(state, kilobytes);
}
BENCHMARK_CAPTURE(BM_DecodeSceneFilesForTheReader, examples, 0);
BENCHMARK_CAPTURE(BM_DecodeSceneFilesForTheReader, generated_20kB, 20);
BENCHMARK_CAPTURE(BM_DecodeSceneFilesForTheReader, generated_200kB, 200);
BENCHMARK_CAPTURE(BM_DecodeSceneFilesForTheReader, generated_2MB, 2048);

// The examples with their pictures present, and as they come, without them (each missing
// picture is looked for again on every read).
static void BM_ReadSceneFilesIntoNodes(benchmark::State& state, int64_t kilobytes, bool pictures)
{
    const Files files = filesFor(kilobytes);
    // One example file names a sub-document that is not among them: keep and echo nothing.
    Log::setCapture(false);
    Log::setEchoLevel(static_cast<LogLevel>(static_cast<int>(LogLevel::Error) + 1));
    CCDirector::resetDirector();
    CCFileUtils::sharedFileUtils()->setSearchPaths({kFixtures});
    CCFileUtils::sharedFileUtils()->setPopupNotify(false);
    CCTextureCache::registerImageSize(kPicture, CCSize(64, 64));
    if (pictures) {
        presentPictures(files);
    }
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
    }
    state.SetBytesProcessed(state.iterations() * totalBytes(files));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(files.size()));
    library->release();
    CCTextureCache::purgeSharedTextureCache();
    LabelMetrics::reset();
    CCFileUtils::purgeFileUtils();
    CCDirector::resetDirector();
    Log::setEchoLevel(LogLevel::Info);
    Log::setCapture(true);
}
BENCHMARK_CAPTURE(BM_ReadSceneFilesIntoNodes, examples, 0, true);
BENCHMARK_CAPTURE(BM_ReadSceneFilesIntoNodes, examples_pictures_missing, 0, false);
BENCHMARK_CAPTURE(BM_ReadSceneFilesIntoNodes, generated_20kB, 20, true);
BENCHMARK_CAPTURE(BM_ReadSceneFilesIntoNodes, generated_200kB, 200, true);
BENCHMARK_CAPTURE(BM_ReadSceneFilesIntoNodes, generated_2MB, 2048, true);
