#pragma once
// Support history scene: the supporters of the "load" reply's "called_history".

#include <picojson.h>

#include "ccb/scene/CCBSceneLayer.h"

namespace engine {
class CCArray;
}

class CCBSceneSupportHistory : public CCBSceneLayer {
public:
    CCBSceneSupportHistory() = default;
    ~CCBSceneSupportHistory() override = default;
    CREATE_FUNC(CCBSceneSupportHistory);

    // A new supporter list (the old one released): one dictionary per member, in key order.
    static void parseSupportHistoryData(const picojson::object& history);
    static engine::CCArray* getSupportUserList() { return s_supportUserList; }

private:
    static engine::CCArray* s_supportUserList;
};

CCB_DECLARE_LOADER(CCBSceneSupportHistoryLoader, CCBSceneSupportHistory, engine::CCLayerLoader);
