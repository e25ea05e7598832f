#pragma once
// Monster and character select lists: power up base select map list.

#include "ccb/sceneparts/CCBScenePartsListScrollView.h"

class CCBScenePartsPowerUpBaseSelectMapList : public CCBScenePartsListScrollView {
public:
    CCBScenePartsPowerUpBaseSelectMapList() = default;
    ~CCBScenePartsPowerUpBaseSelectMapList() override = default;
    CREATE_FUNC(CCBScenePartsPowerUpBaseSelectMapList);
};

CCB_DECLARE_LOADER(CCBScenePartsPowerUpBaseSelectMapListLoader, CCBScenePartsPowerUpBaseSelectMapList, CCBScenePartsListScrollViewLoader);
