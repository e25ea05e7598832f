#pragma once
// Simple list buttons: button middle.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsButtonMiddle : public engine::CCNode {
public:
    CCBScenePartsButtonMiddle() = default;
    ~CCBScenePartsButtonMiddle() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonMiddle)
};

CCB_DECLARE_LOADER(CCBScenePartsButtonMiddleLoader, CCBScenePartsButtonMiddle, engine::CCNodeLoader);
