#pragma once
// List scroll view and paged common list view: common list view.

#include "ccb/sceneparts/CCBScenePartsListScrollView.h"

class CCBScenePartsCommonListView : public CCBScenePartsListScrollView {
public:
    CCBScenePartsCommonListView() = default;
    ~CCBScenePartsCommonListView() override = default;
    CREATE_FUNC(CCBScenePartsCommonListView);
};

CCB_DECLARE_LOADER(CCBScenePartsCommonListViewLoader, CCBScenePartsCommonListView, CCBScenePartsListScrollViewLoader);
