#pragma once
// Friend list.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneFriendsList : public CCBSceneLayer {
public:
    CCBSceneFriendsList() = default;
    ~CCBSceneFriendsList() override = default;
    CREATE_FUNC(CCBSceneFriendsList);
};

CCB_DECLARE_LOADER(CCBSceneFriendsListLoader, CCBSceneFriendsList, engine::CCLayerLoader);
