#pragma once
// Monster and character select lists: warrior sell list.

#include "ccb/sceneparts/CCBScenePartsListScrollView.h"

class CCBScenePartsWarriorSellList : public CCBScenePartsListScrollView {
public:
    CCBScenePartsWarriorSellList() = default;
    ~CCBScenePartsWarriorSellList() override = default;
    CREATE_FUNC(CCBScenePartsWarriorSellList);
};

CCB_DECLARE_LOADER(CCBScenePartsWarriorSellListLoader, CCBScenePartsWarriorSellList, CCBScenePartsListScrollViewLoader);
