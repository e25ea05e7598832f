#pragma once
// Area enemy viewer.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneViewAreaEnemy : public CCBSceneLayer {
public:
    CCBSceneViewAreaEnemy() = default;
    ~CCBSceneViewAreaEnemy() override = default;
    CREATE_FUNC(CCBSceneViewAreaEnemy);
};

CCB_DECLARE_LOADER(CCBSceneViewAreaEnemyLoader, CCBSceneViewAreaEnemy, engine::CCNodeLoader);
