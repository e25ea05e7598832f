#pragma once
// Friend pop-ups: pop friend help.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsPopFriendHelp : public engine::CCNode {
public:
    CCBScenePartsPopFriendHelp() = default;
    ~CCBScenePartsPopFriendHelp() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPopFriendHelp)
};

CCB_DECLARE_LOADER(CCBScenePartsPopFriendHelpLoader, CCBScenePartsPopFriendHelp, engine::CCNodeLoader);
