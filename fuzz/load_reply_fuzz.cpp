// Fuzz target for the "load" reply as the loading scene applies it: every section it reads
// (save data, login bonus, notices, banners, campaigns, gacha layouts, PvP parties, switches)
// from whatever the server sends; then as the home loading applies its own "load".

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "ccb/scene/CCBSceneHome.h"
#include "ccb/scene/CCBSceneLoading.h"
#include "data/KvHttpResponseData.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/platform/CCFileUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLog();
    engine::CCFileUtils::sharedFileUtils()->setWritablePath(fuzz::scratchFolder());
    fuzz::clearScratch();
    engine::CCHttpResponse* response = fuzz::succeededResponse(data, size);
    {
        KvHttpResponseData reply(response);
        if (reply.isValid()) {
            auto* scene = new CCBSceneLoading();
            scene->parseResponseData(&reply);
            scene->release();
            auto* home = new CCBSceneHome();
            home->parseResponseData(&reply);
            home->release();
        }
    }
    response->release();
    engine::CCAutoreleasePool::drainDefault();
    return 0;
}
