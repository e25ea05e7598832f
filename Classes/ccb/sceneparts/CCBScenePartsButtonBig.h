#pragma once
// Simple list buttons: button big.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsButtonBig : public engine::CCNode {
public:
    CCBScenePartsButtonBig() = default;
    ~CCBScenePartsButtonBig() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonBig)
};

CCB_DECLARE_LOADER(CCBScenePartsButtonBigLoader, CCBScenePartsButtonBig, engine::CCNodeLoader);
