#pragma once
// Step-up base confirmation.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneStepUpConfirm : public CCBSceneLayer {
public:
    CCBSceneStepUpConfirm() = default;
    ~CCBSceneStepUpConfirm() override = default;
    CREATE_FUNC(CCBSceneStepUpConfirm);
};

CCB_DECLARE_LOADER(CCBSceneStepUpConfirmLoader, CCBSceneStepUpConfirm, engine::CCLayerLoader);
