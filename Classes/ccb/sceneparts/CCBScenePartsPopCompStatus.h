#pragma once
// Member comparison pop-up.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsPopCompStatus : public engine::CCNode {
public:
    CCBScenePartsPopCompStatus() = default;
    ~CCBScenePartsPopCompStatus() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPopCompStatus)
};

CCB_DECLARE_LOADER(CCBScenePartsPopCompStatusLoader, CCBScenePartsPopCompStatus, engine::CCNodeLoader);
