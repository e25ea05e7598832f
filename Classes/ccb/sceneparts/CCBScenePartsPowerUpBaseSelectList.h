#pragma once
// Monster and character select lists: power up base select list.

#include "ccb/sceneparts/CCBScenePartsListScrollView.h"

class CCBScenePartsPowerUpBaseSelectList : public CCBScenePartsListScrollView {
public:
    CCBScenePartsPowerUpBaseSelectList() = default;
    ~CCBScenePartsPowerUpBaseSelectList() override = default;
    CREATE_FUNC(CCBScenePartsPowerUpBaseSelectList);
};

CCB_DECLARE_LOADER(CCBScenePartsPowerUpBaseSelectListLoader, CCBScenePartsPowerUpBaseSelectList, CCBScenePartsListScrollViewLoader);
