#pragma once
// History list rows and result marks: button pvp history.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsButtonPvpHistory : public engine::CCNode {
public:
    CCBScenePartsButtonPvpHistory() = default;
    ~CCBScenePartsButtonPvpHistory() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonPvpHistory)
};

CCB_DECLARE_LOADER(CCBScenePartsButtonPvpHistoryLoader, CCBScenePartsButtonPvpHistory, engine::CCNodeLoader);
