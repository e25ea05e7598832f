#pragma once
// Login stamp card overview.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsLoginStamp : public engine::CCNode {
public:
    CCBScenePartsLoginStamp() = default;
    ~CCBScenePartsLoginStamp() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsLoginStamp)
};

CCB_DECLARE_LOADER(CCBScenePartsLoginStampLoader, CCBScenePartsLoginStamp, engine::CCNodeLoader);
