#pragma once
// Step-up base selection.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneStepUpBaseSelect : public CCBSceneLayer {
public:
    CCBSceneStepUpBaseSelect() = default;
    ~CCBSceneStepUpBaseSelect() override = default;
    CREATE_FUNC(CCBSceneStepUpBaseSelect);
};

CCB_DECLARE_LOADER(CCBSceneStepUpBaseSelectLoader, CCBSceneStepUpBaseSelect, engine::CCLayerLoader);
