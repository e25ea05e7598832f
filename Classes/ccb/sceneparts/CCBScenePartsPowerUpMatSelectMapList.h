#pragma once
// The material choice of the magic-map power-up: the icon grid's own marking.

#include "ccb/sceneparts/CCBScenePartsIconListView.h"

class CCBScenePartsPowerUpMatSelectMapList : public CCBScenePartsIconListView {
public:
    CCBScenePartsPowerUpMatSelectMapList() = default;
    ~CCBScenePartsPowerUpMatSelectMapList() override = default;
    CREATE_FUNC(CCBScenePartsPowerUpMatSelectMapList);

    void setTutorialStep(int step) { m_tutorialStep = step; }
    int getTutorialStep() const { return m_tutorialStep; }

private:
    int m_tutorialStep = 0;
};

CCB_DECLARE_LOADER(CCBScenePartsPowerUpMatSelectMapListLoader, CCBScenePartsPowerUpMatSelectMapList, CCBScenePartsListScrollViewLoader);
