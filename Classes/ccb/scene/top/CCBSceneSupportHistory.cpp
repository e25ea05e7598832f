#include "ccb/scene/top/CCBSceneSupportHistory.h"

#include "data/JsonUtil.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"

engine::CCArray* CCBSceneSupportHistory::s_supportUserList = nullptr;

void CCBSceneSupportHistory::parseSupportHistoryData(const picojson::object& history)
{
    engine::CCArray* list = engine::CCArray::create();
    list->retain();
    for (engine::CCDictionary* user : JsonUtil::getinstance()->json2dictlist(history)) {
        list->addObject(user);
        user->release();
    }
    if (s_supportUserList) {
        s_supportUserList->release();
    }
    s_supportUserList = list;
}
