#pragma once
// The member choice of a team: members already in the team are in use, and a character whose
// cost would push the team over the player's cost limit is over cost (the member it replaces
// gives its cost back). At tutorial step 23 only the pointed-at character can be chosen.

#include "ccb/sceneparts/CCBScenePartsThumbnailListView.h"

class CCBScenePartsTeamSelectList : public CCBScenePartsThumbnailListView {
public:
    static constexpr int kTutorialStep = 23;
    static constexpr int kTutorialInventoryId = 4;
    static constexpr int kFingerArrowTag = -100;

    CCBScenePartsTeamSelectList() = default;
    ~CCBScenePartsTeamSelectList() override = default;
    CREATE_FUNC(CCBScenePartsTeamSelectList);

    void setThumbnailParts() override;
};

CCB_DECLARE_LOADER(CCBScenePartsTeamSelectListLoader, CCBScenePartsTeamSelectList, CCBScenePartsListScrollViewLoader);
