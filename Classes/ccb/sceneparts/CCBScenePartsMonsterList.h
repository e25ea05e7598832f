#pragma once
// The box grid: every monster can be tapped; favourites and new monsters show their marks.

#include "ccb/sceneparts/CCBScenePartsIconListView.h"

class CCBScenePartsMonsterList : public CCBScenePartsIconListView {
public:
    CCBScenePartsMonsterList() = default;
    ~CCBScenePartsMonsterList() override = default;
    CREATE_FUNC(CCBScenePartsMonsterList);

    void setIconParts() override;
};

CCB_DECLARE_LOADER(CCBScenePartsMonsterListLoader, CCBScenePartsMonsterList, CCBScenePartsListScrollViewLoader);
