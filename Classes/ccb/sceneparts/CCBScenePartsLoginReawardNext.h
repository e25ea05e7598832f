#pragma once
// Login reward pop parts: login reaward next.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsLoginReawardNext : public engine::CCNode {
public:
    CCBScenePartsLoginReawardNext() = default;
    ~CCBScenePartsLoginReawardNext() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsLoginReawardNext)
};

CCB_DECLARE_LOADER(CCBScenePartsLoginReawardNextLoader, CCBScenePartsLoginReawardNext, engine::CCNodeLoader);
