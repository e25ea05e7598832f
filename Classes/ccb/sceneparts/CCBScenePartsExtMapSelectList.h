#pragma once
// Icon-list subclasses: ext map select list.

#include "ccb/sceneparts/CCBScenePartsListScrollView.h"

class CCBScenePartsExtMapSelectList : public CCBScenePartsListScrollView {
public:
    CCBScenePartsExtMapSelectList() = default;
    ~CCBScenePartsExtMapSelectList() override = default;
    CREATE_FUNC(CCBScenePartsExtMapSelectList);
};

CCB_DECLARE_LOADER(CCBScenePartsExtMapSelectListLoader, CCBScenePartsExtMapSelectList, CCBScenePartsListScrollViewLoader);
