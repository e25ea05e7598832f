#pragma once
// Power-up scene.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePowerUp : public CCBSceneLayer {
public:
    CCBScenePowerUp() = default;
    ~CCBScenePowerUp() override = default;
    CREATE_FUNC(CCBScenePowerUp);
};

CCB_DECLARE_LOADER(CCBScenePowerUpLoader, CCBScenePowerUp, engine::CCLayerLoader);
