#pragma once
// Map draw result scene.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneGachaFriendResult : public CCBSceneLayer {
public:
    CCBSceneGachaFriendResult() = default;
    ~CCBSceneGachaFriendResult() override = default;
    CREATE_FUNC(CCBSceneGachaFriendResult);
};

CCB_DECLARE_LOADER(CCBSceneGachaFriendResultLoader, CCBSceneGachaFriendResult, engine::CCLayerLoader);
