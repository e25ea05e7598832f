#pragma once
// The scrolling grid of monster icons behind the monster-choosing screens. Its sort mode says
// which saved sort target of the option record applies to it: 3 power-up material, 4
// selling, 5 reference and library, -1 none, any other the general monster sort.

#include "ccb/sceneparts/CCBScenePartsListScrollView.h"

class CCBScenePartsIconListView : public CCBScenePartsListScrollView {
public:
    CCBScenePartsIconListView() = default;
    ~CCBScenePartsIconListView() override = default;
    CREATE_FUNC(CCBScenePartsIconListView);

    virtual int getSortTargetMode() const { return m_sortTargetMode; }
    void setSortTargetMode(int mode) { m_sortTargetMode = mode; }
    // The saved target of the view's sort mode (0 for mode -1).
    int getSavedSortTarget() const;
    // Stores the target as the saved one of the sort mode (nothing for mode -1) and saves
    // the option record and the save data.
    void selectSortList(int target);
    // The same for the magic-map sort target.
    void selectExtMapSortList(int target);
    // The same for the refinement target.
    void selectRefinementList(int target);
    // The next refinement target (0 -> 1 -> ... -> 6 -> 0), stored; returns it.
    int toggleRefinementList();

private:
    int m_sortTargetMode = -1;
};
