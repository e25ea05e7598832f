#pragma once
// Step-up records and formulas.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneStepUp : public CCBSceneLayer {
public:
    CCBSceneStepUp() = default;
    ~CCBSceneStepUp() override = default;
    CREATE_FUNC(CCBSceneStepUp);
};

CCB_DECLARE_LOADER(CCBSceneStepUpLoader, CCBSceneStepUp, engine::CCLayerLoader);
