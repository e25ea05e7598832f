#pragma once
// Tutorial monster menu.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTutorialMonster : public CCBSceneLayer {
public:
    CCBSceneTutorialMonster() = default;
    ~CCBSceneTutorialMonster() override = default;
    CREATE_FUNC(CCBSceneTutorialMonster);
};

CCB_DECLARE_LOADER(CCBSceneTutorialMonsterLoader, CCBSceneTutorialMonster, engine::CCLayerLoader);
