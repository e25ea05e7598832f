#pragma once
// Monster menu hubs: monster.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneMonster : public CCBSceneLayer {
public:
    CCBSceneMonster() = default;
    ~CCBSceneMonster() override = default;
    CREATE_FUNC(CCBSceneMonster);
};

CCB_DECLARE_LOADER(CCBSceneMonsterLoader, CCBSceneMonster, engine::CCLayerLoader);
