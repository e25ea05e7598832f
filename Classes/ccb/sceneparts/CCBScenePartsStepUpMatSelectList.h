#pragma once
// The step-up material choice: only free copies of the base's kind, stepped up no further
// than the base.

#include "ccb/sceneparts/CCBScenePartsIconListView.h"

class CCBScenePartsStepUpMatSelectList : public CCBScenePartsIconListView {
public:
    CCBScenePartsStepUpMatSelectList() = default;
    ~CCBScenePartsStepUpMatSelectList() override = default;
    CREATE_FUNC(CCBScenePartsStepUpMatSelectList);

    void setIconParts() override;
};

CCB_DECLARE_LOADER(CCBScenePartsStepUpMatSelectListLoader, CCBScenePartsStepUpMatSelectList, CCBScenePartsListScrollViewLoader);
