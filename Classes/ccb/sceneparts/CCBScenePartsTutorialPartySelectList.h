#pragma once
// Tutorial party member selection: tutorial party select list.

#include "ccb/sceneparts/CCBScenePartsListScrollView.h"

class CCBScenePartsTutorialPartySelectList : public CCBScenePartsListScrollView {
public:
    CCBScenePartsTutorialPartySelectList() = default;
    ~CCBScenePartsTutorialPartySelectList() override = default;
    CREATE_FUNC(CCBScenePartsTutorialPartySelectList);
};

CCB_DECLARE_LOADER(CCBScenePartsTutorialPartySelectListLoader, CCBScenePartsTutorialPartySelectList, CCBScenePartsListScrollViewLoader);
