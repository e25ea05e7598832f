#pragma once
// Tutorial quest dial: tutorial quest.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTutorialQuest : public CCBSceneLayer {
public:
    CCBSceneTutorialQuest() = default;
    ~CCBSceneTutorialQuest() override = default;
    CREATE_FUNC(CCBSceneTutorialQuest);
};

CCB_DECLARE_LOADER(CCBSceneTutorialQuestLoader, CCBSceneTutorialQuest, engine::CCLayerLoader);
