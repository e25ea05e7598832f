#pragma once
// The whole-party choice: every monster can be picked; the grid is raised to fit the
// screen's height.

#include "ccb/sceneparts/CCBScenePartsIconListView.h"

class CCBScenePartsListPartyAllSelect : public CCBScenePartsIconListView {
public:
    CCBScenePartsListPartyAllSelect() = default;
    ~CCBScenePartsListPartyAllSelect() override = default;
    CREATE_FUNC(CCBScenePartsListPartyAllSelect);

    void setIconParts() override;
    // How far the grid is raised on a screen of that height.
    static float shiftForScreenHeight(float height);
};

CCB_DECLARE_LOADER(CCBScenePartsListPartyAllSelectLoader, CCBScenePartsListPartyAllSelect, CCBScenePartsListScrollViewLoader);
