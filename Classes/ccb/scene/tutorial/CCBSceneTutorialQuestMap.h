#pragma once
// Tutorial dungeon: the quest map hosting the tutorial's map layer.

#include "ccb/scene/CCBSceneQuestMap.h"

class CCBSceneTutorialQuestMap : public CCBSceneQuestMap {
public:
    CCBSceneTutorialQuestMap() = default;
    ~CCBSceneTutorialQuestMap() override = default;
    CREATE_FUNC(CCBSceneTutorialQuestMap);

    MapLayer* newMapLayer() override;
};

CCB_DECLARE_LOADER(CCBSceneTutorialQuestMapLoader, CCBSceneTutorialQuestMap, engine::CCLayerLoader);
