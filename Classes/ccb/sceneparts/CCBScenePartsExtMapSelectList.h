#pragma once
// The icon grid of the magic-map list scene.

#include "ccb/sceneparts/CCBScenePartsIconListView.h"

class CCBScenePartsExtMapSelectList : public CCBScenePartsIconListView {
public:
    CCBScenePartsExtMapSelectList() = default;
    ~CCBScenePartsExtMapSelectList() override = default;
    CREATE_FUNC(CCBScenePartsExtMapSelectList);
};

CCB_DECLARE_LOADER(CCBScenePartsExtMapSelectListLoader, CCBScenePartsExtMapSelectList, CCBScenePartsListScrollViewLoader);
