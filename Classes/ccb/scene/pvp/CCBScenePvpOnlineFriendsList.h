#pragma once
// Online rivals list.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpOnlineFriendsList : public CCBSceneLayer {
public:
    CCBScenePvpOnlineFriendsList() = default;
    ~CCBScenePvpOnlineFriendsList() override = default;
    CREATE_FUNC(CCBScenePvpOnlineFriendsList);
};

CCB_DECLARE_LOADER(CCBScenePvpOnlineFriendsListLoader, CCBScenePvpOnlineFriendsList, engine::CCLayerLoader);
