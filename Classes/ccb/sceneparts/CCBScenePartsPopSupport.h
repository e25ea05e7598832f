#pragma once
// Support pop-up.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsPopSupport : public engine::CCNode {
public:
    CCBScenePartsPopSupport() = default;
    ~CCBScenePartsPopSupport() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPopSupport)
};

CCB_DECLARE_LOADER(CCBScenePartsPopSupportLoader, CCBScenePartsPopSupport, engine::CCNodeLoader);
