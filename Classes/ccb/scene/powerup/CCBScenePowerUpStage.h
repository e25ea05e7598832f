#pragma once
// Power-up staging scene.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePowerUpStage : public CCBSceneLayer {
public:
    CCBScenePowerUpStage() = default;
    ~CCBScenePowerUpStage() override = default;
    CREATE_FUNC(CCBScenePowerUpStage);
};

CCB_DECLARE_LOADER(CCBScenePowerUpStageLoader, CCBScenePowerUpStage, engine::CCLayerLoader);
