#pragma once
// Header.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsHeader : public engine::CCNode {
public:
    CCBScenePartsHeader() = default;
    ~CCBScenePartsHeader() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsHeader)
};

CCB_DECLARE_LOADER(CCBScenePartsHeaderLoader, CCBScenePartsHeader, engine::CCNodeLoader);
