#pragma once
// Magic-map power-up material selection.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePowerUpMatSelectMap : public CCBSceneLayer {
public:
    CCBScenePowerUpMatSelectMap() = default;
    ~CCBScenePowerUpMatSelectMap() override = default;
    CREATE_FUNC(CCBScenePowerUpMatSelectMap);
};

CCB_DECLARE_LOADER(CCBScenePowerUpMatSelectMapLoader, CCBScenePowerUpMatSelectMap, engine::CCLayerLoader);
