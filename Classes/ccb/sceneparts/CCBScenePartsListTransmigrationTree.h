#pragma once
// Transmigration rows: list transmigration tree.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsListTransmigrationTree : public engine::CCLayer {
public:
    CCBScenePartsListTransmigrationTree() = default;
    ~CCBScenePartsListTransmigrationTree() override = default;
    CREATE_FUNC(CCBScenePartsListTransmigrationTree);
};

CCB_DECLARE_LOADER(CCBScenePartsListTransmigrationTreeLoader, CCBScenePartsListTransmigrationTree, engine::CCLayerLoader);
