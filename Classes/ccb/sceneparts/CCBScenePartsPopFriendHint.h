#pragma once
// Friend pop-ups: pop friend hint.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsPopFriendHint : public engine::CCNode {
public:
    CCBScenePartsPopFriendHint() = default;
    ~CCBScenePartsPopFriendHint() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPopFriendHint)
};

CCB_DECLARE_LOADER(CCBScenePartsPopFriendHintLoader, CCBScenePartsPopFriendHint, engine::CCNodeLoader);
