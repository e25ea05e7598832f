#pragma once
// Tutorial battle.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTutorialBattle : public CCBSceneLayer {
public:
    CCBSceneTutorialBattle() = default;
    ~CCBSceneTutorialBattle() override = default;
    CREATE_FUNC(CCBSceneTutorialBattle);
};

CCB_DECLARE_LOADER(CCBSceneTutorialBattleLoader, CCBSceneTutorialBattle, engine::CCLayerLoader);
