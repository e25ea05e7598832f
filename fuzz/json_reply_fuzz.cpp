// Fuzz target for server replies: the body through KvHttpResponseData and its getters, the
// helper list as the helper selection applies it, the PvP parties as the party save reads them,
// and the reply into engine dictionaries as the socket and scene code read it.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scene/CCBSceneQuestFriendsHelp.h"
#include "data/JsonUtil.h"
#include "data/KvHttpResponseData.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCDictionary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLog();
    engine::CCHttpResponse* response = fuzz::succeededResponse(data, size);
    {
        KvHttpResponseData reply(response);
        reply.getResultCode();
        reply.getSid();
        reply.getIntegerObject("resource");
        reply.getDoubleObject("servertime");
        reply.getTimeObject("servertime");
        reply.getStringObject("message");
        reply.getBoolObject("flag");
        picojson::array list;
        reply.getArrayObject(list, "list");
        picojson::object object;
        reply.getObject(object, "savedata");
        if (reply.isValid() && reply.getRoot().is<picojson::object>()) {
            // The helper list as the helper selection applies it.
            CCBSceneQuestFriendsHelp::applyListReply(reply.getRoot().get<picojson::object>());
            // The PvP parties of the party save's reply.
            PvpSetupManager::createInstance()->setPlayerTeamArrayData(reply.getRoot().get<picojson::object>());
            PvpSetupManager::deleteInstance();
        }
        if (reply.isValid()) {
            // What parsed writes out again and parses back.
            picojson::value again;
            fuzz::check(JsonUtil::parse(JsonUtil::serialize(reply.getRoot()), again));
        }
    }
    response->release();

    engine::CCDictionary* dict = engine::CCDictionary::create();
    JsonUtil::getinstance()->json2dict(dict, fuzz::text(data, size));
    JsonUtil::getinstance()->dict2json(dict);
    engine::CCAutoreleasePool::drainDefault();
    return 0;
}
