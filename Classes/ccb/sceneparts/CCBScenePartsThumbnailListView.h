#pragma once
// Debug lists: thumbnail list view.

#include "ccb/sceneparts/CCBScenePartsListScrollView.h"

class CCBScenePartsThumbnailListView : public CCBScenePartsListScrollView {
public:
    CCBScenePartsThumbnailListView() = default;
    ~CCBScenePartsThumbnailListView() override = default;
    CREATE_FUNC(CCBScenePartsThumbnailListView);
};

CCB_DECLARE_LOADER(CCBScenePartsThumbnailListViewLoader, CCBScenePartsThumbnailListView, CCBScenePartsListScrollViewLoader);
