#pragma once
// Footer menu.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsFooter : public engine::CCNode {
public:
    CCBScenePartsFooter() = default;
    ~CCBScenePartsFooter() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsFooter)
};

CCB_DECLARE_LOADER(CCBScenePartsFooterLoader, CCBScenePartsFooter, engine::CCNodeLoader);
