#pragma once
// Friend rows and friend lists: button friend.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsButtonFriend : public engine::CCNode {
public:
    CCBScenePartsButtonFriend() = default;
    ~CCBScenePartsButtonFriend() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonFriend)
};

CCB_DECLARE_LOADER(CCBScenePartsButtonFriendLoader, CCBScenePartsButtonFriend, engine::CCNodeLoader);
