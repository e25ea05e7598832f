#pragma once
// Box draw and box result: gacha box result.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneGachaBoxResult : public CCBSceneLayer {
public:
    CCBSceneGachaBoxResult() = default;
    ~CCBSceneGachaBoxResult() override = default;
    CREATE_FUNC(CCBSceneGachaBoxResult);
};

CCB_DECLARE_LOADER(CCBSceneGachaBoxResultLoader, CCBSceneGachaBoxResult, engine::CCLayerLoader);
