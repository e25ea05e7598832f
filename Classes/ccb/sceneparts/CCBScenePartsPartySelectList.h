#pragma once
// Monster and character select lists: party select list.

#include "ccb/sceneparts/CCBScenePartsListScrollView.h"

class CCBScenePartsPartySelectList : public CCBScenePartsListScrollView {
public:
    CCBScenePartsPartySelectList() = default;
    ~CCBScenePartsPartySelectList() override = default;
    CREATE_FUNC(CCBScenePartsPartySelectList);
};

CCB_DECLARE_LOADER(CCBScenePartsPartySelectListLoader, CCBScenePartsPartySelectList, CCBScenePartsListScrollViewLoader);
