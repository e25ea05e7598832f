#pragma once
// Single draw result scene.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneGachaRareResult : public CCBSceneLayer {
public:
    CCBSceneGachaRareResult() = default;
    ~CCBSceneGachaRareResult() override = default;
    CREATE_FUNC(CCBSceneGachaRareResult);
};

CCB_DECLARE_LOADER(CCBSceneGachaRareResultLoader, CCBSceneGachaRareResult, engine::CCLayerLoader);
