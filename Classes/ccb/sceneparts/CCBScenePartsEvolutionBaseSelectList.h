#pragma once
// The icon grid of the evolution base choice: monsters without a rebirth route are darkened
// and ignore taps.

#include "ccb/sceneparts/CCBScenePartsIconListView.h"

class CCBScenePartsEvolutionBaseSelectList : public CCBScenePartsIconListView {
public:
    CCBScenePartsEvolutionBaseSelectList() = default;
    ~CCBScenePartsEvolutionBaseSelectList() override = default;
    CREATE_FUNC(CCBScenePartsEvolutionBaseSelectList);

    // The list's icon-part hook: every build of the list marks the monsters that cannot evolve.
    void setIconParts() override { initIconParts(); }
    virtual void setThumbnailParts() {}
    virtual void initIconParts();
    virtual int getTutorialStep() const { return m_tutorialStep; }
    virtual void setTutorialStep(int step) { m_tutorialStep = step; }

private:
    int m_tutorialStep = 0;
};

CCB_DECLARE_LOADER(CCBScenePartsEvolutionBaseSelectListLoader, CCBScenePartsEvolutionBaseSelectList, CCBScenePartsListScrollViewLoader);
