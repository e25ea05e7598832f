#pragma once
// Touch areas and small parts: to empty button.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsToEmptyButton : public engine::CCNode {
public:
    CCBScenePartsToEmptyButton() = default;
    ~CCBScenePartsToEmptyButton() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsToEmptyButton)
};

CCB_DECLARE_LOADER(CCBScenePartsToEmptyButtonLoader, CCBScenePartsToEmptyButton, engine::CCNodeLoader);
