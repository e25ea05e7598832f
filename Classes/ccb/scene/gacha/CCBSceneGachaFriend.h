#pragma once
// Friend-point draw.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneGachaFriend : public CCBSceneLayer {
public:
    CCBSceneGachaFriend() = default;
    ~CCBSceneGachaFriend() override = default;
    CREATE_FUNC(CCBSceneGachaFriend);
};

CCB_DECLARE_LOADER(CCBSceneGachaFriendLoader, CCBSceneGachaFriend, engine::CCLayerLoader);
