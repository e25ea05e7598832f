#pragma once
// Battle and effect viewer: debug battle.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBSceneDebugBattle : public engine::CCLayer {
public:
    CCBSceneDebugBattle() = default;
    ~CCBSceneDebugBattle() override = default;
    CREATE_FUNC(CCBSceneDebugBattle);
};

CCB_DECLARE_LOADER(CCBSceneDebugBattleLoader, CCBSceneDebugBattle, engine::CCLayerLoader);
