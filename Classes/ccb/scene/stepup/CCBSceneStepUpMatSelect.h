#pragma once
// Step-up material selection.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneStepUpMatSelect : public CCBSceneLayer {
public:
    CCBSceneStepUpMatSelect() = default;
    ~CCBSceneStepUpMatSelect() override = default;
    CREATE_FUNC(CCBSceneStepUpMatSelect);
};

CCB_DECLARE_LOADER(CCBSceneStepUpMatSelectLoader, CCBSceneStepUpMatSelect, engine::CCLayerLoader);
