#pragma once
// Step-up confirmation panel.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsStepUp : public engine::CCNode {
public:
    CCBScenePartsStepUp() = default;
    ~CCBScenePartsStepUp() override = default;
    CREATE_FUNC(CCBScenePartsStepUp);
};

CCB_DECLARE_LOADER(CCBScenePartsStepUpLoader, CCBScenePartsStepUp, engine::CCNodeLoader);
