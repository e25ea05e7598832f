#pragma once
// Monster and character select lists: power up mat select map list.

#include "ccb/sceneparts/CCBScenePartsListScrollView.h"

class CCBScenePartsPowerUpMatSelectMapList : public CCBScenePartsListScrollView {
public:
    CCBScenePartsPowerUpMatSelectMapList() = default;
    ~CCBScenePartsPowerUpMatSelectMapList() override = default;
    CREATE_FUNC(CCBScenePartsPowerUpMatSelectMapList);
};

CCB_DECLARE_LOADER(CCBScenePartsPowerUpMatSelectMapListLoader, CCBScenePartsPowerUpMatSelectMapList, CCBScenePartsListScrollViewLoader);
