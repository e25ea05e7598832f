#pragma once
// Status pop-ups and the pop-up pattern: pop help status.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsPopHelpStatus : public engine::CCNode {
public:
    CCBScenePartsPopHelpStatus() = default;
    ~CCBScenePartsPopHelpStatus() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPopHelpStatus)
};

CCB_DECLARE_LOADER(CCBScenePartsPopHelpStatusLoader, CCBScenePartsPopHelpStatus, engine::CCNodeLoader);
