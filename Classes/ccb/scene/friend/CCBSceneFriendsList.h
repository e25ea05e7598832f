#pragma once
// Friend list.

#include <vector>

#include "ccb/scene/CCBSceneLayer.h"
#include "common/GuestUserData.h"

class CCBSceneFriendsList : public CCBSceneLayer {
public:
    CCBSceneFriendsList() = default;
    ~CCBSceneFriendsList() override = default;
    CREATE_FUNC(CCBSceneFriendsList);

    static std::vector<GuestUserData> m_GuestList;  // the guest users the scene shows
};

CCB_DECLARE_LOADER(CCBSceneFriendsListLoader, CCBSceneFriendsList, engine::CCLayerLoader);
