#pragma once
// The icon grid of the magic-map sell and skip choices: every map can be picked.

#include "ccb/sceneparts/CCBScenePartsIconListView.h"

class CCBScenePartsExtraMapSellList : public CCBScenePartsIconListView {
public:
    CCBScenePartsExtraMapSellList() = default;
    ~CCBScenePartsExtraMapSellList() override = default;
    CREATE_FUNC(CCBScenePartsExtraMapSellList);

    void setIconParts() override;
};

CCB_DECLARE_LOADER(CCBScenePartsExtraMapSellListLoader, CCBScenePartsExtraMapSellList, CCBScenePartsListScrollViewLoader);
