#pragma once
// Friend rows and friend lists: list friend list.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsListFriendList : public engine::CCLayer {
public:
    CCBScenePartsListFriendList() = default;
    ~CCBScenePartsListFriendList() override = default;
    CREATE_FUNC(CCBScenePartsListFriendList);
};

CCB_DECLARE_LOADER(CCBScenePartsListFriendListLoader, CCBScenePartsListFriendList, engine::CCLayerLoader);
