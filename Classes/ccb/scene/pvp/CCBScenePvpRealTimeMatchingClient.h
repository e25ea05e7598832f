#pragma once
// Battle-code matching: pvp real time matching client.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpRealTimeMatchingClient : public CCBSceneLayer {
public:
    CCBScenePvpRealTimeMatchingClient() = default;
    ~CCBScenePvpRealTimeMatchingClient() override = default;
    CREATE_FUNC(CCBScenePvpRealTimeMatchingClient);
};

CCB_DECLARE_LOADER(CCBScenePvpRealTimeMatchingClientLoader, CCBScenePvpRealTimeMatchingClient, engine::CCLayerLoader);
