#pragma once
// Friends hub.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneFriends : public CCBSceneLayer {
public:
    CCBSceneFriends() = default;
    ~CCBSceneFriends() override = default;
    CREATE_FUNC(CCBSceneFriends);
};

CCB_DECLARE_LOADER(CCBSceneFriendsLoader, CCBSceneFriends, engine::CCLayerLoader);
