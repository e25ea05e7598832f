#pragma once
// Resistance row.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsResistance : public engine::CCNode {
public:
    CCBScenePartsResistance() = default;
    ~CCBScenePartsResistance() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsResistance)
};

CCB_DECLARE_LOADER(CCBScenePartsResistanceLoader, CCBScenePartsResistance, engine::CCNodeLoader);
