#pragma once
// Enemy selection.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBSceneDebugEnemySelect : public engine::CCLayer {
public:
    CCBSceneDebugEnemySelect() = default;
    ~CCBSceneDebugEnemySelect() override = default;
    CREATE_FUNC(CCBSceneDebugEnemySelect);
};

CCB_DECLARE_LOADER(CCBSceneDebugEnemySelectLoader, CCBSceneDebugEnemySelect, engine::CCLayerLoader);
