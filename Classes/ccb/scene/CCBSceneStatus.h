#pragma once
// Status-scene parameters.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneStatus : public CCBSceneLayer {
public:
    CCBSceneStatus() = default;
    ~CCBSceneStatus() override = default;
    CREATE_FUNC(CCBSceneStatus);
};

CCB_DECLARE_LOADER(CCBSceneStatusLoader, CCBSceneStatus, engine::CCLayerLoader);
