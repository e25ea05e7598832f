#pragma once
// Battle-code matching: pvp real time matching host.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpRealTimeMatchingHost : public CCBSceneLayer {
public:
    CCBScenePvpRealTimeMatchingHost() = default;
    ~CCBScenePvpRealTimeMatchingHost() override = default;
    CREATE_FUNC(CCBScenePvpRealTimeMatchingHost);
};

CCB_DECLARE_LOADER(CCBScenePvpRealTimeMatchingHostLoader, CCBScenePvpRealTimeMatchingHost, engine::CCLayerLoader);
