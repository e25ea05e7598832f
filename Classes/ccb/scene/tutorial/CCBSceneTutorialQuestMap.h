#pragma once
// Tutorial dungeon.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTutorialQuestMap : public CCBSceneLayer {
public:
    CCBSceneTutorialQuestMap() = default;
    ~CCBSceneTutorialQuestMap() override = default;
    CREATE_FUNC(CCBSceneTutorialQuestMap);
};

CCB_DECLARE_LOADER(CCBSceneTutorialQuestMapLoader, CCBSceneTutorialQuestMap, engine::CCLayerLoader);
