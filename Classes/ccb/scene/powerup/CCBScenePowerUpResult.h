#pragma once
// Power-up result scene.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePowerUpResult : public CCBSceneLayer {
public:
    CCBScenePowerUpResult() = default;
    ~CCBScenePowerUpResult() override = default;
    CREATE_FUNC(CCBScenePowerUpResult);
};

CCB_DECLARE_LOADER(CCBScenePowerUpResultLoader, CCBScenePowerUpResult, engine::CCLayerLoader);
