#pragma once
// Gacha direction scene.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneGachaDirection : public CCBSceneLayer {
public:
    CCBSceneGachaDirection() = default;
    ~CCBSceneGachaDirection() override = default;
    CREATE_FUNC(CCBSceneGachaDirection);
};

CCB_DECLARE_LOADER(CCBSceneGachaDirectionLoader, CCBSceneGachaDirection, engine::CCLayerLoader);
