#pragma once
// Tutorial draw direction and new-card scenes: tutorial get warrior direction.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTutorialGetWarriorDirection : public CCBSceneLayer {
public:
    CCBSceneTutorialGetWarriorDirection() = default;
    ~CCBSceneTutorialGetWarriorDirection() override = default;
    CREATE_FUNC(CCBSceneTutorialGetWarriorDirection);
};

CCB_DECLARE_LOADER(CCBSceneTutorialGetWarriorDirectionLoader, CCBSceneTutorialGetWarriorDirection, engine::CCLayerLoader);
