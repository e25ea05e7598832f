#pragma once
// Rival search by player id.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpFriendsSearch : public CCBSceneLayer {
public:
    CCBScenePvpFriendsSearch() = default;
    ~CCBScenePvpFriendsSearch() override = default;
    CREATE_FUNC(CCBScenePvpFriendsSearch);
};

CCB_DECLARE_LOADER(CCBScenePvpFriendsSearchLoader, CCBScenePvpFriendsSearch, engine::CCLayerLoader);
