#pragma once
// Step-up result.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneStepUpResult : public CCBSceneLayer {
public:
    CCBSceneStepUpResult() = default;
    ~CCBSceneStepUpResult() override = default;
    CREATE_FUNC(CCBSceneStepUpResult);
};

CCB_DECLARE_LOADER(CCBSceneStepUpResultLoader, CCBSceneStepUpResult, engine::CCLayerLoader);
