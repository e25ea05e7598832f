#pragma once
// Rebirth material selection grids: transmigration skill mat select list.

#include "ccb/sceneparts/CCBScenePartsListScrollView.h"

class CCBScenePartsTransmigrationSkillMatSelectList : public CCBScenePartsListScrollView {
public:
    CCBScenePartsTransmigrationSkillMatSelectList() = default;
    ~CCBScenePartsTransmigrationSkillMatSelectList() override = default;
    CREATE_FUNC(CCBScenePartsTransmigrationSkillMatSelectList);
};

CCB_DECLARE_LOADER(CCBScenePartsTransmigrationSkillMatSelectListLoader, CCBScenePartsTransmigrationSkillMatSelectList, CCBScenePartsListScrollViewLoader);
