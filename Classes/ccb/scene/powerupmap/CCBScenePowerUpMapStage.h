#pragma once
// Magic-map power-up staging scene.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePowerUpMapStage : public CCBSceneLayer {
public:
    CCBScenePowerUpMapStage() = default;
    ~CCBScenePowerUpMapStage() override = default;
    CREATE_FUNC(CCBScenePowerUpMapStage);
};

CCB_DECLARE_LOADER(CCBScenePowerUpMapStageLoader, CCBScenePowerUpMapStage, engine::CCLayerLoader);
