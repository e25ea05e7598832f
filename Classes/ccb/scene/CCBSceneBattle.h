#pragma once
// Battle scene.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneBattle : public CCBSceneLayer {
public:
    CCBSceneBattle() = default;
    ~CCBSceneBattle() override = default;
    CREATE_FUNC(CCBSceneBattle);
};

CCB_DECLARE_LOADER(CCBSceneBattleLoader, CCBSceneBattle, engine::CCLayerLoader);
