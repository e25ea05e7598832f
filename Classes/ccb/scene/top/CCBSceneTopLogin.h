#pragma once
// Title scene with publisher login.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTopLogin : public CCBSceneLayer {
public:
    CCBSceneTopLogin() = default;
    ~CCBSceneTopLogin() override = default;
    CREATE_FUNC(CCBSceneTopLogin);
};

CCB_DECLARE_LOADER(CCBSceneTopLoginLoader, CCBSceneTopLogin, engine::CCLayerLoader);
