#pragma once
// Monster and character select lists: power up mat select list.

#include "ccb/sceneparts/CCBScenePartsListScrollView.h"

class CCBScenePartsPowerUpMatSelectList : public CCBScenePartsListScrollView {
public:
    CCBScenePartsPowerUpMatSelectList() = default;
    ~CCBScenePartsPowerUpMatSelectList() override = default;
    CREATE_FUNC(CCBScenePartsPowerUpMatSelectList);
};

CCB_DECLARE_LOADER(CCBScenePartsPowerUpMatSelectListLoader, CCBScenePartsPowerUpMatSelectList, CCBScenePartsListScrollViewLoader);
