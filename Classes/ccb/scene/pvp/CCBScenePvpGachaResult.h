#pragma once
// Prize box result.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpGachaResult : public CCBSceneLayer {
public:
    CCBScenePvpGachaResult() = default;
    ~CCBScenePvpGachaResult() override = default;
    CREATE_FUNC(CCBScenePvpGachaResult);
};

CCB_DECLARE_LOADER(CCBScenePvpGachaResultLoader, CCBScenePvpGachaResult, engine::CCLayerLoader);
