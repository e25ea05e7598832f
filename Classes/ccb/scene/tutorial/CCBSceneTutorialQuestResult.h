#pragma once
// Tutorial quest result.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTutorialQuestResult : public CCBSceneLayer {
public:
    CCBSceneTutorialQuestResult() = default;
    ~CCBSceneTutorialQuestResult() override = default;
    CREATE_FUNC(CCBSceneTutorialQuestResult);
};

CCB_DECLARE_LOADER(CCBSceneTutorialQuestResultLoader, CCBSceneTutorialQuestResult, engine::CCLayerLoader);
