#pragma once
// Simple list buttons: button small.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsButtonSmall : public engine::CCNode {
public:
    CCBScenePartsButtonSmall() = default;
    ~CCBScenePartsButtonSmall() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonSmall)
};

CCB_DECLARE_LOADER(CCBScenePartsButtonSmallLoader, CCBScenePartsButtonSmall, engine::CCNodeLoader);
