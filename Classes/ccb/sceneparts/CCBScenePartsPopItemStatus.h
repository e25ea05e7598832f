#pragma once
// Item and master-monster pop-ups: pop item status.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsPopItemStatus : public engine::CCNode {
public:
    CCBScenePartsPopItemStatus() = default;
    ~CCBScenePartsPopItemStatus() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPopItemStatus)
};

CCB_DECLARE_LOADER(CCBScenePartsPopItemStatusLoader, CCBScenePartsPopItemStatus, engine::CCNodeLoader);
