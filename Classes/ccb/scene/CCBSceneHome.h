#pragma once
// Home loading scene.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneHome : public CCBSceneLayer {
public:
    CCBSceneHome() = default;
    ~CCBSceneHome() override = default;
    CREATE_FUNC(CCBSceneHome);
};

CCB_DECLARE_LOADER(CCBSceneHomeLoader, CCBSceneHome, engine::CCLayerLoader);
