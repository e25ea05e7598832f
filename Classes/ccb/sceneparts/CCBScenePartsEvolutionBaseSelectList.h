#pragma once
// Icon-list subclasses: evolution base select list.

#include "ccb/sceneparts/CCBScenePartsListScrollView.h"

class CCBScenePartsEvolutionBaseSelectList : public CCBScenePartsListScrollView {
public:
    CCBScenePartsEvolutionBaseSelectList() = default;
    ~CCBScenePartsEvolutionBaseSelectList() override = default;
    CREATE_FUNC(CCBScenePartsEvolutionBaseSelectList);
};

CCB_DECLARE_LOADER(CCBScenePartsEvolutionBaseSelectListLoader, CCBScenePartsEvolutionBaseSelectList, CCBScenePartsListScrollViewLoader);
