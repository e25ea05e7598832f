#pragma once
// The member choice of a party (and of a PvP party): the members of the party being edited
// are marked in use and cannot be chosen again.

#include "ccb/sceneparts/CCBScenePartsIconListView.h"

class CCBScenePartsPartySelectList : public CCBScenePartsIconListView {
public:
    CCBScenePartsPartySelectList() = default;
    ~CCBScenePartsPartySelectList() override = default;
    CREATE_FUNC(CCBScenePartsPartySelectList);

    // Against the working copy of the edited party slot.
    void setIconParts() override;
    // Against the working copy of the PvP party on screen.
    void setPvpIconParts() override;

private:
    void markMembers(const int (&members)[5]);
};

CCB_DECLARE_LOADER(CCBScenePartsPartySelectListLoader, CCBScenePartsPartySelectList, CCBScenePartsListScrollViewLoader);
