#pragma once
// Friend pop-ups: pop friend status.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsPopFriendStatus : public engine::CCNode {
public:
    CCBScenePartsPopFriendStatus() = default;
    ~CCBScenePartsPopFriendStatus() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPopFriendStatus)
};

CCB_DECLARE_LOADER(CCBScenePartsPopFriendStatusLoader, CCBScenePartsPopFriendStatus, engine::CCNodeLoader);
