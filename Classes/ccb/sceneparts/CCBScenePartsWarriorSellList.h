#pragma once
// The sale choice: favourites and members of a team or a PvP party cannot be sold.

#include "ccb/sceneparts/CCBScenePartsIconListView.h"

class CCBScenePartsWarriorSellList : public CCBScenePartsIconListView {
public:
    CCBScenePartsWarriorSellList() = default;
    ~CCBScenePartsWarriorSellList() override = default;
    CREATE_FUNC(CCBScenePartsWarriorSellList);

    void setIconParts() override;
};

CCB_DECLARE_LOADER(CCBScenePartsWarriorSellListLoader, CCBScenePartsWarriorSellList, CCBScenePartsListScrollViewLoader);
