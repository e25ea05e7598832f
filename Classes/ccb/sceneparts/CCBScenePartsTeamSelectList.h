#pragma once
// Thumbnail list view: team select list.

#include "ccb/sceneparts/CCBScenePartsListScrollView.h"

class CCBScenePartsTeamSelectList : public CCBScenePartsListScrollView {
public:
    CCBScenePartsTeamSelectList() = default;
    ~CCBScenePartsTeamSelectList() override = default;
    CREATE_FUNC(CCBScenePartsTeamSelectList);
};

CCB_DECLARE_LOADER(CCBScenePartsTeamSelectListLoader, CCBScenePartsTeamSelectList, CCBScenePartsListScrollViewLoader);
