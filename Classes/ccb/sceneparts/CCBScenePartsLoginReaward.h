#pragma once
// Login reward pop parts: login reaward.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsLoginReaward : public engine::CCNode {
public:
    CCBScenePartsLoginReaward() = default;
    ~CCBScenePartsLoginReaward() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsLoginReaward)
};

CCB_DECLARE_LOADER(CCBScenePartsLoginReawardLoader, CCBScenePartsLoginReaward, engine::CCNodeLoader);
