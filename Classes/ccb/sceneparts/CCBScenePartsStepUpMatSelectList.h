#pragma once
// Monster and character select lists: step up mat select list.

#include "ccb/sceneparts/CCBScenePartsListScrollView.h"

class CCBScenePartsStepUpMatSelectList : public CCBScenePartsListScrollView {
public:
    CCBScenePartsStepUpMatSelectList() = default;
    ~CCBScenePartsStepUpMatSelectList() override = default;
    CREATE_FUNC(CCBScenePartsStepUpMatSelectList);
};

CCB_DECLARE_LOADER(CCBScenePartsStepUpMatSelectListLoader, CCBScenePartsStepUpMatSelectList, CCBScenePartsListScrollViewLoader);
