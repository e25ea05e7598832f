#pragma once
// Tutorial draw direction and new-card scenes: tutorial gacha direction.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTutorialGachaDirection : public CCBSceneLayer {
public:
    CCBSceneTutorialGachaDirection() = default;
    ~CCBSceneTutorialGachaDirection() override = default;
    CREATE_FUNC(CCBSceneTutorialGachaDirection);
};

CCB_DECLARE_LOADER(CCBSceneTutorialGachaDirectionLoader, CCBSceneTutorialGachaDirection, engine::CCLayerLoader);
