#pragma once
// Simple list buttons: button percent.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsButtonPercent : public engine::CCNode {
public:
    CCBScenePartsButtonPercent() = default;
    ~CCBScenePartsButtonPercent() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonPercent)
};

CCB_DECLARE_LOADER(CCBScenePartsButtonPercentLoader, CCBScenePartsButtonPercent, engine::CCNodeLoader);
