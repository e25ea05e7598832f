#pragma once
// Magic-map power-up scene.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePowerUpMap : public CCBSceneLayer {
public:
    CCBScenePowerUpMap() = default;
    ~CCBScenePowerUpMap() override = default;
    CREATE_FUNC(CCBScenePowerUpMap);
};

CCB_DECLARE_LOADER(CCBScenePowerUpMapLoader, CCBScenePowerUpMap, engine::CCLayerLoader);
