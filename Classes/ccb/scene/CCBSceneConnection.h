#pragma once
// Tutorial connection scene.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneConnection : public CCBSceneLayer {
public:
    CCBSceneConnection() = default;
    ~CCBSceneConnection() override = default;
    CREATE_FUNC(CCBSceneConnection);
};

CCB_DECLARE_LOADER(CCBSceneConnectionLoader, CCBSceneConnection, engine::CCLayerLoader);
