#pragma once
// Dungeon scene.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneQuestMap : public CCBSceneLayer {
public:
    CCBSceneQuestMap() = default;
    ~CCBSceneQuestMap() override = default;
    CREATE_FUNC(CCBSceneQuestMap);
};

CCB_DECLARE_LOADER(CCBSceneQuestMapLoader, CCBSceneQuestMap, engine::CCLayerLoader);
