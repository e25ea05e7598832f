#pragma once
// Power-up base selection.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePowerUpBaseSelect : public CCBSceneLayer {
public:
    CCBScenePowerUpBaseSelect() = default;
    ~CCBScenePowerUpBaseSelect() override = default;
    CREATE_FUNC(CCBScenePowerUpBaseSelect);
};

CCB_DECLARE_LOADER(CCBScenePowerUpBaseSelectLoader, CCBScenePowerUpBaseSelect, engine::CCLayerLoader);
