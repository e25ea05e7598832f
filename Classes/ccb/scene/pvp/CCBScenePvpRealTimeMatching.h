#pragma once
// Random and condition matching.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpRealTimeMatching : public CCBSceneLayer {
public:
    CCBScenePvpRealTimeMatching() = default;
    ~CCBScenePvpRealTimeMatching() override = default;
    CREATE_FUNC(CCBScenePvpRealTimeMatching);
};

CCB_DECLARE_LOADER(CCBScenePvpRealTimeMatchingLoader, CCBScenePvpRealTimeMatching, engine::CCLayerLoader);
