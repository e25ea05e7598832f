#pragma once
// Rival list and rival row: button pvp rival.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsButtonPvpRival : public engine::CCNode {
public:
    CCBScenePartsButtonPvpRival() = default;
    ~CCBScenePartsButtonPvpRival() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonPvpRival)
};

CCB_DECLARE_LOADER(CCBScenePartsButtonPvpRivalLoader, CCBScenePartsButtonPvpRival, engine::CCNodeLoader);
