#pragma once
// Support history scene.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneSupportHistory : public CCBSceneLayer {
public:
    CCBSceneSupportHistory() = default;
    ~CCBSceneSupportHistory() override = default;
    CREATE_FUNC(CCBSceneSupportHistory);
};

CCB_DECLARE_LOADER(CCBSceneSupportHistoryLoader, CCBSceneSupportHistory, engine::CCLayerLoader);
