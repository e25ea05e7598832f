#pragma once
// Rival list scene.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpFriendsList : public CCBSceneLayer {
public:
    CCBScenePvpFriendsList() = default;
    ~CCBScenePvpFriendsList() override = default;
    CREATE_FUNC(CCBScenePvpFriendsList);
};

CCB_DECLARE_LOADER(CCBScenePvpFriendsListLoader, CCBScenePvpFriendsList, engine::CCLayerLoader);
