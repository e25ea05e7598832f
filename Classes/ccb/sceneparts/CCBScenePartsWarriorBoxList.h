#pragma once
// Thumbnail list view: warrior box list.

#include "ccb/sceneparts/CCBScenePartsListScrollView.h"

class CCBScenePartsWarriorBoxList : public CCBScenePartsListScrollView {
public:
    CCBScenePartsWarriorBoxList() = default;
    ~CCBScenePartsWarriorBoxList() override = default;
    CREATE_FUNC(CCBScenePartsWarriorBoxList);
};

CCB_DECLARE_LOADER(CCBScenePartsWarriorBoxListLoader, CCBScenePartsWarriorBoxList, CCBScenePartsListScrollViewLoader);
