#pragma once
// Area enemy list.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsListViewAreaEnemy : public engine::CCLayer {
public:
    CCBScenePartsListViewAreaEnemy() = default;
    ~CCBScenePartsListViewAreaEnemy() override = default;
    CREATE_FUNC(CCBScenePartsListViewAreaEnemy);
};

CCB_DECLARE_LOADER(CCBScenePartsListViewAreaEnemyLoader, CCBScenePartsListViewAreaEnemy, engine::CCLayerLoader);
