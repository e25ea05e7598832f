#pragma once
// The character box grid: items cannot be held for their details; favourites show their mark.

#include "ccb/sceneparts/CCBScenePartsThumbnailListView.h"

class CCBScenePartsWarriorBoxList : public CCBScenePartsThumbnailListView {
public:
    CCBScenePartsWarriorBoxList() = default;
    ~CCBScenePartsWarriorBoxList() override = default;
    CREATE_FUNC(CCBScenePartsWarriorBoxList);

    void setThumbnailParts() override;
};

CCB_DECLARE_LOADER(CCBScenePartsWarriorBoxListLoader, CCBScenePartsWarriorBoxList, CCBScenePartsListScrollViewLoader);
