#pragma once
// Tutorial quest start: tutorial quest start.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTutorialQuestStart : public CCBSceneLayer {
public:
    CCBSceneTutorialQuestStart() = default;
    ~CCBSceneTutorialQuestStart() override = default;
    CREATE_FUNC(CCBSceneTutorialQuestStart);
};

CCB_DECLARE_LOADER(CCBSceneTutorialQuestStartLoader, CCBSceneTutorialQuestStart, engine::CCLayerLoader);
