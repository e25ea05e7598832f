#pragma once
// Icon-list subclasses: extra map sell list.

#include "ccb/sceneparts/CCBScenePartsListScrollView.h"

class CCBScenePartsExtraMapSellList : public CCBScenePartsListScrollView {
public:
    CCBScenePartsExtraMapSellList() = default;
    ~CCBScenePartsExtraMapSellList() override = default;
    CREATE_FUNC(CCBScenePartsExtraMapSellList);
};

CCB_DECLARE_LOADER(CCBScenePartsExtraMapSellListLoader, CCBScenePartsExtraMapSellList, CCBScenePartsListScrollViewLoader);
