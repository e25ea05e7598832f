#pragma once
// Small quest scene parts: quest friend list.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePartsQuestFriendList : public CCBSceneLayer {
public:
    CCBScenePartsQuestFriendList() = default;
    ~CCBScenePartsQuestFriendList() override = default;
    CREATE_FUNC(CCBScenePartsQuestFriendList);
};

CCB_DECLARE_LOADER(CCBScenePartsQuestFriendListLoader, CCBScenePartsQuestFriendList, engine::CCLayerLoader);
