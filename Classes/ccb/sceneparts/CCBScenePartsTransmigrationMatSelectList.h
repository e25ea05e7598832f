#pragma once
// Rebirth material selection grids: transmigration mat select list.

#include "ccb/sceneparts/CCBScenePartsListScrollView.h"

class CCBScenePartsTransmigrationMatSelectList : public CCBScenePartsListScrollView {
public:
    CCBScenePartsTransmigrationMatSelectList() = default;
    ~CCBScenePartsTransmigrationMatSelectList() override = default;
    CREATE_FUNC(CCBScenePartsTransmigrationMatSelectList);
};

CCB_DECLARE_LOADER(CCBScenePartsTransmigrationMatSelectListLoader, CCBScenePartsTransmigrationMatSelectList, CCBScenePartsListScrollViewLoader);
