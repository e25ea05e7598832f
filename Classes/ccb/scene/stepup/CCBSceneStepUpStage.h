#pragma once
// Step-up staging.

#include "ccb/scene/CCBSceneLayer.h"

// The pair the staging shows: the two kinds and the reply's success.
struct StepUpStageData {
    int baseKindId = 0;
    int materialKindId = 0;
    int success = 1;
    int reserved = 0;
};

class CCBSceneStepUpStage : public CCBSceneLayer {
public:
    CCBSceneStepUpStage() = default;
    ~CCBSceneStepUpStage() override = default;
    CREATE_FUNC(CCBSceneStepUpStage);

    inline static StepUpStageData s_CompositeData;
};

CCB_DECLARE_LOADER(CCBSceneStepUpStageLoader, CCBSceneStepUpStage, engine::CCLayerLoader);
