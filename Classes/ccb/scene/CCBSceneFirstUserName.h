#pragma once
// First-launch name and region scenes: first user name.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneFirstUserName : public CCBSceneLayer {
public:
    CCBSceneFirstUserName() = default;
    ~CCBSceneFirstUserName() override = default;
    CREATE_FUNC(CCBSceneFirstUserName);
};

CCB_DECLARE_LOADER(CCBSceneFirstUserNameLoader, CCBSceneFirstUserName, engine::CCLayerLoader);
