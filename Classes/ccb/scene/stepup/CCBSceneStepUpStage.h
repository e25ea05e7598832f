#pragma once
// Step-up staging.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneStepUpStage : public CCBSceneLayer {
public:
    CCBSceneStepUpStage() = default;
    ~CCBSceneStepUpStage() override = default;
    CREATE_FUNC(CCBSceneStepUpStage);
};

CCB_DECLARE_LOADER(CCBSceneStepUpStageLoader, CCBSceneStepUpStage, engine::CCLayerLoader);
