#pragma once
// Title screen with caution timer.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTitle : public CCBSceneLayer {
public:
    CCBSceneTitle() = default;
    ~CCBSceneTitle() override = default;
    CREATE_FUNC(CCBSceneTitle);
};

CCB_DECLARE_LOADER(CCBSceneTitleLoader, CCBSceneTitle, engine::CCLayerLoader);
