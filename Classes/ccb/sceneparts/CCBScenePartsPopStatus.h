#pragma once
// Status pop-ups and the pop-up pattern: pop status.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsPopStatus : public engine::CCNode {
public:
    CCBScenePartsPopStatus() = default;
    ~CCBScenePartsPopStatus() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPopStatus)
};

CCB_DECLARE_LOADER(CCBScenePartsPopStatusLoader, CCBScenePartsPopStatus, engine::CCNodeLoader);
