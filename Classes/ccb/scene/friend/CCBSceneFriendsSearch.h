#pragma once
// Friend search and request.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneFriendsSearch : public CCBSceneLayer {
public:
    CCBSceneFriendsSearch() = default;
    ~CCBSceneFriendsSearch() override = default;
    CREATE_FUNC(CCBSceneFriendsSearch);
};

CCB_DECLARE_LOADER(CCBSceneFriendsSearchLoader, CCBSceneFriendsSearch, engine::CCLayerLoader);
