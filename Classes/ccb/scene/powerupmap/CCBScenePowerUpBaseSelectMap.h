#pragma once
// Magic-map power-up base selection.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePowerUpBaseSelectMap : public CCBSceneLayer {
public:
    CCBScenePowerUpBaseSelectMap() = default;
    ~CCBScenePowerUpBaseSelectMap() override = default;
    CREATE_FUNC(CCBScenePowerUpBaseSelectMap);
};

CCB_DECLARE_LOADER(CCBScenePowerUpBaseSelectMapLoader, CCBScenePowerUpBaseSelectMap, engine::CCLayerLoader);
