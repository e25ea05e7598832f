#pragma once
// Monster and character select lists: monster list.

#include "ccb/sceneparts/CCBScenePartsListScrollView.h"

class CCBScenePartsMonsterList : public CCBScenePartsListScrollView {
public:
    CCBScenePartsMonsterList() = default;
    ~CCBScenePartsMonsterList() override = default;
    CREATE_FUNC(CCBScenePartsMonsterList);
};

CCB_DECLARE_LOADER(CCBScenePartsMonsterListLoader, CCBScenePartsMonsterList, CCBScenePartsListScrollViewLoader);
