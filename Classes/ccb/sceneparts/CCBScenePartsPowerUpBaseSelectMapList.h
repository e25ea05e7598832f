#pragma once
// The base choice of the magic-map power-up: party members stay choosable, maps at their
// maximum level are not.

#include "ccb/sceneparts/CCBScenePartsIconListView.h"

class CCBScenePartsPowerUpBaseSelectMapList : public CCBScenePartsIconListView {
public:
    CCBScenePartsPowerUpBaseSelectMapList() = default;
    ~CCBScenePartsPowerUpBaseSelectMapList() override = default;
    CREATE_FUNC(CCBScenePartsPowerUpBaseSelectMapList);

    void setIconParts() override;
    // The cells left selectable by the last marking.
    int getNormalIconCount() const { return m_normalIconCount; }
    void setTutorialStep(int step) { m_tutorialStep = step; }
    int getTutorialStep() const { return m_tutorialStep; }

private:
    int m_normalIconCount = 0;
    int m_tutorialStep = 0;
};

CCB_DECLARE_LOADER(CCBScenePartsPowerUpBaseSelectMapListLoader, CCBScenePartsPowerUpBaseSelectMapList, CCBScenePartsListScrollViewLoader);
