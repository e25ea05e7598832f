#pragma once
// Rival list and rival row: list pvp friend list.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsListPvpFriendList : public engine::CCLayer {
public:
    CCBScenePartsListPvpFriendList() = default;
    ~CCBScenePartsListPvpFriendList() override = default;
    CREATE_FUNC(CCBScenePartsListPvpFriendList);
};

CCB_DECLARE_LOADER(CCBScenePartsListPvpFriendListLoader, CCBScenePartsListPvpFriendList, engine::CCLayerLoader);
