#pragma once
// Monster and character select lists: step up base select list.

#include "ccb/sceneparts/CCBScenePartsListScrollView.h"

class CCBScenePartsStepUpBaseSelectList : public CCBScenePartsListScrollView {
public:
    CCBScenePartsStepUpBaseSelectList() = default;
    ~CCBScenePartsStepUpBaseSelectList() override = default;
    CREATE_FUNC(CCBScenePartsStepUpBaseSelectList);
};

CCB_DECLARE_LOADER(CCBScenePartsStepUpBaseSelectListLoader, CCBScenePartsStepUpBaseSelectList, CCBScenePartsListScrollViewLoader);
