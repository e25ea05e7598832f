#pragma once
// Quest result.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneQuestResult : public CCBSceneLayer {
public:
    CCBSceneQuestResult() = default;
    ~CCBSceneQuestResult() override = default;
    CREATE_FUNC(CCBSceneQuestResult);
};

CCB_DECLARE_LOADER(CCBSceneQuestResultLoader, CCBSceneQuestResult, engine::CCLayerLoader);
