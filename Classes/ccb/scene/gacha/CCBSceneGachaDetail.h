#pragma once
// Gacha detail scene.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneGachaDetail : public CCBSceneLayer {
public:
    CCBSceneGachaDetail() = default;
    ~CCBSceneGachaDetail() override = default;
    CREATE_FUNC(CCBSceneGachaDetail);
};

CCB_DECLARE_LOADER(CCBSceneGachaDetailLoader, CCBSceneGachaDetail, engine::CCLayerLoader);
