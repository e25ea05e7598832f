#pragma once
// Magic-map power-up result scene.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePowerUpResultMap : public CCBSceneLayer {
public:
    CCBScenePowerUpResultMap() = default;
    ~CCBScenePowerUpResultMap() override = default;
    CREATE_FUNC(CCBScenePowerUpResultMap);
};

CCB_DECLARE_LOADER(CCBScenePowerUpResultMapLoader, CCBScenePowerUpResultMap, engine::CCLayerLoader);
