// Fuzz target for scene files: decoding, the encoder's agreement with the decoder, building the
// node tree through the standard loaders, and running every timeline of the document to its end.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCLog.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/ccb/CCBReader.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/ccb/CCNodeLoaderLibrary.h"
#include "engine/ccb/SceneFile.h"
#include "engine/core/CCNode.h"

using namespace engine;

namespace {

void check(bool ok)
{
    if (!ok) {
        std::abort();
    }
}

CCNodeLoaderLibrary* library()
{
    static CCNodeLoaderLibrary* lib = [] {
        Log::setEchoLevel(LogLevel::Error);
        CCNodeLoaderLibrary* l = CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
        // The custom root classes of the example files.
        for (const char* name : {"HelloCocosBuilder", "TestAnimations", "TestButtons", "TestHeader", "TestLabels",
                                 "TestMenus", "TestParticleSystems", "TestScrollViews", "TestSprites",
                                 "TimelineCallbackTestLayer"}) {
            l->registerCCNodeLoader(name, CCLayerLoader::loader());
        }
        return l;
    }();
    return lib;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SceneDocument doc;
    std::string error;
    if (!decodeSceneFile(data, size, doc, error)) {
        check(!error.empty());
        return 0;
    }
    // What decodes encodes back to bytes that decode to the same document.
    std::vector<unsigned char> bytes = encodeSceneFile(doc);
    SceneDocument again;
    check(decodeSceneFile(bytes.data(), bytes.size(), again, error));
    check(encodeSceneFile(again) == bytes);

    auto* reader = new CCBReader(library());
    CCNode* root = reader->readNodeGraphFromData(data, size, nullptr, CCSize(320, 480));
    if (root) {
        auto* manager = static_cast<CCBAnimationManager*>(root->getUserObject());
        for (const SceneSequence& seq : doc.sequences) {
            manager->runAnimationsForSequenceIdTweenDuration(seq.id, 0.25f);
            manager->update(0.1f);
            manager->update(1.f);
            manager->finishRunningSequence();
        }
    }
    reader->release();
    CCBAnimationManager::clearRecords();
    CCAutoreleasePool::drainDefault();
    return 0;
}
