#pragma once
// Classic title scene.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTop : public CCBSceneLayer {
public:
    CCBSceneTop() = default;
    ~CCBSceneTop() override = default;
    CREATE_FUNC(CCBSceneTop);
};

CCB_DECLARE_LOADER(CCBSceneTopLoader, CCBSceneTop, engine::CCLayerLoader);
