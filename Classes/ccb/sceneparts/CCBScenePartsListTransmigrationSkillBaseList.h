#pragma once
// Transmigration rows: list transmigration skill base list.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsListTransmigrationSkillBaseList : public engine::CCLayer {
public:
    CCBScenePartsListTransmigrationSkillBaseList() = default;
    ~CCBScenePartsListTransmigrationSkillBaseList() override = default;
    CREATE_FUNC(CCBScenePartsListTransmigrationSkillBaseList);
};

CCB_DECLARE_LOADER(CCBScenePartsListTransmigrationSkillBaseListLoader, CCBScenePartsListTransmigrationSkillBaseList, engine::CCLayerLoader);
