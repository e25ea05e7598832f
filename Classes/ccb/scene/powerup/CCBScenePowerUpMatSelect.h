#pragma once
// Power-up material selection.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePowerUpMatSelect : public CCBSceneLayer {
public:
    CCBScenePowerUpMatSelect() = default;
    ~CCBScenePowerUpMatSelect() override = default;
    CREATE_FUNC(CCBScenePowerUpMatSelect);
};

CCB_DECLARE_LOADER(CCBScenePowerUpMatSelectLoader, CCBScenePowerUpMatSelect, engine::CCLayerLoader);
