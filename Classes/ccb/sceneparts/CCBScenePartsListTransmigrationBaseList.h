#pragma once
// Transmigration rows: list transmigration base list.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsListTransmigrationBaseList : public engine::CCLayer {
public:
    CCBScenePartsListTransmigrationBaseList() = default;
    ~CCBScenePartsListTransmigrationBaseList() override = default;
    CREATE_FUNC(CCBScenePartsListTransmigrationBaseList);
};

CCB_DECLARE_LOADER(CCBScenePartsListTransmigrationBaseListLoader, CCBScenePartsListTransmigrationBaseList, engine::CCLayerLoader);
