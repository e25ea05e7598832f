#pragma once
// Monster and character select lists: list party all select.

#include "ccb/sceneparts/CCBScenePartsListScrollView.h"

class CCBScenePartsListPartyAllSelect : public CCBScenePartsListScrollView {
public:
    CCBScenePartsListPartyAllSelect() = default;
    ~CCBScenePartsListPartyAllSelect() override = default;
    CREATE_FUNC(CCBScenePartsListPartyAllSelect);
};

CCB_DECLARE_LOADER(CCBScenePartsListPartyAllSelectLoader, CCBScenePartsListPartyAllSelect, CCBScenePartsListScrollViewLoader);
